// Viewer Preferences: the live preview, the colour grids by mouse and keyboard, the two
// font choosers, OK and Cancel on the main window, and the colours reaching the search
// page.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include "app/TColorGrid.h"
#include "app/TFontForm.h"
#include "app/TPanel.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/qt/QtCanvas.h"
#include "tests/app/BrowserFixture.h"
#include "tests/app/ModalDialogScript.h"

namespace mervo::test {
namespace {

// Index of the colour's first entry in the grid's standard colour list, which is also its cell
// number for CellRect.
int CellOf(TColor color) {
    const auto &colors = TColorGrid::StandardColors();
    return int(std::find(colors.begin(), colors.end(), color) - colors.begin());
}

// A click with the left mouse button on the colour's cell.
void Pick(TColorGrid &grid, TColor color) {
    // Only a press is sent, at the cell's centre with the left button both pressed and held; the
    // tests expect the grid to pick on the press alone.
    const QPointF at = grid.CellRect(CellOf(color)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
}

void Key(QWidget &target, int key) {
    // Only a key press without modifiers is sent, straight to the widget, whether or not it has
    // focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// How many pixels of the preview show exactly this colour.
int PixelsOf(const TFontForm &d, TColor color) {
    // Renders the viewer's paint panel into an image and counts the pixels whose RGB equals the
    // colour exactly, so blended edge pixels of text do not count; 0 means the colour is drawn
    // nowhere.
    const QImage image = d.Viewer->PaintPanel()->grab().toImage();
    const QRgb wanted = ToQColor(color).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == wanted;
    return n;
}

class ViewerPreferencesTest : public BrowserTest {
  protected:
    // A dialog on its own, shown as the main window would show it.
    std::unique_ptr<TFontForm> ShownDialog(const ViewerSettings &values = {}) {
        // Default ViewerSettings give the stock colours and fonts; processEvents lets the dialog
        // lay out and paint its preview before a caller grabs pixels.
        auto d = std::make_unique<TFontForm>();
        d->ShowValues(values);
        d->show();
        QApplication::processEvents();
        return d;
    }
    void RunFonts(TFM_PlatForm &w, std::function<void(TFontForm &)> script) {
        // The Fonts action opens the dialog from the main window, and RunWithDialog runs the
        // script on it while it is shown; each script here ends by closing it with OK, Cancel or a
        // key.
        RunWithDialog<TFontForm>([&w] { Fonts(w)->trigger(); }, std::move(script));
    }
};

TEST_F(ViewerPreferencesTest, ShowsTheBuiltInPageWithTheBrowserValues) {
    auto w = Create();
    w->HTMLViewer1Settings.DefFontSize = 15;
    w->HTMLViewer1Settings.DefHotSpotColor = clGreen;
    RunFonts(*w, [](TFontForm &d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Viewer Preferences");
        // The values set on the main window's settings before opening reach the preview viewer,
        // while the font name stays at its default.
        EXPECT_EQ(d.Viewer->DefFontSize(), 15);
        EXPECT_EQ(d.Viewer->DefHotSpotColor(), clGreen);
        EXPECT_EQ(d.Viewer->DefFontName(), u"Times New Roman");
        EXPECT_GT(d.Viewer->Document.Count(), 0) << "the preview shows its page";
        EXPECT_TRUE(d.CHK_Default->isChecked());
        EXPECT_EQ(d.SpeedButton3->toolTip().toStdString(), "Select a color from Windows Color Palette");
        EXPECT_EQ(d.FntColorGrid->toolTip().toStdString(), "Use left mouse button to pick color");
        d.BT_Cancel->click();
    });
}

TEST_F(ViewerPreferencesTest, ALinkColourPickedInTheGridShowsInThePreviewAtOnce) {
    auto d = ShownDialog();
    // The built-in preview page draws a link in the default link colour, clBlue, and nothing in
    // red, so the pixel counts show the switch from one colour to the other.
    ASSERT_GT(PixelsOf(*d, clBlue), 0) << "the link is drawn in the link colour";
    EXPECT_EQ(PixelsOf(*d, clRed), 0);

    Pick(*d->LinkColorGrid, clRed);
    EXPECT_EQ(d->Viewer->DefHotSpotColor(), clRed);
    EXPECT_GT(PixelsOf(*d, clRed), 0);
    EXPECT_EQ(PixelsOf(*d, clBlue), 0);
    // The other colours stay, and the grid shows no marker of its own.
    EXPECT_EQ(d->Viewer->DefFontColor(), clBtnText);
    EXPECT_EQ(d->Viewer->DefBackground(), clBtnFace);
    EXPECT_FALSE(d->LinkColorGrid->ForegroundEnabled());
}

// Names one grid of the dialog by a member pointer, together with the viewer getter its colour
// should reach, so a single test body runs against each of the three grids.
struct GridCase {
    const char *name;
    TColorGrid *TFontForm::*grid;
    TColor (THTMLViewer::*value)() const;
};

class ViewerPreferencesGridTest : public ViewerPreferencesTest,
                                  public ::testing::WithParamInterface<GridCase> {};

TEST_P(ViewerPreferencesGridTest, EachGridSetsItsOwnColourAndWorksFromTheKeyboard) {
    auto d = ShownDialog();
    // ->* picks the parameter's grid out of this dialog.
    TColorGrid &grid = *(d.get()->*GetParam().grid);
    // A default ViewerSettings holds the same values ShownDialog started from, so it serves as the
    // state before any key.
    const ViewerSettings before;
    // Arrows move the focus cell without picking; Space picks.
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) Key(grid, key);
    // After moving the focus only, the values taken from the dialog must still equal all three
    // defaults.
    ViewerSettings unchanged;
    d->TakeValues(unchanged);
    EXPECT_EQ(unchanged.DefFontColor, before.DefFontColor);
    EXPECT_EQ(unchanged.DefBackground, before.DefBackground);
    EXPECT_EQ(unchanged.DefHotSpotColor, before.DefHotSpotColor);
    // Space picks the cell the four moves reached, which holds clYellow among the standard
    // colours.
    Key(grid, Qt::Key_Space);
    EXPECT_EQ((d->Viewer->*GetParam().value)(), clYellow);

    ViewerSettings after;
    d->TakeValues(after);
    // Each comparison counts as 0 or 1, so a sum of 1 means the grid's own colour changed and the
    // other two did not.
    const int changed = (after.DefFontColor != before.DefFontColor) +
                        (after.DefBackground != before.DefBackground) +
                        (after.DefHotSpotColor != before.DefHotSpotColor);
    EXPECT_EQ(changed, 1) << "only the grid's own colour changes";

    // Enter on the grid presses OK.
    Key(grid, Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
}

// The parameter's name becomes the test name's suffix, for example
// EachGridSetsItsOwnColourAndWorksFromTheKeyboard/Link.
INSTANTIATE_TEST_SUITE_P(
    Grids, ViewerPreferencesGridTest,
    ::testing::Values(GridCase{"Text", &TFontForm::FntColorGrid, &THTMLViewer::DefFontColor},
                      GridCase{"Background", &TFontForm::BGColorGrid, &THTMLViewer::DefBackground},
                      GridCase{"Link", &TFontForm::LinkColorGrid, &THTMLViewer::DefHotSpotColor}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewerPreferencesTest, ColorPaletteButtonsSetTheirColourFromTheChooser) {
    struct Case {
        QPushButton *TFontForm::*button;
        TColor (THTMLViewer::*value)() const;
    };
    // SpeedButton2, 3 and 4 go with the text, background and link colour in that order.
    const Case cases[] = {{&TFontForm::SpeedButton2, &THTMLViewer::DefFontColor},
                          {&TFontForm::SpeedButton3, &THTMLViewer::DefBackground},
                          {&TFontForm::SpeedButton4, &THTMLViewer::DefHotSpotColor}};
    for (const Case &c : cases) {
        // A fresh dialog per case, so the colour before each click is the default.
        auto d = ShownDialog();
        const TColor before = (d->Viewer->*c.value)();
        // AnswerColor queues the answer the next colour chooser gets; std::nullopt acts as a
        // cancelled chooser.
        dialogs.AnswerColor(std::nullopt);
        (d.get()->*c.button)->click();
        EXPECT_EQ((d->Viewer->*c.value)(), before) << "a cancelled chooser changes nothing";
        EXPECT_EQ(dialogs.ColorRequests().back(), before) << "the chooser starts at the colour";
        dialogs.AnswerColor(RGBColor(10, 20, 30));
        (d.get()->*c.button)->click();
        EXPECT_EQ((d->Viewer->*c.value)(), RGBColor(10, 20, 30));
    }
    // The two queued answers of each of the three cases, six in all, were taken by the six clicks.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(ViewerPreferencesTest, FontChoosersSetOnlyTheirOwnValues) {
    struct Case {
        const char *name;
        QPushButton *TFontForm::*button;
        std::optional<FontChoice> answer;
        std::string presetName;
        std::u16string fontName, preFontName;
        int size;
    };
    // Both buttons open the same kind of chooser, preset at size 12 and at the font that button
    // changes: Times New Roman for the proportional one, Courier New for the fixed one.
    const Case cases[] = {
        // The proportional font takes name and size; the colour stays with its grid.
        {"proportional", &TFontForm::BT_PFONT, FontChoice{"Liberation Sans", 20, clRed}, "Times New Roman",
         u"Liberation Sans", u"Courier New", 20},
        // The fixed font takes the name only: neither size nor colour change.
        {"fixed", &TFontForm::BT_FFONT, FontChoice{"Liberation Mono", 30, clRed}, "Courier New",
         u"Times New Roman", u"Liberation Mono", 12},
        {"cancelled", &TFontForm::BT_PFONT, std::nullopt, "Times New Roman", u"Times New Roman",
         u"Courier New", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = ShownDialog();
        // With std::nullopt the chooser is cancelled, and all three values stay at their defaults.
        dialogs.AnswerFont(c.answer);
        (d.get()->*c.button)->click();
        ASSERT_FALSE(dialogs.FontRequests().empty());
        // Each request records the preset the chooser opened with and its kind.
        const auto &[preset, kind] = dialogs.FontRequests().back();
        EXPECT_EQ(preset.name, c.presetName);
        EXPECT_EQ(preset.size, 12);
        EXPECT_EQ(kind, FontDialogKind::NameAndSize);
        EXPECT_EQ(d->Viewer->DefFontName(), c.fontName);
        EXPECT_EQ(d->Viewer->DefPreFontName(), c.preFontName);
        EXPECT_EQ(d->Viewer->DefFontSize(), c.size);
        // The chooser answers clRed in two cases; the text colour staying clBtnText shows that
        // answer is ignored.
        EXPECT_EQ(d->Viewer->DefFontColor(), clBtnText);
    }
}

// The parameter says whether the save-as-default box is ticked before OK.
class ViewerPreferencesSaveTest : public ViewerPreferencesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewerPreferencesSaveTest, OkChangesTheBrowserAtOnceAndTheStoredDefaultsOnlyWhenTicked) {
    const bool saveAsDefault = GetParam();
    {
        auto w = Create();
        // Queued before the dialog opens, so the BT_PFONT click inside the script gets this
        // answer.
        dialogs.AnswerFont(FontChoice{"Liberation Sans", 16, clBlack});
        RunFonts(*w, [saveAsDefault](TFontForm &d) {
            Pick(*d.BGColorGrid, clWhite);
            Pick(*d.LinkColorGrid, clRed);
            Pick(*d.FntColorGrid, clNavy);
            d.BT_PFONT->click();
            d.CHK_Default->setChecked(saveAsDefault);
            d.BT_OK->click();
        });
        EXPECT_EQ(HTMLViewer1(*w)->DefBackground(), clWhite);
        EXPECT_EQ(HTMLViewer1(*w)->DefHotSpotColor(), clRed);
        EXPECT_EQ(HTMLViewer1(*w)->DefFontColor(), clNavy);
        EXPECT_EQ(HTMLViewer1(*w)->DefFontName(), u"Liberation Sans");
        EXPECT_EQ(HTMLViewer1(*w)->DefFontSize(), 16);
        // OK also copies the values into the main window's own settings, not only into its viewer.
        EXPECT_EQ(w->HTMLViewer1Settings.DefBackground, clWhite) << "kept for the rest of the run";
    }

    auto restarted = Create();
    const std::string stored = Settings();
    if (saveAsDefault) {
        // PreFontName keeps Courier New, as only the proportional font was chosen, yet it is
        // written with the rest.
        for (const char *line : {"FontName=Liberation Sans", "PreFontName=Courier New", "FontColor=clNavy",
                                 "FontSize=16", "LinkColor=clRed", "Background=clWhite"})
            EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
        EXPECT_EQ(HTMLViewer1(*restarted)->DefBackground(), clWhite);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefHotSpotColor(), clRed);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontColor(), clNavy);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontName(), u"Liberation Sans");
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontSize(), 16);
    } else {
        // Without the tick no section for the viewer is written, and the restarted window shows
        // the stock defaults.
        EXPECT_EQ(stored.find("HTMLViewer1"), std::string::npos) << stored;
        EXPECT_EQ(HTMLViewer1(*restarted)->DefBackground(), clBtnFace);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefHotSpotColor(), clBlue);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontColor(), clBtnText);
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontName(), u"Times New Roman");
        EXPECT_EQ(HTMLViewer1(*restarted)->DefFontSize(), 12);
    }
}

