// Titles and summaries of found documents.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mervo
