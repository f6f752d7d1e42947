// The window frame: names, captions and shortcuts, the view toggles, the pages and
// their menus, OpenLocation's special texts, activation, idle return, hand-over
// reception, Save Options and the auto-save at close.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "app/TBrowserViewer.h"
#include "app/TDirButtonBar.h"
#include "app/TPanel.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtDialogService.h"
#include "tests/app/MainWindowFixture.h"

namespace mervo::test {
namespace {

struct MenuItemCase {
    const char *name;
    const char *caption;
    const char *shortcut;
};

// Each row is checked by object name, so a renamed action fails here even when its caption still
// shows correctly. The first action that cannot be found ends the whole test, because ASSERT_NE
// returns from the test body and not just from the loop.
TEST_F(MainWindowTest, MenuItemsCarryTheirNamesCaptionsAndShortcuts) {
    auto w = Create();
    // Captions keep their '&' accelerator marks. An empty shortcut means the action has no key
    // sequence, since QKeySequence::toString of an empty sequence gives an empty string.
    const MenuItemCase cases[] = {
        {"MNU_File", "&File", ""},
        {"MNU_Open", "&Open File", "F3"},
        {"MNU_SAVE", "&Save As", ""},
        {"Refresh1", "&Refresh File", "Ctrl+R"},
        {"GoHome1", "&Go Home", "Ctrl+H"},
        {"MNU_ExportASCII", "&Export as plain text", ""},
        {"MNU_CloseFile", "&Close File", ""},
        {"MNU_Print", "&Print", "Ctrl+P"},
        {"MNU_PrintSetup", "Printer &Setup", ""},
        {"MNU_Exit", "E&xit", ""},
        {"MNU_Find", "&Search", ""},
        {"MNU_SrhToggle", "Toggle Browse/Search Screen", "F2"},
        {"MNU_FindF2", "&Find Keyword within document", "Ctrl+F"},
        {"Copy1", "&Copy to clipboard", "Ctrl+C"},
        {"SelectAll1", "Select All", "Ctrl+A"},
        {"MNU_BookMark", "&Bookmark", ""},
        {"AddBookmark1", "&Add Bookmark", ""},
        {"BookmarkManager1", "&Bookmark Manager", ""},
        {"MNU_Option", "&Options", ""},
        {"MNU_Home", "&Home Page", ""},
        {"MNU_PATHLIST", "&Path List", ""},
        {"Fonts", "&Viewer Preference", ""},
        {"MNU_Helper", "&Helper Applications", ""},
        {"MNU_SrhDef", "&Search Engine Preferences", ""},
        {"MNU_MenuBar", "Show &Menu Options", "Ctrl+M"},
        {"MNU_ViewToolBar", "Show &Tool Bar", "Ctrl+T"},
        {"MNU_ShowLocation", "Show &Location", "Ctrl+L"},
        {"MNU_DirBtn", "Show &Directory Buttons", "Ctrl+D"},
        {"MNU_ShowURL", "Show Status &Bar", ""},
        {"MNU_DisplayImg", "Display Images", ""},
        {"MNU_ImgCache", "Enable Image Cache", ""},
        {"MNU_AutoRefresh", "&Auto Refresh Window", ""},
        {"MNU_AutoSave", "Auto save options at exit", ""},
        {"MNU_SaveOpt", "&Save Options", "Ctrl+O"},
        {"HistoryMenuItem", "&History", ""},
        {"About1", "&About", ""},
        {"AboutItem", "&About...", ""},
        {"POP_Back", "&Back", ""},
        {"POP_Forward", "&Forward", ""},
        {"Copy2", "&Copy selected text to clipboard", ""},
        {"POP_CopyLink", "Copy &Link Location to clipboard", ""},
        {"cut1", "&Cut", ""},
        {"Copy3", "&Copy", ""},
        {"Paste1", "&Paste", ""},
    };
    for (const MenuItemCase &c : cases) {
        QAction *a = w->findChild<QAction *>(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text().toStdString(), c.caption) << c.name;
        EXPECT_EQ(a->shortcut().toString().toStdString(), c.shortcut) << c.name;
    }
    // The menu bar in its order.
    QStringList order;
    // Only the menu actions sit on the bar, and they carry the menus' object names. This makes the
    // joined list show both which top-level menus exist and their left-to-right order.
    for (QAction *a : w->menuBar()->actions()) order << a->objectName();
    EXPECT_EQ(order.join(','), "MNU_File,MNU_Find,MNU_BookMark,MNU_Option,HistoryMenuItem,About1");
    EXPECT_NE(w->findChild<QAction *>("BAR_Print"), nullptr);
    // ASSERT rather than EXPECT, because the next check dereferences the bookmark bar through its
    // accessor.
    ASSERT_NE(w->findChild<QAction *>("MNU_BMBAR"), nullptr);
    EXPECT_FALSE(MNU_BMBAR(*w)->isVisible()) << "no bookmark yet";
    // The copy-link item of the viewer popup is hidden until there is a link to copy.
    EXPECT_FALSE(POP_CopyLink(*w)->isVisible());
}

// The history menu holds a fixed set of slots, not items added as pages are visited. A handler can
// tell which slot was chosen from its data alone.
TEST_F(MainWindowTest, TenHiddenHistoryItemsTaggedByPosition) {
    auto w = Create();
    // The size must be exactly 10 before the loop, since the loop indexes actions()[0] to
    // actions()[9].
    ASSERT_EQ(HistoryMenuItem(*w)->actions().size(), 10);
    for (int i = 0; i < 10; ++i) {
        QAction *item = HistoryMenuItem(*w)->actions()[i];
        EXPECT_EQ(item, HistoryItem(*w, i));
        EXPECT_EQ(item->data().toInt(), i);
        EXPECT_FALSE(item->isVisible());
    }
}

// Only the left edge and width vary per button. Every tool-bar button shares top 5 and height 40,
// as the QRect built below shows.
struct ButtonCase {
    const char *name;
    const char *caption;
    const char *hint;
    int left, width;
};

TEST_F(MainWindowTest, ToolBarButtonsWithCaptionsHintsAndIcons) {
    auto w = Create();
    // The rows follow the bar from left to right. For example, BT_Prev spans x 6 to 50 and BT_Next
    // starts at 52. BT_Edit has an empty caption but still needs an icon and its long hint.
    const ButtonCase cases[] = {
        {"BT_Prev", "Prev", "Previous Document", 6, 45},
        {"BT_Next", "Next", "Next Document", 52, 45},
        {"BT_Home", "Home", "Go to Home Page", 98, 45},
        {"Reload", "Refresh", "Refresh current document", 168, 45},
        {"BT_Open", "Open", "Load HTML File", 216, 45},
        {"BT_Print", "Print", "Print the current document", 264, 45},
        {"BT_Search", "Search Screen", "Toggle Search/Browser", 320, 89},
        {"BT_Edit", "",
         "Tool Button. You may setup this button to launch your favourite editor/browser, by goto Options - "
         "Helper Applications",
         414, 50},
        {"BT_EXIT", "Exit", "Exit Program", 464, 50},
    };
    for (const ButtonCase &c : cases) {
        auto *b = PA_ToolBar(*w)->findChild<QToolButton *>(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text().toStdString(), c.caption) << c.name;
        EXPECT_EQ(b->toolTip().toStdString(), c.hint) << c.name;
        // Geometry is compared in the tool bar's own coordinates. A layout that moves the buttons
        // at run time would break these fixed rectangles.
        EXPECT_EQ(b->geometry(), QRect(c.left, 5, c.width, 40)) << c.name;
        EXPECT_FALSE(b->icon().isNull()) << c.name;
    }
    // With no history at start, both history buttons are disabled.
    EXPECT_FALSE(BT_Prev(*w)->isEnabled());
    EXPECT_FALSE(BT_Next(*w)->isEnabled());
    EXPECT_EQ(BT_Index(*w)->text().toStdString(), "Search Results");
    EXPECT_EQ(BT_Index(*w)->toolTip().toStdString(), "Redisplay last search results");
    EXPECT_EQ(BT_Index(*w)->width(), 120);
    EXPECT_EQ(BT_FindText(*w)->text().toStdString(), "Find Text");
    EXPECT_EQ(BT_FindText(*w)->toolTip().toStdString(), "Find text within current document");
    EXPECT_EQ(BT_FindText(*w)->width(), 81);
    // The configuration button is reached as a member of the directory bar, not looked up by name
    // from the window.
    EXPECT_EQ(PA_DIRBTN(*w)->BT_CfgDirBtn->toolTip().toStdString(), "Config Directory Bar");
}

TEST_F(MainWindowTest, ControlsCarryTheirNames) {
    auto w = Create();
    // Each name is searched among all descendant widgets of the window, including those on the
    // search page.
    for (const char *name : {"PA_ToolBar",     "NB_MAIN",
                             "PA_Location",    "ED_Location",
                             "PA_DIRBTN",      "BT_CfgDirBtn",
                             "EDIT_Clipboard", "PA_Viewer",
                             "PA_URL",         "BT_Index",
                             "BT_FindText",    "PA_VUNO",
                             "LB_SrhHead",     "LB_SrhSubHead",
                             "IMG_VUNOICON",   "ED_SearchString",
                             "BT_Start",       "CB_SearchType",
                             "CaseSenseCB",    "GroupBox1",
                             "FoundFileNo",    "FoundFilesListBox1",
                             "SP_RLimit",      "PA_UserSet",
                             "LB_FFIND",       "FileToFind",
                             "LB_TreeLimit",   "DirTreeLimit",
                             "BT_DirTree",     "IncSubDirCB",
                             "BOX_Advance",    "FileSizeComp1",
                             "FileSizeLimit",  "FileAgeComp1",
                             "FileAgeLimit",   "ShowSizeCB",
                             "ShowDateCB",     "ShowAttrCB",
                             "CHK_SkipTags",   "PA_Result",
                             "LB_Scan",        "LB_Result",
                             "BT_STOP",        "PA_MSG"})
        EXPECT_NE(w->findChild<QWidget *>(name), nullptr) << name;
    // The timer and the two popups are not widgets, so each is looked up by its own type.
    EXPECT_NE(w->findChild<QTimer *>("Timer1"), nullptr);
    for (const char *name : {"PopupMenu1", "POP_Location"})
        EXPECT_NE(w->findChild<QMenu *>(name), nullptr) << name;
    EXPECT_EQ(w->objectName().toStdString(), "FM_PlatForm");
    // Page 0 is the browser page and page 1 the search page, as the page-toggle tests below rely
    // on.
    EXPECT_EQ(NB_MAIN(*w)->count(), 2);
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    // The hidden edit holds the link text that POP_CopyLink copies, as
    // LocationBarCommandsUseTheClipboard shows.
    EXPECT_TRUE(EDIT_Clipboard(*w)->isHidden());
    EXPECT_TRUE(SearchPage(*w)->PA_Result->isHidden());
}

TEST_F(MainWindowTest, ViewTogglesShowAndHideTheBars) {
    auto w = Create();
    struct {
        QAction *item;
        QWidget *panel;
    } toggles[] = {{MNU_ViewToolBar(*w), PA_ToolBar(*w)},
                   {MNU_ShowLocation(*w), PA_Location(*w)},
                   {MNU_DirBtn(*w), PA_DIRBTN(*w)},
                   {MNU_ShowURL(*w), PA_URL(*w)}};
    for (auto &t : toggles) {
        // All four items start checked: the first trigger unchecks and hides. The second trigger
        // restores the panel, so the next pair starts from the same window.
        t.item->trigger();
        EXPECT_FALSE(t.item->isChecked());
        EXPECT_TRUE(t.panel->isHidden()) << t.panel->objectName().toStdString();
        t.item->trigger();
        EXPECT_FALSE(t.panel->isHidden()) << t.panel->objectName().toStdString();
    }
    // Auto-save and image display also start on, so one trigger turns each off.
    MNU_AutoSave(*w)->trigger();
    EXPECT_FALSE(MNU_AutoSave(*w)->isChecked());
    MNU_DisplayImg(*w)->trigger();
    EXPECT_FALSE(w->HTMLViewer1Settings.ViewImages);
    // The cache item maps checked to a count of 5 and unchecked to 0. Two triggers therefore go
    // from 5 to 0 and back to 5.
    MNU_ImgCache(*w)->trigger();
    EXPECT_EQ(w->HTMLViewer1Settings.ImageCacheCount, 0);
    MNU_ImgCache(*w)->trigger();
    EXPECT_EQ(w->HTMLViewer1Settings.ImageCacheCount, 5);
}

TEST_F(MainWindowTest, HidingTheMenuBarLeavesOnlyTheOptionsMenu) {
    auto w = Create();
    MNU_MenuBar(*w)->trigger();
    // Shown must be true for the Options menu alone and false for every other top-level menu. This
    // keeps the option that restores the menu bar reachable.
    for (QMenu *m : w->TopLevelMenus())
        EXPECT_EQ(Shown(m), m == MNU_Option(*w)) << m->objectName().toStdString();
    MNU_MenuBar(*w)->trigger();
    for (QMenu *m : w->TopLevelMenus()) EXPECT_TRUE(Shown(m)) << m->objectName().toStdString();
}

TEST_F(MainWindowTest, PagesToggleWithTheirMenusAndCaptions) {
    auto w = Create();
    // On the search page the Find, Bookmark and History menus are removed, but File stays. The
    // button caption then names the page it leads back to.
    BT_Search(*w)->click();
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 1);
    EXPECT_EQ(BT_Search(*w)->text().toStdString(), "Browser Screen");
    for (QMenu *m : {MNU_Find(*w), MNU_BookMark(*w), HistoryMenuItem(*w)}) EXPECT_FALSE(Shown(m));
    EXPECT_TRUE(Shown(MNU_File(*w)));
    MNU_SrhToggle(*w)->trigger();
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    EXPECT_EQ(BT_Search(*w)->text().toStdString(), "Search Screen");
    for (QMenu *m : {MNU_Find(*w), MNU_BookMark(*w), HistoryMenuItem(*w)}) EXPECT_TRUE(Shown(m));
    // With the menu bar off, the browser page does not bring them back.
    MNU_MenuBar(*w)->trigger();
    w->BT_SearchClick();
    w->BT_SearchClick();
    for (QMenu *m : {MNU_Find(*w), MNU_BookMark(*w), HistoryMenuItem(*w)}) EXPECT_FALSE(Shown(m));
}

TEST_F(MainWindowTest, OpenLocationKnowsTheSpecialTexts) {
    auto w = Create();
    ED_Location(*w)->setText("before");
    // Both texts count as empty, so neither touches the location bar or the page.
    w->OpenLocation("");
    w->OpenLocation("\x1f");
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "before") << "empty texts are ignored";
    // The program name in any letter case toggles between the pages rather than choosing one. Here
    // MERVO goes to page 1 and mErVo back to 0, and the location bar is never changed.
    w->OpenLocation("MERVO");
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 1);
    w->OpenLocation("mErVo");
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "before");
    // From the search page, opening a document moves back to page 0, resets the button caption,
    // and writes the text into the bar exactly as given, space included.
    w->OpenLocation("MERVO");
    w->OpenLocation("/docs/a b.htm");
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "/docs/a b.htm");
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0) << "a document shows the browser page";
    EXPECT_EQ(BT_Search(*w)->text().toStdString(), "Search Screen");
}