// ::testing::Bool gives false and true, named Unticked and Ticked in the test names.
INSTANTIATE_TEST_SUITE_P(SaveAsDefault, ViewerPreferencesSaveTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Ticked" : "Unticked"; });

TEST_F(ViewerPreferencesTest, AfterOkTheSearchPageShowsTheNewBackgroundFontAndTextColour) {
    auto w = Create();
    dialogs.AnswerFont(FontChoice{"Liberation Mono", 14, clBlack});
    RunFonts(*w, [](TFontForm &d) {
        Pick(*d.BGColorGrid, clYellow);
        Pick(*d.FntColorGrid, clMaroon);
        d.BT_PFONT->click();
        d.BT_OK->click();
    });
    const QColor yellow = ToQColor(clYellow), maroon = ToQColor(clMaroon);
    // The search page takes its window colour from the viewer background, its text colour from the
    // font colour and its font family from the proportional font.
    EXPECT_EQ(NB_MAIN(*w)->palette().color(QPalette::Window), yellow);
    for (QWidget *panel :
         std::initializer_list<QWidget *>{SearchPage(*w)->PA_VUNO, SearchPage(*w)->PA_UserSet,
                                          SearchPage(*w)->BOX_Advance, SearchPage(*w)->PA_Result}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(panel->palette().color(QPalette::Window), yellow);
        EXPECT_EQ(panel->palette().color(QPalette::WindowText), maroon);
        EXPECT_EQ(panel->font().family().toStdString(), "Liberation Mono");
    }
    // Labels and fields follow their panel.
    EXPECT_EQ(SearchPage(*w)->LB_SrhHead->palette().color(QPalette::WindowText), maroon);
    EXPECT_EQ(SearchPage(*w)->LB_SrhHead->font().family().toStdString(), "Liberation Mono");
    EXPECT_EQ(SearchPage(*w)->ED_SearchString->font().family().toStdString(), "Liberation Mono");
    EXPECT_EQ(SearchPage(*w)->FileToFind->font().family().toStdString(), "Liberation Mono");
    // The message viewer on the search page takes the new colours and font name too.
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefBackground(), clYellow);
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefFontColor(), clMaroon);
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefFontName(), u"Liberation Mono");
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefFontSize(), 10) << "the message keeps its own size";
}

