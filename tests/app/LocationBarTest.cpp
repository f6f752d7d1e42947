// What a desktop user meets in the first minutes: the location bar opens what it shows
// (anchors, "file:" URLs, web addresses, files for their helpers), failures say so in
// the status bar, and an automatic refresh leaves the keyboard where it was.
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

class LocationBarTest : public BrowserTest {
  protected:
    // Enter sets the text, then calls the key-press handler directly, as pressing Enter would.
    void Enter(TFM_PlatForm &w, const std::string &text) {
        ED_Location(w)->setText(QString::fromStdString(text));
        w.ED_LocationKeyPress();
    }
    // A page long enough to scroll, with the anchor "end" at its bottom.
    std::string LongPage() {
        std::string body;
        // Two hundred paragraphs are enough to scroll in the 600 by 400 window.
        for (int i = 0; i < 200; ++i) body += "<P>line " + std::to_string(i);
        return WritePage("long.htm", "Long", body + "<A NAME=\"end\">the end</A>");
    }
};

TEST_F(LocationBarTest, AnAnchorScrollsTheShownDocument) {
    auto w = Create();
    // The window is resized before opening, so the page has something to scroll.
    w->resize(600, 400);
    w->OpenLocation(LongPage());
    // The scroll must start at 0, so a value above 0 later proves the jump.
    ASSERT_EQ(HTMLViewer1(*w)->VScrollBar()->value(), 0);
    Enter(*w, "#end");
    EXPECT_TRUE(dialogs.Messages().empty()) << "no \"Can't locate file\"";
    EXPECT_GT(HTMLViewer1(*w)->VScrollBar()->value(), 0);
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Long");
    EXPECT_EQ(Location(*w), "#end");
    EXPECT_TRUE(BT_Prev(*w)->isEnabled()) << "the jump is in the history, as a clicked one is";
    // An unknown anchor is reported only in the status bar.
    Enter(*w, "#nowhere");
    EXPECT_EQ(w->StatusText(), "Can't locate #nowhere in this document");
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(LocationBarTest, FileUrlsOpenAsTheirFiles) {
    WritePage("a b.htm", "Spaced");
    WritePage("c.htm", "Plain");
    auto w = Create();
    // The cases are a %20-encoded name, a capitalised scheme with a localhost host, and "file:"
    // without slashes, followed by an anchor.
    const std::string cases[] = {"file://" + Doc("a%20b.htm"), "FILE://localhost" + Doc("c.htm"),
                                 "file:" + Doc("a b.htm") + "#x"};
    const char *titles[] = {"Spaced", "Plain", "Spaced"};
    for (int i = 0; i < 3; ++i) {
        // Another page is opened before each entry, so the expected title proves that the entry
        // itself was opened.
        w->OpenLocation(WritePage("other.htm", "Other"));
        Enter(*w, cases[i]);
        EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), titles[i]) << cases[i];
    }
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(LocationBarTest, WebAddressesGoToTheWebBrowser) {
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A"));
    // The current directory is captured, to show that a web address does not change it.
    const std::filesystem::path before = std::filesystem::current_path();
    Enter(*w, "https://example.org/docs/index.html");
    ASSERT_EQ(launcher.Launches().size(), 1u);
    EXPECT_EQ(launcher.Launches()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Launches()[0].arguments,
              std::vector<std::string>{"https://example.org/docs/index.html"});
    EXPECT_EQ(std::filesystem::current_path(), before) << "no directory change for an address";
    // The browser setting is written after the window was made and still takes effect.
    WriteSettings("[WebBrowser]\nProgram=/usr/bin/browser\n");
    Enter(*w, "http://example.org/");
    ASSERT_EQ(launcher.Launches().size(), 2u);
    EXPECT_EQ(launcher.Launches()[1].program, "/usr/bin/browser");
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "A");
}

TEST_F(LocationBarTest, ATypedFileGoesWhereAClickedLinkGoes) {
    WriteFileText(Doc("diagram.png"), "\x89PNG");
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A"));
    Enter(*w, Doc("diagram.png"));
    ASSERT_EQ(launcher.Launches().size(), 1u);
    EXPECT_EQ(launcher.Launches()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Launches()[0].arguments, std::vector<std::string>{Doc("diagram.png")});
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "A") << "not shown as HTML text";
    WriteSettings("[Helpers]\npng=/usr/bin/viewer\n");
    // With home as the current directory, "docs/diagram.png" resolves to the full path that the
    // helper receives.
    std::filesystem::current_path(home.Path());
    Enter(*w, "docs/diagram.png");
    ASSERT_EQ(launcher.Launches().size(), 2u);
    EXPECT_EQ(launcher.Launches()[1].program, "/usr/bin/viewer");
    EXPECT_EQ(launcher.Launches()[1].arguments, std::vector<std::string>{Doc("diagram.png")});
    // A missing file is reported as loading reports it.
    Enter(*w, Doc("gone.png"));
    // A missing typed file opens a message box, whereas a missing clicked link uses the status
    // bar.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Can't locate file: " + Doc("gone.png"));
    EXPECT_EQ(launcher.Launches().size(), 2u);
}

TEST_F(LocationBarTest, HomeWithoutAHomePageSaysSo) {
    auto w = Create();
    w->BT_HomeClick();
    EXPECT_EQ(w->StatusText(), "No home page is set: choose one under Options, Home Page");
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(LocationBarTest, ANewPageClearsTheLinkInTheStatusBar) {
    WritePage("b.htm", "B");
    auto w = Create();
    w->OpenLocation(WritePage("a.htm", "A", "<A HREF=\"b.htm\">b</A>"));
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "b.htm");
    ASSERT_EQ(w->StatusText(), " b.htm");
    // Loading straight through the viewer also clears the hovered link, as does OpenLocation
    // below.
    HTMLViewer1(*w)->LoadFromFile(Doc("b.htm"));  // as the viewer follows the link
    EXPECT_EQ(w->StatusText(), "");
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "x.htm");
    w->OpenLocation(Doc("a.htm"));
    EXPECT_EQ(w->StatusText(), "");
}

TEST_F(LocationBarTest, AutoRefreshAtActivationLeavesTheKeyboardWithThePage) {
    WriteSettings("[HTMLViewer1]\nAutoRefresh=1\n");
    // The file is given as a command-line argument, which is opened at the first activation.
    auto w = Create({WritePage("a.htm", "A")});
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();  // the first activation opens the command-line file
    ASSERT_EQ(HTMLViewer1(*w)->DocumentTitle(), "A");
    ASSERT_EQ(w->focusWidget(), HTMLViewer1(*w));
    // The refresh runs as the program becomes active, before its window has the focus.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    w->ApplicationActivateHook(Qt::ApplicationActive);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    // After the refresh, the keyboard focus is still on the viewer and not on the location field.
    EXPECT_EQ(w->focusWidget(), HTMLViewer1(*w));
    EXPECT_TRUE(HTMLViewer1(*w)->hasFocus());
    EXPECT_EQ(Location(*w), Doc("a.htm")) << "the location was not typed over";
    w->hide();
}

}  // namespace
}  // namespace mervo::test
