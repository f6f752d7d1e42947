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
    w->OpenLocation(WritePage("a.htm", "First Page"));
    EXPECT_EQ(w->HTMLViewer1->CurrentFile(), Doc("a.htm"));
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - First Page");
    EXPECT_EQ(Location(*w), Doc("a.htm"));
    EXPECT_EQ(w->NB_MAIN->currentIndex(), 0);
    EXPECT_EQ(w->BT_Search->text().toStdString(), "Search Screen");
    // A file that is not there: reported; the shown page stays, the bar follows.
    w->OpenLocation(Doc("none.htm"));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Can't locate file: " + Doc("none.htm"));
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "First Page");
    EXPECT_EQ(Location(*w), Doc("none.htm"));
}

TEST_F(NavigationTest, LocationsAreReadWithForwardSlashesAndForgivingCase) {
    WritePage("Mixed.html", "Mixed");
    auto w = Create();
    std::string written = Doc("MIXED.HTM");
    std::replace(written.begin(), written.end(), '/', '\\');
    w->OpenLocation(written);
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Mixed");
    EXPECT_EQ(Location(*w), written) << "the bar keeps the text as written";
}

TEST_F(NavigationTest, LocationBarEnterChangesDirectoryAndKeepsForwardSlashes) {
    std::filesystem::create_directory(home.File("docs/sub"));
    WriteFileText(Doc("sub/A.HTM"), "<TITLE>Sub A</TITLE>x");
    auto w = Create();
    w->ED_Location->setText(QString::fromStdString(Doc("sub/A.HTM")));
    w->ED_LocationKeyPress();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_EQ(Location(*w), Doc("sub/A.HTM"));
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Sub A");
    // A relative location names the file below the directory it was typed in.
    std::filesystem::current_path(home.Path());
    w->ED_Location->setText("docs/sub/A.HTM");
    w->OpenLocation(WritePage("b.htm", "B"));
    w->ED_Location->setText("docs/sub/A.HTM");
    w->ED_LocationKeyPress();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Sub A");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(NavigationTest, LocationBarFindsTheDirectoryInAnyLetterCase) {
    // The link text "Sub/A.HTM" lands in the location bar as written; Enter opens it.
    std::filesystem::create_directory(home.File("docs/sub"));
    WriteFileText(Doc("sub/a.htm"), "<TITLE>Sub A</TITLE>x");
    auto w = Create();
    std::filesystem::current_path(Doc(""));
    w->ED_Location->setText("Sub/A.HTM");
    w->ED_LocationKeyPress();
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front().text;
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Doc("sub")));
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Sub A");
}

TEST_F(NavigationTest, OpenStartsInTheShownDocumentsDirectory) {
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A"));
    dialogs.AnswerOpenFile(std::nullopt);
    w->MNU_OpenClick();
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    EXPECT_EQ(dialogs.OpenRequests()[0].initialDir, home.File("docs/"));
}

TEST_F(NavigationTest, HomeOnTheHomePageStillShowsTheBrowserPage) {
    const std::string homePage = WritePage("home.htm", "Home");
    WriteSettings("[StartUp]\nHomePage=" + homePage + "\n");
    auto w = Create();
    w->BT_Home->click();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Home");
    w->BT_SearchClick();
    w->ED_Location->setText("typed");
    w->GoHome1->trigger();
    EXPECT_EQ(w->NB_MAIN->currentIndex(), 0);
    EXPECT_EQ(Location(*w), "typed") << "the home page on show is not opened again";
    EXPECT_EQ(w->HTMLViewer1->History().size(), 1u);
}

