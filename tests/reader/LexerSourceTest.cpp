// Character sources, decoding and text chunking: the cases that need generated input,
// files, or a look at the reader's state rather than a dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "TokenDump.h"
#include "text/TextDecoder.h"

namespace mervo::test {
namespace {

// The syText chunks of a dump, in order.
std::vector<std::u16string> TextChunks(THtmlReader &reader) {
    std::vector<std::u16string> chunks;
    reader.NextChar();
    for (reader.NextSymbol(); reader.Sym != syEof; reader.NextSymbol()) {
        EXPECT_EQ(reader.Sym, syText);
        chunks.emplace_back(reader.TokenText);
    }
    return chunks;
}

TEST(LexerText, LongTextComesInChunksOfAtMostAHundred) {
    std::string input(250, 'x');
    THtmlReader reader;
    reader.OpenBuffer(input.data(), input.size());
    std::vector<std::u16string> chunks = TextChunks(reader);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0], std::u16string(100, u'x'));
    EXPECT_EQ(chunks[1], std::u16string(100, u'x'));
    EXPECT_EQ(chunks[2], std::u16string(50, u'x'));
}

TEST(LexerText, ChunkDoesNotSplitASurrogatePair) {
    // 99 letters, then U+1F600 (two UTF-16 units), then more letters.
    std::string input = std::string(99, 'a') + "\xF0\x9F\x98\x80" + "bc";
    THtmlReader reader;
    reader.OpenBuffer(input.data(), input.size());
    std::vector<std::u16string> chunks = TextChunks(reader);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].size(), 101u);
    EXPECT_EQ(chunks[0].substr(99), u"\U0001F600");
    EXPECT_EQ(chunks[1], u"bc");
}

TEST(LexerText, TextAreaTagPiecesLoseNothing) {
    std::string input = "<" + std::string(200, 'q') + ">";
    THtmlReader reader;
    reader.OpenBuffer(input.data(), input.size());
    reader.NextChar();
    std::u16string all;
    for (reader.NextTextAreaSymbol(); reader.Sym != syEof; reader.NextTextAreaSymbol()) {
        EXPECT_LE(reader.TokenText.size(), 150u);
        all += reader.TokenText;
    }
    EXPECT_EQ(all, u"<" + std::u16string(200, u'q') + u">");
}

TEST(LexerAttributes, LongValuesKeepTheirFullLength) {
    std::string target(400, 'p');
    std::string input = "<A HREF=\"" + target + "\" NAME=" + target + ">";
    THtmlReader reader;
    reader.OpenBuffer(input.data(), input.size());
    reader.NextChar();
    reader.NextSymbol();
    ASSERT_EQ(reader.Sym, syA);
    ASSERT_EQ(reader.Attributes.Count(), 2u);
    EXPECT_EQ(reader.Attributes[0].Text.size(), 400u);
    EXPECT_EQ(reader.Attributes[1].Text.size(), 400u);
}

// Attribute values are views of the reader's text: a value written in one piece, one
// broken over lines, one with a comment inside and a number value all stay valid while
// the reader goes on to later tags and lines, from every kind of source.
TEST(LexerAttributes, ValuesStayValidUntilTheReaderCloses) {
    const std::vector<std::string> lines = {"<A HREF=\"plain value\" TITLE=\"broken",      "over lines\"",
                                            " NAME=\"x<!-- cut -->y\" WIDTH=50%>",         "<P ALIGN=right>",
                                            "<IMG SRC=\"" + std::string(300, 'i') + "\">", "tail"};
    std::string joined;
    std::vector<std::u16string> lines16;
    for (const std::string &line : lines) {
        joined += line + "\n";
        lines16.emplace_back(line.begin(), line.end());
    }
    const std::vector<std::u16string> expected = {u"plain value", u"brokenover lines", u"xy", u"50%"};
    for (int source = 0; source < 3; ++source) {
        THtmlReader reader;
        if (source == 0) reader.OpenBuffer(joined.data(), joined.size());
        if (source == 1) reader.OpenStrings(lines16);
        if (source == 2) reader.OpenStrings(lines);
        reader.NextChar();
        reader.NextSymbol();
        ASSERT_EQ(reader.Sym, syA) << source;
        const TAttributeList kept = reader.Attributes;
        while (reader.Sym != syEof) reader.NextSymbol();
        ASSERT_EQ(kept.Count(), expected.size()) << source;
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(kept[i].Text, expected[i]) << source;
        EXPECT_EQ(kept[3].Number, 50) << source;
    }
}

