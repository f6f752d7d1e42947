// Trees that used to make the scanner hang, read for hours or miss files silently:
// links into kernel file systems, folders deeper than any path may be long, folders
// moved while they are walked, and stop requests inside one large file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "search/ReadAhead.h"
#include "search/ScanTestTree.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

bool HaveProc() {
    return std::filesystem::exists("/proc/self/pagemap");
}

TEST(FileScanKernelFileSystems, ALinkToAnEndlessProcFileIsNotRead) {
    if (!HaveProc()) GTEST_SKIP() << "no /proc here";
    TScanTestTree tree;
    ASSERT_EQ(::symlink("/proc/self/pagemap", tree.Path("evil.htm").c_str()), 0);
    ASSERT_EQ(::symlink("/proc/self/status", tree.Path("status.htm").c_str()), 0);
    tree.Write("good.htm", "Name: pagemap");
    for (const bool readAhead : {false, true}) {
        TFileScan scan;
        scan.Directory = tree.Root();
        scan.ReadAhead = readAhead;
        scan.SearchStrings = {"Name:"};
        scan.SetStartScan(true);
        EXPECT_EQ(Sorted(scan.Results()),
                  Sorted({kErrorScanningPrefix + tree.Path("evil.htm"),
                          kErrorScanningPrefix + tree.Path("status.htm"), tree.Path("good.htm") + " "}))
            << "read ahead " << readAhead;
    }
}

TEST(FileScanKernelFileSystems, AStartFolderOnOneGivesAnErrorLineWhicheverWayItIsNamed) {
    if (!HaveProc()) GTEST_SKIP() << "no /proc here";
    TScanTestTree tree;
    const std::string link = tree.Path("proc-link");
    ASSERT_EQ(::symlink("/proc/self", link.c_str()), 0);
    for (const std::string &start : {std::string("/proc"), std::string("/sys/kernel"), link}) {
        if (!std::filesystem::exists(start)) continue;
        TFileScan scan;
        scan.Directory = start;
        scan.SearchStrings = {"anything"};
        scan.SetStartScan(true);
        EXPECT_EQ(scan.Results(), (std::vector<std::string>{kErrorScanningPrefix + start +
                                                            "/ (a kernel file system, not scanned)"}));
    }
}

