// ReadAhead: matching the files ahead on a second thread gives the same lines, in the
// same order, as scanning each file in turn, also when a limit or a stop ends the scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "search/ScanTestTree.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

// The tree is built once for the whole suite and shared by every test in it; SetUpTestSuite
// creates Tree_ and TearDownTestSuite frees it.
class ReadAheadScan : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Tree_ = new TScanTestTree(testing::TTreePlace::MemoryWhenAvailable);
        // The fixed seed 99 makes the tree the same on every run, so a failing comparison can be
        // reproduced.
        std::mt19937 rng(99);
        const char *words[] = {"alpha", "beta", "gamma"};
        // Six directories of 40 files give 240 files; odd-numbered directories hold their files
        // under "sub/", so the scan also walks subdirectories.
        for (int d = 0; d < 6; ++d)
            for (int f = 0; f < 40; ++f) {
                // Sizes from empty to beyond one read; words at random places, some not at all.
                std::string text(rng() % 3 == 0 ? rng() % (TContentMatcher::kBlockSize + 5000) : rng() % 4000,
                                 '.');
                // Each word goes in with a chance of about one in three, at a random offset;
                // replace with length 0 inserts without overwriting. The empty check keeps rng() %
                // text.size() from dividing by zero.
                for (const char *w : words)
                    if (!text.empty() && rng() % 3 == 0) text.replace(rng() % text.size(), 0, w);
                // Every fourth file is ".txt". Under the specs "*.htm;f1*.*" such a file is
                // scanned only through the second spec, as f12.txt and f16.txt are while f0.txt
                // and f4.txt are not, so both specs take part.
                const char *ext = f % 4 == 0 ? ".txt" : ".htm";
                Tree_->Write(
                    "d" + std::to_string(d) + (d % 2 ? "/sub/" : "/") + "f" + std::to_string(f) + ext, text);
            }
    }
    static void TearDownTestSuite() {
        delete Tree_;
        Tree_ = nullptr;
    }
    // Scans with and without ReadAhead; returns both result lists.
    std::pair<std::vector<std::string>, std::vector<std::string>> Both(
        const std::function<void(TFileScan &)> &setUp) {
        std::vector<std::string> out[2];
        // Index 0 is the plain scan and index 1 the read-ahead scan. A fresh TFileScan on each
        // pass keeps one run's state from reaching the other.
        for (int readAhead = 0; readAhead < 2; ++readAhead) {
            TFileScan scan;
            scan.Directory = Tree_->Root();
            scan.FileSpecs = "*.htm;f1*.*";
            scan.ReadAhead = readAhead != 0;
            // setUp runs after the shared defaults and before the scan starts, so both runs get
            // the same criteria.
            setUp(scan);
            scan.SetStartScan(true);
            out[readAhead] = scan.Results();
        }
        return {out[0], out[1]};
    }
    static TScanTestTree *Tree_;
};

TScanTestTree *ReadAheadScan::Tree_ = nullptr;

TEST_F(ReadAheadScan, GivesTheSameLinesInTheSameOrder) {
    for (TSearchType type : {st_Or, st_And}) {
        auto [plain, ahead] = Both([&](TFileScan &s) {
            s.SearchType = type;
            s.SearchStrings = {"Alpha", "gamma"};
            s.FileSize = 100;
            s.FileSizeComp = fctGreaterThan;
        });
        // This guards against a vacuous pass, since two empty lists would compare equal.
        EXPECT_GT(plain.size(), 5u);
        EXPECT_EQ(plain, ahead) << int(type);
    }
}

TEST_F(ReadAheadScan, StopsAtTheLimitAndOnAStopRequestLikeAPlainScan) {
    auto [plainLimit, aheadLimit] = Both([](TFileScan &s) {
        s.SearchStrings = {"beta"};
        s.MatchLimit = 7;
    });
    // Eight lines are expected: the seven matches plus one more line that the scan adds at the
    // limit.
    ASSERT_EQ(plainLimit.size(), 8u);
    EXPECT_EQ(plainLimit, aheadLimit);

    auto [plainStop, aheadStop] = Both([](TFileScan &s) {
        s.SearchStrings = {"beta"};
        // The counter lives in a shared_ptr copied into the handler, so it outlives this setUp
        // lambda; a local int captured by reference would dangle once setUp returns.
        auto count = std::make_shared<int>(0);
        s.OnProcessMessages = [&s, count] {
            // The 50th call sets the stop flag, so both scans stop at the same point and must end
            // with the same lines.
            if (++*count == 50) s.StopRequested = true;
        };
    });
    EXPECT_EQ(plainStop.back(), kAbortLine);
    EXPECT_EQ(plainStop, aheadStop);
}

// With the file's start as the test read it: its first bytes, all of them when they are
// the whole file.
TEST_F(ReadAheadScan, HearsOfEachFileWhoseContentMatchesOnceWithItsStart) {
    for (int readAhead = 0; readAhead < 2; ++readAhead) {
        TFileScan scan;
        scan.Directory = Tree_->Root();
        scan.FileSpecs = "*.htm";
        scan.ReadAhead = readAhead != 0;
        scan.SearchStrings = {"gamma"};
        scan.FileSize = 100;
        scan.FileSizeComp = fctGreaterThan;
        std::mutex mutex;
        std::multiset<std::string> heard;
        std::vector<std::string> wrongStarts;
        // The lock below guards heard and wrongStarts against calls made from the read-ahead
        // thread.
        scan.OnContentFound = [&](const std::string &path, const TFoundStart &start) {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const bool whole = bytes.size() <= TFoundStart::kFoundStartBytes;
            // A start is right when its Bytes are a prefix of the file and Size is the file's
            // length. Whole must be true exactly when the file fits in kFoundStartBytes. Bytes
            // must hold either min(file size, kFoundStartBytes) bytes or none.
            const bool right = start.Bytes == std::string_view(bytes).substr(0, start.Bytes.size()) &&
                               start.Size == std::int64_t(bytes.size()) && start.Whole == whole &&
                               (start.Bytes.size() == std::min(bytes.size(), TFoundStart::kFoundStartBytes) ||
                                start.Bytes.empty());
            std::lock_guard lock(mutex);
            heard.insert(path);
            if (!right) wrongStarts.push_back(path);
        };
        std::multiset<std::string> found;
        scan.OnFoundFile = [&](const std::string &dir, const TSearchRec &file) {
            found.insert(dir + file.Name);
        };
        scan.SetStartScan(true);
        EXPECT_GT(found.size(), 5u);
        // A multiset is used so that a file reported twice makes the two sets differ.
        EXPECT_EQ(heard, found) << "read ahead: " << readAhead;
        // gtest evaluates the streamed message only on failure, so front() is not reached when
        // wrongStarts is empty.
        EXPECT_TRUE(wrongStarts.empty()) << wrongStarts.front();
    }
}

}  // namespace
}  // namespace mervo
