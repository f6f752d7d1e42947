#pragma once
// TFileScan: walks a directory tree, selects files by name mask, attributes, size and
// age, optionally looks for search strings in their bytes, and collects one result line
// per match. Runs synchronously on the caller's thread; the host keeps its interface
// alive through the progress callbacks and stops a scan with StopRequested.
//
// The pieces: TDirectoryWalker enumerates, TContentMatcher decides one file, and a
// TScanSink receives the lines (Results by default).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "search/ContentMatcher.h"
#include "search/DirectoryWalker.h"
#include "search/FileScanTypes.h"
#include "search/ReadAhead.h"
#include "search/ScanSink.h"
#include "search/StopSource.h"

namespace mervo {

using TFoundFileEvent = std::function<void(const std::string &DirPath, const TSearchRec &FileInfo)>;
using TFoundDirectoryEvent = std::function<void(const std::string &DirPath, const TSearchRec &DirInfo)>;
using TStartSearchEvent = std::function<void()>;
using TEndSearchEvent = std::function<void()>;

class TFileScan : private TWalkVisitor {
  public:
    TFileScan();
    ~TFileScan() override;
    TFileScan(const TFileScan &) = delete;
    TFileScan &operator=(const TFileScan &) = delete;

    // --- Properties, with their defaults ---------------------------------------------
    TFileType FileType{ftNormal};  // attribute classes to include; read-only files are always found
    bool IncSubDir = true;
    std::string Directory;                   // start directory; the user's home directory by default
    bool SearchAllDrives = false;            // scan "/" instead of Directory
    std::string FileSpecs = "*.*";           // masks separated by ";"
    std::vector<std::string> SearchStrings;  // empty: no content test
    // Further forms of SearchStrings[i] (its UTF-8 or windows-1252 bytes, say): a string
    // counts as found when any one of its forms occurs. May be shorter than SearchStrings.
    std::vector<std::vector<std::string>> SearchStringForms;
    TSearchType SearchType = st_Or;
    bool CaseSense = false;
    std::int32_t FileSize = 0;  // bytes, compared by FileSizeComp
    TFileCompType FileSizeComp = fctNone;
    std::int32_t FileAge = 0;  // whole days, compared by FileAgeComp
    TFileCompType FileAgeComp = fctNone;
    bool ShowSize = false, ShowDate = false, ShowAttr = false;
    bool AppendItems = false;     // keep earlier result lines when a scan starts
    bool IncDirName = true;       // match lines start with the directory path
    std::int32_t MatchLimit = 0;  // stop after this many result lines; 0 = no limit
    // Reads and matches the candidates ahead of the one being handled on a second thread,
    // so a scan uses two cores. Lines, their order and the events stay the same; only a
    // file may be read before its turn comes. Has no effect while a buffer event is
    // assigned or another file reader is set.
    bool ReadAhead = false;
    // Collects where the words occur in each found file while it is read for the content
    // test (see Snippets). The words are SnippetWords, compared with CaseSense.
    bool FindSnippets = false;
    TSnippetWords SnippetWords;
    // Set from outside (the STOP button) to end a running scan at the next file, or
    // between two blocks of a large one. Stays set after an abort until the next start.
    // Atomic: a scan running on another thread sees a request from the window at once.
    std::atomic<bool> StopRequested = false;

    // --- Events -------------------------------------------------------------------------
    TFoundFileEvent OnFoundFile;  // a file passed every test
    // A file's content test passed: raised at once on the thread that read it, which may
    // be ahead of the file's turn (ReadAhead), so that work on found files can start
    // early. The file may still be left out when the scan stops before its turn.
    // Start: its first bytes as they were read, valid during the call.
    std::function<void(const std::string &Path, const TFoundStart &Start)> OnContentFound;
    TFoundDirectoryEvent OnFoundDirectory;  // a subdirectory is about to be scanned
    TStartSearchEvent OnStartSearch;
    TEndSearchEvent OnEndSearch;
    TBeforeBufferScanEvent OnBeforeBufferScan;
    TAfterBufferScanEvent OnAfterBufferScan;

