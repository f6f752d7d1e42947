// The file copy: bytes, time of last change and permission bits; a copy onto itself
// (by name or through another name of the same file) leaves the file intact.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/CopyFileStamped.h"
#include "html/viewer/EInOutError.h"
#include "tests/support/TempFiles.h"

namespace mervo::test {
namespace {

namespace fs = std::filesystem;

TEST(CopyFileStamped, CopiesBytesTimeAndPermissions) {
    TempDir dir;
    std::string data(200000, '\0');
    // The byte is i times 7, wrapped; since 7 and 256 share no factor, every byte value, zero
    // included, appears in each run of 256.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
    WriteFileText(dir.File("src.bin"), data);
    chmod(dir.File("src.bin").c_str(), 0640);
    // The time lies 400 days in the past, so a copy that kept its own creation time would be
    // caught.
    const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(dir.File("src.bin"), stamp);
    // The destination is longer than nothing and must be replaced whole; the empty source below
    // must leave it empty.
    WriteFileText(dir.File("dst.bin"), "an older and longer content than nothing");

    CopyFileStamped(dir.File("src.bin"), dir.File("dst.bin"));
    EXPECT_EQ(ReadFileText(dir.File("dst.bin")), data);
    EXPECT_EQ(fs::last_write_time(dir.File("dst.bin")), stamp);
    EXPECT_EQ(fs::status(dir.File("dst.bin")).permissions(), fs::perms(0640));

    WriteFileText(dir.File("empty"), "");
    CopyFileStamped(dir.File("empty"), dir.File("dst.bin"));
    EXPECT_EQ(ReadFileText(dir.File("dst.bin")), "");
}

TEST(CopyFileStamped, ACopyOntoItselfLeavesTheFileIntact) {
    TempDir dir;
    fs::create_directory(dir.File("sub"));
    WriteFileText(dir.File("page.htm"), "<P>content</P>");
    fs::create_symlink(dir.File("page.htm"), dir.File("link.htm"));
    fs::create_hard_link(dir.File("page.htm"), dir.File("hard.htm"));
    // Four names for one file: the plain path, a path through .., a symbolic link and a hard link.
    for (const std::string &same :
         {dir.File("page.htm"), dir.File("sub/../page.htm"), dir.File("link.htm"), dir.File("hard.htm")}) {
        CopyFileStamped(dir.File("page.htm"), same);
        EXPECT_EQ(ReadFileText(dir.File("page.htm")), "<P>content</P>") << same;
    }
}

TEST(CopyFileStamped, FailuresNameTheFileAndSpareTheDestination) {
    TempDir dir;
    WriteFileText(dir.File("dst"), "keep");
    // A missing source must raise EInOutError with the path in its message and leave the
    // destination untouched.
    try {
        CopyFileStamped(dir.File("missing"), dir.File("dst"));
        ADD_FAILURE() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_NE(std::string(e.what()).find(dir.File("missing")), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileText(dir.File("dst")), "keep");
    // A directory as source and a destination in a missing directory both raise EInOutError.
    EXPECT_THROW(CopyFileStamped(dir.Path(), dir.File("dst")), EInOutError) << "a directory is no file";
    WriteFileText(dir.File("src"), "x");
    EXPECT_THROW(CopyFileStamped(dir.File("src"), dir.File("no/such/dir/dst")), EInOutError);
}

}  // namespace
}  // namespace mervo::test