TEST_F(MainWindowTest, HandOverRestoresAndOpensTheText) {
    auto w = Create();
    // The window is minimized first, so the test can show that a hand-over restores it.
    w->setWindowState(Qt::WindowMinimized);
    // The non-ASCII path passes through std::string and QString unchanged, so the UTF-8 bytes must
    // survive the round trip.
    w->ReceiveHandOver("/home/u/ünï code.htm");
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "/home/u/ünï code.htm");
    // An empty hand-over only brings the window forward; the location stays as it was.
    w->ReceiveHandOver("");
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "/home/u/ünï code.htm") << "empty: only to the front";
    // The text arrives as the call's argument, so the clipboard is left untouched.
    EXPECT_TRUE(TheClipboard().Text() != "/home/u/ünï code.htm") << "the clipboard is not used";
}

// One activation scenario: the command-line arguments, the settings text written before the window
// is made, the expected location text and the expected page.
struct ActivationCase {
    std::vector<std::string> arguments;
    const char *settings;
    const char *location;  // expected in the location bar afterwards
    int page;
};

class FormActivateTest : public MainWindowTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(FormActivateTest, OpensTheFirstPageByTheFirstRuleThatApplies) {
    // Settings are written before Create, so the window reads them while it is constructed and not
    // later.
    WriteSettings(GetParam().settings);
    auto w = Create(GetParam().arguments);
    w->FormActivate();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), GetParam().location);
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), GetParam().page);
    if (GetParam().page == 1) {
        // After activation lands on the search page, the expected caption is "Browse".
        EXPECT_EQ(BT_Search(*w)->text().toStdString(), "Browse");
    }
    // The search page's header panel is visible after activation in every case, whether or not
    // ShowVUNO is set.
    EXPECT_FALSE(SearchPage(*w)->PA_VUNO->isHidden());
}

