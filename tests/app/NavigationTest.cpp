// Opening locations: the caption, the location bar with its slashes and directory
// change, the Open command, Home and the idle return, the results page again, the
// menu bar toggle, the busy viewer, the viewer settings and the message page.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

using NavigationTest = BrowserTest;

TEST_F(NavigationTest, OpenLocationLoadsTheDocumentAndShowsItsTitle) {
    auto w = Create();
    w->BT_SearchClick();
    // WritePage returns the path of the page it wrote, the same path Doc gives for that name.
    w->OpenLocation(WritePage("a.htm", "First Page"));
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("a.htm"));
    // The window caption joins the program name and the document's title.
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - First Page");
    EXPECT_EQ(Location(*w), Doc("a.htm"));
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    EXPECT_EQ(BT_Search(*w)->text().toStdString(), "Search Screen");
    // A file that is not there: reported; the shown page stays, the bar follows.
    w->OpenLocation(Doc("none.htm"));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Can't locate file: " + Doc("none.htm"));
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "First Page");
    EXPECT_EQ(Location(*w), Doc("none.htm"));
}

TEST_F(NavigationTest, LocationsAreReadWithForwardSlashesAndForgivingCase) {
    WritePage("Mixed.html", "Mixed");
    auto w = Create();
    std::string written = Doc("MIXED.HTM");
    // Every '/' is turned into '\\', and the name is asked for in capitals with a different
    // extension spelling. The viewer still finds Mixed.html.
    std::replace(written.begin(), written.end(), '/', '\\');
    w->OpenLocation(written);
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Mixed");
    EXPECT_EQ(Location(*w), written) << "the bar keeps the text as written";
}

TEST_F(NavigationTest, LocationBarEnterChangesDirectoryAndKeepsForwardSlashes) {
    std::filesystem::create_directory(home.File("docs/sub"));
    WriteFileText(Doc("sub/A.HTM"), "<TITLE>Sub A</TITLE>x");
    auto w = Create();
    ED_Location(*w)->setText(QString::fromStdString(Doc("sub/A.HTM")));
    w->ED_LocationKeyPress();
    // Enter makes the document's directory current, and the bar keeps the forward slashes as
    // typed.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_EQ(Location(*w), Doc("sub/A.HTM"));
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Sub A");
    // A relative location names the file below the directory it was typed in.
    std::filesystem::current_path(home.Path());
    ED_Location(*w)->setText("docs/sub/A.HTM");
    // Opening b.htm writes its own path into the bar, so the relative text is typed in again
    // before Enter.
    w->OpenLocation(WritePage("b.htm", "B"));
    ED_Location(*w)->setText("docs/sub/A.HTM");
    w->ED_LocationKeyPress();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Sub A");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(NavigationTest, LocationBarFindsTheDirectoryInAnyLetterCase) {
    // The link text "Sub/A.HTM" lands in the location bar as written; Enter opens it.
    std::filesystem::create_directory(home.File("docs/sub"));
    WriteFileText(Doc("sub/a.htm"), "<TITLE>Sub A</TITLE>x");
    auto w = Create();
    // The current directory is the docs directory, so "Sub/A.HTM" must match "sub/a.htm" by
    // ignoring letter case.
    std::filesystem::current_path(Doc(""));
    ED_Location(*w)->setText("Sub/A.HTM");
    w->ED_LocationKeyPress();
    // front() is read only when the check fails, and then the list has at least one message.
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front().text;
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Sub A");
}

TEST_F(NavigationTest, OpenStartsInTheShownDocumentsDirectory) {
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A"));
    dialogs.AnswerOpenFile(std::nullopt);
    w->MNU_OpenClick();
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    // With a document shown, the Open dialog starts in that document's directory, given with a
    // trailing slash.
    EXPECT_EQ(dialogs.OpenRequests()[0].initialDir, home.File("docs/"));
}

TEST_F(NavigationTest, HomeOnTheHomePageStillShowsTheBrowserPage) {
    const std::string homePage = WritePage("home.htm", "Home");
    WriteSettings("[StartUp]\nHomePage=" + homePage + "\n");
    auto w = Create();
    // The first click loads the home page, which becomes the only history entry.
    BT_Home(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Home");
    w->BT_SearchClick();
    ED_Location(*w)->setText("typed");
    GoHome1(*w)->trigger();
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    // Home switches back to the browser page but does not reload the page already shown. The typed
    // text stays, and the history still holds one entry.
    EXPECT_EQ(Location(*w), "typed") << "the home page on show is not opened again";
    EXPECT_EQ(HTMLViewer1(*w)->History().size(), 1u);
}

TEST_F(NavigationTest, IdleReturnShowsTheHomePageAfterTheIdleTime) {
    WriteFileText(home.File("start.htm"), "<TITLE>Start</TITLE>home");
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=30\nHomePage=start.htm\n");
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "Elsewhere"));
    w->BT_SearchClick();
    w->ApplicationIdleHook();
    ASSERT_TRUE(Timer1(*w)->isActive());
    // IdleSec=30 gives an interval of 30000 ms.
    EXPECT_EQ(Timer1(*w)->interval(), 30000);
    QMetaObject::invokeMethod(Timer1(*w), "timeout");  // IdleSec passed without input
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Start");
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), home.File("start.htm")) << "from the program directory";
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 0);
    // The next ticks keep the page as it is.
    ED_Location(*w)->setText("typed");
    // A tick while the home page is already shown does not reopen it, so the typed text survives.
    QMetaObject::invokeMethod(Timer1(*w), "timeout");
    EXPECT_EQ(Location(*w), "typed");
    // While the viewer is busy the tick does nothing.
    w->OpenLocation(Doc("a.htm"));
    // The viewer reports busy, which disables the window. The tick that follows is ignored, and
    // the earlier page stays.
    w->HTMLViewer1Processing(*HTMLViewer1(*w), true);
    EXPECT_FALSE(w->isEnabled());
    QMetaObject::invokeMethod(Timer1(*w), "timeout");
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Elsewhere");
    w->HTMLViewer1Processing(*HTMLViewer1(*w), false);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(NavigationTest, TheBusyViewerDisablesTheWindowAndGivesTheFocusBack) {
    auto w = Create();
    w->show();
    QApplication::setActiveWindow(w.get());
    ED_Location(*w)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(ED_Location(*w)->hasFocus());
    // Every layout of the viewer is reported as busy.
    w->resize(w->width() + 50, w->height());
    QApplication::processEvents();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(ED_Location(*w)->hasFocus());
    w->hide();
}

