// Hostile trees: a very large sparse file and a directory of very many files. Neither
// may crash the scanner, and both must give the right answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "search/ScanTestTree.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

TEST(FileScanBadInput, ASparseFileOfSeveralHundredMegabytesIsScannedToTheEnd) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    const std::string path = tree.Write("huge.bin", "");
    const off_t size = off_t(300) << 20;
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    const std::string tail = "needle at the very end";
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), size - off_t(tail.size())), ssize_t(tail.size()));
    ::close(fd);
    tree.Write("small.txt", "needle");

    TFileScan scan;
    scan.Directory = tree.Root();
    scan.SearchStrings = {"very end"};
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results(), (std::vector<std::string>{path + " "}));
    scan.SearchStrings = {"absent"};
    scan.SetStartScan(true);
    EXPECT_TRUE(scan.Results().empty());
}

// A file that turns into something endless between the listing and the reading (here a
// link to /dev/zero) is not read for ever: it cannot be scanned, and the scan goes on.
TEST(FileScanBadInput, AFileReplacedByALinkToADeviceAfterListingIsNotReadForEver) {
    TScanTestTree tree;
    const std::string path = tree.Write("a.txt", "needle");
    tree.Write("b.txt", "needle");
    TFileScan scan;
    scan.Directory = tree.Root();
    scan.SearchStrings = {"needle"};
    scan.CurrInfoLabel = [&](const std::string &current) {
        if (current != path) return;
        ASSERT_EQ(::unlink(path.c_str()), 0);
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    };
    scan.SetStartScan(true);
    std::vector<std::string> r = scan.Results();
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (std::vector<std::string>{kErrorScanningPrefix + path, tree.Path("b.txt") + " "}));
}

TEST(FileScanBadInput, FilesOfTwoGibibytesAndMoreCompareByTheirTrueSize) {
    // Compared as signed 32-bit values, 3 GiB would read as a negative size.
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    const std::string path = tree.Write("three-gib.bin", "");
    ASSERT_EQ(::truncate(path.c_str(), off_t(3) << 30), 0);
    tree.Write("small.txt", "x");
    TFileScan scan;
    scan.Directory = tree.Root();
    scan.FileSize = 1000;
    scan.FileSizeComp = fctGreaterThan;
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results(), (std::vector<std::string>{path + " "}));
    scan.FileSizeComp = fctLessThan;
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results(), (std::vector<std::string>{tree.Path("small.txt") + " "}));
}

TEST(FileScanBadInput, ADirectoryOfOneHundredThousandFiles) {
    TScanTestTree tree(testing::TTreePlace::MemoryWhenAvailable);
    const std::string dir = tree.MakeDir("many");
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dirFd, 0);
    for (int i = 0; i < 100000; ++i) {
        const std::string name = "f" + std::to_string(i) + (i % 10 == 0 ? ".htm" : ".txt");
        const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        if (i % 1000 == 0) {
            ASSERT_EQ(::write(fd, "word", 4), 4);
        }
        ::close(fd);
    }
    ::close(dirFd);

    TFileScan scan;
    scan.Directory = tree.Root();
    scan.FileSpecs = "*.htm";
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results().size(), 10000u);
    scan.FileSpecs = "*.*";
    scan.SearchStrings = {"WORD"};
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results().size(), 100u);
}

}  // namespace
}  // namespace mervo
