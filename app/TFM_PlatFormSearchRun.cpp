// The search run in the window: from the search page's fields to a results page in the
// browser viewer. The run itself (scan, threads, summaries, stop) is a TSearchRun; the
// window shows its progress and its outcome.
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
#include "app/TSearchHits.h"
#include "app/TSearchPage.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/DialogService.h"
#include "search/ResultsPage.h"
#include "search/SearchRun.h"

namespace mervo {

namespace {

// How often the progress panel shows the count and the current file while the scan runs.
constexpr std::chrono::milliseconds kScanProgressInterval{50};
// How often the progress panel shows the summary being made while the page is built:
// setting the label's text lays it out and repaints it, which for every one of thousands
// of results cost more than the page itself.
constexpr std::chrono::milliseconds kPageProgressInterval{100};

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

// Restores the cursor however the run ends.
struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};

// Thrown from the page's progress when the window closes meanwhile: the page is not
// wanted any more.
struct TWindowClosing {};

}  // namespace

TSearchOutcome TFM_PlatForm::RunSearch(const TSearchRequest &Request) {
    TSearchPage &page = *SearchPage;
    TSearchRun run(Request);
    if (SearchFileReader_) run.SetFileReader(SearchFileReader_);
    // STOP and closing the window reach the run through Search_ while it lives.
    Search_ = &run;
    struct TForget {
        TSearchRun *&search;
        ~TForget() { search = nullptr; }
    } forget{Search_};
    run.Start();

    QEventLoop loop;
    QTimer progress;
    progress.setInterval(kScanProgressInterval);
    connect(&progress, &QTimer::timeout, &loop, [&] {
        const TSearchProgress now = run.Progress();
        page.LB_Scan->setText(QString("Scanning (%1 found)").arg(qulonglong(now.Found)));
        page.LB_Result->setText(Q(now.CurrentFile));
        if (run.Done()) loop.quit();
    });
    progress.start();
    // The window goes on painting, scrolling and taking STOP until the run has ended.
    if (!run.Done()) loop.exec();
    // The loop ends early only when the application is quitting: no one waits for the rest.
    if (!run.Done()) run.Stop();
    page.LB_Scan->setText("Scanning");
    return run.Finish();
}

void TFM_PlatForm::StopSearch() {
    if (Search_) Search_->Stop();
}

void TFM_PlatForm::ShowResultsSoFar() {
    std::vector<std::string> lines = Search_ ? Search_->ResultsSoFar() : std::vector<std::string>();
    SortResultLines(lines);
    const TResultsPageInput input{RunningKeywordText_, SearchPage->Defaults.SrhBanner, false};
    ShowResultsPage(BuildResultsPage(lines, input));
}

void TFM_PlatForm::EndScanDisplay(const TSearchOutcome &Outcome) {
    TSearchPage &page = *SearchPage;
    // Only documents count: the scanner's error, abort and limit lines are no finds.
    long long documents = 0;
    for (const std::string &line : Outcome.Lines)
        if (!FoundFileOf(line).empty()) ++documents;
    page.FoundFileNo->setText(Outcome.Stopped ? "0" : QLocale().toString(documents));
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

    TSearchOutcome outcome;
    const bool again = page.DirTreeLimit->currentText().isEmpty();
    {
        TWaitCursor wait;
        try {
            if (again) {
                // No directory: the previous search's lines are shown again, once.
                page.IncSubDirCB->setChecked(true);
                outcome = std::exchange(PreviousOutcome_, {});
            } else {
                const TSearchRequest request = page.Request(page.ResolveSearchDirectory());
                outcome = RunSearch(request);
                // A folder that is not there gives no empty page, but the reason.
                if (const std::string error = StartDirectoryError(outcome, request); !error.empty()) {
                    page.PA_Result->setVisible(false);
                    page.PA_MSG->setVisible(true);
                    Dialogs().ShowMessage(MessageKind::Error, error.substr(error.find_first_not_of("* ")),
                                          MessageButtons::Ok);
                    return;
                }
            }
        } catch (const std::exception &error) {
            page.PA_Result->setVisible(false);
            page.PA_MSG->setVisible(true);
            ShowFileError(error);
            return;
        }
        if (Closing_) return;
        for (const std::string &line : outcome.Lines) page.FoundFilesListBox1->addItem(Q(line));
        EndScanDisplay(outcome);
    }
    Hits_->SetSearchWords({outcome.HitWords.Words, outcome.HitWords.CaseSense});

    // The page has no file name: relative references in the banner resolve against the
    // program's directory.
    std::error_code ec;
    std::filesystem::current_path(ProgramDirectory, ec);
    {
        TWaitCursor wait;
        const std::size_t count = outcome.Lines.size();
        auto shown = std::chrono::steady_clock::time_point();
        try {
            ResultsPageLines =
                BuildResultsPage(outcome, keywordText, page.Defaults.SrhBanner, [&](std::size_t i) {
                    if (Closing_) throw TWindowClosing();
                    const auto now = std::chrono::steady_clock::now();
                    if (now - shown < kPageProgressInterval && i + 1 < count) return;
                    shown = now;
                    page.LB_Result->setText(QString("Generate summary for file %1").arg(qulonglong(i)));
                    QApplication::processEvents();
                });
        } catch (const TWindowClosing &) {
            return;
        } catch (const std::exception &error) {
            page.PA_Result->setVisible(false);
            page.PA_MSG->setVisible(true);
            ShowFileError(error);
            return;
        }
    }
    if (!again) PreviousOutcome_ = std::move(outcome);
    page.SearchAborted = false;
    page.PA_Result->setVisible(false);
    page.PA_MSG->setVisible(true);
    ShowResultsPage(ResultsPageLines);
}

}  // namespace mervo
