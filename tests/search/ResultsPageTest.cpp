// From keyword text to the results page, on small trees: the page's exact lines, the
// count, the abort page, the keyword forms and the links of odd file names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "html/links/LinkResolver.h"
#include "search/ResultsPage.h"
#include "search/ScanSink.h"
#include "search/ScanTestTree.h"
#include "search/SearchKeywords.h"
#include "search/SummaryReadAhead.h"
#include "search/TFileScan.h"
#include "text/TextConvert.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

// Each test gets its own empty tree, scanner and page input. FileType lists every attribute so
// that no file is left out for its attributes.
struct SearchRun : ::testing::Test {
    TScanTestTree tree;
    TFileScan scan;
    TResultsPageInput input;
    SearchRun() {
        scan.Directory = tree.Root();
        scan.FileSpecs = "*.htm";
        scan.FileType = TFileType{ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal};
    }
    // Scans for the keyword text and returns the sorted scanner lines.
    std::vector<std::string> Scan(const std::string &keywords, TKeywordMode mode = TKeywordMode::AllWords,
                                  bool convertSymbol = true) {
        // The page title echoes the same text the scan was configured with.
        input.KeywordText = keywords;
        ConfigureKeywords(scan, keywords, mode, convertSymbol);
        scan.SetStartScan(true);
        std::vector<std::string> lines = scan.Results();
        // Sorting ignores letter case (see the SortResultLines test), so lists come back in a
        // fixed order: "A.htm" before "b.htm".
        SortResultLines(lines);
        return lines;
    }
    std::vector<std::string> Page(const std::vector<std::string> &lines) {
        return BuildResultsPage(lines, input);
    }
    std::vector<std::string> Found(const std::string &keywords, TKeywordMode mode = TKeywordMode::AllWords,
                                   bool convertSymbol = true) {
        std::vector<std::string> names;
        // Each scanner line is reduced to the path of its file.
        for (const std::string &line : Scan(keywords, mode, convertSymbol))
            names.push_back(FoundFileOf(line));
        return names;
    }
};

TEST_F(SearchRun, ThePageOfTwoFoundFilesLineForLine) {
    tree.Write("b.htm", "<html><head><title>Second</title></head>\n<body><h1>Tea</h1>Green tea.</body>\n");
    tree.Write("A.htm", "<title>First</title>\nAll about tea &amp; cakes.<br>Really.\n");
    tree.Write("c.htm", "<title>Other</title>coffee");
    input.Banner = "<P><B>My collection</B></P>";
    const std::string a = tree.Path("A.htm"), b = tree.Path("b.htm");
    const std::string linkA = "file://" + a, linkB = "file://" + b;
    // The page is three head lines (title, banner, count), four lines per entry (title link,
    // summary, path link, close) and one closing line. Here "<br>" in the summary became a blank
    // while "&amp;" stayed escaped.
    EXPECT_EQ(Page(Scan("tea")), (std::vector<std::string>{
                                     "<TITLE>Search Results for tea</TITLE>",
                                     "<P><B>My collection</B></P>",
                                     "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>2 documents found</H1>",
                                     "<B><A HREF=\"" + linkA + "\">First<BR></A></B>",
                                     "<BLOCKQUOTE>All about tea &amp; cakes. Really.",
                                     "<BR><I><A HREF=\"" + linkA + "\">" + a + "</A></I>",
                                     "</BLOCKQUOTE><P>",
                                     "<B><A HREF=\"" + linkB + "\">Second<BR></A></B>",
                                     "<BLOCKQUOTE>Tea Green tea.",
                                     "<BR><I><A HREF=\"" + linkB + "\">" + b + "</A></I>",
                                     "</BLOCKQUOTE><P>",
                                     "<H3><A HREF=\"MERVO\">New Search</A></H3>",
                                 }));
}

