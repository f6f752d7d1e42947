// Form fields in the viewer: real Qt controls on the paint panel that the user types
// into and clicks, reset and submit through the viewer's event, and controls that move
// with the page and hide when their row scrolls away.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ViewerFixture.h"

namespace mervo::test {
namespace {

// Loads a form page into the fixture's viewer, works its Qt controls through real events and
// collects each submission the viewer reports.
class ViewerFormsTest : public ViewerTest {
  protected:
    // Paints after loading so the controls take the positions and visibility of their painted rows
    // before the test looks at them.
    void Load(const std::string &Html) {
        Viewer->LoadFromFile(Write("form.htm", Html));
        Paint();
    }
    // Every widget of type T under the paint panel. The tests index this list as if it follows the
    // fields' order in the page.
    template <class T>
    QList<T *> Controls() const {
        return Viewer->PaintPanel()->findChildren<T *>();
    }
    // Sends one key press per character, with no key code and the character as text, so the widget
    // inserts it at its cursor.
    static void TypeInto(QWidget *Widget, const QString &Text) {
        for (QChar c : Text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Widget, &press);
        }
    }
    static void PressEnter(QWidget *Widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Widget, &press);
    }
    // Assigns OnFormSubmit; submissions arrive through the event queue.
    void RecordSubmissions() {
        Viewer->SetOnFormSubmit([this](THTMLViewer &, const std::string &Action, const std::string &Method,
                                       const std::vector<std::string> &Results) {
            // Stores each submission as action, then method, then the name=value results in the
            // order the viewer gives them.
            std::vector<std::string> sent{Action, Method};
            sent.insert(sent.end(), Results.begin(), Results.end());
            Submitted.push_back(sent);
        });
    }

    std::vector<std::vector<std::string>> Submitted;
};

TEST_F(ViewerFormsTest, TypingThenResetRestoresValue) {
    Load(
        "<FORM><INPUT NAME=t VALUE=start> <INPUT TYPE=password NAME=p> <INPUT TYPE=reset VALUE=Undo></FORM>");
    QList<QLineEdit *> edits = Controls<QLineEdit>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_TRUE(edits[0]->isVisible());
    edits[0]->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended to "start".
    edits[0]->end(false);
    TypeInto(edits[0], " and more");
    TypeInto(edits[1], "abc");
    EXPECT_EQ(edits[0]->text(), "start and more");
    // Whatever the style, a password shows one "*" per character.
    EXPECT_EQ(edits[1]->displayText(), "***");
    QList<QPushButton *> buttons = Controls<QPushButton>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "Undo");
    // Reset puts back each field's VALUE: the typed tail goes, and the password, which had no
    // VALUE, empties.
    buttons[0]->click();
    EXPECT_EQ(edits[0]->text(), "start");
    EXPECT_EQ(edits[1]->text(), "");
}

// Radio groups match names without case, so "r" and "R" form one group. Ticking the second clears
// the first, while the group named other keeps its tick.
TEST_F(ViewerFormsTest, ClickingARadioButtonClearsTheOtherOfItsName) {
    Load(
        "<FORM><INPUT TYPE=radio NAME=r VALUE=1 CHECKED> one <INPUT TYPE=radio NAME=R VALUE=2> two "
        "<INPUT TYPE=radio NAME=other CHECKED> other</FORM>");
    QList<QRadioButton *> radios = Controls<QRadioButton>();
    ASSERT_EQ(radios.size(), 3);
    radios[1]->click();
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_TRUE(radios[2]->isChecked());
    // Clicking a ticked radio button keeps it ticked.
    radios[1]->click();
    EXPECT_TRUE(radios[1]->isChecked());
}