    // Stands for the progress label: receives the path of each candidate before it is
    // tested, so the search screen can show the current file.
    std::function<void(const std::string &currentFile)> CurrInfoLabel;
    // Called after every candidate, and between two blocks of a file being read, so the
    // host can process its pending events (repaint, the STOP button) before the scanner
    // looks at StopRequested.
    std::function<void()> OnProcessMessages;

    // --- Running -----------------------------------------------------------------------
    // Writing True runs one scan and returns when it has ended, been stopped or hit the
    // limit; False does nothing. Exceptions from event handlers end the scan and
    // propagate to the caller. Written while a scan runs (from a handler or the host's
    // event processing) it does nothing: the running scan owns the scanner's state.
    void SetStartScan(bool value);
    // Reads back False.
    bool GetStartScan() const { return false; }

    // The result lines of the last scan (or scans, with AppendItems).
    const std::vector<std::string> &Results() const { return Results_.Lines(); }
    // A copy of the lines written so far; safe while the scan runs on another thread.
    std::vector<std::string> ResultsSoFar() const { return Results_.Snapshot(); }
    void ClearResults() { Results_.Clear(); }
    // The snippets of the files found by the last scan (or scans, with AppendItems), by
    // their full names; a file without an entry has none.
    const TSnippetMap &Snippets() const { return Snippets_; }

    // Sends the lines to another sink instead of Results; null restores Results. A sink
    // that answers Stop ends the scan at once; the scanner adds no line after it.
    void SetSink(TScanSink *sink) { Sink_ = sink ? sink : &Results_; }
    // Reads candidates through another reader (tests); null restores the system's.
    void SetFileReader(TFileReader *reader) { Reader_ = reader ? reader : &PosixReader_; }
    // A stop that the scan obeys besides StopRequested and never clears (a search run's
    // own); it must outlive every scan started while it is set. Null: none.
    void SetStopSource(const TStopSource *source) { StopSource_ = source; }
    // True when StopRequested is set or the stop source asks to stop.
    bool Stopping() const { return StopRequested || (StopSource_ && StopSource_->StopRequested()); }

  private:
    void EnterDirectory(const std::string &dir) override;
    TWalkStep DirectoryError(const std::string &dir, const std::string &reason) override;
    void DirectoryCandidates(const std::string &dir, int dirFd,
                             const std::vector<TSearchRec> &candidates) override;
    void CandidatesDone() override;
    TWalkStep Candidate(const TCandidate &candidate) override;
    TWalkStep Subdirectory(const std::string &dir, const TSearchRec &rec) override;

    bool PassesSizeAndAge(const TSearchRec &rec) const;
    // The content test of a candidate at `path`, its snippets kept when it is found.
    TScanFileResult TestContent(const TCandidate &c, const std::string &path);
    bool StopBetweenBlocks();
    TWalkStep AfterCandidate();
    TWalkStep ReportAbort();
    void PrepareMatching();
    void ScanRoot(const std::string &root);

    TResultList Results_;
    TSnippetMap Snippets_;
    TScanSink *Sink_ = &Results_;
    // Where the running scan writes: Sink_, behind the match limit when there is one.
    TScanSink *Out_ = nullptr;
    TPosixFileReader PosixReader_;
    TFileReader *Reader_ = &PosixReader_;
    const TStopSource *StopSource_ = nullptr;

    // State of the scan in progress.
    double EndOfToday_ = 0;
    bool AbortReported_ = false;
    bool Scanning_ = false;
    std::unique_ptr<TNeedleSet> Needles_;
    std::unique_ptr<TContentMatcher> Matcher_;
    std::unique_ptr<TReadAhead> ReadAhead_;
};

// Compares a value with a reference by one of the five relations; fctNone accepts.
bool CompareWith(std::int64_t value, TFileCompType comp, std::int64_t reference);

}  // namespace mervo
