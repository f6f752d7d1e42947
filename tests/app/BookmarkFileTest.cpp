// The bookmark file: splitting a line, writing one, reading files from this program and
// from the old platform, appending, and replacing the file without ever leaving half of it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/BookmarkFile.h"
#include "html/viewer/EInOutError.h"
#include "tests/support/TempFiles.h"

namespace mervo::test {
namespace {

TEST(BookmarkLineTest, ALineSplitsAtItsFirstBlank) {
    struct Case {
        std::string line;
        TBookmark expected;
    } cases[] = {
        {"C:\\DOCS\\A.HTM Three Word Title", {"C:\\DOCS\\A.HTM", "Three Word Title"}},
        {"NoBlankAtAll", {"", "NoBlankAtAll"}},
        {"", {"", ""}},
        {" ", {"", ""}},
        {" Title only", {"", "Title only"}},
        {"/a.htm  two blanks", {"/a.htm", " two blanks"}},
        {"/tmp/x/My%20Docs/a%20b.htm T", {"/tmp/x/My Docs/a b.htm", "T"}},
        {"/odd%0d%0aname.htm T", {"/odd\r\nname.htm", "T"}},
        // Other escapes and broken ones stay as written.
        {"/a%41%2.htm T", {"/a%41%2.htm", "T"}},
        {"/end% T", {"/end%", "T"}},
    };
    for (const Case &c : cases) EXPECT_EQ(ParseBookmarkLine(c.line), c.expected) << c.line;
}

// BookmarkLine must be undone exactly by ParseBookmarkLine. An empty bookmark still writes its
// separating blank, giving " ". Blanks and line breaks in the path are written as upper-case
// escapes, so a path can never hold the separator or end the line.
TEST(BookmarkLineTest, EveryBookmarkIsOneLineThatReadsBackTheSame) {
    struct Case {
        TBookmark bookmark;
        std::string line;
    } cases[] = {
        {{"/docs/a.htm", "A title"}, "/docs/a.htm A title"},
        {{"", ""}, " "},
        {{"/tmp/x/My Docs/a b.htm", "Blanks"}, "/tmp/x/My%20Docs/a%20b.htm Blanks"},
        {{"/a\nb.htm", "t"}, "/a%0Ab.htm t"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BookmarkLine(c.bookmark), c.line);
        EXPECT_EQ(ParseBookmarkLine(BookmarkLine(c.bookmark)), c.bookmark) << c.line;
    }
    // A title cannot add lines to the file; its line breaks become blanks.
    EXPECT_EQ(BookmarkLine({"/a.htm", "one\r\ntwo\nthree"}), "/a.htm one  two three");
}

class BookmarkFileTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Members are built in declaration order, so dir exists before file asks it for a path; no
    // test creates BOOKMARK.TXT before it runs.
    std::string file = dir.File("BOOKMARK.TXT");
};

TEST_F(BookmarkFileTest, AMissingFileHoldsNoBookmarks) {
    EXPECT_TRUE(ReadBookmarkFile(file).empty());
}

// One file mixes CRLF and LF ends, an empty line read as an empty bookmark, and a last line
// without an end. Its titles come in UTF-8 and in the old platform's single-byte set; the expected
// list shows all of them in UTF-8 and the file's first three bytes gone.
TEST_F(BookmarkFileTest, ReadsBothLineEndsAndBothCharacterSets) {
    WriteFileText(file,
                  "\xEF\xBB\xBF/a.htm First\r\n"
                  "/b.htm Caf\xC3\xA9 in UTF-8\n"
                  "/c.htm Caf\xE9 \x93quoted\x94 from the old platform\r\n"
                  "\r\n"
                  "/d.htm Last line without its end");
    const std::vector<TBookmark> expected = {
        {"/a.htm", "First"},
        {"/b.htm", "Caf\xC3\xA9 in UTF-8"},
        {"/c.htm", "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D from the old platform"},
        {"", ""},
        {"/d.htm", "Last line without its end"},
    };
    EXPECT_EQ(ReadBookmarkFile(file), expected);
}

// A 600-byte path and a 1000-byte title come back whole, so neither writing nor reading cuts a
// line at a fixed length.
TEST_F(BookmarkFileTest, WritesUtf8WithCrLfAndKeepsLongLines) {
    const std::string longTitle(1000, 't');
    const std::vector<TBookmark> bookmarks = {
        {"/x/My Docs/a b.htm", "Caf\xC3\xA9"}, {"", ""}, {"/" + std::string(600, 'p') + ".htm", longTitle}};
    WriteBookmarkFile(file, bookmarks);
    EXPECT_EQ(ReadFileText(file), "/x/My%20Docs/a%20b.htm Caf\xC3\xA9\r\n \r\n/" + std::string(600, 'p') +
                                      ".htm " + longTitle + "\r\n");
    EXPECT_EQ(ReadBookmarkFile(file), bookmarks);
    // Rewriting replaces, and an empty list leaves an empty file.
    WriteBookmarkFile(file, {});
    EXPECT_EQ(ReadFileText(file), "");
}

// AppendBookmark makes the file when it is missing, and each call adds one CRLF-ended line.
TEST_F(BookmarkFileTest, AppendingCreatesTheFileAndAddsLines) {
    AppendBookmark(file, {"/a.htm", "A"});
    AppendBookmark(file, {"", ""});
    EXPECT_EQ(ReadFileText(file), "/a.htm A\r\n \r\n");
}

// The error from the write must contain the path. Counting one entry in dir shows that the failed
// write left no temporary file beside the directory.
TEST_F(BookmarkFileTest, FailuresNameTheFileAndLeaveTheOldOneWhole) {
    // A directory where the file should be: nothing can be read, appended or put there.
    std::filesystem::create_directory(file);
    EXPECT_THROW(ReadBookmarkFile(file), EInOutError);
    EXPECT_THROW(AppendBookmark(file, {"/a.htm", "A"}), EInOutError);
    try {
        WriteBookmarkFile(file, {{"/a.htm", "A"}});
        ADD_FAILURE() << "no error";
    } catch (const EInOutError &error) {
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // A parent directory that does not exist also fails, even when the list is empty.
    EXPECT_THROW(WriteBookmarkFile(dir.File("missing/BOOKMARK.TXT"), {}), EInOutError);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(BookmarkFileTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    WriteFileText(file, "/old.htm Old\r\n");
    // A file-size limit makes the write fail after the first bytes, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, going past the limit makes the write fail with an error instead of
    // ending the process. 1000 lines of 29 bytes (29000) are far past 4096.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        WriteBookmarkFile(file, std::vector<TBookmark>(1000, {"/new.htm", "A longer new title"}));
    } catch (const EInOutError &) {
        failed = true;
    }
    // The old limit is put back before the checks, so reading the file and later tests run without
    // the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadFileText(file), "/old.htm Old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// The write replaces what the link points to, not the link: file stays a symlink and real.txt gets
// the new line.
TEST_F(BookmarkFileTest, ALinkedFileIsWrittenThroughItsLink) {
    const std::string real = dir.File("real.txt");
    WriteFileText(real, "/old.htm Old\r\n");
    std::filesystem::create_symlink(real, file);
    WriteBookmarkFile(file, {{"/new.htm", "New"}});
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFileText(real), "/new.htm New\r\n");
}

}  // namespace
}  // namespace mervo::test
