// The desktop's conventions beside the program's own commands: keys, the mouse's side
// buttons, dropped files, the link as a tooltip, the window's minimum size and place.
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

#include "app/TDesktopConventions.h"
#include "html/viewer/TPaintPanel.h"
#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

// Shortcuts are found as QShortcut children and fired by emitting activated, so no key event or
// focus is needed.
class DesktopConventionsTest : public BrowserTest {
  protected:
    // The window's shortcut for Keys; fails the test when there is none.
    static QShortcut *ShortcutFor(TFM_PlatForm &w, const QKeySequence &Keys) {
        // findChildren searches all descendants, so shortcuts owned by the viewer are found as
        // well as the window's own.
        for (QShortcut *s : w.findChildren<QShortcut *>())
            if (s->key() == Keys) return s;
        // ADD_FAILURE records the failure and lets the test go on, and Press then does nothing.
        ADD_FAILURE() << "no shortcut " << Keys.toString().toStdString();
        return nullptr;
    }
    static void Press(TFM_PlatForm &w, const QKeySequence &Keys) {
        if (QShortcut *s = ShortcutFor(w, Keys)) emit s->activated();
    }
    // The window showing a.htm, then b.htm.
    std::unique_ptr<TFM_PlatForm> TwoPagesVisited() {
        auto w = Create();
        w->OpenLocation(WritePage("a.htm", "A"));
        w->OpenLocation(WritePage("b.htm", "B"));
        return w;
    }
    static std::string Title(TFM_PlatForm &w) { return HTMLViewer1(w)->DocumentTitle(); }
};

TEST_F(DesktopConventionsTest, AltLeftAndRightAndBackspaceGoThroughTheHistory) {
    auto w = TwoPagesVisited();
    Press(*w, QKeySequence("Alt+Left"));
    EXPECT_EQ(Title(*w), "A");
    // a.htm is the oldest entry, so a second Back stays on it.
    Press(*w, QKeySequence("Alt+Left"));
    EXPECT_EQ(Title(*w), "A") << "nothing older";
    Press(*w, QKeySequence("Alt+Right"));
    EXPECT_EQ(Title(*w), "B");
    // Backspace belongs to the page only: in the location bar it deletes.
    QShortcut *backspace = ShortcutFor(*w, QKeySequence(Qt::Key_Backspace));
    ASSERT_NE(backspace, nullptr);
    // Owned by the viewer and limited to Qt::WidgetShortcut, the shortcut fires only while the
    // viewer has the focus.
    EXPECT_EQ(backspace->parent(), HTMLViewer1(*w));
    EXPECT_EQ(backspace->context(), Qt::WidgetShortcut);
    emit backspace->activated();
    EXPECT_EQ(Title(*w), "A");
    EXPECT_EQ(Location(*w), Doc("a.htm"));
}

TEST_F(DesktopConventionsTest, MouseSideButtonsGoBackAndForward) {
    auto w = TwoPagesVisited();
    auto press = [&](Qt::MouseButton button) {
        QWidget *panel = HTMLViewer1(*w)->PaintPanel();
        // The press goes to the paint panel, with the global position mapped from the panel's own
        // point.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), button,
                      button, Qt::NoModifier);
        QApplication::sendEvent(panel, &e);
    };
    press(Qt::BackButton);
    EXPECT_EQ(Title(*w), "A");
    press(Qt::ForwardButton);
    EXPECT_EQ(Title(*w), "B");
}

