// Titles and summaries of found documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "search/PageSummary.h"
#include "search/ScanTestTree.h"

namespace mervo {
namespace {

TEST(SummarizeText, TakesTheTitleOutOfTheSummary) {
    const struct {
        const char *name, *text, *title, *summary;
    } cases[] = {
        {"one line", "<html><title>Guide</title><body>Hello<p>World", "Guide", "Hello World "},
        {"attributes", "<TITLE lang=en>Guide</TITLE>Hello", "Guide", "Hello "},
        {"split over lines", "<title>A long\n  guide</title>\n<h1>Start</h1>", "A long guide", "  Start  "},
        {"start tag split", "<title\nlang=en>Guide</title>Text", "Guide", " Text "},
        {"no title", "<p>Only text", "NO TITLE", " Only text "},
        {"blank title", "<title> </title>x", "NO TITLE", "x "},
        {"not a title tag", "<titles>x</titles>", "NO TITLE", "x "},
        {"CR LF lines", "<title>T</title>\r\na\r\nb", "T", " a b "},
    };
    for (const auto &c : cases) {
        const TPageSummary s = SummarizeText(c.text, true);
        EXPECT_EQ(s.Title, c.title) << c.name;
        EXPECT_EQ(s.Summary, c.summary) << c.name;
    }
}

TEST(SummarizeText, StopsAfterEnoughTextAndKeeps255Characters) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += std::string(40, char('a' + i)) + "\n";
    const TPageSummary s = SummarizeText(text, true);
    // Lines are read while the text is below 255 characters: seven lines of 40.
    EXPECT_EQ(s.Summary.find('h'), std::string::npos);
    EXPECT_NE(s.Summary.find('g'), std::string::npos);
    EXPECT_EQ(s.Summary.size(), 255u);
}

TEST(SummarizeText, ReadsAtMostAHundredLines) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += "<br>\n";
    text += "<title>late</title>";
    EXPECT_EQ(SummarizeText(text, true).Title, "NO TITLE");
}

TEST(SummarizeText, CutsTheSummaryBetweenCharactersNotInsideThem) {
    const std::string text = std::string(254, 'x') + "éé";
    const TPageSummary s = SummarizeText(text, true);
    EXPECT_EQ(s.Summary, std::string(254, 'x') + "é");
}

TEST(ReadPageSummary, DecodesEachFileAsDocumentsAreDecoded) {
    testing::TScanTestTree tree;
    const struct {
        const char *name, *bytes;
    } files[] = {
        {"utf8.htm", "<title>Caf\xC3\xA9</title>"},
        {"cp1252.htm", "<title>Caf\xE9</title>"},
        {"meta.htm", "<meta charset=\"windows-1252\"><title>Caf\xE9</title>"},
        {"bom.htm", "\xEF\xBB\xBF<title>Caf\xC3\xA9</title>"},
    };
    for (const auto &f : files) {
        TPageSummary s;
        ASSERT_TRUE(ReadPageSummary(tree.Write(f.name, f.bytes), s)) << f.name;
        EXPECT_EQ(s.Title, "Café") << f.name;
    }
}

TEST(ReadPageSummary, AOneLinePageKeepsItsTitleWhereverItStands) {
    testing::TScanTestTree tree;
    const std::string path = tree.Write(
        "long.htm", "<html><meta content=\"" + std::string(300000, 'x') + "\"><title>Far</title>Text</html>");
    TPageSummary s;
    ASSERT_TRUE(ReadPageSummary(path, s));
    EXPECT_EQ(s.Title, "Far");
    EXPECT_EQ(s.Summary, "Text  ");  // "</html>" leaves a blank as every "</H" does
}

TEST(ReadPageSummary, AMissingFileOrAFolderHasNone) {
    testing::TScanTestTree tree;
    TPageSummary s;
    EXPECT_FALSE(ReadPageSummary(tree.Path("gone.htm"), s));
    EXPECT_FALSE(ReadPageSummary(tree.MakeDir("dir.htm"), s));
}

// A page over the first read, with non-ASCII bytes there and no META charset, is read to
// its end to learn whether it is UTF-8. The reads ask for what the file holds, not for
// the most a summary may read (64 MiB, zero-filled, once per file).
TEST(SummarizeFrom, ReadsAPageWithoutCharsetInStepsBoundedByItsSize) {
    for (const std::size_t size : {std::size_t{9000}, std::size_t{100000}, std::size_t{3000000}}) {
        std::string page = "<title>Caf\xC3\xA9</title>\n";
        while (page.size() < size)
            page +=
                "Stra\xC3\x9F"
                "e und Gr\xC3\xBC\xC3\x9F"
                "e aus M\xC3\xBCnchen\n";
        std::size_t at = 0, largest = 0, total = 0;
        const TReadBytes read = [&](char *buffer, std::size_t room) -> std::ptrdiff_t {
            largest = std::max(largest, room);
            const std::size_t n = std::min(room, page.size() - at);
            std::copy_n(page.data() + at, n, buffer);
            at += n;
            total += n;
            return std::ptrdiff_t(n);
        };
        const TPageSummary s = SummarizeFrom(read, page.size());
        EXPECT_EQ(s.Title, "Café") << size;
        EXPECT_NE(s.Summary.find("Straße und Grüße"), std::string::npos) << size;
        EXPECT_EQ(total, page.size()) << size;
        EXPECT_LE(largest, std::max<std::size_t>(page.size() + 1, 16384)) << size;
    }
}

}  // namespace
}  // namespace mervo
