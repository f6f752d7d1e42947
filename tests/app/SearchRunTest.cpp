// The search run in the main window: Start scans with the search page's fields, shows
// the results page in the browser viewer with the count, STOP gives the abort page, an
// empty directory shows the previous lines again, and "New Search" leads back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "app/TBrowserViewer.h"
#include "html/viewer/THTMLViewer.h"
#include "search/ContentMatcher.h"
#include "search/ScanSink.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/BlockingFileReader.h"

namespace mervo::test {
namespace {

using testing::TBlockingReader;

class SearchRunTest : public MainWindowTest {
  protected:
    SearchRunTest() {
        std::filesystem::create_directories(tree.File("sub"));
        WriteFileText(tree.File("tea.htm"), "<title>Tea</title>Green tea");
        WriteFileText(tree.File("sub/cake.html"), "<title>Cake</title>Tea and cake");
        WriteFileText(tree.File("coffee.htm"), "<title>Coffee</title>Black coffee");
    }
    // Starts a search for the keywords in the tree, as a user does on the search page.
    void Search(TFM_PlatForm &w, const char *keywords, const std::string &directory) {
        w.OpenLocation("MERVO");
        TSearchPage &p = *SearchPage(w);
        p.ED_SearchString->setText(keywords);
        p.DirTreeLimit->setEditText(QString::fromStdString(directory));
        p.BT_Start->click();
    }
    static bool HasLine(const std::vector<std::string> &lines, const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    TempDir tree;
};

TEST_F(SearchRunTest, AFolderThatIsNotThereIsReportedAndShowsNoPage) {
    auto w = Create();
    Search(*w, "tea", tree.Path());
    const std::vector<std::string> earlier = w->ResultsPageLines;
    const std::string missing = tree.File("no such folder");
    Search(*w, "tea", missing);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages()[0].text, "Error Scanning: " + missing + "/ (No such file or directory)");
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), TFM_PlatForm::kPageSearch) << "no empty results page";
    EXPECT_EQ(w->ResultsPageLines, earlier) << "the last results stay";
    EXPECT_TRUE(SearchPage(*w)->PA_Result->isHidden());
}

TEST_F(SearchRunTest, StartShowsTheResultsPageInTheBrowser) {
    auto w = Create();
    Search(*w, "tea", tree.Path());
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), TFM_PlatForm::kPageBrowser);
    EXPECT_EQ(ED_Location(*w)->text().toStdString(), "MERVO Results");
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Search Results for tea");
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), "");
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Search Results for tea");
    EXPECT_TRUE(
        HasLine(w->ResultsPageLines, "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>2 documents found</H1>"));
    TSearchPage &p = *SearchPage(*w);
    EXPECT_EQ(p.FoundFileNo->text().toStdString(), "2");
    EXPECT_EQ(p.FoundFilesListBox1->count(), 2);
    EXPECT_TRUE(p.PA_Result->isHidden());
    EXPECT_FALSE(p.PA_MSG->isHidden());
    EXPECT_EQ(w->FindDialogText, "tea");
    // Find Text then starts with the keywords, so they can be found in the page at once.
    w->MNU_FindF2Click();
    ASSERT_FALSE(dialogs.FindRequests().empty());
    EXPECT_EQ(dialogs.FindRequests().back().text, "tea");
    // The button of the browser's status bar shows the same page again.
    HTMLViewer1(*w)->LoadStrings({"<title>Other</title>"});
    BT_Index(*w)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Search Results for tea");
}

TEST_F(SearchRunTest, ThePageShowsWhereTheWordsOccurUnlessTheSettingIsOff) {
    auto w = Create();
    Search(*w, "tea", tree.Path());
    EXPECT_TRUE(HasLine(w->ResultsPageLines, "<BR>Green <B>tea</B>"));
    EXPECT_TRUE(HasLine(w->ResultsPageLines, "<BR><B>Tea</B> and cake"));
    const std::size_t withSnippets = w->ResultsPageLines.size();
    SearchPage(*w)->Defaults.Snippets = false;
    Search(*w, "tea", tree.Path());
    EXPECT_EQ(w->ResultsPageLines.size(), withSnippets - 2);
    EXPECT_FALSE(HasLine(w->ResultsPageLines, "<BR>Green <B>tea</B>"));
}