TEST_F(SearchRun, AStoppedSearchShowsWhatWasFoundAndCountsDocumentsOnly) {
    for (const char *name : {"a.htm", "b.htm", "c.htm"}) tree.Write(name, "<title>T</title>word");
    // The stop flag is set on the second call of OnProcessMessages, so only part of the tree gets
    // scanned.
    int candidates = 0;
    scan.OnProcessMessages = [&] {
        if (++candidates == 2) scan.StopRequested = true;
    };
    // Aborted makes the page carry the abort notice right after the count line.
    input.Aborted = true;
    const std::vector<std::string> lines = Scan("word");
    ASSERT_EQ(lines.size(), 3u);  // two files and the abort line
    const std::vector<std::string> page = Page(lines);
    // The count is 2 because the abort line is not a document.
    EXPECT_EQ(page[2], "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>2 documents found</H1>");
    EXPECT_EQ(page[3], "<H3>*** Search Aborted by User ***</H3>");
    // 13 lines: four head lines (title, banner, count, abort notice), two entries of four, one
    // closing line.
    EXPECT_EQ(page.size(), 4u + 2 * 4 + 1);
}

TEST_F(SearchRun, ErrorAndLimitLinesAreNeitherListedNorCounted) {
    tree.Write("a.htm", "x");
    // The real result line is a path followed by a blank, mixed here with an error line and the
    // limit line. Only it yields an entry: 3 + 4 + 1 = 8 lines.
    const std::vector<std::string> page =
        Page({std::string(kErrorScanningPrefix) + tree.Path("b.htm"), tree.Path("a.htm") + " ", kLimitLine});
    EXPECT_EQ(page[2], "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>1 document found</H1>");
    EXPECT_EQ(page.size(), 3u + 4 + 1);
}

TEST_F(SearchRun, RepeatedBlanksMakeNoEmptyKeyword) {
    tree.Write("both.htm", "apple and banana");
    tree.Write("one.htm", "apple only");
    // In AllWords mode the double and trailing blanks must not add an empty keyword, so only the
    // file with both words is found; AnyWord finds both files.
    EXPECT_EQ(Found("apple  banana "), (std::vector<std::string>{tree.Path("both.htm")}));
    EXPECT_EQ(Found(" apple  banana", TKeywordMode::AnyWord).size(), 2u);
}

TEST_F(SearchRun, AnEmptyPhraseFindsNothingAndEmptyWordsFindEverything) {
    tree.Write("a.htm", "text");
    tree.Write("b.htm", "");
    // An empty phrase matches nothing, while an empty word list matches every file, even the empty
    // b.htm.
    EXPECT_TRUE(Found("", TKeywordMode::Phrase).empty());
    EXPECT_EQ(Found("", TKeywordMode::AllWords).size(), 2u);
}

TEST_F(SearchRun, APhraseIsFoundOnlyAsAWhole) {
    tree.Write("whole.htm", "a green tea leaf");
    // apart.htm holds both words, but not side by side in that order, so the phrase does not match
    // it.
    tree.Write("apart.htm", "tea is green");
    EXPECT_EQ(Found("green tea", TKeywordMode::Phrase), (std::vector<std::string>{tree.Path("whole.htm")}));
}

TEST_F(SearchRun, AnAccentedKeywordFindsEveryWayOfWritingIt) {
    tree.Write("utf8.htm", "<title>Caf\xC3\xA9</title>Le caf\xC3\xA9 noir");
    tree.Write("cp1252.htm", "<title>Caf\xE9</title>Le caf\xE9 noir");
    tree.Write("entity.htm", "<title>Caf&eacute;</title>Le caf&eacute; noir");
    tree.Write("none.htm", "<title>Cafe</title>Le cafe noir");
    // The order is the case-insensitive sort order of the paths, which is what Found returns.
    // none.htm is absent because "cafe" without the accent must not match.
    const std::vector<std::string> all = {tree.Path("cp1252.htm"), tree.Path("entity.htm"),
                                          tree.Path("utf8.htm")};
    EXPECT_EQ(Found("café noir"), all);
    // Without the entity conversion the letters are looked for as bytes only.
    EXPECT_EQ(Found("café", TKeywordMode::AllWords, false),
              (std::vector<std::string>{tree.Path("cp1252.htm"), tree.Path("utf8.htm")}));
    // Each page is shown in its own characters, so one page holds them all without garbling.
    const std::vector<std::string> page = Page(Scan("café"));
    for (const std::size_t line : {3, 7, 11})
        EXPECT_EQ(page[line], "<B><A HREF=\"file://" + all[(line - 3) / 4] + "\">Café<BR></A></B>");
}

