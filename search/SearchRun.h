#pragma once
// A search run: one search from the request to its outcome. The run owns the scanner,
// the thread it scans on, the summary read-ahead and a stop source of its own, so a
// stop asked for at any moment after Start is honoured and destroying a run ends all of
// its threads. The search screen and mervo-cli search both drive one; they only show
// progress and the outcome.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "search/PageSummary.h"
#include "search/ResultsPage.h"
#include "search/SearchKeywords.h"
#include "search/SnippetFinder.h"
#include "search/StopSource.h"
#include "search/TFileScan.h"

namespace mervo {

// What a search is asked to find: the search screen's fields as plain values.
struct TSearchRequest {
    std::string Directory;  // where the scan starts
    std::string FileSpecs = "*.*";
    bool IncSubDir = true;
    std::string KeywordText;  // as the user typed it
    TKeywordMode Mode = TKeywordMode::AllWords;
    bool CaseSense = false;
    bool ConvertSymbol = true;  // accented letters are also looked for as entities
    bool Snippets = false;      // collect where the words occur in each found file
    TFileCompType FileSizeComp = fctNone;
    std::int32_t FileSize = 0;  // bytes
    TFileCompType FileAgeComp = fctNone;
    std::int32_t FileAge = 0;                                   // whole days
    bool ShowSize = false, ShowDate = false, ShowAttr = false;  // the match lines' columns
    std::int32_t MatchLimit = 0;                                // 0: no limit
};

// Copies the settings a request and a scanner share, by their common names, either way:
// start directory, masks, sub-directories, case, size and age filters, columns, limit.
template <class To, class From>
void CopyScanSettings(To &T, const From &F) {
    T.Directory = F.Directory;
    T.FileSpecs = F.FileSpecs;
    T.IncSubDir = F.IncSubDir;
    T.CaseSense = F.CaseSense;
    T.FileSizeComp = F.FileSizeComp;
    T.FileSize = F.FileSize;
    T.FileAgeComp = F.FileAgeComp;
    T.FileAge = F.FileAge;
    T.ShowSize = F.ShowSize;
    T.ShowDate = F.ShowDate;
    T.ShowAttr = F.ShowAttr;
    T.MatchLimit = F.MatchLimit;
}

// What a run found.
struct TSearchOutcome {
    std::vector<std::string> Lines;  // the scanner's lines, in the order the list shows them
    TSummaryMap Summaries;           // titles and summaries read while the scan ran
    TSnippetMap Snippets;            // where the words occur; empty unless asked for
    TSnippetWords HitWords;          // the words a document opened from the results marks
    bool Stopped = false;            // a stop ended the run before the scan was done
};

// How far a run is, for a progress display.
struct TSearchProgress {
    std::string CurrentFile;  // the candidate being looked at
    std::size_t Found = 0;    // files found so far
    bool Scanning = true;     // false once the scan is over and the last summaries are read
};

// The scanner's error line when the start directory itself could not be read (it does
// not exist, or is no directory), so that nothing was searched; empty otherwise.
std::string StartDirectoryError(const TSearchOutcome &Outcome, const TSearchRequest &Request);

// Sets Scan up for Request: directory, masks, filters, columns, the keywords in all
// their forms, the search type that goes with the mode, and the snippet words.
void ConfigureScan(TFileScan &Scan, const TSearchRequest &Request);

class TSearchRun {
  public:
    explicit TSearchRun(const TSearchRequest &Request);
    // Asks a run still going to stop, and waits for its threads.
    ~TSearchRun();
    TSearchRun(const TSearchRun &) = delete;
    TSearchRun &operator=(const TSearchRun &) = delete;

    // Reads candidates through another reader (tests: one that blocks); before Start.
    void SetFileReader(TFileReader *Reader) { Scan_.SetFileReader(Reader); }
    // Starts the run on a thread of its own; a run starts once.
    void Start();
    // Asks the run to stop: the scan ends within one read block, and no summary is read
    // beyond the one being read. Any thread, any moment, also before Start.
    void Stop() { StopSource_.RequestStop(); }
    bool StopRequested() const { return StopSource_.StopRequested(); }
    // True once the run has ended (or was never started).
    bool Done() const;
    // Waits at most `Most` for the run to end; true when it has.
    bool WaitFor(std::chrono::milliseconds Most);

    TSearchProgress Progress() const;
    // A copy of the lines written so far, in the scanner's order.
    std::vector<std::string> ResultsSoFar() const { return Scan_.ResultsSoFar(); }

    // Waits for the end of the run, calling OnWaiting on this thread every Interval
    // meanwhile (a window keeps answering there), and hands out the outcome; rethrows
    // what ended the run early. Once only.
    TSearchOutcome Finish(const std::function<void()> &OnWaiting = {},
                          std::chrono::milliseconds Interval = std::chrono::milliseconds(50));

    // The scanner as the request set it up (tests).
    const TFileScan &Scan() const { return Scan_; }

  private:
    void Run();
    void Ended();

    TStopSource StopSource_;
    TFileScan Scan_;
    TSearchOutcome Outcome_;
    std::exception_ptr Failure_;
    std::thread Thread_;

    mutable std::mutex Mutex_;
    std::condition_variable EndedSignal_;
    bool Started_ = false;
    bool Ended_ = false;
    bool Scanning_ = true;
    std::size_t Found_ = 0;
    std::string CurrentFile_;
};

// The results page of an outcome, as the search screen shows it.
std::vector<std::string> BuildResultsPage(const TSearchOutcome &Outcome, const std::string &KeywordText,
                                          const std::string &Banner, const TSummaryProgress &Progress = {});

}  // namespace mervo
