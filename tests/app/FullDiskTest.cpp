// What the program writes on a disk that fills up, or when it is stopped midway: an
// existing file keeps its content, a bookmark is a whole line or none, and the user is
// told.
#include <gtest/gtest.h>

#include <functional>

#include "app/BookmarkFile.h"
#include "app/CopyFileStamped.h"
#include "app/TextLines.h"
#include "html/viewer/EInOutError.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/FaultyFileLayer.h"

namespace mervo::test {
namespace {

// name gives the instance its test name; write produces about 100 KB on the target.
struct Replacement {
    const char *name;
    // Writes about 100 KB over target.
    std::function<void(const TempDir &, const std::string &target)> write;
};

class FullDiskReplacementTest : public ::testing::TestWithParam<Replacement> {};

// 0, 4096 and 65536 free bytes are all smaller than the roughly 100 KB written, so each write must
// throw, and the old content must survive.
TEST_P(FullDiskReplacementTest, AnExistingFileKeepsItsContent) {
    TempDir dir;
    const std::string target = dir.File("kept.txt");
    WriteFileText(target, "the old content\n");
    for (const std::size_t space : {std::size_t(0), std::size_t(4096), std::size_t(65536)}) {
        // The layer lasts only for one pass of the loop; after it is gone the disk has room again.
        TFaultyFileLayer layer;
        layer.SpaceLeft = space;
        try {
            GetParam().write(dir, target);
            // Reaching this line means the write finished without an exception even though the
            // disk was full.
            ADD_FAILURE() << "no error with " << space << " bytes free";
        } catch (const EInOutError &error) {
            // The message must carry the system's text for a full disk.
            EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(ReadFileText(target), "the old content\n");
    }
    // Outside any TFaultyFileLayer the same write must succeed and replace the content.
    GetParam().write(dir, target);
    EXPECT_GT(ReadFileText(target).size(), 100000u) << "with room, the write goes through";
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FullDiskReplacementTest,
    ::testing::Values(
        Replacement{"SaveAs",
                    [](const TempDir &dir, const std::string &target) {
                        const std::string source = dir.File("source.htm");
                        // 100001 bytes, one more than the 100000 the final size check requires.
                        WriteFileText(source, std::string(100001, 'x'));
                        CopyFileStamped(source, target);
                    }},
        Replacement{"PlainTextExport",
                    [](const TempDir &, const std::string &target) {
                        // 1001 lines of 99 characters are 99099 bytes; with at least one byte of
                        // line end each, that is at least 100100.
                        WriteTextLines(target, std::vector<std::string>(1001, std::string(99, 'y')));
                    }},
        Replacement{"BookmarkManager",
                    [](const TempDir &, const std::string &target) {
                        // 5001 bookmarks of 20 text bytes each ("/a.htm" plus "Twenty letters")
                        // give 100020 bytes before separators and line ends.
                        WriteBookmarkFile(target, std::vector<TBookmark>(5001, {"/a.htm", "Twenty letters"}));
                    }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FullDiskBookmarkTest, AnAppendIsAWholeLineOrNone) {
    TempDir dir;
    const std::string file = dir.File("BOOKMARK.TXT");
    WriteFileText(file, "/a.htm A\r\n");
    {
        TFaultyFileLayer layer;
        // Five free bytes cannot hold the whole line "/b.htm Bee\r\n", so the append fails
        // partway.
        layer.SpaceLeft = 5;
        EXPECT_THROW(AppendBookmark(file, {"/b.htm", "Bee"}), EInOutError);
        // Exactly one truncation takes the part that was written back off.
        EXPECT_EQ(layer.Truncations, 1);
    }
    EXPECT_EQ(ReadFileText(file), "/a.htm A\r\n") << "the half line is cut off again";
    // After the layer is gone, a new append goes straight after the first line, with no leftover
    // bytes in between.
    AppendBookmark(file, {"/c.htm", "Cee"});
    EXPECT_EQ(ReadFileText(file), "/a.htm A\r\n/c.htm Cee\r\n");
}

TEST(FullDiskBookmarkTest, ALastLineWithoutItsEndDoesNotTakeInTheNextBookmark) {
    TempDir dir;
    const std::string file = dir.File("BOOKMARK.TXT");
    // The file ends without a line end, so an append that did not add one first would join the new
    // bookmark to this line.
    WriteFileText(file, "/a.htm Written by hand");
    AppendBookmark(file, {"/b.htm", "B"});
    const std::vector<TBookmark> read = ReadBookmarkFile(file);
    ASSERT_EQ(read.size(), 2u);
    // The appended bookmark is read back as its own entry with its exact path and title.
    EXPECT_EQ(read[1], (TBookmark{"/b.htm", "B"}));
}

TEST_F(MainWindowTest, SaveOptionsOnAFullDiskKeepsTheFileAndSaysSo) {
    WriteSettings("[Windows]\nRTitle=Docs\n");
    auto w = Create();
    {
        TFaultyFileLayer layer;
        // Ten bytes are too few for the settings, so saving fails before any rename takes place.
        layer.SpaceLeft = 10;
        MNU_SaveOpt(*w)->trigger();
        EXPECT_EQ(layer.Renames, 0);
    }
    // The settings file keeps its old text, and one error names the file and the system's reason.
    EXPECT_EQ(Settings(), "[Windows]\nRTitle=Docs\n");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.Messages()[0].text, "Cannot write file: " + IniPath() + " (No space left on device)");
}

}  // namespace
}  // namespace mervo::test