// The HREF of an entry line of the page.
std::string HrefOf(const std::string &line) {
    const std::size_t start = line.find("HREF=\"") + 6;
    return line.substr(start, line.find('"', start) - start);
}

TEST_F(SearchRun, EveryResultLinkOpensItsOwnFileWhateverItsName) {
    // Names that read as something else in a link: an anchor, an escape (and the file
    // that escape would name), a reference, a tag, "\\" (a "/" in links), line ends,
    // a tab, a quote, a query, bytes that are no UTF-8, and letters of other scripts.
    const std::vector<std::string> names = {"notes#1.htm",     "notes%231.htm",
                                            "100%.htm",        "Q&A.htm",
                                            "Q&amp;A.htm",     "<x> y.htm",
                                            "a\\b.htm",        "cr\rlf\n.htm",
                                            "tab\t.htm",       "quote\".htm",
                                            "what?.htm",       "latin1\xE9.htm",
                                            " lead.htm",       "\xD0\xBA\xD0\xB8\xD1\x80.htm",
                                            "\xE4\xB8\xAD.htm"};
    // Every file holds the same text, so each one matches "word" and gets an entry.
    for (const std::string &name : names) tree.Write(name, "<title>T</title>word");
    const std::vector<std::string> page = Page(Scan("word"));
    // Three head lines, four lines an entry, the closing line.
    ASSERT_EQ(page.size(), 3 + 4 * names.size() + 1);
    std::set<std::string> opened;
    for (std::size_t entry = 0; entry < names.size(); ++entry) {
        // The title line opens an entry, and the path line is two lines below it.
        const std::string &title = page[3 + 4 * entry], &nameLine = page[3 + 4 * entry + 2];
        const std::string href = HrefOf(title);
        EXPECT_EQ(HrefOf(nameLine), href);
        // Any of these characters left raw would end the attribute, start an entity or tag, cut
        // the link at an anchor, break the line, or read as a "/".
        EXPECT_EQ(href.find_first_of("\"&<>#\\\r\n\t"), std::string::npos) << href;
        // The link is resolved with empty base arguments, and the resulting file must be unique.
        // This tells apart pairs such as "notes#1.htm" and "notes%231.htm".
        const std::string file = ResolveLinkName(href, "", "");
        EXPECT_TRUE(opened.insert(file).second) << href << " opens a file another link opens";
        // The visible name is the resolved path, escaped for HTML.
        EXPECT_NE(nameLine.find(">" + EscapeHtml(file) + "</A>"), std::string::npos) << nameLine;
    }
    EXPECT_EQ(opened.size(), names.size());
    // Every link must lead back to the path of its own file.
    for (const std::string &name : names) EXPECT_EQ(opened.count(tree.Path(name)), 1u) << name;
}

TEST_F(SearchRun, TheKeywordTextInTheTitleIsEscaped) {
    input.KeywordText = "a<b & c";
    // A page built from no lines still has its title line, with the keyword text HTML-escaped.
    EXPECT_EQ(Page({})[0], "<TITLE>Search Results for a&lt;b &amp; c</TITLE>");
}

TEST_F(SearchRun, TitlesAndSummariesAreTextEscapedForThePage) {
    tree.Write("a.htm",
               "<title>a &lt;b&gt; &amp; \"c\"</title><p>if (x &lt; y &amp;&amp; y > z) say(\"tea\");");
    const std::vector<std::string> page = Page(Scan("tea"));
    ASSERT_EQ(page.size(), 3u + 4 + 1);
    // Entities in the title are decoded and re-escaped, so "&lt;b&gt;" shows again and the quotes
    // stay raw. In the summary line, the raw ">" comes out as "&gt;".
    EXPECT_EQ(page[3],
              "<B><A HREF=\"file://" + tree.Path("a.htm") + "\">a &lt;b&gt; &amp; \"c\"<BR></A></B>");
    EXPECT_EQ(page[4], "<BLOCKQUOTE>if (x &lt; y &amp;&amp; y &gt; z) say(\"tea\");");
}

