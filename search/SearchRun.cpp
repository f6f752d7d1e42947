/*
 * Sets a scanner up from a search request, runs it on a thread of its own and collects what it
 * found. The constructor configures the scan and hooks its callbacks, Start launches Run, and Run
 * scans with the summary read-ahead, fills Outcome_ and calls Ended to wake waiters. Progress
 * fields and the start and end flags are shared with the caller under Mutex_. Outcome_ and
 * Failure_ are written only by the run thread and read by Finish after the join.
 */
#include "search/SearchRun.h"

#include <utility>

#include "search/ScanSink.h"
#include "search/SummaryReadAhead.h"

namespace mervo {

void ConfigureScan(TFileScan &Scan, const TSearchRequest &Request) {
    // Every attribute class, full paths in the lines, as the search screen has always run.
    Scan.FileType = TFileType{ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal};
    Scan.IncDirName = true;
    Scan.AppendItems = false;
    CopyScanSettings(Scan, Request);
    // StartDirectoryError appends the slash by the same rule, so its prefix matches the scanner's
    // lines: "/data" becomes "/data/".
    if (Scan.Directory.empty() || Scan.Directory.back() != '/') Scan.Directory += '/';
    Scan.FindSnippets = Request.Snippets;
    // The keywords are split once, here, with the search type their mode gives.
    ConfigureKeywords(Scan, Request.KeywordText, Request.Mode, Request.ConvertSymbol);
}

std::string StartDirectoryError(const TSearchOutcome &Outcome, const TSearchRequest &Request) {
    std::string directory = Request.Directory;
    if (directory.empty() || directory.back() != '/') directory += '/';
    // For "/data" the prefix ends in "/data/ (", so a line about a sub-directory such as
    // "/data/sub/ (" does not match.
    const std::string prefix = kErrorScanningPrefix + directory + " (";
    for (const std::string &line : Outcome.Lines)
        if (line.starts_with(prefix)) return line;
    return {};
}

TSearchRun::TSearchRun(const TSearchRequest &Request) {
    ConfigureScan(Scan_, Request);
    // Two cores: the candidates ahead are read and matched on a second thread.
    Scan_.ReadAhead = true;
    Scan_.SetStopSource(&StopSource_);
    // These callbacks run on the scan's threads while Progress reads on another, hence the lock.
    Scan_.CurrInfoLabel = [this](const std::string &file) {
        std::lock_guard lock(Mutex_);
        CurrentFile_ = file;
    };
    Scan_.OnFoundFile = [this](const std::string &, const TSearchRec &) {
        std::lock_guard lock(Mutex_);
        ++Found_;
    };
    Outcome_.HitWords = Scan_.SnippetWords;
    Outcome_.HitWords.CaseSense = Request.CaseSense;
}

TSearchRun::~TSearchRun() {
    // Stopping first makes the join wait only for the scan to wind down, not for the whole search.
    Stop();
    if (Thread_.joinable()) Thread_.join();
}

void TSearchRun::Start() {
    std::lock_guard lock(Mutex_);
    if (Started_) return;
    Started_ = true;
    Thread_ = std::thread([this] { Run(); });
}

void TSearchRun::Run() {
    try {
        // The found files' titles and summaries are read while the scan goes on, so the
        // results page is ready when it ends.
        TSummaryReadAhead summaries(Scan_);
        // Returns once the scan is over, stopped or not.
        Scan_.SetStartScan(true);
        {
            std::lock_guard lock(Mutex_);
            Scanning_ = false;
        }
        // After a stop the summaries not yet read are given up instead of waited for.
        Outcome_.Summaries = StopRequested() ? summaries.Abandon() : summaries.Finish();
        Outcome_.Lines = Scan_.Results();
        SortResultLines(Outcome_.Lines);
        Outcome_.Snippets = Scan_.Snippets();
    } catch (...) {
        // Kept for Finish to rethrow on the caller's thread; Ended still runs below, so waiters
        // always wake.
        Failure_ = std::current_exception();
    }
    Outcome_.Stopped = StopRequested();
    Ended();
}

void TSearchRun::Ended() {
    {
        std::lock_guard lock(Mutex_);
        Ended_ = true;
        Scanning_ = false;
    }
    EndedSignal_.notify_all();
}

bool TSearchRun::Done() const {
    std::lock_guard lock(Mutex_);
    // A run never started counts as done, so Finish on it returns at once.
    return !Started_ || Ended_;
}

bool TSearchRun::WaitFor(std::chrono::milliseconds Most) {
    std::unique_lock lock(Mutex_);
    // The predicate also covers an end signalled before the wait began.
    return EndedSignal_.wait_for(lock, Most, [this] { return !Started_ || Ended_; });
}

TSearchProgress TSearchRun::Progress() const {
    std::lock_guard lock(Mutex_);
    return {CurrentFile_, Found_, Scanning_};
}

TSearchOutcome TSearchRun::Finish(const std::function<void()> &OnWaiting,
                                  std::chrono::milliseconds Interval) {
    while (!WaitFor(Interval))
        if (OnWaiting) OnWaiting();
    // The join makes the run thread's writes to Outcome_ and Failure_ visible here.
    if (Thread_.joinable()) Thread_.join();
    if (std::exception_ptr failure = std::exchange(Failure_, nullptr)) std::rethrow_exception(failure);
    // Moved out, which is why Finish is to be called once only.
    return std::move(Outcome_);
}

std::vector<std::string> BuildResultsPage(const TSearchOutcome &Outcome, const std::string &KeywordText,
                                          const std::string &Banner, const TSummaryProgress &Progress) {
    TResultsPageInput input{KeywordText, Banner, Outcome.Stopped};
    input.Summaries = &Outcome.Summaries;
    input.Snippets = &Outcome.Snippets;
    return BuildResultsPage(Outcome.Lines, input, Progress);
}

}  // namespace mervo