// The source releases the text behind the reader as it reads on, piece by piece: the
// attributes the reader's list still holds move out of it first. (Values that cross a
// piece's end are copied anyway; those within one piece are handed out in place.)
TEST(LexerAttributes, KeptListOutlivesTheTextItWasReadFrom) {
    const std::string input = "<P ALIGN=\"chapter/one.html\" TITLE='a title' CLASS=x>" +
                              std::string(500, 't') + "<B>\r\n" + std::string(300, 'u') + "<I>";
    for (const std::size_t piece : {1, 7, 64, 100, 100000}) {
        THtmlReader reader;
        reader.SetPieceBytes(piece);
        reader.OpenBuffer(input.data(), input.size());
        reader.NextChar();
        reader.NextSymbol();
        ASSERT_EQ(reader.Sym, syP);
        while (reader.Sym != syI && reader.Sym != syEof) reader.NextSymbol();
        ASSERT_EQ(reader.Sym, syI) << piece;
        ASSERT_EQ(reader.Attributes.Count(), 3u) << piece;
        EXPECT_EQ(reader.Attributes[0].Text, u"chapter/one.html") << piece;
        EXPECT_EQ(reader.Attributes[1].Text, u"a title") << piece;
        EXPECT_EQ(reader.Attributes[2].Text, u"x") << piece;
    }
}

TEST(LexerAttributes, TagsOutsideTheKeepingSetLeaveTheListAlone) {
    const char input[] = "<P ALIGN=right><B CLASS=x><HTML LANG=en>t<BR CLEAR=all>";
    THtmlReader reader;
    reader.OpenBuffer(input, sizeof input - 1);
    reader.NextChar();
    reader.NextSymbol();
    ASSERT_EQ(reader.Sym, syP);
    for (THtmlSymbol expected : {syB, syHtml, syText}) {
        reader.NextSymbol();
        ASSERT_EQ(reader.Sym, expected);
        ASSERT_EQ(reader.Attributes.Count(), 1u);
        EXPECT_EQ(reader.Attributes[0].Symbol, syAlign);
    }
    reader.NextSymbol();
    ASSERT_EQ(reader.Sym, syBr);
    ASSERT_EQ(reader.Attributes.Count(), 1u);
    EXPECT_EQ(reader.Attributes[0].Symbol, syClear);
    EXPECT_EQ(reader.Attributes[0].Text, u"all");
}

TEST(LexerAttributes, FindGivesTheFirstMatchAndClearEmpties) {
    TAttributeList list;
    list.Add({syValue, 1, u"first"});
    list.Add({syName, 0, u"n"});
    list.Add({syValue, 2, u"second"});
    const TAttribute *found = nullptr;
    ASSERT_TRUE(list.Find(syValue, found));
    EXPECT_EQ(found->Text, u"first");
    EXPECT_EQ(list.Find(syName)->Text, u"n");
    EXPECT_EQ(list.Find(syHref), nullptr);
    const TAttribute *untouched = found;
    EXPECT_FALSE(list.Find(syHref, untouched));
    EXPECT_EQ(untouched, found);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Find(syValue), nullptr);
}

TEST(LexerState, CurrentCharacterFollowsTheTagsGreaterThan) {
    const char input[] = "<PRE>\r\n x";
    THtmlReader reader;
    reader.OpenBuffer(input, sizeof input - 1);
    reader.NextChar();
    reader.NextSymbol();
    EXPECT_EQ(reader.Sym, syPre);
    EXPECT_EQ(reader.CurChar, 13);
    reader.NextChar();
    EXPECT_EQ(reader.CurChar, u' ');
    reader.NextChar();
    EXPECT_EQ(reader.CurChar, u'x');
    EXPECT_EQ(reader.CurUpper, u'X');
}

TEST(LexerState, CurUpperFoldsOnlyAsciiLetters) {
    const char input[] = "a\xC3\xA9z1";  // a, e-acute, z, 1
    THtmlReader reader;
    reader.OpenBuffer(input, sizeof input - 1);
    std::u16string upper;
    for (reader.NextChar(); reader.CurChar != EndOfInput; reader.NextChar()) upper += reader.CurUpper;
    EXPECT_EQ(upper, u"A\u00E9Z1");
}

TEST(LexerState, EndOfInputIsDeliveredForEver) {
    THtmlReader reader;
    reader.OpenBuffer("x", 1);
    reader.NextChar();
    reader.NextSymbol();
    for (int i = 0; i < 3; ++i) {
        reader.NextSymbol();
        EXPECT_EQ(reader.Sym, syEof);
        reader.NextChar();
        EXPECT_EQ(reader.CurChar, EndOfInput);
    }
}

TEST(LexerState, UnterminatedCommentErrorComesWithEitherSymbolReader) {
    // The text before the comment is delivered first; whichever reader asks next gets
    // the error, and only once.
    for (const char *input : {"a <!-- open", "&amp<!-- open"}) {
        THtmlReader reader;
        reader.OpenBuffer(input, std::strlen(input));
        reader.NextChar();
        reader.NextSymbol();
        EXPECT_EQ(reader.Sym, syText) << input;
        EXPECT_THROW(reader.NextTextAreaSymbol(), EParseError) << input;
        EXPECT_EQ(reader.CurChar, EndOfInput) << input;
        EXPECT_NO_THROW(reader.NextSymbol()) << input;
        EXPECT_EQ(reader.Sym, syEof) << input;
        EXPECT_NO_THROW(reader.NextTextAreaSymbol()) << input;
        EXPECT_EQ(reader.Sym, syEof) << input;
    }
}