TEST_F(SearchRunTest, ADocumentOpenedFromTheResultsShowsItsHitsAndGoesFromHitToHit) {
    auto w = Create();
    const std::string many = tree.File("many.htm");
    WriteFileText(many, "<title>Many</title><p>tea one<p>tea two<p>and TEA three");
    Search(*w, "tea", tree.Path());
    // The viewer opens what the main window leaves to it.
    bool handled = false;
    w->HTMLViewer1HotSpotClick(*HTMLViewer1(*w), HTMLViewer1(*w)->LinkTargetOf(many), handled);
    ASSERT_FALSE(handled);
    HTMLViewer1(*w)->LoadFromFile(many);
    EXPECT_EQ(HTMLViewer1(*w)->HitCount(), 3);
    EXPECT_TRUE(LB_Hits(*w)->isVisibleTo(w.get()));
    EXPECT_TRUE(BT_NextHit(*w)->isVisibleTo(w.get()));
    EXPECT_EQ(LB_Hits(*w)->text().toStdString(), "hit 1 of 3");
    EXPECT_EQ(MNU_NextHit(*w)->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(MNU_PrevHit(*w)->shortcut(), QKeySequence("Ctrl+Shift+G"));
    EXPECT_EQ(MNU_ClearHits(*w)->shortcut(), QKeySequence(Qt::Key_Escape));
    BT_NextHit(*w)->click();
    EXPECT_EQ(LB_Hits(*w)->text().toStdString(), "hit 2 of 3");
    MNU_NextHit(*w)->trigger();
    MNU_NextHit(*w)->trigger();
    EXPECT_EQ(LB_Hits(*w)->text().toStdString(), "hit 1 of 3") << "round to the first";
    MNU_PrevHit(*w)->trigger();
    EXPECT_EQ(LB_Hits(*w)->text().toStdString(), "hit 3 of 3");
    // Esc on the search page belongs to STOP.
    w->OpenLocation("MERVO");
    EXPECT_FALSE(MNU_ClearHits(*w)->isEnabled());
    w->OpenLocation("MERVO");
    EXPECT_TRUE(MNU_ClearHits(*w)->isEnabled());
    MNU_ClearHits(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->HitCount(), 0);
    EXPECT_FALSE(LB_Hits(*w)->isVisibleTo(w.get()));
    EXPECT_FALSE(MNU_NextHit(*w)->isEnabled());
    // Opened otherwise, a document shows no hits.
    w->OpenLocation(tree.File("tea.htm"));
    EXPECT_EQ(HTMLViewer1(*w)->HitCount(), 0);
}

// Counts the paint events of every widget.
class TPaintCounter : public QObject {
  public:
    TPaintCounter() { qApp->installEventFilter(this); }
    ~TPaintCounter() override { qApp->removeEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

TEST_F(SearchRunTest, StopGivesThePageOfWhatWasFoundWithTheAbortLine) {
    auto w = Create();
    w->show();
    TSearchPage &p = *SearchPage(*w);
    WriteFileText(tree.File("slow.htm"), "<title>Slow</title>tea on a slow drive");
    TBlockingReader reader("slow.htm");
    w->SetSearchFileReader(&reader);
    // While the read of slow.htm blocks, the window repaints and takes STOP; then the
    // read comes back and the scan ends at once.
    TPaintCounter paints;
    enum class TStage { WaitForBlock, WaitForPaint, Done } stage = TStage::WaitForBlock;
    int paintsBefore = 0;
    std::size_t openedWhenStopped = 0;
    bool paintedWhileBlocked = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == TStage::WaitForBlock && reader.Blocked()) {
            // The window's thread is free: this timer runs, and a paint goes through.
            paintsBefore = paints.Count;
            p.PA_Result->grab();
            stage = TStage::WaitForPaint;
        } else if (stage == TStage::WaitForPaint) {
            paintedWhileBlocked = paints.Count > paintsBefore && reader.Blocked();
            p.BT_STOP->click();
            openedWhenStopped = reader.Opened();
            reader.Release();
            stage = TStage::Done;
        }
    });
    poll.start();
    Search(*w, "e", tree.Path());
    poll.stop();
    EXPECT_TRUE(paintedWhileBlocked);
    EXPECT_EQ(reader.Opened(), openedWhenStopped) << "no file is read after STOP";
    EXPECT_EQ(p.FoundFilesListBox1->findItems(kAbortLine, Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(HasLine(w->ResultsPageLines, "<H3>*** Search Aborted by User ***</H3>"));
    // The page counts the documents found before STOP.
    const int found = p.FoundFilesListBox1->count() - 1;
    const std::string count = "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>" + std::to_string(found) +
                              (found == 1 ? " document found</H1>" : " documents found</H1>");
    EXPECT_TRUE(HasLine(w->ResultsPageLines, count));
    EXPECT_EQ(p.FoundFileNo->text().toStdString(), "0");
    EXPECT_FALSE(p.SearchAborted);
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), TFM_PlatForm::kPageBrowser);
    w->SetSearchFileReader(nullptr);
}

