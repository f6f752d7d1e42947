// The search run: from the search page's fields to a results page in the browser viewer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TSearchPage.h"
#include "html/viewer/THTMLViewer.h"
#include "search/ResultsPage.h"
#include "search/ScanThread.h"
#include "search/SearchKeywords.h"
#include "search/SnippetFinder.h"
#include "search/SummaryReadAhead.h"

namespace mervo {

namespace {

// How often the progress panel shows the count and the current file, in milliseconds.
constexpr int kScanProgressInterval = 50;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

TKeywordMode KeywordModeOf(int searchTypeItem) {
    switch (searchTypeItem) {
        case 0:
            return TKeywordMode::AllWords;
        case 2:
            return TKeywordMode::Phrase;
        default:
            return TKeywordMode::AnyWord;
    }
}

// Restores the cursor however the run ends.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};

}  // namespace

std::vector<std::string> TFM_PlatForm::RunScan(const std::string &KeywordText) {
    TSearchPage &page = *SearchPage;
    TFileScan &scan = page.FileScan1;
    scan.AppendItems = false;
    std::vector<std::string> lines;
    ScanSummaries_.clear();
    if (page.DirTreeLimit->currentText().isEmpty()) {
        // No directory: the lines of the previous scan are shown again, once.
        page.IncSubDirCB->setChecked(true);
        lines = scan.Results();
        scan.ClearResults();
    } else {
        std::string directory = page.ResolveSearchDirectory();
        if (directory.empty() || directory.back() != '/') directory += '/';
        page.ConfigureScanner(directory, {});
        ConfigureKeywords(scan, KeywordText, KeywordModeOf(page.CB_SearchType->currentIndex()),
                          page.Defaults.ConvertSymbol);
        scan.FindSnippets = page.Defaults.Snippets;
        // The found files' summaries are read while the scan goes on, so the results page
        // is ready when it ends.
        TSummaryReadAhead summaries(scan);
        ScanWithoutWaiting(scan);
        // The last summaries may take a while on a slow drive: the window stays alive.
        while (!summaries.WaitFor(std::chrono::milliseconds(kScanProgressInterval)))
            QApplication::processEvents();
        ScanSummaries_ = summaries.Finish();
        lines = scan.Results();
    }
    SortResultLines(lines);
    for (const std::string &line : lines) page.FoundFilesListBox1->addItem(Q(line));
    return lines;
}

void TFM_PlatForm::ScanWithoutWaiting(TFileScan &Scan) {
    TSearchPage &page = *SearchPage;
    TScanThread worker(Scan);
    QEventLoop loop;
    QTimer progress;
    progress.setInterval(kScanProgressInterval);
    connect(&progress, &QTimer::timeout, &loop, [&] {
        page.LB_Scan->setText(QString("Scanning (%1 found)").arg(qulonglong(worker.FoundCount())));
        page.LB_Result->setText(Q(worker.CurrentFile()));
        if (worker.Done()) loop.quit();
    });
    worker.Start();
    progress.start();
    // The window goes on painting, scrolling and taking STOP until the scan has ended.
    loop.exec();
    page.LB_Scan->setText("Scanning");
    worker.Wait();
}

void TFM_PlatForm::ShowResultsSoFar() {
    std::vector<std::string> lines = SearchPage->FileScan1.ResultsSoFar();
    SortResultLines(lines);
    const TResultsPageInput input{RunningKeywordText_, SearchPage->Defaults.SrhBanner, false};
    try {
        HTMLViewer1->LoadStrings(BuildResultsPage(lines, input));
        ResultsOnView_ = true;
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    ED_Location->setText("MERVO Results");
    ShowDocumentCaption();
    ShowPage(kPageBrowser);
}

void TFM_PlatForm::EndScanDisplay(const std::vector<std::string> &Lines) {
    TSearchPage &page = *SearchPage;
    // Only documents count: the scanner's error, abort and limit lines are no finds.
    long long documents = 0;
    for (const std::string &line : Lines)
        if (!FoundFileOf(line).empty()) ++documents;
    page.FoundFileNo->setText(page.SearchAborted ? "0" : QLocale().toString(documents));
}

void TFM_PlatForm::BT_StartClick() {
    // STOP and repainting run while the scan processes events; a second Start then waits.
    if (SearchRunning_) return;
    SearchRunning_ = true;
    struct TRunning {
        bool &flag;
        ~TRunning() { flag = false; }
    } running{SearchRunning_};

    TSearchPage &page = *SearchPage;
    page.SearchAborted = false;
    page.FoundFileNo->clear();
    page.FoundFilesListBox1->clear();
    page.PA_Result->setVisible(true);
    page.PA_MSG->setVisible(false);
    page.LB_Scan->setVisible(true);
    page.BT_STOP->setFocus();
    const std::string keywordText = page.ED_SearchString->text().toStdString();
    RunningKeywordText_ = keywordText;
    FindDialogText = keywordText;
    const bool caseSense = page.CaseSenseCB->isChecked();
    LastSearchHits = {SnippetWordsOf(keywordText, page.PhraseSearch(), caseSense).Words, caseSense};

    std::vector<std::string> lines;
    {
        TWaitCursor wait;
        try {
            lines = RunScan(keywordText);
        } catch (const std::exception &error) {
            EndScanDisplay(lines);
            page.PA_Result->setVisible(false);
            page.PA_MSG->setVisible(true);
            ShowFileError(error);
            return;
        }
        EndScanDisplay(lines);
    }

    // The page has no file name: relative references in the banner resolve against the
    // program's directory.
    std::error_code ec;
    std::filesystem::current_path(ProgramDirectory, ec);
    {
        TWaitCursor wait;
        TResultsPageInput input{keywordText, page.Defaults.SrhBanner, page.SearchAborted};
        input.Summaries = &ScanSummaries_;
        // Without a new scan the snippets of the scan whose lines are shown again.
        if (page.Defaults.Snippets) input.Snippets = &page.FileScan1.Snippets();
        try {
            ResultsPageLines = BuildResultsPage(lines, input, [&page](std::size_t i) {
                page.LB_Result->setText(QString("Generate summary for file %1").arg(qulonglong(i)));
                QApplication::processEvents();
            });
        } catch (const std::exception &error) {
            page.PA_Result->setVisible(false);
            page.PA_MSG->setVisible(true);
            ShowFileError(error);
            return;
        }
        ScanSummaries_.clear();
    }
    page.SearchAborted = false;
    page.PA_Result->setVisible(false);
    page.PA_MSG->setVisible(true);
    ED_Location->setText("MERVO Results");
    try {
        HTMLViewer1->LoadStrings(ResultsPageLines);
        ResultsOnView_ = true;
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    ShowDocumentCaption();
    ShowPage(kPageBrowser);
}

}  // namespace mervo
