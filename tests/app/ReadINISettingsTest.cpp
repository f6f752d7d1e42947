// Start-up with and without a settings file: every default, the geometry rules, the
// bars and menus, the viewer values, the start-up values and damaged files.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>

#include "app/TDirButtonBar.h"
#include "app/TPanel.h"
#include "platform/Paths.h"
#include "tests/app/MainWindowFixture.h"

namespace mervo::test {
namespace {

using ReadINISettingsTest = MainWindowTest;

// Checks each bar in two ways, the menu item's check mark and its panel's own hidden flag, so a
// bar that is shown while its menu item stays unticked (or the other way round) fails here;
// isHidden is used because the window itself is never shown in these tests.
void ExpectAllBarsShown(TFM_PlatForm &w) {
    for (QAction *a : {MNU_ViewToolBar(w), MNU_ShowLocation(w), MNU_DirBtn(w), MNU_ShowURL(w)})
        EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
    for (QWidget *p :
         std::initializer_list<QWidget *>{PA_ToolBar(w), PA_Location(w), PA_DIRBTN(w), PA_URL(w)})
        EXPECT_FALSE(p->isHidden()) << p->objectName().toStdString();
}

// The full set of values the window has when no setting overrides them; the tests for a missing
// file and for damaged files both compare against this one list.
void ExpectDefaults(TFM_PlatForm &w) {
    ExpectAllBarsShown(w);
    EXPECT_TRUE(MNU_DisplayImg(w)->isChecked());
    EXPECT_TRUE(w.HTMLViewer1Settings.ViewImages);
    EXPECT_TRUE(MNU_ImgCache(w)->isChecked());
    EXPECT_EQ(w.HTMLViewer1Settings.ImageCacheCount, 5);
    EXPECT_FALSE(MNU_AutoRefresh(w)->isChecked());
    EXPECT_TRUE(MNU_AutoSave(w)->isChecked());
    EXPECT_TRUE(MNU_MenuBar(w)->isChecked());
    EXPECT_FALSE(w.GoBack);
    EXPECT_FALSE(w.LoadHome);
    EXPECT_FALSE(w.ShowVUNO);
    EXPECT_EQ(w.HomePage, "");
    // 5000 ms is the default idle time of 5 seconds, and the timer is not running after start-up.
    EXPECT_EQ(Timer1(w)->interval(), 5000);
    EXPECT_FALSE(Timer1(w)->isActive());
    EXPECT_EQ(w.HTMLViewer1Settings.DefFontName, "Times New Roman");
    EXPECT_EQ(w.HTMLViewer1Settings.DefPreFontName, "Courier New");
    EXPECT_EQ(w.HTMLViewer1Settings.DefFontSize, 12);
    EXPECT_EQ(w.HTMLViewer1Settings.DefFontColor, clBtnText);
    EXPECT_EQ(w.HTMLViewer1Settings.DefHotSpotColor, clBlue);
    EXPECT_EQ(w.HTMLViewer1Settings.DefBackground, clBtnFace);
    EXPECT_EQ(w.HTMLViewer1Settings.HistoryMaxCount, 10);
    EXPECT_EQ(SearchPage(w)->LB_SrhHead->text().toStdString(),
              "MERVO HyperText Information Retrieval System");
    EXPECT_EQ(SearchPage(w)->BT_Start->text().toStdString(), "Start");
    EXPECT_EQ(SearchPage(w)->Defaults.FileType, "*.htm");
    // The search directory defaults to the home directory, both in the stored defaults and as the
    // text of the directory box.
    EXPECT_EQ(SearchPage(w)->Defaults.Directory, HomeDirectory());
    EXPECT_EQ(SearchPage(w)->DirTreeLimit->currentText().toStdString(), HomeDirectory());
    EXPECT_TRUE(SearchPage(w)->Defaults.ConvertSymbol);
    EXPECT_EQ(SearchPage(w)->CB_SearchType->currentIndex(), 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "MERVO");
    for (QMenu *m : w.TopLevelMenus())
        EXPECT_TRUE(m->menuAction()->isVisible()) << m->objectName().toStdString();
    // These commands are checked as visible rather than merely present, because the start-up
    // values can hide menu items.
    for (QAction *a : {MNU_Open(w), MNU_SAVE(w), MNU_ExportASCII(w), MNU_CloseFile(w), MNU_Print(w),
                       MNU_PrintSetup(w), MNU_Helper(w), MNU_SrhDef(w), MNU_PATHLIST(w), MNU_SrhToggle(w)})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    for (QWidget *b :
         std::initializer_list<QWidget *>{BT_Open(w), BT_Edit(w), BT_EXIT(w), BT_Search(w), BT_Index(w)})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
}

// With no settings file the window is centred on the screen and takes the designed size, and the
// file path settings are still derived.
TEST_F(ReadINISettingsTest, WithoutAFileTheWindowIsCentredAndEverythingHasItsDefault) {
    auto w = Create();
    EXPECT_EQ(w->SettingsFilePath, IniPath());
    EXPECT_EQ(w->BookmarkFilePath, home.File("BOOKMARK.TXT"));
    // 622 x 458 is the designed size, used whenever no stored size applies.
    EXPECT_EQ(w->size(), QSize(622, 458));
    const QRect area = w->screen()->availableGeometry();
    // Centring halves integer sizes, so the window's centre can be off by one pixel; for example,
    // a width of 622 gives 311 exactly, but an odd width loses half a pixel.
    EXPECT_LE(std::abs(w->x() + w->width() / 2 - area.center().x()), 1);
    EXPECT_LE(std::abs(w->y() + w->height() / 2 - area.center().y()), 1);
    ExpectDefaults(*w);
    EXPECT_EQ(MNU_SrhToggle(*w)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    // Reading must not create the file. Only the defaults dialog and the path list dialog write
    // settings, as the search page tests show.
    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "reading the settings writes nothing";
}

TEST_F(ReadINISettingsTest, WinStateZeroRestoresTheStoredPlace) {
    // WinState 0 means a normal window, so the stored Top/Left/Height/Width are applied as given.
    WriteSettings("[Windows]\nWinState=0\nTop=40\nLeft=50\nHeight=300\nWidth=400\n");
    auto w = Create();
    EXPECT_EQ(w->pos(), QPoint(50, 40));
    EXPECT_EQ(w->size(), QSize(400, 300));
}

TEST_F(ReadINISettingsTest, WinStateTwoIgnoresTheStoredPlaceAndMaximizes) {
    WriteSettings("[Windows]\nWinState=2\nTop=40\nLeft=50\nHeight=300\nWidth=400\n");
    auto w = Create();
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    // With WinState 2 the stored place is skipped completely: the designed position (122, 85) and
    // the designed size remain under the maximized state.
    EXPECT_EQ(w->pos(), QPoint(122, 85)) << "the designed place, not the stored one";
    EXPECT_EQ(w->size(), QSize(622, 458));
}

TEST_F(ReadINISettingsTest, WinStateOneMinimizes) {
    WriteSettings("[Windows]\nWinState=1\n");
    EXPECT_TRUE(Create()->windowState() & Qt::WindowMinimized);
}

TEST_F(ReadINISettingsTest, MenuBarZeroHidesEveryTopLevelMenuIncludingOptions) {
    // The section and key are written in lower case, which shows that names are matched without
    // regard to case.
    WriteSettings("[windows]\nmenubar=0\n");
    auto w = Create();
    EXPECT_FALSE(MNU_MenuBar(*w)->isChecked());
    // The value read from the file hides every top-level menu, Options included, and the bar
    // itself is hidden as well.
    for (QMenu *m : w->TopLevelMenus()) EXPECT_FALSE(Shown(m)) << m->objectName().toStdString();
    EXPECT_TRUE(w->menuBar()->isHidden());
    // Ctrl+M brings back every menu, the Options menu too: nothing else could.
    MNU_MenuBar(*w)->trigger();
    EXPECT_TRUE(MNU_MenuBar(*w)->isChecked());
    for (QMenu *m : w->TopLevelMenus()) EXPECT_TRUE(Shown(m)) << m->objectName().toStdString();
    EXPECT_FALSE(w->menuBar()->isHidden());
    // Hiding them again leaves Options in place.
    MNU_MenuBar(*w)->trigger();
    // On the second toggle only the Options menu stays shown, so the Ctrl+M item is always
    // reachable to bring the others back.
    for (QMenu *m : w->TopLevelMenus())
        EXPECT_EQ(Shown(m), m == MNU_Option(*w)) << m->objectName().toStdString();
}

TEST_F(ReadINISettingsTest, BarFlagsHideTheirPanels) {
    // Each of these flags turns off a bar or option that is on by default; StatusBar=0 is the flag
    // that hides PA_URL.
    WriteSettings(
        "[Windows]\nToolbar=0\nLocation=0\nDirButton=0\nStatusBar=0\nAutoSave=0\n"
        "[HTMLViewer1]\nImgCache=0\nDisplayImg=0\nAutoRefresh=1\n");
    auto w = Create();
    for (QWidget *p :
         std::initializer_list<QWidget *>{PA_ToolBar(*w), PA_Location(*w), PA_DIRBTN(*w), PA_URL(*w)})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    EXPECT_FALSE(MNU_AutoSave(*w)->isChecked());
    EXPECT_FALSE(MNU_DisplayImg(*w)->isChecked());
    EXPECT_FALSE(w->HTMLViewer1Settings.ViewImages);
    // ImgCache=0 sets the cache count to 0, down from its default of 5, and the menu item follows
    // the count.
    EXPECT_EQ(w->HTMLViewer1Settings.ImageCacheCount, 0);
    EXPECT_TRUE(MNU_AutoRefresh(*w)->isChecked());
}

TEST_F(ReadINISettingsTest, StartUpValuesAndHexadecimalIdleTime) {
    // IdleSec is read as an integer that may be written in hexadecimal: 0x1E = 30 seconds, so the
    // timer interval is 30 * 1000 = 30000 ms.
    WriteSettings("[StartUp]\nLoadHome=1\nShowVUNO=1\nHOMEPAGE=/docs/home.htm\nGoBack=1\nIdleSec=0x1E\n");
    auto w = Create();
    EXPECT_TRUE(w->LoadHome);
    EXPECT_TRUE(w->ShowVUNO);
    EXPECT_TRUE(w->GoBack);
    EXPECT_EQ(w->HomePage, "/docs/home.htm");
    EXPECT_EQ(Timer1(*w)->interval(), 30000);
}

// One FontColor line and the colour that should result from reading it.
struct ColorCase {
    const char *line;
    TColor fontColor;
};

class ViewerColorTest : public MainWindowTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ViewerColorTest, FontColorInEitherFormOrKeptWhenBlankOrUnreadable) {
    // Keys that come after the FontColor line are included, so that a bad colour value cannot stop
    // the rest of the section from being read.
    WriteSettings(std::string("[HTMLViewer1]\n") + GetParam().line + "\nBackground=clWhite\nFontSize=14\n");
    auto w = Create();
    EXPECT_EQ(w->HTMLViewer1Settings.DefFontColor, GetParam().fontColor) << GetParam().line;
    // The values after it are read all the same.
    EXPECT_EQ(w->HTMLViewer1Settings.DefBackground, clWhite);
    EXPECT_EQ(w->HTMLViewer1Settings.DefFontSize, 14);
    EXPECT_EQ(SearchPage(*w)->HTML_MSGSettings.DefBackground, clWhite)
        << "ApplyViewerColors reached the message viewer";
    // The background colour from the settings reaches the search page's panel palette as well,
    // where clWhite appears as white.
    EXPECT_EQ(SearchPage(*w)->PA_VUNO->palette().color(QPalette::Window), QColor(Qt::white));
}

// A colour may be a name or a $-hex value that equals the same constant; an empty, blank or
// unknown value, or a hex value that does not give a valid colour, keeps the default clBtnText.
INSTANTIATE_TEST_SUITE_P(
    Forms, ViewerColorTest,
    ::testing::Values(ColorCase{"FontColor=clRed", clRed}, ColorCase{"FontColor=$000000FF", clRed},
                      ColorCase{"FontColor=", clBtnText}, ColorCase{"FontColor= ", clBtnText},
                      ColorCase{"FontColor=puce", clBtnText}, ColorCase{"FontColor=$7FFFFFFF", clBtnText}));

TEST_F(ReadINISettingsTest, TitleFromTheSettings) {
    // RTitle replaces the default title "MERVO" in both the stored field and the window caption.
    WriteSettings("[Windows]\nRTitle=Company Docs\n");
    auto w = Create();
    EXPECT_EQ(w->ApplicationTitle, "Company Docs");
    EXPECT_EQ(w->windowTitle().toStdString(), "Company Docs");
}

TEST_F(ReadINISettingsTest, SearchDefaultsReachTheSearchPage) {
    // Entries under [SrhPath] become directory choices, with their description after "- " and in
    // file order; the paths are not shown.
    WriteSettings(
        "[MERVO]\nHeading=Our Library\nStartCpt=Search Now!!\nHideFT=1\nHideDir=1\nFileType=*.txt\n"
        "[SrhPath]\nManuals=/usr/share/doc\nProjects=/srv/p\n");
    auto w = Create();
    EXPECT_EQ(SearchPage(*w)->LB_SrhHead->text().toStdString(), "Our Library");
    EXPECT_EQ(SearchPage(*w)->BT_Start->text().toStdString(), "Search Now!!");
    // The caption "Search Now!!" has 12 characters, so the button is 12 * 10 = 120 pixels wide.
    EXPECT_EQ(SearchPage(*w)->BT_Start->width(), 120) << "10 pixels per character";
    EXPECT_EQ(SearchPage(*w)->FileToFind->text().toStdString(), "*.txt");
    EXPECT_TRUE(SearchPage(*w)->PA_UserSet->isHidden()) << "both halves hidden hide the panel";
    // ASSERT is used so that a short list stops the test before itemText(1) is read.
    ASSERT_EQ(SearchPage(*w)->DirTreeLimit->count(), 2);
    EXPECT_EQ(SearchPage(*w)->DirTreeLimit->itemText(0).toStdString(), "- Manuals");
    EXPECT_EQ(SearchPage(*w)->DirTreeLimit->itemText(1).toStdString(), "- Projects");
}

TEST_F(ReadINISettingsTest, ReadOnlyDirectoryIsAChoiceFromThePathList) {
    // Dir_RO turns the directory box into a fixed choice. Because HideFT hides only the file type
    // half, the panel that holds both halves stays shown.
    WriteSettings("[MERVO]\nDir_RO=1\nHideFT=1\n[SrhPath]\nManuals=/usr/share/doc\n");
    auto w = Create();
    EXPECT_FALSE(SearchPage(*w)->DirTreeLimit->isEditable());
    // In read-only mode the first path list entry is selected, and no typed path is possible.
    EXPECT_EQ(SearchPage(*w)->DirTreeLimit->currentText().toStdString(), "- Manuals");
    EXPECT_TRUE(SearchPage(*w)->BT_DirTree->isHidden());
    EXPECT_FALSE(SearchPage(*w)->PA_UserSet->isHidden()) << "only one half is hidden";
    EXPECT_TRUE(SearchPage(*w)->FileToFind->isHidden());
}

// Every damaged file must give the same result as no file at all: all defaults, no crash, and the
// file left exactly as it was.
TEST_F(ReadINISettingsTest, DamagedFilesStartWithDefaults) {
    // Binary bytes, NULs inside and at the end (the array's own terminator is kept).
    static const char binary[] = "\0\x01\x02\xff[\xfe\0]\x80=\x81\n\r\r\n\xc3(\x00\x00";
    // The cases cover an empty file, binary bytes, lines without "=" or with an unclosed section,
    // values that cannot be read as colours or that overflow, and one very long line with no
    // newline.
    const std::string cases[] = {
        "",
        std::string(binary, sizeof binary),
        "Windows\nWinState 2\nToolbar:0\n[Windows\nMenuBar=0\n",
        "[HTMLViewer1]\nFontColor=not a colour\nLinkColor=#00FF00\nBackground=12345678901234567890\n",
        std::string(200000, 'x'),
    };
    // A new window is created for each case from the same fixture, so each case starts from
    // freshly written contents.
    for (const std::string &content : cases) {
        WriteSettings(content);
        auto w = Create();
        ExpectDefaults(*w);
        // Unlike the case with no file, an existing file (even an empty one) leaves the window at
        // its designed position rather than centring it.
        EXPECT_EQ(w->pos(), QPoint(122, 85)) << "a file exists: the window keeps its designed place";
        // The comparison is byte for byte, NULs included, because the binary case is built with
        // its full length.
        EXPECT_EQ(Settings(), content) << "reading changes nothing";
    }
}

}  // namespace
}  // namespace mervo::test