TEST_F(NavigationTest, IdleReturnShowsTheHomePageAfterTheIdleTime) {
    WriteFileText(home.File("start.htm"), "<TITLE>Start</TITLE>home");
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=30\nHomePage=start.htm\n");
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "Elsewhere"));
    w->BT_SearchClick();
    w->ApplicationIdleHook();
    ASSERT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 30000);
    QMetaObject::invokeMethod(w->Timer1, "timeout");  // IdleSec passed without input
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Start");
    EXPECT_EQ(w->HTMLViewer1->CurrentFile(), home.File("start.htm")) << "from the program directory";
    EXPECT_EQ(w->NB_MAIN->currentIndex(), 0);
    // The next ticks keep the page as it is.
    w->ED_Location->setText("typed");
    QMetaObject::invokeMethod(w->Timer1, "timeout");
    EXPECT_EQ(Location(*w), "typed");
    // While the viewer is busy the tick does nothing.
    w->OpenLocation(Doc("a.htm"));
    w->HTMLViewer1Processing(*w->HTMLViewer1, true);
    EXPECT_FALSE(w->isEnabled());
    QMetaObject::invokeMethod(w->Timer1, "timeout");
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Elsewhere");
    w->HTMLViewer1Processing(*w->HTMLViewer1, false);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(NavigationTest, TheBusyViewerDisablesTheWindowAndGivesTheFocusBack) {
    auto w = Create();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->ED_Location->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->ED_Location->hasFocus());
    // Every layout of the viewer is reported as busy.
    w->resize(w->width() + 50, w->height());
    QApplication::processEvents();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->ED_Location->hasFocus());
    w->hide();
}

TEST_F(NavigationTest, TheResultsPageComesBackByButtonAndByName) {
    auto w = Create();
    w->BT_Index->click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "No search has been performed yet");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Information);
    w->ResultsPageLines = {"<HTML><HEAD><TITLE>Results</TITLE></HEAD>", "<BODY>found</BODY></HTML>"};
    w->OpenLocation("mervo results");
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Results");
    EXPECT_EQ(w->HTMLViewer1->CurrentFile(), "");
    EXPECT_EQ(Location(*w), "MERVO Results");
}

TEST_F(NavigationTest, CtrlMLeavesOnlyTheOptionsMenu) {
    auto w = Create();
    // The shortcut belongs to the window as well, so it works with the menus hidden.
    QAction *ctrlM = nullptr;
    for (QAction *a : w->actions())
        if (a->shortcut() == QKeySequence("Ctrl+M")) ctrlM = a;
    ASSERT_EQ(ctrlM, w->MNU_MenuBar);
    ctrlM->trigger();
    for (QMenu *m : w->TopLevelMenus())
        EXPECT_EQ(m->menuAction()->isVisible(), m == w->MNU_Option) << m->objectName().toStdString();
    ctrlM->trigger();
    for (QMenu *m : w->TopLevelMenus()) EXPECT_TRUE(m->menuAction()->isVisible());
}

TEST_F(NavigationTest, TheViewersTakeTheirSettings) {
    WriteSettings(
        "[HTMLViewer1]\nFontName=Arial\nFontSize=14\nFontColor=clRed\nDisplayImg=0\nImgCache=0\n"
        "Background=clNavy\n");
    auto w = Create();
    EXPECT_EQ(w->HTMLViewer1->DefFontName(), u"Arial");
    EXPECT_EQ(w->HTMLViewer1->DefFontSize(), 14);
    EXPECT_EQ(w->HTMLViewer1->DefFontColor(), clRed);
    EXPECT_FALSE(w->HTMLViewer1->ViewImages());
    EXPECT_EQ(w->HTMLViewer1->ImageCacheCount(), 0);
    EXPECT_EQ(w->HTMLViewer1->HistoryMaxCount(), 10);
    EXPECT_EQ(w->SearchPage->HTML_MSG->DefBackground(), clNavy);
    EXPECT_EQ(w->SearchPage->HTML_MSG->DefFontName(), u"Arial");
    EXPECT_EQ(w->SearchPage->HTML_MSG->DefFontSize(), 10);
    EXPECT_TRUE(w->SearchPage->HTML_MSG->NoSelect());
    EXPECT_EQ(w->SearchPage->HTML_MSG->HistoryMaxCount(), 0);
    w->MNU_DisplayImg->trigger();
    EXPECT_TRUE(w->HTMLViewer1->ViewImages());
    w->MNU_ImgCache->trigger();
    EXPECT_EQ(w->HTMLViewer1->ImageCacheCount(), 5);
}

TEST_F(NavigationTest, ActivationLoadsTheMessagePage) {
    WriteFileText(home.File("MERVOMSG.HTM"), "<TITLE>Message</TITLE>Type your words");
    auto w = Create();
    w->FormActivate();
    EXPECT_EQ(w->SearchPage->HTML_MSG->DocumentTitle(), "Message");
    EXPECT_GT(w->SearchPage->HTML_MSG->Document.Count(), 0);
}

}  // namespace
}  // namespace mervo::test