// A found binary file put its control bytes into the page, and the HTML reader takes 0x1A
// for the end of its input: the rest of the page was lost. Such a file now shows as one.
TEST_F(SearchRun, ABinaryFileLeavesThePageWhole) {
    tree.Write("a.htm", "<title>First</title>tea for one");
    // The literal is split so that "\x7F" does not run on into "E" as one hex escape. The length
    // argument of 30 keeps all 30 bytes, including the embedded NULs, which the char* constructor
    // alone would stop at.
    tree.Write("b.htm", std::string("\x7F"
                                    "ELF\x02\x01\0\0tea\x1A\x1A<title>no</title>",
                                    30) +
                            "tea\x1A more");
    // c.htm is text with a single 0x1A byte; its summary comes out below with that byte gone.
    tree.Write("c.htm", "<title>Third</title>tea \x1A for three");
    // FindSnippets adds a "<BR><B>tea</B>" line to each text entry, so those entries have five
    // lines and the binary one has four.
    scan.FindSnippets = true;
    const std::vector<std::string> lines = Scan("tea");
    const TSnippetMap snippets = scan.Snippets();
    // The page holds only a pointer, so snippets must outlive the Page call.
    input.Snippets = &snippets;
    const std::vector<std::string> page = Page(lines);
    EXPECT_EQ(page[2], "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>3 documents found</H1>");
    // The three head lines and the closing line are dropped, leaving just the entries.
    const std::vector<std::string> entries(page.begin() + 3, page.end() - 1);
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "<B><A HREF=\"file://" + tree.Path("a.htm") + "\">First<BR></A></B>",
                  "<BLOCKQUOTE>tea for one",
                  "<BR><B>tea</B> for one",
                  "<BR><I><A HREF=\"file://" + tree.Path("a.htm") + "\">" + tree.Path("a.htm") + "</A></I>",
                  "</BLOCKQUOTE><P>",
                  "<B><A HREF=\"file://" + tree.Path("b.htm") + "\">NO TITLE<BR></A></B>",
                  "<BLOCKQUOTE>(binary file)",
                  "<BR><I><A HREF=\"file://" + tree.Path("b.htm") + "\">" + tree.Path("b.htm") + "</A></I>",
                  "</BLOCKQUOTE><P>",
                  "<B><A HREF=\"file://" + tree.Path("c.htm") + "\">Third<BR></A></B>",
                  "<BLOCKQUOTE>tea for three",
                  "<BR><B>tea</B> for three",
                  "<BR><I><A HREF=\"file://" + tree.Path("c.htm") + "\">" + tree.Path("c.htm") + "</A></I>",
                  "</BLOCKQUOTE><P>",
              }));
    EXPECT_EQ(page.back(), "<H3><A HREF=\"MERVO\">New Search</A></H3>");
    // No line may hold a byte below 0x20, so neither 0x1A nor any line break reaches the page.
    for (const std::string &line : page)
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return (unsigned char)c < 0x20; }))
            << line;
}

TEST_F(SearchRun, AFileRemovedAfterTheScanIsSkipped) {
    tree.Write("stays.htm", "word");
    tree.Write("goes.htm", "word");
    const std::vector<std::string> lines = Scan("word");
    ASSERT_EQ(lines.size(), 2u);
    ::unlink(tree.Path("goes.htm").c_str());
    const std::vector<std::string> page = Page(lines);
    EXPECT_EQ(page[2], "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>1 document found</H1>");
    // The page leaves out the vanished file, so one entry remains.
    ASSERT_EQ(page.size(), 3u + 4 + 1);
    EXPECT_NE(page[3].find("stays.htm"), std::string::npos);
}

TEST_F(SearchRun, SummariesReadDuringTheScanGiveTheSamePage) {
    tree.Write("a.htm", "<title>First</title>\nAll about tea.\n");
    tree.Write("sub/b.htm", "<title>Second</title>\n<p>More tea</p>\n");
    tree.Write("c.htm", "<title>Other</title>coffee");
    const std::vector<std::string> plain = Page(Scan("tea"));
    // The read-ahead is attached before the second scan and reads summaries while it runs. c.htm
    // does not match, so Finish holds two entries, and the page built from them must equal the
    // plainly read one.
    TSummaryReadAhead readAhead(scan);
    const std::vector<std::string> lines = Scan("tea");
    const TSummaryMap summaries = readAhead.Finish();
    EXPECT_EQ(summaries.size(), 2u);
    input.Summaries = &summaries;
    EXPECT_EQ(Page(lines), plain);
}