// Makes a chain of `depth` folders named "level" under root with one file at the
// bottom, going down by descriptors since the whole path is too long to name; removes
// it again the same way.
class TDeepChain {
  public:
    TDeepChain(const std::string &root, int depth) : Root_(root), Depth_(depth) {
        int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth && fd >= 0; ++i) {
            ::mkdirat(fd, "level", 0755);
            const int next = ::openat(fd, "level", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
        }
        if (fd < 0) return;
        const int file = ::openat(fd, "bottom.htm", O_WRONLY | O_CREAT, 0644);
        Made_ = file >= 0 && ::write(file, "deep word", 9) == 9;
        if (file >= 0) ::close(file);
        ::close(fd);
    }
    ~TDeepChain() {
        int fd = ::open(Root_.c_str(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < Depth_ && fd >= 0; ++i) {
            const int next = ::openat(fd, "level", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
        }
        if (fd < 0) return;
        ::unlinkat(fd, "bottom.htm", 0);
        for (int i = 0; i < Depth_; ++i) {
            const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = up;
            ::unlinkat(fd, "level", AT_REMOVEDIR);
        }
        ::close(fd);
    }
    bool Made() const { return Made_; }
    std::string BottomPath() const {
        std::string path = Root_;
        for (int i = 0; i < Depth_; ++i) path += "level/";
        return path + "bottom.htm";
    }

  private:
    std::string Root_;
    int Depth_;
    bool Made_ = false;
};

TEST(FileScanDeepTrees, FilesBelowAPathLongerThanTheSystemAllowsAreFound) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    // 2000 folders: a path of 12,000 bytes, and more folders than a process may keep open.
    TDeepChain chain(tree.Root(), 2000);
    ASSERT_TRUE(chain.Made());
    tree.Write("top.htm", "deep word");
    for (const bool readAhead : {false, true}) {
        TFileScan scan;
        scan.Directory = tree.Root();
        scan.ReadAhead = readAhead;
        scan.SearchStrings = {"deep"};
        scan.SetStartScan(true);
        EXPECT_EQ(Sorted(scan.Results()), Sorted({tree.Path("top.htm") + " ", chain.BottomPath() + " "}));
    }
}

// A folder moved elsewhere while its subfolders are walked: the walk finds its way
// back to the folders above by name, and gives up (with an error line) only a folder
// that is no longer the one it was walking.
TEST(FileScanDeepTrees, AFolderMovedWhileItIsWalkedLosesNothingElse) {
    for (const bool replaceParent : {false, true}) {
        TScanTestTree tree;
        tree.Write("a/b/c/deep.htm", "");
        tree.Write("z/other.htm", "");
        TFileScan scan;
        scan.Directory = tree.Root();
        scan.OnFoundDirectory = [&](const std::string &, const TSearchRec &rec) {
            if (rec.Name != "c") return;
            ASSERT_EQ(std::rename(tree.Path("a/b").c_str(), tree.Path("b-moved").c_str()), 0);
            if (replaceParent) {
                ASSERT_EQ(std::rename(tree.Path("a").c_str(), tree.Path("a-old").c_str()), 0);
                tree.MakeDir("a");
            }
        };
        scan.SetStartScan(true);
        std::vector<std::string> expected = {tree.Path("a/b/c/deep.htm") + " ",
                                             tree.Path("z/other.htm") + " "};
        if (replaceParent)
            expected.push_back(kErrorScanningPrefix + tree.Path("a/") + " (moved while it was scanned)");
        EXPECT_EQ(Sorted(scan.Results()), Sorted(expected)) << "parent replaced " << replaceParent;
    }
}

// Counts the reads of each file, to see where a scan stopped.
class TCountingReader : public TFileReader {
  public:
    int reads = 0;
    bool Open(int dirFd, const std::string &name, const std::string &path) override {
        return Real_.Open(dirFd, name, path);
    }
    std::ptrdiff_t Read(char *buffer, std::size_t size) override {
        ++reads;
        return Real_.Read(buffer, size);
    }
    void Close() override { Real_.Close(); }

  private:
    TPosixFileReader Real_;
};

TEST(FileScanStop, AStopRequestIsHonouredBetweenTheBlocksOfOneFile) {
    TScanTestTree tree;
    tree.Write("big.txt", std::string(TContentMatcher::kBlockSize * 4, 'x'));
    TCountingReader reader;
    TFileScan scan;
    scan.Directory = tree.Root();
    scan.SearchStrings = {"absent"};
    scan.SetFileReader(&reader);
    // The host sees STOP pressed the first time it may process its events.
    scan.OnProcessMessages = [&] { scan.StopRequested = true; };
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results(), (std::vector<std::string>{kAbortLine}));
    EXPECT_EQ(reader.reads, 1);
}

// The scanner waits for the worker, which reads a file of 64 GiB of holes (minutes to
// the end): a stop request ends the wait, and the worker gives the file up.
TEST(FileScanStop, WithReadAheadAStopEndsTheWaitForAHugeFile) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    const std::string huge = tree.Write("huge.txt", "");
    ASSERT_EQ(::truncate(huge.c_str(), off_t(64) << 30), 0);
    tree.Write("small.txt", "");
    const int dirFd = ::open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dirFd, 0);
    const std::vector<TSearchRec> candidates = {{"small.txt", 0, 0, 0}, {"huge.txt", 0, off_t(64) << 30, 0}};
    TNeedleSet needles({"absent"}, false);
    TReadAhead readAhead(needles, st_Or);
    TPosixFileReader reader;
    TContentMatcher own(needles, st_Or, reader);
    int asked = 0;
    const std::function<bool()> stop = [&] { return ++asked >= 2; };
    own.StopBetweenBlocks = stop;  // in case the scanner reaches the huge file first
    readAhead.Start(dirFd, tree.Root(), candidates, {1, 1});
    EXPECT_EQ(readAhead.Result(0, own, stop), TScanFileResult::NotFound);
    EXPECT_EQ(readAhead.Result(1, own, stop), TScanFileResult::Stopped);
    readAhead.Finish();
    ::close(dirFd);
}

}  // namespace
}  // namespace mervo