TEST(LexerState, OpeningASourceResetsTheState) {
    THtmlReader reader;
    const char first[] = "<P ALIGN=x><!-- open";
    reader.OpenBuffer(first, sizeof first - 1);
    reader.NextChar();
    EXPECT_THROW(reader.NextSymbol(), EParseError);
    const char second[] = "ok";
    reader.OpenBuffer(second, 2);
    EXPECT_TRUE(reader.Attributes.Empty());
    EXPECT_EQ(DumpOpened(reader, TDumpMode::Symbols), "syText \"ok\"\nsyEof\n");
}

// ---- The string-list source ----

// Text is handed out in place where it stands in the source as delivered; a UTF-8
// line source never is. Both must give the same symbols, chunk for chunk, around every
// place where the character reader changes or cuts the text.
TEST(LexerText, TextInPlaceGivesTheSameSymbolsAsReadOneByOne) {
    const std::string a100(100, 'a');
    const std::string inputs[] = {
        "plain words and more words<P>",
        "two  blanks, a\ttab, a\r\nline end and a blank at the end <B>",
        "before<!-- a comment -->after <!-- x --> <I>",
        "a < b and c > d, x&amp;y, &#233; done",
        a100 + "b" + a100 + a100 + "<BR>",
        std::string(99, 'z') + "\xF0\x9F\x98\x80" + "tail<P>",
        "ends in a blank ",
        " starts with a blank<P>\x01control",
    };
    for (const std::string &input : inputs) {
        // The line source ends the line with a line end: the buffer gets one too.
        EXPECT_EQ(DumpBytes(input + "\n"), DumpLines({input})) << input;
    }
}

TEST(LexerLines, EachLineEndsWithALineEnd) {
    EXPECT_EQ(DumpLines({"<B>one", "", "two"}, TDumpMode::Chars), "<B>one\\r\\rtwo\\r\n");
    EXPECT_EQ(DumpLines({}, TDumpMode::Symbols), "syEof\n");
}

TEST(LexerLines, ALongLineIsDeliveredWhole) {
    // A line longer than 255 characters keeps all of them and its own line end.
    std::string line(300, 'w');
    std::vector<std::string> lines = {"<TITLE>" + line, "next"};
    THtmlReader reader;
    reader.OpenStrings(lines);
    reader.NextChar();
    reader.NextSymbol();
    ASSERT_EQ(reader.Sym, syTitle);
    std::u16string text;
    for (reader.NextSymbol(); reader.Sym == syText; reader.NextSymbol()) text += reader.TokenText;
    EXPECT_EQ(text, std::u16string(300, u'w') + u" next ");
}

TEST(LexerLines, Utf16LinesAndTextAreaLineEnds) {
    std::vector<std::u16string> lines = {u"caf\u00E9", std::u16string(260, u'z'), u"</TEXTAREA>"};
    THtmlReader reader;
    reader.OpenStrings(lines);
    EXPECT_EQ(DumpOpened(reader, TDumpMode::TextArea),
              "syText \"caf\\u{E9}\"\nsyAreaLineEnd\n"
              "syText \"" +
                  std::string(100, 'z') + "\"\nsyText \"" + std::string(100, 'z') + "\"\nsyText \"" +
                  std::string(60, 'z') +
                  "\"\nsyAreaLineEnd\nsyEndTextarea \"</TEXTAREA\"\nsyText \">\"\n"
                  "syAreaLineEnd\nsyEof\n");
}

TEST(LexerLines, ByteSubInALineEndsTheInput) {
    EXPECT_EQ(DumpLines({"a\x1A"
                         "b",
                         "c"},
                        TDumpMode::Chars),
              "a\n");
}

// ---- The file source ----

class LexerFile : public testing::Test {
  protected:
    std::filesystem::path Dir =
        std::filesystem::temp_directory_path() / ("mervo-lexer-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(Dir); }
    void TearDown() override { std::filesystem::remove_all(Dir); }
    std::string Write(const std::string &name, const std::string &bytes) {
        std::ofstream(Dir / name, std::ios::binary) << bytes;
        return (Dir / name).string();
    }
};

TEST_F(LexerFile, ReadsAndDecodesAFile) {
    std::string path = Write("page.htm", "<TITLE>Caf\xE9</TITLE>\r\n");
    THtmlReader reader;
    reader.OpenFile(path);
    EXPECT_EQ(reader.Encoding(), TTextEncoding::Windows1252);
    EXPECT_EQ(DumpOpened(reader, TDumpMode::Symbols),
              "syTitle\nsyText \"Caf\\u{E9}\"\nsyEndTitle\nsyText \" \"\nsyEof\n");
}

TEST_F(LexerFile, MissingFileOrDirectoryIsAnError) {
    THtmlReader reader;
    EXPECT_THROW(reader.OpenFile((Dir / "absent.htm").string()), std::system_error);
    EXPECT_THROW(reader.OpenFile(Dir.string()), std::system_error);
}

TEST_F(LexerFile, EmptyFileIsJustTheEnd) {
    THtmlReader reader;
    reader.OpenFile(Write("empty.htm", ""));
    EXPECT_EQ(DumpOpened(reader, TDumpMode::Symbols), "syEof\n");
}

}  // namespace
}  // namespace mervo::test