// The settings turn on both loading the home page and the search page, so the cases show which
// rule comes first.
const char *kHomeAndSearch = "[StartUp]\nLoadHome=1\nShowVUNO=1\nHomePage=home.htm\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, FormActivateTest,
    ::testing::Values(ActivationCase{{"one.htm"}, kHomeAndSearch, "one.htm", 0},
                      ActivationCase{{"one.htm", "two.htm"}, "", "", 0},
                      ActivationCase{{"one.htm", "two.htm"}, kHomeAndSearch, "home.htm", 0},
                      ActivationCase{{}, kHomeAndSearch, "home.htm", 0},
                      ActivationCase{{}, "[StartUp]\nShowVUNO=1\n", "", 1}, ActivationCase{{}, "", "", 0}));

TEST_F(MainWindowTest, ActivationRunsAgainAfterTheProgramsOwnDialogsOnly) {
    auto w = Create({"first.htm"});
    // The first time the window is shown and events run, it activates and opens the command-line
    // file.
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "first.htm") << "the first display activates";

    // The lambda clears the bar, then sends activation to the other window and then back to the
    // main one. The returned text is non-empty only if that return ran activation again and
    // reopened first.htm.
    auto comeBackFrom = [&](QWidget *other) {
        ED_Location(*w)->clear();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(other, &activate);
        QApplication::sendEvent(w.get(), &activate);
        QApplication::processEvents();
        return ED_Location(*w)->text().toStdString();
    };
    QDialog own;  // such as Viewer Preferences
    EXPECT_EQ(comeBackFrom(&own), "first.htm");
    QDialog common;
    // After a dialog marked as common, coming back does not run activation, so the cleared bar
    // stays empty.
    MarkAsCommonDialog(&common);  // such as the open dialog or a message box
    EXPECT_EQ(comeBackFrom(&common), "");
    // Hidden again so no shown window is left behind for the next test.
    w->hide();
}

