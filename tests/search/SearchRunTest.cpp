// A search run scans on threads of its own and gives what the same scan gives on the
// caller's thread; a stop asked for at any moment after Start is honoured, destroying a
// run ends its threads within one read block, and what escapes the scan reaches the
// caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "search/ScanSink.h"
#include "search/ScanTestTree.h"
#include "search/SearchRun.h"
#include "tests/support/BlockingFileReader.h"

namespace mervo {
namespace {

using testing::TBlockingReader;
using testing::TScanTestTree;

// 320 files in 16 folders two levels deep: every third holds the words, every fifth one
// of them, some are no HTML; names and contents vary so the order matters.
void MakeTree(const TScanTestTree &tree) {
    // Example: d = 5 gives folder "d1/s5/". File n = 27 holds "green tea and cake" because 27 % 3
    // == 0, but it is written as .txt because 27 % 9 == 0, so "*.htm" skips it. The (n * 7) % 23
    // prefix orders names differently from n, and the padding of n * 37 % 900 bytes varies the
    // file sizes.
    for (int d = 0; d < 16; ++d) {
        const std::string dir = "d" + std::to_string(d % 4) + "/s" + std::to_string(d) + "/";
        for (int f = 0; f < 20; ++f) {
            const int n = d * 20 + f;
            std::string text = "<title>File " + std::to_string(n) + "</title><p>";
            if (n % 3 == 0) text += "green tea and cake ";
            if (n % 5 == 0) text += "tea only ";
            text += std::string(std::size_t(n * 37 % 900), 'x');
            tree.Write(dir + "f" + std::to_string((n * 7) % 23) + "_" + std::to_string(n) +
                           (n % 9 ? ".htm" : ".txt"),
                       text);
        }
    }
}

// Only files matching "*.htm" are searched, with snippets asked for; every other field keeps the
// TSearchRequest default.
TSearchRequest RequestFor(const std::string &root, const std::string &keywords,
                          TKeywordMode mode = TKeywordMode::AllWords) {
    TSearchRequest request;
    request.Directory = root;
    request.FileSpecs = "*.htm";
    request.KeywordText = keywords;
    request.Mode = mode;
    request.Snippets = true;
    return request;
}

// Start launches the scan and Finish waits for it to end before handing back its outcome, so both
// must be called, in this order.
TSearchOutcome RunToTheEnd(TSearchRun &run) {
    run.Start();
    return run.Finish();
}

// The reference scan is configured from the same request and run on this thread by
// SetStartScan(true). Its lines are put through SortResultLines, so the run's Lines must already
// come in that sorted order. Requiring more than 50 lines keeps the comparison from passing on two
// empty results. Each found file must have a summary whose title begins "File ", as MakeTree
// writes it.
TEST(SearchRunThreads, GivesTheLinesAndSnippetsOfTheScanOnTheCallersThreadWithEverySummary) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    MakeTree(tree);
    for (TKeywordMode mode : {TKeywordMode::AllWords, TKeywordMode::AnyWord, TKeywordMode::Phrase}) {
        const TSearchRequest request = RequestFor(tree.Root(), "green tea", mode);
        TFileScan here;
        ConfigureScan(here, request);
        here.SetStartScan(true);
        std::vector<std::string> lines = here.Results();
        SortResultLines(lines);

        TSearchRun run(request);
        const TSearchOutcome there = RunToTheEnd(run);
        EXPECT_GT(there.Lines.size(), 50u);
        EXPECT_EQ(there.Lines, lines);
        EXPECT_EQ(there.Snippets, here.Snippets());
        EXPECT_FALSE(there.Stopped);
        for (const std::string &line : there.Lines) {
            const auto summary = there.Summaries.find(FoundFileOf(line));
            ASSERT_NE(summary, there.Summaries.end()) << line;
            EXPECT_EQ(summary->second->Title.rfind("File ", 0), 0u) << line;
        }
        // A phrase stays one hit word; in the other modes the keyword text is split into its
        // words.
        const std::vector<std::u16string> words = mode == TKeywordMode::Phrase
                                                      ? std::vector<std::u16string>{u"green tea"}
                                                      : std::vector<std::u16string>{u"green", u"tea"};
        EXPECT_EQ(there.HitWords.Words, words);
    }
}

// Fields the request does not set still get values: FileAgeComp stays fctNone, hidden and
// read-only files are included, and IncDirName is on. The directory gains a trailing "/", and the
// word modes drop the empty piece between the two blanks.
TEST(SearchRunThreads, TheRequestSetsUpTheScanner) {
    TSearchRequest request;
    request.Directory = "/srv/docs";
    request.FileSpecs = "*.htm;*.txt";
    request.IncSubDir = false;
    request.KeywordText = "alpha  beta";
    request.Mode = TKeywordMode::AnyWord;
    request.CaseSense = true;
    request.FileSizeComp = fctGreaterThanOrEqual;
    request.FileSize = 1024;
    request.ShowDate = true;
    request.MatchLimit = 7;
    TFileScan s;
    ConfigureScan(s, request);
    EXPECT_EQ(s.Directory, "/srv/docs/");
    EXPECT_EQ(s.FileSpecs, "*.htm;*.txt");
    EXPECT_FALSE(s.IncSubDir);
    EXPECT_EQ(s.SearchStrings, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(s.SearchType, st_Or);
    EXPECT_TRUE(s.CaseSense);
    EXPECT_EQ(s.FileSizeComp, fctGreaterThanOrEqual);
    EXPECT_EQ(s.FileSize, 1024);
    EXPECT_EQ(s.FileAgeComp, fctNone);
    EXPECT_TRUE(s.ShowDate && !s.ShowSize && !s.ShowAttr);
    EXPECT_EQ(s.MatchLimit, 7);
    EXPECT_TRUE(s.FileType.Contains(ftHidden) && s.FileType.Contains(ftReadOnly));
    EXPECT_TRUE(s.IncDirName);

    // The same scanner is configured again, so each call overwrites SearchType and SearchStrings.
    // Phrase keeps the double blank and, like AnyWord, maps to st_Or.
    request.Mode = TKeywordMode::AllWords;
    ConfigureScan(s, request);
    EXPECT_EQ(s.SearchType, st_And);
    request.Mode = TKeywordMode::Phrase;
    ConfigureScan(s, request);
    EXPECT_EQ(s.SearchStrings, (std::vector<std::string>{"alpha  beta"}));
    EXPECT_EQ(s.SearchType, st_Or);
}

// A stop asked for before Start leaves only kAbortLine in the outcome, and the reader is never
// asked to open a file.
TEST(SearchRunThreads, AStopBeforeTheScanBeginsIsHonouredAndNothingIsRead) {
    TScanTestTree tree;
    for (int i = 0; i < 20; ++i) tree.Write("f" + std::to_string(i) + ".htm", "tea");
    TBlockingReader reader;
    TSearchRun run(RequestFor(tree.Root(), "tea"));
    run.SetFileReader(&reader);
    run.Stop();
    const TSearchOutcome outcome = RunToTheEnd(run);
    EXPECT_TRUE(outcome.Stopped);
    EXPECT_EQ(outcome.Lines, std::vector<std::string>{kAbortLine});
    EXPECT_EQ(reader.Opened(), 0u);
}

// The stop comes while the run's thread is being started, before or after it reaches the
// scan: never lost, whichever comes first.
TEST(SearchRunThreads, AStopRightAfterStartIsNeverLost) {
    // The 2000 files and 200 attempts aim to land the stop at every moment of the thread's
    // start-up. Fewer than 2000 lines shows the scan ended early rather than running to the end
    // and merely being marked stopped.
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    for (int i = 0; i < 2000; ++i) tree.Write("f" + std::to_string(i) + ".htm", "tea");
    for (int attempt = 0; attempt < 200; ++attempt) {
        TSearchRun run(RequestFor(tree.Root(), "tea"));
        run.Start();
        run.Stop();
        const TSearchOutcome outcome = run.Finish();
        ASSERT_TRUE(outcome.Stopped) << "attempt " << attempt;
        ASSERT_NE(std::find(outcome.Lines.begin(), outcome.Lines.end(), kAbortLine), outcome.Lines.end())
            << "attempt " << attempt;
        ASSERT_LT(outcome.Lines.size(), 2000u) << "attempt " << attempt;
    }
}

// The reader blocks on opening "b.htm". At that point b is opened but not yet counted, which is
// why Found is one less than the number of files opened.
TEST(SearchRunThreads, ShowsProgressAndDestroyingItStopsWithinTheReadThatBlocks) {
    TScanTestTree tree;
    for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm"}) tree.Write(name, "tea");
    TBlockingReader reader("b.htm");
    std::thread releaser;
    std::size_t openedWhenBlocked = 0;
    {
        TSearchRun run(RequestFor(tree.Root(), "tea"));
        run.SetFileReader(&reader);
        run.Start();
        ASSERT_TRUE(reader.WaitUntilBlocked());
        openedWhenBlocked = reader.Opened();
        const TSearchProgress progress = run.Progress();
        EXPECT_EQ(progress.CurrentFile, tree.Path("b.htm"));
        // The files before it in the listing's order were found.
        EXPECT_EQ(progress.Found, openedWhenBlocked - 1);
        EXPECT_TRUE(progress.Scanning);
        EXPECT_FALSE(run.Done());
        // The drive answers once the run is asked to stop, which its destruction does.
        releaser = std::thread([&run, &reader] {
            while (!run.StopRequested()) std::this_thread::yield();
            reader.Release();
        });
    }
    // Joining happens only after the run has been destroyed, so the releaser's reference to it is
    // not used past that point: its loop exits as soon as the stop is seen.
    releaser.join();
    EXPECT_EQ(reader.Opened(), openedWhenBlocked) << "no file after the one being read";
}

// The exception is thrown inside the scan's own thread; Finish rethrows it on the caller's thread.
TEST(SearchRunThreads, WhatEscapesTheScanReachesTheCaller) {
    struct TFailingReader : TBlockingReader {
        std::ptrdiff_t Read(char *, std::size_t) override { throw std::runtime_error("drive failed"); }
    } reader;
    TScanTestTree tree;
    tree.Write("a.htm", "tea");
    TSearchRun run(RequestFor(tree.Root(), "tea"));
    run.SetFileReader(&reader);
    run.Start();
    EXPECT_THROW(run.Finish(), std::runtime_error);
}

// While a.htm is blocked, Finish calls the hook about once per millisecond on the caller's thread;
// the third call releases the read, so at least three calls must happen. Each result line is a
// path followed by one blank, a before b.
TEST(SearchRunThreads, FinishCallsTheWaitingHookOnTheCallersThreadUntilTheEnd) {
    TScanTestTree tree;
    tree.Write("a.htm", "tea");
    tree.Write("b.htm", "tea");
    TBlockingReader reader("a.htm");
    TSearchRun run(RequestFor(tree.Root(), "tea"));
    run.SetFileReader(&reader);
    run.Start();
    const std::thread::id caller = std::this_thread::get_id();
    int calls = 0;
    bool onCaller = true;
    const TSearchOutcome outcome = run.Finish(
        [&] {
            onCaller = onCaller && std::this_thread::get_id() == caller;
            if (++calls == 3) reader.Release();
        },
        std::chrono::milliseconds(1));
    EXPECT_GE(calls, 3);
    EXPECT_TRUE(onCaller);
    EXPECT_EQ(outcome.Lines, (std::vector<std::string>{tree.Path("a.htm") + " ", tree.Path("b.htm") + " "}));
}

}  // namespace
}  // namespace mervo
