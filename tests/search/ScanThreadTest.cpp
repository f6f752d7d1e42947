// A scan on a thread of its own gives what the same scan gives on the caller's thread:
// the same lines in the same order and the same snippets, on a tree of some hundreds of
// files; a stop request from the caller ends it with the abort line.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "search/ScanSink.h"
#include "search/ScanTestTree.h"
#include "search/ScanThread.h"
#include "search/SearchKeywords.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

// 320 files in 16 folders two levels deep: every third holds the words, every fifth one
// of them, some are no HTML; names and contents vary so the order matters.
void MakeTree(const TScanTestTree &tree) {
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

struct TScanOutcome {
    std::vector<std::string> Lines;
    TSnippetMap Snippets;
};

TScanOutcome Scan(const std::string &root, bool onThread, TKeywordMode mode) {
    TFileScan scan;
    scan.Directory = root;
    scan.FileSpecs = "*.htm";
    scan.FindSnippets = true;
    ConfigureKeywords(scan, "green tea", mode, true);
    if (onThread) {
        TScanThread worker(scan);
        worker.Start();
        worker.Wait();
    } else {
        scan.SetStartScan(true);
    }
    return {scan.Results(), scan.Snippets()};
}

TEST(ScanThread, GivesTheSameLinesOrderAndSnippetsAsTheScanOnTheCallersThread) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    MakeTree(tree);
    for (TKeywordMode mode : {TKeywordMode::AllWords, TKeywordMode::AnyWord, TKeywordMode::Phrase}) {
        const TScanOutcome here = Scan(tree.Root(), false, mode);
        const TScanOutcome there = Scan(tree.Root(), true, mode);
        EXPECT_GT(here.Lines.size(), 50u);
        EXPECT_EQ(there.Lines, here.Lines);
        EXPECT_EQ(there.Snippets, here.Snippets);
    }
}

TEST(ScanThread, ReportsProgressAndEndsWithTheAbortLineWhenStopped) {
    TScanTestTree tree;
    for (int i = 0; i < 50; ++i) tree.Write("f" + std::to_string(i) + ".htm", "tea");
    TFileScan scan;
    scan.Directory = tree.Root();
    scan.FileSpecs = "*.htm";
    ConfigureKeywords(scan, "tea", TKeywordMode::AllWords, true);
    // The first file found asks the scan to stop, as STOP does from the window.
    std::vector<std::string> seenDirs;
    scan.OnFoundFile = [&](const std::string &dir, const TSearchRec &) {
        seenDirs.push_back(dir);
        scan.StopRequested = true;
    };
    TScanThread worker(scan);
    worker.Start();
    worker.Wait();
    EXPECT_TRUE(worker.Done());
    EXPECT_EQ(worker.FoundCount(), 1u);
    EXPECT_EQ(seenDirs.size(), 1u) << "the scan's own handler still runs";
    EXPECT_NE(worker.CurrentFile().find(tree.Root()), std::string::npos);
    ASSERT_EQ(scan.Results().size(), 2u);
    EXPECT_EQ(scan.Results().back(), kAbortLine);
    EXPECT_FALSE(scan.OnProcessMessages) << "put back as it was";
    EXPECT_TRUE(scan.OnFoundFile) << "put back";
}

TEST(ScanThread, WhatEscapesTheScanReachesTheCaller) {
    TScanTestTree tree;
    tree.Write("a.htm", "tea");
    TFileScan scan;
    scan.Directory = tree.Root();
    scan.OnStartSearch = [] { throw std::runtime_error("handler failed"); };
    TScanThread worker(scan);
    worker.Start();
    EXPECT_THROW(worker.Wait(), std::runtime_error);
}

}  // namespace
}  // namespace mervo