TEST_F(MainWindowTest, ARelativeCommandLineFileOpensAgainAfterTheDirectoryChanged) {
    TempDir docs;
    WriteFileText(docs.File("first.htm"), "<title>First</title>x");
    // The relative name "first.htm" resolves only while the current directory is the temporary
    // docs directory.
    std::filesystem::current_path(docs.Path());
    auto w = Create({"first.htm"});
    w->FormActivate();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "First");
    std::filesystem::current_path(home.Path());  // as the location bar does
    // The viewer is cleared, so a title of "First" afterwards can only come from the second
    // activation. That run must find first.htm even though the current directory has moved to
    // home.
    HTMLViewer1(*w)->Clear();
    w->FormActivate();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "First");
    // The streamed front() is evaluated only when the check fails, and in that case the list is
    // not empty.
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front().text;
}

TEST_F(MainWindowTest, LocationEditFollowsTheWindowWidth) {
    auto w = Create();
    w->resize(900, 500);
    w->show();
    QApplication::processEvents();
    // The edit tracks the panel width minus 140. For example, a panel 900 wide gives an edit 760
    // wide.
    EXPECT_EQ(ED_Location(*w)->width(), PA_Location(*w)->width() - 140);
    const int editRight = ED_Location(*w)->x() + ED_Location(*w)->width();
    // The Search Results button's right edge sits 10 pixels left of the edit's right edge, and
    // Find Text starts 2 pixels after it. The buttons therefore follow the edit when the window is
    // resized.
    EXPECT_EQ(BT_Index(*w)->x() + BT_Index(*w)->width(), editRight - 10);
    EXPECT_EQ(BT_FindText(*w)->x(), BT_Index(*w)->x() + BT_Index(*w)->width() + 2);
    w->hide();
}