TEST_F(DesktopConventionsTest, F5ReloadsCtrlQQuitsF6SelectsTheLocation) {
    auto w = Create();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->OpenLocation(WritePage("a.htm", "Before"));
    // The file changes after it was opened, so only a reload shows the new title.
    WritePage("a.htm", "After");
    Press(*w, QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Title(*w), "After");

    for (const QKeySequence &keys : {QKeySequence(Qt::Key_F6), QKeySequence("Alt+D")}) {
        // The focus is put on the viewer before each key, so the move to the location bar is seen
        // every time; processEvents lets the queued focus change take effect.
        HTMLViewer1(*w)->setFocus();
        Press(*w, keys);
        QApplication::processEvents();
        EXPECT_EQ(w->focusWidget(), ED_Location(*w)) << keys.toString().toStdString();
        EXPECT_EQ(ED_Location(*w)->selectedText(), ED_Location(*w)->text());
    }
    // Ctrl+Q must leave the window no longer visible.
    Press(*w, QKeySequence("Ctrl+Q"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DesktopConventionsTest, ADroppedHtmlFileOpens) {
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A"));
    WriteFileText(Doc("picture.png"), "\x89PNG");
    // The lambda sends a drop or a drag-enter carrying the given files as local-file URLs and
    // returns whether the window accepted it.
    auto drag = [&](QEvent::Type type, const std::vector<std::string> &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string &f : files) urls << QUrl::fromLocalFile(QString::fromStdString(f));
        data.setUrls(urls);
        if (type == QEvent::Drop) {
            QDropEvent e(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.get(), &e);
            return e.isAccepted();
        }
        QDragEnterEvent e(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A new event starts out accepted, so acceptance is cleared first and can come only from
        // the window's handler.
        e.setAccepted(false);
        QApplication::sendEvent(w.get(), &e);
        return e.isAccepted();
    };
    // A list with no HTML file is refused; one HTML file among others is enough to accept the
    // drag.
    EXPECT_FALSE(drag(QEvent::DragEnter, {Doc("picture.png")}));
    EXPECT_TRUE(drag(QEvent::DragEnter, {Doc("picture.png"), WritePage("d.html", "Dropped")}));
    // The drop skips the image and opens the HTML file.
    drag(QEvent::Drop, {Doc("picture.png"), Doc("d.html")});
    EXPECT_EQ(Title(*w), "Dropped");
    EXPECT_EQ(Location(*w), Doc("d.html"));
}

TEST_F(DesktopConventionsTest, TheLinkUnderThePointerIsAlsoATooltip) {
    auto w = Create();
    // Hovering over a link puts its text into the panel's tooltip, and an empty link clears it.
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "other.htm#part");
    EXPECT_EQ(HTMLViewer1(*w)->PaintPanel()->toolTip().toStdString(), "other.htm#part");
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "");
    EXPECT_TRUE(HTMLViewer1(*w)->PaintPanel()->toolTip().isEmpty());
}

TEST_F(DesktopConventionsTest, TheWindowStartsInsideTheWorkAreaAndKeepsAUsableSize) {
    // The stored place lies above and left of the screen, and the stored size is below the
    // minimum.
    WriteSettings("[Windows]\nTop=-120\nLeft=-300\nWidth=100\nHeight=50\n");
    auto w = Create();
    w->show();
    QApplication::processEvents();
    const QRect area = w->screen()->availableGeometry();
    EXPECT_GE(w->frameGeometry().left(), area.left());
    EXPECT_GE(w->frameGeometry().top(), area.top());
    EXPECT_GE(w->width(), TDesktopConventions::kMinimumWidth);
    EXPECT_GE(w->height(), TDesktopConventions::kMinimumHeight);
    w->hide();

    // TopLeftInside pushes only the left and top edges into the area: left -5 becomes 0, top -40
    // becomes the area's top 24, and a window running past the right or bottom edge keeps its
    // place.
    const QRect screen(0, 0, 1000, 800);
    EXPECT_EQ(TopLeftInside(QRect(-5, 30, 600, 400), screen), QPoint(0, 30));
    EXPECT_EQ(TopLeftInside(QRect(100, -40, 600, 400), QRect(0, 24, 1000, 776)), QPoint(100, 24));
    EXPECT_EQ(TopLeftInside(QRect(900, 700, 600, 400), screen), QPoint(900, 700)) << "only up and left";
}

}  // namespace
}  // namespace mervo::test
