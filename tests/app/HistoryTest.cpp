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
        for (int i = 0; i < n; ++i) w.OpenLocation(WritePage(Name(i), "Page " + std::to_string(i)));
    }
    static std::string Name(int i) { return "p" + std::to_string(i) + ".htm"; }
    static std::vector<int> Ticked(const TFM_PlatForm &w) {
        std::vector<int> ticked;
        for (int i = 0; i < 10; ++i)
            if (w.HistoryItems[std::size_t(i)]->isChecked()) ticked.push_back(i);
        return ticked;
    }
};

TEST_F(HistoryTest, TheMenuListsTenOfTwelveDocumentsWithTheCurrentOneTicked) {
    auto w = Create();
    Visit(*w, 12);
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Page 11");
    EXPECT_TRUE(w->HistoryMenuItem->menuAction()->isVisible());
    for (int i = 0; i < 10; ++i) {
        QAction *item = w->HistoryItems[std::size_t(i)];
        EXPECT_TRUE(item->isVisible()) << i;
        EXPECT_EQ(item->text().toStdString(), Doc(Name(11 - i))) << "newest first";
    }
    EXPECT_EQ(Ticked(*w), std::vector<int>{0});
    EXPECT_TRUE(w->BT_Prev->isEnabled());
    EXPECT_FALSE(w->BT_Next->isEnabled());

    w->BT_Prev->click();
    w->BT_Prev->click();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 9");
    EXPECT_EQ(Location(*w), Doc(Name(9)));
    EXPECT_EQ(Ticked(*w), std::vector<int>{2});
    EXPECT_TRUE(w->BT_Next->isEnabled());
    w->BT_Next->click();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 10");
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Page 10");

    // An item shows its entry; the tick follows the history, not the click.
    w->HistoryItems[7]->trigger();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 4");
    EXPECT_EQ(Location(*w), Doc(Name(4)));
    EXPECT_EQ(Ticked(*w), std::vector<int>{7});
    w->HistoryItems[7]->trigger();
    EXPECT_EQ(Ticked(*w), std::vector<int>{7}) << "clicking the ticked item keeps its tick";
    // The oldest entry: back is no longer possible.
    w->HistoryItems[9]->trigger();
    EXPECT_FALSE(w->BT_Prev->isEnabled());
    w->PopupMenu1Popup();
    EXPECT_FALSE(w->POP_Back->isEnabled());
    EXPECT_TRUE(w->POP_Forward->isEnabled());
    w->POP_Forward->trigger();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 3");
}

TEST_F(HistoryTest, MenuCaptionsShowAmpersandsAndFollowTheMenuBar) {
    auto w = Create();
    w->OpenLocation(WritePage("a&b.htm", "A and B"));
    w->OpenLocation(WritePage("c.htm", "C"));
    EXPECT_EQ(w->HistoryItems[1]->text().toStdString(), Doc("a&&b.htm"));
    w->MNU_MenuBar->trigger();
    w->OpenLocation(Doc("a&b.htm"));
    EXPECT_FALSE(w->HistoryMenuItem->menuAction()->isVisible());
}

TEST_F(HistoryTest, BackAfterCloseFileShowsTheClosedDocument) {
    auto w = Create();
    Visit(*w, 3);
    // Close File empties the viewer and keeps its history.
    w->HTMLViewer1->Clear();
    w->ED_Location->clear();
    EXPECT_EQ(w->HTMLViewer1->ShownFile(), "");
    ASSERT_TRUE(w->BT_Prev->isEnabled());
    w->BT_Prev->click();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 2");
    EXPECT_EQ(w->HTMLViewer1->HistoryIndex(), 0);
    EXPECT_EQ(Location(*w), Doc(Name(2)));
    // A normal Back afterwards goes to the older one.
    w->POP_Back->trigger();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 1");
}

TEST_F(HistoryTest, BackAfterClosingTheOldestEntryShowsNothing) {
    auto w = Create();
    Visit(*w, 2);
    w->BT_Prev->click();
    ASSERT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 0");
    w->HTMLViewer1->Clear();
    w->BT_PrevClick(w->BT_Prev);
    EXPECT_EQ(w->HTMLViewer1->ShownFile(), "");
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "");
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(HistoryTest, BackFromAVanishedDocumentGoesToTheOldestEntry) {
    auto w = Create();
    Visit(*w, 3);
    std::filesystem::remove(Doc(Name(1)));
    w->BT_Prev->click();
    EXPECT_EQ(w->HTMLViewer1->HistoryIndex(), 2);
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Page 0");
    EXPECT_TRUE(dialogs.Messages().empty()) << "the error is swallowed";
    // Forward to the vanished one reports it.
    w->BT_Next->click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
}

TEST_F(HistoryTest, ReloadKeepsTheReadingPositionAndReadsTheFileAgain) {
    std::string body;
    for (int i = 0; i < 300; ++i) body += "<P>Line " + std::to_string(i) + "</P>\n";
    auto w = Create();
    w->resize(600, 400);
    w->show();
    const std::string file = WritePage("long.htm", "Long", body);
    w->OpenLocation(file);
    w->HTMLViewer1->ScrollTo(1600);
    const TPositionWord position = w->HTMLViewer1->Position();
    ASSERT_NE(position, 0);
    WritePage("long.htm", "Long, changed", body);
    w->ReloadClick();
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Long, changed");
    EXPECT_EQ(w->HTMLViewer1->Position(), position);
    EXPECT_EQ(w->HTMLViewer1->History().size(), 1u) << "the same file adds no entry";
    EXPECT_TRUE(w->Reload->isEnabled());
    EXPECT_EQ(w->HTMLViewer1->ImageCacheCount(), 5) << "the cache is on again";
    // Without the image cache it stays off.
    w->MNU_ImgCache->trigger();
    w->Refresh1->trigger();
    EXPECT_EQ(w->HTMLViewer1->ImageCacheCount(), 0);
    // A page without a file: nothing to reload, the button waits for a document.
    w->HTMLViewer1->Clear();
    w->ReloadClick();
    EXPECT_FALSE(w->Reload->isEnabled());
    w->OpenLocation(file);
    EXPECT_TRUE(w->Reload->isEnabled());
    EXPECT_TRUE(dialogs.Messages().empty());
    w->hide();
}

TEST_F(HistoryTest, ReloadOfAVanishedFileKeepsThePageAndReports) {
    auto w = Create();
    w->OpenLocation(WritePage("gone.htm", "Gone"));
    std::filesystem::remove(Doc("gone.htm"));
    w->ReloadClick();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].text.find("gone.htm"), std::string::npos);
    EXPECT_EQ(w->HTMLViewer1->DocumentTitle(), "Gone");
}

}  // namespace
}  // namespace mervo::test