TEST_F(MainWindowTest, IdleReturnRunsHomeAfterTheIdleTimeWithoutInput) {
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=7\nHomePage=home.htm\n");
    auto w = Create();
    // IdleSec is in seconds and the interval in milliseconds, so 7 becomes 7000.
    EXPECT_EQ(Timer1(*w)->interval(), 7000);
    w->ApplicationIdleHook();
    EXPECT_TRUE(Timer1(*w)->isActive());
    // Any input stops the timer; the next idle moment starts it from zero.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A mouse press on any child widget stops the timer, so the idle time counts from the last
    // input, not from the first idle moment.
    QApplication::sendEvent(ED_Location(*w), &press);
    EXPECT_FALSE(Timer1(*w)->isActive());
    w->ApplicationIdleHook();
    EXPECT_TRUE(Timer1(*w)->isActive());
    // The tick runs the Home command: a bare name is taken from the program directory.
    w->BT_SearchClick();
    // The timeout signal is emitted directly, so the test does not wait seven seconds.
    QMetaObject::invokeMethod(Timer1(*w), "timeout");
    // The bare name home.htm is resolved against the program directory, not the current directory.
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), home.File("home.htm"));
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    // A disabled window (a dialog open, the viewer busy) ignores the tick.
    ED_Location(*w)->clear();
    w->setEnabled(false);
    // The tick's handler is called directly on a disabled window. It opens nothing, so the bar
    // stays empty.
    w->BT_HomeClick();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "");
}