// Only the pressed submit button's pair is sent, after the other fields. Button a sends nothing,
// the ticked box sends c=On, and the chosen option sends its VALUE yv rather than its text.
TEST_F(ViewerFormsTest, SubmitButtonsPairComesLastThroughTheHost) {
    RecordSubmissions();
    Load(
        "<FORM ACTION=find.cgi METHOD=POST><INPUT TYPE=submit NAME=a VALUE=First>"
        "<INPUT NAME=q VALUE=word><INPUT TYPE=checkbox NAME=c>"
        "<SELECT NAME=s MULTIPLE><OPTION>x<OPTION VALUE=yv>y</SELECT><INPUT TYPE=submit NAME=b "
        "VALUE=Second></FORM>");
    Controls<QCheckBox>()[0]->click();
    QListWidget *list = Controls<QListWidget>()[0];
    list->item(1)->setSelected(true);
    QList<QPushButton *> buttons = Controls<QPushButton>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    EXPECT_TRUE(Submitted.empty());  // delivered from the event queue
    QApplication::processEvents();
    ASSERT_EQ(Submitted.size(), 1u);
    EXPECT_EQ(Submitted[0],
              (std::vector<std::string>{"find.cgi", "POST", "q=word", "c=On", "s=yv", "b=Second"}));
}

TEST_F(ViewerFormsTest, EnterSubmitsAFormWithOneVisibleField) {
    RecordSubmissions();
    Load(
        "<FORM ACTION=one.cgi><INPUT NAME=q VALUE=x><INPUT TYPE=hidden NAME=h VALUE=1></FORM>"
        "<FORM ACTION=two.cgi><INPUT NAME=a><INPUT NAME=b></FORM>");
    QList<QLineEdit *> edits = Controls<QLineEdit>();
    ASSERT_EQ(edits.size(), 3);
    // Enter in the second form does nothing, since that form has two visible fields. Enter in the
    // first form submits it, because its hidden field does not count as a visible one.
    PressEnter(edits[1]);
    PressEnter(edits[0]);
    QApplication::processEvents();
    ASSERT_EQ(Submitted.size(), 1u);
    // The first form gives no METHOD, so the method arrives as Get. The hidden field is still
    // sent.
    EXPECT_EQ(Submitted[0], (std::vector<std::string>{"one.cgi", "Get", "q=x", "h=1"}));
}

// No submit handler is set here, so the submit button leaves the typed text alone. The reset
// button, second in the list, still restores VALUE x.
TEST_F(ViewerFormsTest, WithoutAHostSubmitDoesNothingAndResetWorks) {
    Load("<FORM><INPUT NAME=q VALUE=x><INPUT TYPE=submit><INPUT TYPE=reset></FORM>");
    QLineEdit *edit = Controls<QLineEdit>()[0];
    edit->setText("typed");
    Controls<QPushButton>()[0]->click();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "typed");
    Controls<QPushButton>()[1]->click();
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(ViewerFormsTest, ControlsMoveWithScrollingAndHideWhenTheirRowLeaves) {
    std::string html = "<INPUT NAME=top>";
    for (int i = 0; i < 60; ++i) html += "<P>line " + std::to_string(i);
    html += "<P><INPUT NAME=bottom>";
    Load(html);
    QList<QLineEdit *> edits = Controls<QLineEdit>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_TRUE(edits[0]->isVisible());
    // Sixty paragraphs of 16-pixel rows put the bottom field well below the 300-pixel-high viewer.
    EXPECT_FALSE(edits[1]->isVisible());
    // The field's place before scrolling, so the one-step move can be measured.
    const int top = edits[0]->y();

    // One step down the field's row still shows in part; the field moves with it.
    Viewer->ScrollTo(THTMLViewer::VScrollStep);
    Paint();
    EXPECT_TRUE(edits[0]->isVisible());
    EXPECT_EQ(edits[0]->y(), top - THTMLViewer::VScrollStep);

    Viewer->ScrollTo(1 << 20);  // the end of the page
    Paint();
    EXPECT_FALSE(edits[0]->isVisible());
    EXPECT_TRUE(edits[1]->isVisible());
    // At the end of the page, the bottom field lies inside the panel.
    EXPECT_LT(edits[1]->y(), Viewer->PaintPanel()->height());

    // A new page frees the old controls.
    Load("<P>no form");
    EXPECT_TRUE(Controls<QLineEdit>().isEmpty());
}

}  // namespace
}  // namespace mervo::test
