// Titles and summaries of found documents: the first text a reader sees, decoded, and
// read no further than they need.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "search/BinaryBytes.h"
#include "search/PageSummary.h"
#include "search/ScanTestTree.h"
#include "search/VisibleText.h"

namespace mervo {
namespace {

// Reads a page through a test double, in reads of at most `most` bytes, counting them.
struct TCountingReads {
    // The bytes the read double serves, starting at offset At.
    std::string Page;
    // Upper bound on the bytes served by one read; npos leaves only the caller's room and the
    // bytes left as limits.
    std::size_t Most = std::string::npos;
    // At is the offset of the next byte to serve, Total sums every byte served, and Largest is the
    // largest room any read asked for, so tests can bound both how far and how greedily a page is
    // read.
    std::size_t At = 0, Total = 0, Largest = 0;

    // Builds a read callback over Page and hands it to SummarizeFrom with the page's size; each
    // call copies the next bytes from At and returns their count, which is zero once At reaches
    // Page.size().
    TPageSummary Summarize() {
        const TReadBytes read = [this](char *buffer, std::size_t room) -> std::ptrdiff_t {
            // Recorded before any capping, so Largest measures the buffer the summarizer offers,
            // not what was served.
            Largest = std::max(Largest, room);
            // Page.size() - At cannot wrap, since At grows only by n. With Most 3 and a 10-byte
            // page, reads serve 3, 3, 3, 1 and then 0, whatever room is offered.
            const std::size_t n = std::min({room, Most, Page.size() - At});
            std::copy_n(Page.data() + At, n, buffer);
            At += n;
            Total += n;
            return std::ptrdiff_t(n);
        };
        return SummarizeFrom(read, Page.size());
    }
};

// Concatenates count copies of text; a count of zero gives an empty string.
std::string Repeated(const std::string &text, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// Each page is summarized whole and again in 3-byte reads, so a tag, reference or multi-byte
// character split across reads must give the same title and summary.
TEST(SummarizeBytes, TakesTheTitleAndTheFirstTextAReaderSees) {
    const struct {
        const char *name;
        // name labels a failing case; page is the input, title and summary the expected results,
        // with "NO TITLE" where none is taken.
        std::string page, title, summary;
    } cases[] = {
        {"one line", "<html><title>Guide</title><body>Hello<p>World", "Guide", "Hello World"},
        {"attributes", "<TITLE lang=en>Guide</TITLE>Hello", "Guide", "Hello"},
        {"split over lines", "<title>A long\n  guide</title>\n<h1>Start</h1>\n  more  ", "A long guide",
         "Start more"},
        {"start tag split", "<title\nlang=en>Guide</title>Text", "Guide", "Text"},
        {"no title", "<p>Only text", "NO TITLE", "Only text"},
        {"blank title", "<title> \t</title>x", "NO TITLE", "x"},
        {"not a title tag", "<titles>x</titles>", "NO TITLE", "x"},
        {"CR LF lines", "<title>T</title>\r\na\r\nb", "T", "a b"},
        {"inline tags join, blocks part", "<p>tea<b>pot</b></p><p>cup<td>saucer", "NO TITLE",
         "teapot cup saucer"},
        {"head, scripts, styles and comments are no text",
         "<html><head><title>T</title><script>var a = 1;</script><style>p { x: y }</style>Stray"
         "<!-- note --></head><body><script>f();</script><p>Body <!-- <p>hidden</p> -->text",
         "T", "Body text"},
        {"a block ends a head left open", "<head><title>T</title><link rel=x>Stray<h1>Hi</h1>there", "T",
         "Hi there"},
        {"a head that never ends is no head", "<head><title>T</title>Just text", "T", "Just text"},
        {"references decoded", "<title>Python &#8212; caf&eacute;</title>a &lt;b&gt; &amp;&nbsp;c",
         "Python — café",
         "a <b> &\xC2\xA0"
         "c"},
        {"a title holds no markup", "<title>a <b>c</b></title>x", "a <b>c</b>", "x"},
        {"control characters part words and go",
         "<title>A\x01"
         "B\x1A</title>x\x7Fy&#127;z\xC2\x85w\x1A",
         "A B", "x y z w"},
        {"the description",
         "<head><meta name=\"description\" content=\" About &amp;\n more \"><title>T</title>"
         "</head><body>Body",
         "T", "About & more"},
        {"the description in any letter case, unquoted", "<META CONTENT=Short NAME=Description><p>Body",
         "NO TITLE", "Short"},
        {"a description with other META tags around",
         "<meta charset=utf-8><meta name=viewport content=wide><meta name='description' content='Said'"
         "><meta name=keywords content=k><title>T</title>Body",
         "T", "Said"},
        {"an empty description gives way to the text", "<meta name=description content=\"\"><p>Body",
         "NO TITLE", "Body"},
        {"a title after the summary's text is no title",
         "<p>" + Repeated("word ", 60) + "<title>Late</title>", "NO TITLE", Repeated("word ", 50) + "word"},
        {"nor a description", "<p>" + Repeated("word ", 60) + "<meta name=description content=late>",
         "NO TITLE", Repeated("word ", 50) + "word"},
        {"a title before it is", "<p>" + Repeated("word ", 40) + "<title>Late</title>more", "Late",
         Repeated("word ", 40) + "more"},
    };
    for (const auto &c : cases) {
        const TPageSummary whole = SummarizeBytes(c.page);
        EXPECT_EQ(whole.Title, c.title) << c.name;
        EXPECT_EQ(whole.Summary, c.summary) << c.name;
        // However the reads come.
        TCountingReads reads{c.page, 3};
        const TPageSummary pieces = reads.Summarize();
        EXPECT_EQ(pieces.Title, c.title) << c.name;
        EXPECT_EQ(pieces.Summary, c.summary) << c.name;
    }
}

// The cap counts characters, not bytes. 254 x's plus two é's is 256 bytes but 256 characters, so
// the second é goes and 256 bytes remain. 254 x's plus two 4-byte characters keeps one, giving 258
// bytes. In " yz" the 255th character is the blank, which is dropped, leaving 254.
TEST(SummarizeBytes, KeepsTheFirst255CharactersNeverCuttingOne) {
    const struct {
        std::string text, summary;
    } cases[] = {
        {std::string(300, 'a'), std::string(255, 'a')},
        {std::string(254, 'x') + "\xC3\xA9\xC3\xA9", std::string(254, 'x') + "\xC3\xA9"},
        {std::string(254, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         std::string(254, 'x') + "\xF0\x9F\x98\x80"},
        // No blank is left at its end.
        {std::string(254, 'x') + " yz", std::string(254, 'x')},
    };
    // Each text is wrapped in a paragraph so it becomes the summary.
    for (const auto &c : cases) EXPECT_EQ(SummarizeBytes("<p>" + c.text + "</p>").Summary, c.summary);
    // A description longer than the cap is cut at 255 characters too.
    EXPECT_EQ(SummarizeBytes("<meta name=description content='" + std::string(300, 'd') + "'>").Summary,
              std::string(255, 'd'));
}

// Only a NUL within the first kBinaryTestLength bytes marks a file binary: at index
// kBinaryTestLength - 1 it counts, at index kBinaryTestLength it does not. UTF-16 text holds NULs
// but, with its byte-order mark, is not binary.
TEST(SummarizeBytes, AFileWithNulBytesInItsFirstBlockIsABinaryFile) {
    const struct {
        const char *name;
        std::string bytes;
        bool binary;
    } cases[] = {
        {"NUL at the start",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             "<title>x</title>",
         true},
        {"NUL at the end of the first block", std::string(kBinaryTestLength - 1, 'a') + '\0', true},
        {"NUL after it", std::string(kBinaryTestLength, 'a') + '\0', false},
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFE<\0p\0>\0", 8), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HoldsBinaryBytes(c.bytes), c.binary) << c.name;
        const TPageSummary s = SummarizeBytes(c.bytes);
        // A binary file's summary is the fixed "(binary file)" text and its title is not looked
        // for, even where the bytes hold one.
        EXPECT_EQ(s.Summary == "(binary file)", c.binary) << c.name;
        if (c.binary) {
            EXPECT_EQ(s.Title, "NO TITLE") << c.name;
        }
    }
}

// Each file is written to disk and read back, so ReadPageSummary must pick the decoding itself:
// UTF-8 when valid, windows-1252 otherwise, a META charset, a UTF-8 byte-order mark, or UTF-16 in
// either byte order.
TEST(ReadPageSummary, DecodesEachFileAsDocumentsAreDecoded) {
    testing::TScanTestTree tree;
    // 40 bytes: a 2-byte mark and the 19 characters of "<title>Café</title>", two bytes each; é is
    // the single code unit E9.
    const std::string utf16le("\xFF\xFE<\0t\0i\0t\0l\0e\0>\0C\0a\0f\0\xE9\0<\0/\0t\0i\0t\0l\0e\0>\0", 40);
    const std::string utf16be("\xFE\xFF\0<\0t\0i\0t\0l\0e\0>\0C\0a\0f\0\xE9\0<\0/\0t\0i\0t\0l\0e\0>", 40);
    const struct {
        const char *name;
        std::string bytes, title;
    } files[] = {
        {"utf8.htm", "<title>Caf\xC3\xA9</title>", "Café"},
        {"cp1252.htm", "<title>Caf\xE9</title>", "Café"},
        {"meta.htm", "<meta charset=\"windows-1252\"><title>Caf\xE9</title>", "Café"},
        {"meta-utf8.htm", "<meta charset=\"utf-8\"><title>Caf\xC3\xA9</title>", "Café"},
        {"bom.htm", "\xEF\xBB\xBF<title>Caf\xC3\xA9</title>", "Café"},
        {"utf16le.htm", utf16le, "Café"},
        {"utf16be.htm", utf16be, "Café"},
        // UTF-8 only when the whole page is: a byte that is none, far on, makes it windows-1252.
        {"late.htm", "<title>Caf\xC3\xA9</title>" + std::string(100000, 'x') + "\xE9", "Caf\xC3\x83\xC2\xA9"},
    };
    for (const auto &f : files) {
        TPageSummary s;
        ASSERT_TRUE(ReadPageSummary(tree.Write(f.name, f.bytes), s)) << f.name;
        EXPECT_EQ(s.Title, f.title) << f.name;
    }
}

// A 300000-byte attribute ahead of the title, all on one line, must not stop the title or the text
// after it being found.
TEST(ReadPageSummary, AOneLinePageKeepsItsTitleWhereverItStands) {
    testing::TScanTestTree tree;
    const std::string path = tree.Write(
        "long.htm", "<html><meta content=\"" + std::string(300000, 'x') + "\"><title>Far</title>Text</html>");
    TPageSummary s;
    ASSERT_TRUE(ReadPageSummary(path, s));
    EXPECT_EQ(s.Title, "Far");
    EXPECT_EQ(s.Summary, "Text");
}

// A found file's summary starts from the bytes the scan read, and reads on in the file
// only when they fall short.
TEST(ReadPageSummary, FromTheStartAScanReadGivesWhatTheFileGives) {
    // Each case compares a summary read from the file with one started from the prefix a scan
    // would hold.
    testing::TScanTestTree tree;
    const struct {
        const char *name;
        std::string bytes;
    } files[] = {
        {"small.htm", "<title>Small</title><p>text"},
        {"late.htm", "<title>Late</title>" + Repeated("<a href=x></a>", 2000) + "<p>text at last"},
        {"utf8.htm", "<title>Caf\xC3\xA9</title>" + std::string(20000, 'x')},
        {"cp1252.htm", "<title>Caf\xC3\xA9</title>" + std::string(20000, 'x') + "\xE9"},
        {"binary.bin", std::string("\0\1\2tea", 6)},
    };
    for (const auto &f : files) {
        const std::string path = tree.Write(f.name, f.bytes);
        TPageSummary fromFile, fromStart;
        ASSERT_TRUE(ReadPageSummary(path, fromFile)) << f.name;
        // The scan's prefix is at most kFoundStartBytes long; only when it is the whole file does
        // TFoundStart say so.
        const std::string start = f.bytes.substr(0, TFoundStart::kFoundStartBytes);
        // The fields are the prefix, whether it is the whole file, and the file's size.
        const TFoundStart found{start, start.size() == f.bytes.size(), std::int64_t(f.bytes.size())};
        ASSERT_TRUE(ReadPageSummary(path, fromStart, found)) << f.name;
        EXPECT_EQ(fromStart.Title, fromFile.Title) << f.name;
        EXPECT_EQ(fromStart.Summary, fromFile.Summary) << f.name;
    }
    // A whole file needs no more reading: it may be gone by then.
    const std::string gone = tree.Write("gone.htm", "<title>Gone</title>text");
    ::unlink(gone.c_str());
    TPageSummary s;
    // 23 is the length of the prefix, 19 bytes of title markup plus "text", and marking it whole
    // means the removed file is never opened.
    ASSERT_TRUE(ReadPageSummary(gone, s, {"<title>Gone</title>text", true, 23}));
    EXPECT_EQ(s.Title, "Gone");
}

TEST(ReadPageSummary, AMissingFileOrAFolderHasNone) {
    testing::TScanTestTree tree;
    TPageSummary s;
    // A missing file and a directory both give false.
    EXPECT_FALSE(ReadPageSummary(tree.Path("gone.htm"), s));
    EXPECT_FALSE(ReadPageSummary(tree.MakeDir("dir.htm"), s));
}

// A page is read no further than its title and summary need, however long; one that
// holds no text, or opens a head or a title that does not end, no further than a bound.
TEST(SummarizeFrom, ReadsNoFurtherThanTheSummaryNeeds) {
    // 100000 paragraphs, about 3.8 MB, far more than any bound below, so a summarizer reading to
    // the end fails.
    const std::string text = Repeated("<p>Some words of text, and more.</p>\n", 100000);
    const std::string words = Repeated("Some words of text, and more. ", 100000);
    const struct {
        const char *name;
        std::string page, title, summary;
        // Upper bound on the bytes the summarizer may read from the page.
        std::size_t most;
    } cases[] = {
        {"ASCII", "<title>T</title>" + text, "T", "Some words of text, ", 8192},
        {"a named charset", "<meta charset=utf-8><title>Caf\xC3\xA9</title>" + text, "Café",
         "Some words of text, ", 8192},
        {"tags alone", Repeated("<a href=\"#x\"><img src=x.gif></a>\n", 100000), "NO TITLE", "",
         std::size_t{1024} * 1024},
        {"a head that does not end", "<head><title>T</title>" + words, "T", "Some words of text, ",
         std::size_t{64} * 1024},
        {"a title that does not end", "<title>" + words, "Some words of text, ", "", std::size_t{64} * 1024},
    };
    for (const auto &c : cases) {
        TCountingReads reads{c.page};
        const TPageSummary s = reads.Summarize();
        // Compares only a prefix, since the summary, and an unterminated title, may run past the
        // expected words; the title's length is separately held to kMostKeptBytes.
        EXPECT_EQ(s.Title.substr(0, c.title.size()), c.title) << c.name;
        EXPECT_LE(s.Title.size(), TPageHead::kMostKeptBytes) << c.name;
        EXPECT_EQ(s.Summary.substr(0, c.summary.size()), c.summary) << c.name;
        // Total counts bytes actually served, so reading past the bound fails here whatever the
        // result.
        EXPECT_LE(reads.Total, c.most) << c.name;
    }
}

// A page with non-ASCII bytes in its summary and no META charset is read to its end to
// learn whether it is UTF-8. The reads ask for what the file holds, not for the most a
// summary may read (64 MiB, zero-filled, once per file).
TEST(SummarizeFrom, ReadsAPageWithoutCharsetInStepsBoundedByItsSize) {
    // Sizes below, near and well above a 16 KiB read cover a page smaller than one read and one
    // needing many.
    for (const std::size_t size : {std::size_t{9000}, std::size_t{100000}, std::size_t{3000000}}) {
        std::string page = "<title>Caf\xC3\xA9</title>\n";
        // Repeats a line with two-byte characters until the page reaches size, so no META charset
        // settles the encoding.
        while (page.size() < size)
            page +=
                "Stra\xC3\x9F"
                "e und Gr\xC3\xBC\xC3\x9F"
                "e aus M\xC3\xBCnchen\n";
        TCountingReads reads{page};
        const TPageSummary s = reads.Summarize();
        EXPECT_EQ(s.Title, "Café") << size;
        EXPECT_NE(s.Summary.find("Straße und Grüße"), std::string::npos) << size;
        // The whole page must be read, and each byte only once, to confirm it is UTF-8.
        EXPECT_EQ(reads.Total, page.size()) << size;
        // Largest may reach the page's size plus one, or 16384 for small pages: 16384 for 9000
        // bytes, 3000001 for 3000000; larger requests fail.
        EXPECT_LE(reads.Largest, std::max<std::size_t>(page.size() + 1, 16384)) << size;
    }
}

}  // namespace
}  // namespace mervo