TEST_F(ViewerPreferencesTest, CancelChangesNothing) {
    auto w = Create();
    dialogs.AnswerFont(FontChoice{"Liberation Mono", 20, clBlack});
    RunFonts(*w, [](TFontForm &d) {
        Pick(*d.BGColorGrid, clYellow);
        Pick(*d.FntColorGrid, clMaroon);
        d.BT_PFONT->click();
        // Escape on the grid rejects the dialog, so nothing the script picked reaches the window.
        Key(*d.BGColorGrid, Qt::Key_Escape);
    });
    EXPECT_EQ(HTMLViewer1(*w)->DefBackground(), clBtnFace);
    EXPECT_EQ(HTMLViewer1(*w)->DefFontColor(), clBtnText);
    EXPECT_EQ(HTMLViewer1(*w)->DefFontName(), u"Times New Roman");
    EXPECT_EQ(HTMLViewer1(*w)->DefFontSize(), 12);
    EXPECT_NE(SearchPage(*w)->PA_VUNO->palette().color(QPalette::Window), ToQColor(clYellow));
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefBackground(), clBtnFace);
    // No settings file exists afterwards, so Cancel wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(ViewerPreferencesTest, OkReloadsTheShownDocument) {
    auto w = Create();
    const std::string page = WritePage("a.htm", "Before");
    w->OpenLocation(page);
    ASSERT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Before");
    // The file changes behind the viewer's back; only a reload can show the new title.
    WritePage("a.htm", "After");
    // OK without any change still reloads the shown document from disk, keeping the same file and
    // raising no message.
    RunFonts(*w, [](TFontForm &d) { d.BT_OK->click(); });
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "After");
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), page);
    EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace mervo::test