TEST_F(MainWindowTest, IdleReturnOffOrWithoutHomePageDoesNothing) {
    auto w = Create();
    w->ApplicationIdleHook();
    EXPECT_FALSE(Timer1(*w)->isActive()) << "GoBack is off by default";
    // GoBack is set directly, so the home command runs with idle return on but no HomePage in the
    // settings.
    w->GoBack = true;
    w->BT_SearchClick();
    w->BT_HomeClick();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "") << "no home page: nothing is opened";
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0) << "the browser page all the same";
    // An empty home page is not an error, so no message is shown.
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(MainWindowTest, SaveOptionsWritesExactlyItsFourteenKeys) {
    auto w = Create();
    w->move(30, 40);
    w->resize(500, 400);
    // Each trigger flips a default: the status bar goes off, auto-refresh goes on and image
    // display goes off. Each flip is then visible in the written values.
    MNU_ShowURL(*w)->trigger();
    MNU_AutoRefresh(*w)->trigger();
    MNU_DisplayImg(*w)->trigger();
    MNU_SaveOpt(*w)->trigger();
    // The whole file is compared, so any extra key or section fails. The fourteen keys are eleven
    // under [Windows] and three under [HTMLViewer1]; move(30,40) appears as Left=30 and Top=40.
    EXPECT_EQ(Settings(),
              "[Windows]\nTop=40\nLeft=30\nHeight=400\nWidth=500\nWinState=0\nToolBar=1\nLocation=1\n"
              "DirButton=1\nMenuBar=1\nStatusBar=0\nAutoSave=1\n\n"
              "[HTMLViewer1]\nImgCache=1\nDisplayImg=0\nAutoRefresh=1\n");
    // Read back by the next start.
    auto next = Create();
    EXPECT_EQ(next->pos(), QPoint(30, 40));
    EXPECT_TRUE(PA_URL(*next)->isHidden());
    EXPECT_FALSE(next->HTMLViewer1Settings.ViewImages);
}

