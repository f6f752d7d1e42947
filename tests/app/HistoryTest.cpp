// The history as the main window mirrors it: the back and forward buttons, the ten
// history items, the caption, History items, Back after Close File, and Reload.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

class HistoryTest : public BrowserTest {
  protected:
    // Opens p0.htm ... p(n-1).htm in that order.
    void Visit(TFM_PlatForm &w, int n) {
        // Each page is written and then opened, so p(n-1) is the newest entry.
        for (int i = 0; i < n; ++i) w.OpenLocation(WritePage(Name(i), "Page " + std::to_string(i)));
    }
    static std::string Name(int i) { return "p" + std::to_string(i) + ".htm"; }
    // Collects the indexes among the ten history items that are ticked.
    static std::vector<int> Ticked(const TFM_PlatForm &w) {
        std::vector<int> ticked;
        for (int i = 0; i < 10; ++i)
            if (HistoryItem(w, i)->isChecked()) ticked.push_back(i);
        return ticked;
    }
};

TEST_F(HistoryTest, TheMenuListsTenOfTwelveDocumentsWithTheCurrentOneTicked) {
    auto w = Create();
    // Twelve visits fill more than the ten items, and item i shows p(11-i).
    Visit(*w, 12);
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Page 11");
    EXPECT_TRUE(HistoryMenuItem(*w)->menuAction()->isVisible());
    for (int i = 0; i < 10; ++i) {
        QAction *item = HistoryItem(*w, i);
        EXPECT_TRUE(item->isVisible()) << i;
        EXPECT_EQ(item->text().toStdString(), Doc(Name(11 - i))) << "newest first";
    }
    EXPECT_EQ(Ticked(*w), std::vector<int>{0});
    EXPECT_TRUE(BT_Prev(*w)->isEnabled());
    EXPECT_FALSE(BT_Next(*w)->isEnabled());

    // Two Backs from p11 reach p9, which is item 11-9 = 2.
    BT_Prev(*w)->click();
    BT_Prev(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 9");
    EXPECT_EQ(Location(*w), Doc(Name(9)));
    EXPECT_EQ(Ticked(*w), std::vector<int>{2});
    EXPECT_TRUE(BT_Next(*w)->isEnabled());
    BT_Next(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 10");
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Page 10");

    // An item shows its entry; the tick follows the history, not the click.
    HistoryItem(*w, 7)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 4");
    EXPECT_EQ(Location(*w), Doc(Name(4)));
    EXPECT_EQ(Ticked(*w), std::vector<int>{7});
    HistoryItem(*w, 7)->trigger();
    EXPECT_EQ(Ticked(*w), std::vector<int>{7}) << "clicking the ticked item keeps its tick";
    // The oldest entry: back is no longer possible.
    HistoryItem(*w, 9)->trigger();
    EXPECT_FALSE(BT_Prev(*w)->isEnabled());
    // The popup handler sets the Back and Forward items' states before they are checked.
    w->PopupMenu1Popup();
    EXPECT_FALSE(POP_Back(*w)->isEnabled());
    EXPECT_TRUE(POP_Forward(*w)->isEnabled());
    POP_Forward(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 3");
}

TEST_F(HistoryTest, MenuCaptionsShowAmpersandsAndFollowTheMenuBar) {
    auto w = Create();
    w->OpenLocation(WritePage("a&b.htm", "A and B"));
    w->OpenLocation(WritePage("c.htm", "C"));
    // '&' is doubled so that Qt shows it as text and not as a shortcut mark.
    EXPECT_EQ(HistoryItem(*w, 1)->text().toStdString(), Doc("a&&b.htm"));
    // After the menu-bar command the History menu stays hidden, even when the next document is
    // opened.
    MNU_MenuBar(*w)->trigger();
    w->OpenLocation(Doc("a&b.htm"));
    EXPECT_FALSE(HistoryMenuItem(*w)->menuAction()->isVisible());
}

TEST_F(HistoryTest, BackAfterCloseFileShowsTheClosedDocument) {
    auto w = Create();
    Visit(*w, 3);
    // Close File empties the viewer and keeps its history.
    HTMLViewer1(*w)->Clear();
    ED_Location(*w)->clear();
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), "");
    ASSERT_TRUE(BT_Prev(*w)->isEnabled());
    BT_Prev(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 2");
    // The closed document comes back as the newest entry, index 0, instead of Back skipping past
    // it.
    EXPECT_EQ(HTMLViewer1(*w)->HistoryIndex(), 0);
    EXPECT_EQ(Location(*w), Doc(Name(2)));
    // A normal Back afterwards goes to the older one.
    POP_Back(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 1");
}

TEST_F(HistoryTest, BackAfterClosingTheOldestEntryShowsNothing) {
    auto w = Create();
    Visit(*w, 2);
    BT_Prev(*w)->click();
    ASSERT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 0");
    HTMLViewer1(*w)->Clear();
    // The handler is called directly with the button as its sender, the way the click would call
    // it.
    w->BT_PrevClick(BT_Prev(*w));
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), "");
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "");
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(HistoryTest, BackFromAVanishedDocumentGoesToTheOldestEntry) {
    auto w = Create();
    Visit(*w, 3);
    std::filesystem::remove(Doc(Name(1)));
    // Back from p2 cannot show the removed p1 and goes on to p0, the oldest entry at index 2,
    // without a message.
    BT_Prev(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->HistoryIndex(), 2);
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Page 0");
    EXPECT_TRUE(dialogs.Messages().empty()) << "the error is swallowed";
    // Forward to the vanished one reports it.
    BT_Next(*w)->click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
}

TEST_F(HistoryTest, ReloadKeepsTheReadingPositionAndReadsTheFileAgain) {
    std::string body;
    for (int i = 0; i < 300; ++i) body += "<P>Line " + std::to_string(i) + "</P>\n";
    auto w = Create();
    // The window is shown at a fixed size so the long page has a real layout and can be scrolled.
    w->resize(600, 400);
    w->show();
    const std::string file = WritePage("long.htm", "Long", body);
    w->OpenLocation(file);
    HTMLViewer1(*w)->ScrollTo(1600);
    const TPositionWord position = HTMLViewer1(*w)->Position();
    ASSERT_NE(position, 0);
    // The page is written again with a new title, so the title shows that Reload read the file
    // once more.
    WritePage("long.htm", "Long, changed", body);
    w->ReloadClick();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Long, changed");
    EXPECT_EQ(HTMLViewer1(*w)->Position(), position);
    EXPECT_EQ(HTMLViewer1(*w)->History().size(), 1u) << "the same file adds no entry";
    EXPECT_TRUE(Reload(*w)->isEnabled());
    // After the reload the image cache is on again.
    EXPECT_EQ(HTMLViewer1(*w)->ImageCacheCount(), 5) << "the cache is on again";
    // Without the image cache it stays off.
    MNU_ImgCache(*w)->trigger();
    Refresh1(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->ImageCacheCount(), 0);
    // A page without a file: nothing to reload, the button waits for a document.
    HTMLViewer1(*w)->Clear();
    w->ReloadClick();
    EXPECT_FALSE(Reload(*w)->isEnabled());
    w->OpenLocation(file);
    EXPECT_TRUE(Reload(*w)->isEnabled());
    EXPECT_TRUE(dialogs.Messages().empty());
    w->hide();
}

TEST_F(HistoryTest, ReloadOfAVanishedFileKeepsThePageAndReports) {
    auto w = Create();
    w->OpenLocation(WritePage("gone.htm", "Gone"));
    std::filesystem::remove(Doc("gone.htm"));
    w->ReloadClick();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    // The report names the missing file, and the page already shown stays.
    EXPECT_NE(dialogs.Messages()[0].text.find("gone.htm"), std::string::npos);
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Gone");
}

}  // namespace
}  // namespace mervo::test