// Closing the window (Exit, Ctrl+Q, the close box) while a read blocks stops the search
// there: no further file is read, no results page is made, and Start returns at once.
TEST_F(SearchRunTest, ClosingTheWindowStopsTheSearchWithinTheReadThatBlocks) {
    auto w = Create();
    w->show();
    for (const char *name : {"x1.htm", "x2.htm", "x3.htm"}) WriteFileText(tree.File(name), "tea");
    TBlockingReader reader("tea.htm");
    w->SetSearchFileReader(&reader);
    std::size_t openedWhenClosed = 0;
    bool closedWhileRunning = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!reader.Blocked() || openedWhenClosed != 0) return;
        openedWhenClosed = reader.Opened();
        closedWhileRunning = w->SearchRunning();
        MNU_Exit(*w)->trigger();
        reader.Release();
    });
    poll.start();
    Search(*w, "tea", tree.Path());
    poll.stop();
    EXPECT_TRUE(closedWhileRunning);
    EXPECT_GT(openedWhenClosed, 0u);
    EXPECT_EQ(reader.Opened(), openedWhenClosed) << "no file is read after closing";
    EXPECT_FALSE(w->SearchRunning());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->ResultsPageLines.empty()) << "no page is made for a closed window";
    w->SetSearchFileReader(nullptr);
}

TEST_F(SearchRunTest, AnEmptyDirectoryShowsThePreviousScanOnce) {
    auto w = Create();
    Search(*w, "cake", tree.Path());
    const std::vector<std::string> first = w->ResultsPageLines;
    Search(*w, "cake", "");
    EXPECT_EQ(w->ResultsPageLines, first);
    EXPECT_TRUE(SearchPage(*w)->IncSubDirCB->isChecked());
    // The previous lines were handed out: a third run finds nothing.
    Search(*w, "cake", "");
    EXPECT_TRUE(
        HasLine(w->ResultsPageLines, "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>0 documents found</H1>"));
}

TEST_F(SearchRunTest, TheBannerAndTheSearchTypeComeFromTheSearchPage) {
    WriteSettings("[MERVO]\nSrhBanner=<P>Our library</P>\n");
    auto w = Create();
    SearchPage(*w)->CB_SearchType->setCurrentIndex(1);  // any of the words
    Search(*w, "coffee  cake", tree.Path());
    EXPECT_EQ(w->ResultsPageLines[1], "<P>Our library</P>");
    EXPECT_EQ(SearchPage(*w)->FoundFileNo->text().toStdString(), "2");
}

TEST_F(SearchRunTest, NewSearchLeadsBackToTheSearchPage) {
    auto w = Create();
    Search(*w, "tea", tree.Path());
    bool handled = false;
    w->HTMLViewer1HotSpotClick(*HTMLViewer1(*w), HTMLViewer1(*w)->LinkTargetOf("MERVO"), handled);
    EXPECT_EQ(NB_MAIN(*w)->currentIndex(), TFM_PlatForm::kPageSearch);
}

}  // namespace
}  // namespace mervo::test