TEST_F(MainWindowTest, SaveOptionsLeavesOtherSettingsAndWritesTheWindowState) {
    WriteSettings("[Windows]\nRTitle=Docs\nWinState=0\n\n[StartUp]\nHomePage=h.htm\n");
    auto w = Create();
    // Maximized is written as WinState=2. The test finds it right after RTitle, so an existing key
    // keeps its place and unknown keys stay.
    w->setWindowState(Qt::WindowMaximized);
    w->MNU_SaveOptClick();
    const std::string text = Settings();
    EXPECT_NE(text.find("RTitle=Docs\nWinState=2\n"), std::string::npos) << text;
    // A section Save Options does not own is left as it was.
    EXPECT_NE(text.find("[StartUp]\nHomePage=h.htm\n"), std::string::npos) << text;
}

TEST_F(MainWindowTest, ClosingSavesOnlyWithAutoSave) {
    {
        auto w = Create();
        MNU_AutoSave(*w)->trigger();
        // Auto-save starts on, so this trigger turns it off, and closing then creates no file at
        // all.
        w->close();
        EXPECT_FALSE(std::filesystem::exists(IniPath())) << "auto-save off writes nothing";
    }
    {
        WriteSettings("[Windows]\nAutoSave=0\n");
        auto w = Create();
        w->resize(640, 480);
        w->close();
        // The resize is not written, so the file stays byte for byte as it was.
        EXPECT_EQ(Settings(), "[Windows]\nAutoSave=0\n");
    }
    {
        // Here the file from the previous block is read with AutoSave=0, so the trigger turns
        // auto-save on and closing writes it.
        auto w = Create();
        MNU_AutoSave(*w)->trigger();
        w->close();
        EXPECT_NE(Settings().find("AutoSave=1\n"), std::string::npos);
    }
}

TEST_F(MainWindowTest, LocationBarCommandsUseTheClipboard) {
    auto w = Create();
    ED_Location(*w)->setText("/docs/index.htm");
    // The selection starts after "/docs/" (six characters) and covers five, which selects "index".
    ED_Location(*w)->setSelection(6, 5);
    Copy3(*w)->trigger();
    EXPECT_EQ(TheClipboard().Text(), "index");
    cut1(*w)->trigger();
    // Cutting removes the five selected characters. Pasting "main" at position 6 then fills the
    // same gap.
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "/docs/.htm");
    ED_Location(*w)->setCursorPosition(6);
    TheClipboard().SetText("main");
    Paste1(*w)->trigger();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "/docs/main.htm");
    EDIT_Clipboard(*w)->setText("other.htm#part");
    // The link item copies the hidden clipboard edit's text, not the location bar.
    POP_CopyLink(*w)->trigger();
    EXPECT_EQ(TheClipboard().Text(), "other.htm#part");
}

TEST_F(MainWindowTest, OpenCommandStartsInTheProgramDirectory) {
    auto w = Create();
    // Answers are used in order: MNU_Open gets the cancel and BT_Open gets the file.
    dialogs.AnswerOpenFile(std::nullopt);
    dialogs.AnswerOpenFile(home.File("sub/page.htm"));
    MNU_Open(*w)->trigger();
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "") << "cancelled";
    BT_Open(*w)->click();
    ASSERT_EQ(dialogs.OpenRequests().size(), 2u);
    // Both menu item and button make an open request. The first one, made with no document shown,
    // starts in the program directory with an HTML filter and the htm default extension.
    EXPECT_EQ(dialogs.OpenRequests()[0].initialDir, home.Path());
    EXPECT_EQ(dialogs.OpenRequests()[0].filter, "HTML files|*.htm;*.html|HTX Files|*.htx|All Files|*.*");
    EXPECT_EQ(dialogs.OpenRequests()[0].defaultExt, "htm");
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), home.File("sub/page.htm"));
}

