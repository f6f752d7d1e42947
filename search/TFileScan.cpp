/*
 * Runs one scan per SetStartScan call. It resets the scan state, builds the needles, the matcher
 * and, when allowed, the read-ahead, and puts the match limit in front of the sink. It then walks
 * the tree with this object as the TDirectoryWalker's visitor. Each candidate file is tested on
 * size and age, then on content through either the read-ahead or the matcher, and a match or error
 * line goes to Out_. Stops are checked between candidates, directories and blocks, and the abort
 * line is written once. Guards release the scan-only state however the scan ends.
 */
#include "search/TFileScan.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "search/ScanClock.h"

namespace mervo {

// The final return covers values outside the listed relations.
bool CompareWith(std::int64_t value, TFileCompType comp, std::int64_t reference) {
    switch (comp) {
        case fctNone:
            return true;
        case fctEqual:
            return value == reference;
        case fctGreaterThan:
            return value > reference;
        case fctLessThan:
            return value < reference;
        case fctGreaterThanOrEqual:
            return value >= reference;
        case fctLessThanOrEqual:
            return value <= reference;
    }
    return true;
}

// Uses HOME when it is set and not empty, then the effective user's password entry, then "/".
static std::string HomeDirectory() {
    if (const char *home = std::getenv("HOME"); home && *home) return home;
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

TFileScan::TFileScan() : Directory(HomeDirectory()) {}

TFileScan::~TFileScan() = default;

void TFileScan::SetStartScan(bool value) {
    // A call made while a scan runs returns here. TRunning clears Scanning_ on every exit,
    // exceptions included.
    if (!value || Scanning_) return;
    Scanning_ = true;
    struct TRunning {
        bool &flag;
        ~TRunning() { flag = false; }
    } running{Scanning_};
    StopRequested = false;
    AbortReported_ = false;
    // With AppendItems, earlier lines and snippets stay.
    if (!AppendItems) {
        Sink_->Clear();
        Snippets_.clear();
    }
    if (OnStartSearch) OnStartSearch();

    // The strings are prepared once for the whole scan, and let go however it ends.
    struct TScanState {
        TFileScan &s;
        ~TScanState() {
            // Released in the reverse order of building: the read-ahead and the matcher both hold
            // *Needles_. Out_ is cleared because it may point to `limited`, which dies with this
            // call.
            s.ReadAhead_.reset();
            s.Matcher_.reset();
            s.Needles_.reset();
            s.Out_ = nullptr;
        }
    } state{*this};
    PrepareMatching();
    std::optional<TMatchLimitSink> limited;
    // MatchLimit 0 or below means no limit; 5 wraps the sink so it stops after 5 lines.
    if (MatchLimit > 0) limited.emplace(*Sink_, std::size_t(MatchLimit));
    Out_ = limited ? &*limited : Sink_;

    // A run stopped before its scan began reads nothing.
    if (Stopping())
        ReportAbort();
    else
        ScanRoot(SearchAllDrives ? std::string("/") : Directory);  // the one root stands for every drive
    if (OnEndSearch) OnEndSearch();
}

void TFileScan::PrepareMatching() {
    Needles_ = std::make_unique<TNeedleSet>(SearchStrings, SearchStringForms, CaseSense);
    Matcher_ = std::make_unique<TContentMatcher>(*Needles_, SearchType, *Reader_);
    Matcher_->OnBeforeBufferScan = &OnBeforeBufferScan;
    Matcher_->OnAfterBufferScan = &OnAfterBufferScan;
    Matcher_->StopBetweenBlocks = [this] { return StopBetweenBlocks(); };
    TSnippetWords words = SnippetWords;
    // The snippet words take the scan's case sense, whatever the copy held.
    words.CaseSense = CaseSense;
    if (FindSnippets) Matcher_->FindSnippets(words);
    if (ReadAhead && !SearchStrings.empty() && !OnBeforeBufferScan && !OnAfterBufferScan &&
        Reader_ == &PosixReader_)
        ReadAhead_ = std::make_unique<TReadAhead>(*Needles_, SearchType, FindSnippets ? &words : nullptr,
                                                  OnContentFound);
}

void TFileScan::ScanRoot(const std::string &root) {
    TWalkOptions options;
    options.Masks = SplitFileSpecs(FileSpecs);
    options.IncludeHidden = FileType.Contains(ftHidden);
    options.IncSubDir = IncSubDir;
    TDirectoryWalker walker(std::move(options), *this);
    walker.Walk(root);
}

void TFileScan::EnterDirectory(const std::string &) {
    // Recomputed from the clock at each directory, so file ages follow the day during a long scan.
    EndOfToday_ = EndOfToday(std::time(nullptr));
}

bool TFileScan::StopBetweenBlocks() {
    // Host events are processed first, so a STOP click counts at this check.
    if (OnProcessMessages) OnProcessMessages();
    return Stopping();
}

// A directory that cannot be opened or listed: its files would otherwise be missing
// from the results without a word.
TWalkStep TFileScan::DirectoryError(const std::string &dir, const std::string &reason) {
    const std::string line = kErrorScanningPrefix + dir + " (" + reason + ")";
    // A sink answering Stop ends the walk.
    return Out_->AddLine(TResultKind::Error, line) == TSinkAnswer::Stop ? TWalkStep::Stop
                                                                        : TWalkStep::Continue;
}

bool TFileScan::PassesSizeAndAge(const TSearchRec &rec) const {
    // Sizes compare in 64 bits, so files of 2 GiB and more are not taken as negative.
    if (!CompareWith(rec.Size, FileSizeComp, FileSize)) return false;
    // When there is no age test, the age is not computed at all.
    if (FileAgeComp != fctNone && !CompareWith(AgeInDays(EndOfToday_, rec.Time), FileAgeComp, FileAge))
        return false;
    return true;
}

void TFileScan::DirectoryCandidates(const std::string &dir, int dirFd,
                                    const std::vector<TSearchRec> &candidates) {
    // Without read-ahead, nothing is done here; Candidate tests each file in turn.
    if (!ReadAhead_) return;
    // The same tests Candidate makes before the content test.
    std::vector<char> wanted(candidates.size());
    for (std::size_t j = 0; j < candidates.size(); ++j) wanted[j] = PassesSizeAndAge(candidates[j]) ? 1 : 0;
    ReadAhead_->Start(dirFd, dir, candidates, std::move(wanted));
}

void TFileScan::CandidatesDone() {
    if (ReadAhead_) ReadAhead_->Finish();
}

TWalkStep TFileScan::Candidate(const TCandidate &c) {
    // A stop from another thread since the last candidate: no further file is read.
    if (Stopping()) return ReportAbort();
    const std::string path = c.Dir + c.Rec.Name;
    if (CurrInfoLabel) CurrInfoLabel(path);

    bool accepted = PassesSizeAndAge(c.Rec);
    if (accepted && !SearchStrings.empty()) {
        const TScanFileResult r = TestContent(c, path);
        // A file that cannot be opened or read gets an error line and is not accepted.
        if (r == TScanFileResult::CannotOpen || r == TScanFileResult::ReadError) {
            if (Out_->AddLine(TResultKind::Error, kErrorScanningPrefix + path) == TSinkAnswer::Stop)
                return TWalkStep::Stop;
        }
        accepted = r == TScanFileResult::Found;
    }
    if (accepted) {
        if (OnFoundFile) OnFoundFile(c.Dir, c.Rec);
        const std::string line = FormatMatchLine(c.Dir, c.Rec, {IncDirName, ShowSize, ShowDate, ShowAttr});
        if (Out_->AddLine(TResultKind::Match, line) == TSinkAnswer::Stop) return TWalkStep::Stop;
    }
    return AfterCandidate();
}

TScanFileResult TFileScan::TestContent(const TCandidate &c, const std::string &path) {
    TScanFileResult r;
    if (ReadAhead_) {
        // c.Index is the candidate's place in the list handed to Start for this directory.
        r = ReadAhead_->Result(c.Index, *Matcher_, Matcher_->StopBetweenBlocks);
    } else {
        r = Matcher_->ScanFile(c.DirFd, c.Rec.Name, path, c.Rec.Size);
        // Without read-ahead, OnContentFound is raised here on the scan thread; otherwise it goes
        // to TReadAhead.
        if (r == TScanFileResult::Found && OnContentFound) OnContentFound(path, Matcher_->FoundStart());
    }
    if (r == TScanFileResult::Found && FindSnippets) {
        std::vector<std::string> snippets =
            ReadAhead_ ? ReadAhead_->TakeSnippets(c.Index) : Matcher_->TakeSnippets();
        // A found file without snippets gets no entry.
        if (!snippets.empty()) Snippets_[path] = std::move(snippets);
    }
    return r;
}

TWalkStep TFileScan::AfterCandidate() {
    if (OnProcessMessages) OnProcessMessages();
    return Stopping() ? ReportAbort() : TWalkStep::Continue;
}

// A stop request ends the walk wherever it is seen; the abort line is written once.
TWalkStep TFileScan::ReportAbort() {
    // AbortReported_ is cleared at each start, so every scan writes at most one abort line.
    if (!AbortReported_) Out_->AddLine(TResultKind::Aborted, kAbortLine);
    AbortReported_ = true;
    return TWalkStep::Stop;
}

TWalkStep TFileScan::Subdirectory(const std::string &dir, const TSearchRec &rec) {
    if (Stopping()) return ReportAbort();
    if (OnFoundDirectory) OnFoundDirectory(dir, rec);
    // Checked again because the handler may have asked for a stop.
    return Stopping() ? ReportAbort() : TWalkStep::Continue;
}

}  // namespace mervo