TEST_F(NavigationTest, TheResultsPageComesBackByButtonAndByName) {
    auto w = Create();
    // With no search run yet, the button shows an information message instead of a page.
    BT_Index(*w)->click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "No search has been performed yet");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Information);
    w->ResultsPageLines = {"<HTML><HEAD><TITLE>Results</TITLE></HEAD>", "<BODY>found</BODY></HTML>"};
    // The results name is matched in any letter case. The page is built from ResultsPageLines, not
    // read from a file, so the viewer has no current file and the bar shows the canonical name.
    w->OpenLocation("mervo results");
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Results");
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), "");
    EXPECT_EQ(Location(*w), "MERVO Results");
}

TEST_F(NavigationTest, CtrlMLeavesOnlyTheOptionsMenu) {
    auto w = Create();
    // The shortcut belongs to the window as well, so it works with the menus hidden.
    QAction *ctrlM = nullptr;
    // Only the window's own actions are searched. If several had Ctrl+M, the last one would be
    // kept, and it must be the menu-bar item.
    for (QAction *a : w->actions())
        if (a->shortcut() == QKeySequence("Ctrl+M")) ctrlM = a;
    ASSERT_EQ(ctrlM, MNU_MenuBar(*w));
    ctrlM->trigger();
    for (QMenu *m : w->TopLevelMenus())
        EXPECT_EQ(m->menuAction()->isVisible(), m == MNU_Option(*w)) << m->objectName().toStdString();
    ctrlM->trigger();
    for (QMenu *m : w->TopLevelMenus()) EXPECT_TRUE(m->menuAction()->isVisible());
}

TEST_F(NavigationTest, TheViewersTakeTheirSettings) {
    WriteSettings(
        "[HTMLViewer1]\nFontName=Arial\nFontSize=14\nFontColor=clRed\nDisplayImg=0\nImgCache=0\n"
        "Background=clNavy\n");
    auto w = Create();
    // FontName, FontSize and FontColor are read from the settings. The colour is given by its cl
    // name.
    EXPECT_EQ(HTMLViewer1(*w)->DefFontName(), u"Arial");
    EXPECT_EQ(HTMLViewer1(*w)->DefFontSize(), 14);
    EXPECT_EQ(HTMLViewer1(*w)->DefFontColor(), clRed);
    EXPECT_FALSE(HTMLViewer1(*w)->ViewImages());
    EXPECT_EQ(HTMLViewer1(*w)->ImageCacheCount(), 0);
    // The main viewer keeps a history of 10 entries, matching the ten history menu slots.
    EXPECT_EQ(HTMLViewer1(*w)->HistoryMaxCount(), 10);
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefBackground(), clNavy);
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefFontName(), u"Arial");
    // The message viewer takes the background and font name from the settings but keeps size 10,
    // even though FontSize=14 is set. It allows no selection and keeps no history.
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DefFontSize(), 10);
    EXPECT_TRUE(SearchPage(*w)->HTML_MSG->NoSelect());
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->HistoryMaxCount(), 0);
    // The menu items start from the read settings, so the first trigger turns images on and sets
    // the cache count to 5.
    MNU_DisplayImg(*w)->trigger();
    EXPECT_TRUE(HTMLViewer1(*w)->ViewImages());
    MNU_ImgCache(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->ImageCacheCount(), 5);
}

TEST_F(NavigationTest, ActivationLoadsTheMessagePage) {
    // The message page is read from MERVOMSG.HTM in the program directory.
    WriteFileText(home.File("MERVOMSG.HTM"), "<TITLE>Message</TITLE>Type your words");
    auto w = Create();
    w->FormActivate();
    EXPECT_EQ(SearchPage(*w)->HTML_MSG->DocumentTitle(), "Message");
    // The loaded document must have content, not just a title.
    EXPECT_GT(SearchPage(*w)->HTML_MSG->Document.Count(), 0);
}

}  // namespace
}  // namespace mervo::test