TEST_F(MainWindowTest, LocationBarEnterChangesToTheDirectoryFirst) {
    auto w = Create();
    std::filesystem::create_directory(home.File("docs"));
    WriteFileText(home.File("docs/a.htm"), "<TITLE>A</TITLE>a");
    ED_Location(*w)->setText(QString::fromStdString(home.File("docs/a.htm")));
    w->ED_LocationKeyPress();
    // The current directory becomes the document's own directory before the file is opened.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(home.File("docs")));
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    // A directory that does not exist is reported and nothing is opened.
    w->BT_SearchClick();
    ED_Location(*w)->setText(QString::fromStdString(home.File("none/a.htm")));
    w->ED_LocationKeyPress();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 1);
}

}  // namespace
}  // namespace mervo::test

namespace mervo::test {
namespace {

struct InputCase {
    const char *what;
    // make builds a fresh event for each row, because an event sent once should not be sent again.
    std::function<std::unique_ptr<QEvent>()> make;
    // True if sending the event to the location edit must stop the idle timer.
    bool stopsTheIdleTimer;
};

TEST_F(MainWindowTest, UserInputRestartsTheIdleTime) {
    WriteSettings("[StartUp]\nGoBack=1\n");
    auto w = Create();
    const QPointF at(3, 3);
    const InputCase cases[] = {
        {"mouse move",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton,
                                                  Qt::NoModifier);
         },
         true},
        {"right button",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, at, Qt::RightButton,
                                                  Qt::RightButton, Qt::NoModifier);
         },
         true},
        {"middle button",
         [&] {
             // The middle button does not count as input for the idle time, unlike the left and
             // right buttons.
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, at, Qt::MiddleButton,
                                                  Qt::MiddleButton, Qt::NoModifier);
         },
         false},
        {"key", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); },
         true},
        {"vertical wheel",
         [&] {
             // An angle delta of (0, -120) is one notch of the vertical wheel, which counts as
             // input.
             return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, -120), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         },
         true},
        {"horizontal wheel",
         [&] {
             // Horizontal wheel movement leaves the idle timer running.
             return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(120, 0), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         },
         false},
        {"paint", [] { return std::make_unique<QEvent>(QEvent::UpdateRequest); }, false},
    };
    for (const InputCase &c : cases) {
        // Each row restarts the timer through the idle hook. The ASSERT stops the test if that
        // start fails, since the row would then prove nothing.
        w->ApplicationIdleHook();
        ASSERT_TRUE(Timer1(*w)->isActive());
        std::unique_ptr<QEvent> event = c.make();
        QApplication::sendEvent(ED_Location(*w), event.get());
        EXPECT_EQ(!Timer1(*w)->isActive(), c.stopsTheIdleTimer) << c.what;
        // The timer is stopped so that every row begins with it off and only the hook starts it.
        Timer1(*w)->stop();
    }
}

TEST_F(MainWindowTest, AnIdleTimeOfZeroNeverReturnsHome) {
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=0\nHomePage=home.htm\n");
    auto w = Create();
    w->ApplicationIdleHook();
    // An idle time of zero or below never starts the timer, even with a home page set.
    EXPECT_FALSE(Timer1(*w)->isActive());
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=-3\n");
    auto w2 = Create();
    w2->ApplicationIdleHook();
    EXPECT_FALSE(Timer1(*w2)->isActive());
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=100\n");
    // 100 seconds is 100000 ms, above 65535, so the interval must be held in full.
    EXPECT_EQ(Timer1(*Create())->interval(), 100000) << "no 16-bit wrap-around";
}

TEST_F(MainWindowTest, AnyOtherWinStateOpensNormallyAtTheDesignedPlace) {
    WriteSettings("[Windows]\nWinState=5\nTop=1\nLeft=2\nHeight=300\nWidth=400\n");
    auto w = Create();
    // An unknown WinState opens the window neither maximized nor minimized. Top and Left from the
    // file are not used.
    EXPECT_FALSE(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    EXPECT_EQ(w->pos(), QPoint(122, 85));
}

}  // namespace
}  // namespace mervo::test
