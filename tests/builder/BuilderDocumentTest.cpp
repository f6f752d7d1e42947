// The builder's document-wide results: BODY settings, anchor names, title and base,
// the three entry operations and their failures, images, and the bounds on nesting
// and on the font stack.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "BuiltDocument.h"
#include "html/paragraph/TSection.h"
#include "html/reader/EParseError.h"
#include "tests/support/TempFiles.h"
#include "text/TextConvert.h"

namespace mervo::test {
namespace {

// Returns nullptr for items that are neither TSection nor derived from it, such as THorzLine or
// TParagraphSpace, so callers test the result before use.
const TSection *Paragraph(const TSectionList &Document, std::int32_t Index) {
    return dynamic_cast<const TSection *>(&Document[Index]);
}

TEST(BuilderBody, BodyTakesColoursAndDropsWhatCameBefore) {
    TBuiltDocument built;
    // The text before BODY is dropped, the leading space in BACKGROUND is trimmed, and TEXT
    // reaches both the document's FontColor and the runs built after BODY.
    built.Parse("lost<BODY TEXT=red BGCOLOR=#00FF00 LINK=yellow BACKGROUND=\" bg.gif\">kept");
    EXPECT_EQ(built.Describe(), "TSection level=0 align=1 \"kept\"\n  @0 size=12\n");
    EXPECT_EQ(built.Document.FontColor, clRed);
    EXPECT_EQ(built.Document.Background, clLime);
    EXPECT_EQ(built.Document.HotSpotColor, clYellow);
    EXPECT_EQ(built.Document.BackgroundName, u"bg.gif");
    EXPECT_EQ(Paragraph(built.Document, 0)->Runs.Items[0].Font->Color(), clRed);
}

TEST(BuilderBody, BadColoursChangeNothing) {
    TBuiltDocument built;
    // An empty value, an unknown name and a bad hex digit each leave the defaults: black text,
    // white background, blue links.
    built.Parse("<BODY TEXT=\"\" BGCOLOR=nocolour LINK=#GG0000>x");
    EXPECT_EQ(built.Document.FontColor, clBlack);
    EXPECT_EQ(built.Document.Background, clWhite);
    EXPECT_EQ(built.Document.HotSpotColor, clBlue);
}

TEST(BuilderBody, SecondBodyIsIgnored) {
    // Also before the first paragraph is finished: its text stays.
    for (const char *html :
         {"<BODY TEXT=red>kept<BODY TEXT=blue>x", "<BODY TEXT=red>kept<P><BODY TEXT=blue>x"}) {
        TBuiltDocument built;
        built.Parse(html);
        EXPECT_EQ(built.Document.FontColor, clRed) << html;
        EXPECT_NE(built.Describe().find("\"kept"), std::string::npos) << html;
    }
}

TEST(BuilderBody, BodyAfterContentIsIgnored) {
    TBuiltDocument built;
    built.Parse("a<P>b<BODY TEXT=red>c");
    EXPECT_EQ(built.Document.FontColor, clBlack);
    // Index 0 is "a", 1 the space from P, 2 the paragraph holding "b"; the late BODY neither
    // recolours nor splits it, so "c" joins it as "bc".
    EXPECT_EQ(Paragraph(built.Document, 2)->TextBuf, u"bc");
}

TEST(BuilderAnchors, NamesMarkTheirParagraphs) {
    TBuiltDocument built;
    // Names are stored upper-cased and found only by that form, so "top" misses. Index 2 is the
    // "b" paragraph after P's space, and index 4 is the heading's own paragraph.
    built.Parse("<A NAME=top>a<P><A NAME=\"Sec 2\">b<A NAME=TOP>c<H1><A NAME=h>d</H1>");
    ASSERT_EQ(built.Names.Count(), 3u);
    // A name already registered keeps its first paragraph.
    EXPECT_EQ(built.Names.Find(u"TOP"), &built.Document[0]);
    EXPECT_EQ(built.Names.Find(u"SEC 2"), &built.Document[2]);
    EXPECT_EQ(built.Names.Find(u"H"), &built.Document[4]);
    EXPECT_EQ(built.Names.Find(u"top"), nullptr);
}

TEST(BuilderAnchors, NameBeforeBodyMarksTheBody) {
    // The paragraph that held the name is dropped by BODY; the name must not point at it.
    TBuiltDocument built;
    built.Parse("<A NAME=x>junk<BODY>text");
    ASSERT_EQ(built.Document.Count(), 1);
    EXPECT_EQ(built.Names.Find(u"X"), &built.Document[0]);
}

TEST(BuilderAnchors, NameAndHrefInOneTag) {
    TBuiltDocument built;
    // HR closes an empty section and adds THorzLine at index 1, so the anchor's paragraph is index
    // 2. Both the name and the link apply, and only the run inside A is underlined.
    built.Parse("<HR><A NAME=n HREF=t.htm>a</A>");
    EXPECT_EQ(built.Names.Find(u"N"), &built.Document[2]);
    EXPECT_EQ(built.Describe(),
              "TSection level=0 align=1 \"\"\n  @0 size=12\nTHorzLine\n"
              "TSection level=0 align=1 \"a\"\n  @0 size=12 underline link=\"t.htm\"\n  @1 size=12\n");
}

TEST(BuilderHead, TitleAndBase) {
    TBuiltDocument built;
    // The entity is decoded, and the CR LF with the spaces around it collapse to one space; BASE
    // is kept as written.
    built.Parse("<HTML><HEAD><TITLE>My &amp; \r\n title</TITLE><BASE HREF=\"http://h/d/\"></HEAD><BODY>x");
    EXPECT_EQ(built.Builder.Title, u"My & title");
    EXPECT_EQ(built.Builder.Base, u"http://h/d/");
    // The next parse starts afresh.
    TSectionList other;
    TNameList names;
    // Parsing into another document with a different name list still resets the title and base to
    // empty.
    built.Builder.ParseBuffer(other, names, "y", 1);
    EXPECT_EQ(built.Builder.Title, u"");
    EXPECT_EQ(built.Builder.Base, u"");
}

// ---------------------------------------------------------------- entry operations

class BuilderEntry : public ::testing::Test {
  protected:
    // A shorter form than TBuiltDocument's: one line per item, with its class name and, for
    // sections, their text in UTF-8.
    std::string Describe() {
        std::string out;
        for (std::int32_t i = 0; i < Document.Count(); ++i) {
            out += Document[i].ClassName();
            if (const TSection *p = Paragraph(Document, i)) out += " " + ToUtf8(p->TextBuf);
            out += "\n";
        }
        return out;
    }
    TSectionList Document;
    TNameList Names;
    THtmlBuilder Builder;
    TempDir Dir;
};

TEST_F(BuilderEntry, ThreeSourcesBuildTheSame) {
    // Every line of a list ends in a line end, so the buffer and the file have one too.
    const std::string expected = "TSection a b\nTParagraphSpace\nTSection c \n";
    // The CR LF between a and b becomes one space, and the final line end becomes a trailing space
    // after c, in each of the four sources.
    const std::string html = "a\r\nb<P>c\n";
    Builder.ParseBuffer(Document, Names, html.data(), html.size());
    EXPECT_EQ(Describe(), expected);

    Document.Clear();
    // Both string lists, wide and narrow, give the same items as the buffer.
    Builder.ParseStrings(Document, Names, std::vector<std::u16string>{u"a", u"b<P>c"});
    EXPECT_EQ(Describe(), expected);

    Document.Clear();
    Builder.ParseStrings(Document, Names, std::vector<std::string>{"a", "b<P>c"});
    EXPECT_EQ(Describe(), expected);

    Document.Clear();
    WriteFileText(Dir.File("page.htm"), html);
    Builder.ParseFile(Document, Names, Dir.File("page.htm"));
    EXPECT_EQ(Describe(), expected);
}

TEST_F(BuilderEntry, UnterminatedCommentKeepsWhatCameBefore) {
    // The text right before the comment is kept too.
    const std::string html = "a<P>b <!-- never closed";
    WriteFileText(Dir.File("open.htm"), html);
    // The file reader ends quietly at the open comment, while the buffer and the string list throw
    // EParseError; all three leave the same items behind.
    EXPECT_NO_THROW(Builder.ParseFile(Document, Names, Dir.File("open.htm")));
    EXPECT_EQ(Describe(), "TSection a\nTParagraphSpace\nTSection b \n");

    Document.Clear();
    EXPECT_THROW(Builder.ParseBuffer(Document, Names, html.data(), html.size()), EParseError);
    EXPECT_EQ(Describe(), "TSection a\nTParagraphSpace\nTSection b \n");

    Document.Clear();
    EXPECT_THROW(Builder.ParseStrings(Document, Names, std::vector<std::string>{html}), EParseError);
    EXPECT_EQ(Describe(), "TSection a\nTParagraphSpace\nTSection b \n");
}

TEST_F(BuilderEntry, UnterminatedCommentKeepsThePreformattedLineBeforeIt) {
    const std::string html = "<PRE>one\ntwo &amp; <B>three<!-- never closed";
    WriteFileText(Dir.File("pre.htm"), html);
    EXPECT_NO_THROW(Builder.ParseFile(Document, Names, Dir.File("pre.htm")));
    // The empty TSection and TParagraphSpace come before PRE. Each preformatted line is its own
    // item, with the entity decoded and the B tag gone from the text.
    EXPECT_EQ(Describe(), "TSection \nTParagraphSpace\nTPreFormated one\nTPreFormated two & three\n");

    Document.Clear();
    EXPECT_THROW(Builder.ParseBuffer(Document, Names, html.data(), html.size()), EParseError);
    EXPECT_EQ(Describe(), "TSection \nTParagraphSpace\nTPreFormated one\nTPreFormated two & three\n");
}

TEST_F(BuilderEntry, UnterminatedCommentKeepsTheEntityBeforeIt) {
    const std::string html = "<PRE>x &lt;<!-- never closed";
    WriteFileText(Dir.File("entity.htm"), html);
    EXPECT_NO_THROW(Builder.ParseFile(Document, Names, Dir.File("entity.htm")));
    // A TParagraphSpace still follows the preformatted line. In the body case, &amp without its
    // semicolon is decoded before the comment.
    EXPECT_EQ(Describe(), "TSection \nTParagraphSpace\nTPreFormated x <\nTParagraphSpace\n");

    Document.Clear();
    const std::string body = "a &amp<!-- never closed";
    WriteFileText(Dir.File("body.htm"), body);
    EXPECT_NO_THROW(Builder.ParseFile(Document, Names, Dir.File("body.htm")));
    EXPECT_EQ(Describe(), "TSection a &\n");
}

TEST_F(BuilderEntry, UnreadableFileThrows) {
    // A missing file and a directory both throw std::system_error.
    EXPECT_THROW(Builder.ParseFile(Document, Names, Dir.File("missing.htm")), std::system_error);
    EXPECT_THROW(Builder.ParseFile(Document, Names, Dir.Path()), std::system_error);
    // The builder is usable again afterwards.
    Document.Clear();
    Builder.ParseBuffer(Document, Names, "x", 1);
    EXPECT_EQ(Describe(), "TSection x\n");
}

TEST_F(BuilderEntry, EmptyInput) {
    Builder.ParseBuffer(Document, Names, "", 0);
    // Empty input still yields one empty section.
    EXPECT_EQ(Describe(), "TSection \n");
}

// ---------------------------------------------------------------- bounds

std::string Repeat(const std::string &Text, int Count) {
    std::string out;
    // Reserving once keeps the 100000 repeats in the nesting tests from regrowing the string.
    out.reserve(Text.size() * std::size_t(Count));
    for (int i = 0; i < Count; ++i) out += Text;
    return out;
}

TEST(BuilderNesting, DeepListsStayAtTheDeepestLevel) {
    // Depth is far above MaxListLevel, so the builder must cap the level while still matching
    // every end tag.
    constexpr int Depth = 100000;
    for (const char *open : {"<UL><LI>x", "<BLOCKQUOTE>x", "<OL><LI>x", "<DL><DD>x"}) {
        // Picks the end tag from the open tag: "<BL" gives BLOCKQUOTE, a second letter O gives OL,
        // U gives UL, anything else DL.
        const std::string close = std::string(open).substr(0, 3) == "<BL" ? "</BLOCKQUOTE>"
                                  : open[1] == 'O'                        ? "</OL>"
                                  : open[1] == 'U'                        ? "</UL>"
                                                                          : "</DL>";
        TBuiltDocument built;
        built.Parse(Repeat(open, Depth) + Repeat(close, Depth) + "after");
        // Layout runs too, so the deep structure must survive layout as well as parsing.
        built.Layout();
        std::int32_t deepest = 0, items = 0;
        for (std::int32_t i = 0; i < built.Document.Count(); ++i) {
            if (const TSection *p = Paragraph(built.Document, i)) {
                deepest = std::max(deepest, p->ListLevel);
                // Counting every "x" checks that the cap loses no item: all 100000 stay as their
                // own paragraphs.
                if (p->TextBuf == u"x") ++items;
            }
        }
        EXPECT_EQ(deepest, THtmlBuilder::MaxListLevel) << open;
        EXPECT_EQ(items, Depth) << open;
        // Every end tag found its list: the text after them is outside all lists.
        const TSection *last = Paragraph(built.Document, built.Document.Count() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->TextBuf, u"after") << open;
        EXPECT_EQ(last->ListLevel, 0) << open;
    }
}

TEST(BuilderNesting, ListsBeyondTheBoundKeepTheirKindAndNumbers) {
    const int Depth = THtmlBuilder::MaxListLevel;
    TBuiltDocument built;
    // MaxListLevel ULs reach the bound, so the expected text shows level=32 for all four items. OL
    // START=3 still numbers a and c as 3 and 4, the PLAIN list keeps its flag, and after </OL> d
    // is a UL item again before e drops to level 0.
    built.Parse(Repeat("<UL>", Depth) + "<OL START=3><LI>a<UL PLAIN><LI>b</UL><LI>c</OL><LI>d" +
                Repeat("</UL>", Depth) + "e");
    EXPECT_EQ(built.Describe(),
              "TSection level=0 align=1 \"\"\n  @0 size=12\n"
              "TOListItem level=32 align=1 number=3 \"a\"\n  @0 size=12\n"
              "TUListItem level=32 align=1 plain \"b\"\n  @0 size=12\n"
              "TOListItem level=32 align=1 number=4 \"c\"\n  @0 size=12\n"
              "TUListItem level=32 align=1 \"d\"\n  @0 size=12\n"
              "TSection level=0 align=1 \"e\"\n  @0 size=12\n");
}

TEST(BuilderFontStack, FullStackRefusesFontsAndHeadings) {
    // 24 fonts above the base fill the stack: BIG, FONT and ADDRESS change no font, the
    // heading start has no effect at all (its text joins the paragraph), and the
    // heading end still adds its space and pops a font.
    TBuiltDocument built;
    // The first paragraph shows the TT font already applied, and "c" still gets the link's
    // underline and target.
    built.Parse(Repeat("<TT>", 30) + "<BIG><FONT SIZE=7><ADDRESS>a<H1>b</H1><A HREF=x>c");
    EXPECT_EQ(built.Describe(),
              "TSection level=0 align=1 \"\"\n  @0 size=10 fixed\n"
              "TSection level=0 align=1 \"ab\"\n  @0 size=10 fixed\n"
              "THeadingSpace level=1\n"
              "TSection level=0 align=1 \"c\"\n  @0 size=10 underline fixed link=\"x\"\n");
}

TEST(BuilderFontStack, PreformattedWithFullStackKeepsTheFontBelow) {
    TBuiltDocument built;
    // These tags fill the stack before PRE arrives; the size of 15 set by FONT SIZE=5 is carried
    // by every font pushed above it.
    built.Parse("<FONT SIZE=5>" + Repeat("<B>", 1) + Repeat("<TT>", 23) + "<PRE>p</PRE></TT>t");
    const std::string described = built.Describe();
    // PRE pushed nothing, so it popped nothing: one TT end tag leaves 22 TT fonts, each
    // the fixed face at the size of FONT SIZE=5.
    EXPECT_NE(described.find("TSection level=0 align=1 \"t\"\n  @0 size=15 bold fixed"), std::string::npos)
        << described;
}

}  // namespace
}  // namespace mervo::test