TEST_F(SearchRun, WhatWasReadDuringTheScanStandsAndWhatWasNotIsReadNow) {
    tree.Write("gone.htm", "<title>Gone</title>tea");
    tree.Write("kept.htm", "<title>Kept</title>tea");
    tree.Write("later.htm", "<title>Read now</title>tea");
    const std::vector<std::string> lines = Scan("tea");
    // As the read-ahead left them: one file was gone by then, one gave its summary.
    TSummaryMap summaries;
    // A nullopt entry drops gone.htm from the page even though the file still exists. kept.htm
    // shows the stored summary instead of its own text, and later.htm, absent from the map, is
    // read when the page is built.
    summaries[tree.Path("gone.htm")] = std::nullopt;
    summaries[tree.Path("kept.htm")] = TPageSummary{"Kept then", "as it was"};
    input.Summaries = &summaries;
    const std::vector<std::string> page = Page(lines);
    ASSERT_EQ(page.size(), 3u + 2 * 4 + 1);
    EXPECT_EQ(page[2], "<H3><A HREF=\"MERVO\">New Search</A></H3><H1>2 documents found</H1>");
    EXPECT_NE(page[3].find(">Kept then<BR>"), std::string::npos) << page[3];
    EXPECT_EQ(page[4], "<BLOCKQUOTE>as it was");
    EXPECT_NE(page[7].find(">Read now<BR>"), std::string::npos) << page[7];
}

TEST(SummaryReadAhead, ReadsEveryFileQueuedAndNothingAfterFinish) {
    TScanTestTree tree;
    tree.Write("a.htm", "<title>A</title>text");
    TSummaryReadAhead readAhead;
    // With nothing queued, the wait succeeds at once.
    EXPECT_TRUE(readAhead.WaitFor(std::chrono::milliseconds(0)));
    readAhead.Add(tree.Path("a.htm"));
    readAhead.Add(tree.Path("missing.htm"));
    EXPECT_TRUE(readAhead.WaitFor(std::chrono::seconds(30)));
    TSummaryMap read = readAhead.Finish();
    ASSERT_EQ(read.size(), 2u);
    ASSERT_TRUE(read[tree.Path("a.htm")].has_value());
    EXPECT_EQ(read[tree.Path("a.htm")]->Title, "A");
    // A file that could not be read is stored as an empty entry, not left out.
    EXPECT_FALSE(read[tree.Path("missing.htm")].has_value());
    // Anything added after Finish is not read: the next Finish returns nothing.
    readAhead.Add(tree.Path("a.htm"));
    EXPECT_TRUE(readAhead.Finish().empty());
}

TEST(SortResultLines, IgnoresLetterCase) {
    std::vector<std::string> lines{"/b ", "/C ", "/a "};
    SortResultLines(lines);
    // Plain byte order would put "/C " first, since 'C' sorts before 'a' and 'b'.
    EXPECT_EQ(lines, (std::vector<std::string>{"/a ", "/b ", "/C "}));
}

// Snippet text goes into the page from UTF-16 without a UTF-8 copy first; it must come out
// as escaping its UTF-8 form does, a pair of surrogates whole and a lone one replaced.
TEST(AppendEscapedHtml, WritesWhatEscapingTheUtf8FormWrites) {
    // The cases cover empty text, each escaped character, text from other scripts, a surrogate
    // pair and lone high and low surrogates.
    const std::u16string cases[] = {
        u"",
        u"plain text",
        u"a&b <c> \"d\" 'e'",
        u"&&<<>>\"\"",
        u"caf\u00E9 \u00A0\u00A9 <\u4E2D>",
        u"\U0001F600&\U0001F600",
        std::u16string(u"lone \xD800 half") + u"&" + std::u16string(1, char16_t(0xDC00)),
    };
    for (const std::u16string &text : cases) {
        // out starts non-empty to check that the text is appended rather than overwriting.
        std::string out = "kept";
        AppendEscapedHtml(out, text);
        EXPECT_EQ(out, "kept" + EscapeHtml(ToUtf8(text))) << ToUtf8(text);
    }
}

}  // namespace
}  // namespace mervo
