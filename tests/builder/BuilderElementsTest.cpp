// The builder element by element: HTML text in, the document's sections and font runs out.
#include <gtest/gtest.h>

#include "BuiltDocument.h"

namespace mervo::test {
namespace {

// One case for the parameterised suite below: the markup given to DescribeHtml and the exact text
// Describe must return for it. The whole expected string is compared at once, so a case fails on
// any difference, including a run that starts at an extra offset or a section that is missing.
struct TElementCase {
    // Becomes the suffix of the test's name through the generator at the end of the file, so each
    // case needs a distinct name made only of letters and digits, as GoogleTest requires for
    // parameter names.
    const char *Name;
    // Markup as 8-bit text; ALIGN and CLEAR values are read without regard to case, as RIGHT, Left
    // and all show, and entities such as &amp; and &lt; reach the section text as one character
    // each.
    const char *Html;
    // One line per section and one indented line per font run, as TBuiltDocument::Describe writes
    // them. In every case the first section is a TSection with level=0 and align=1, possibly
    // empty. align=2 is centred and 3 right, while Left and justify both give 1; clear=1, 2 and 3
    // stand for left, right and all. A run's @ number is its character offset in the section text,
    // so in "xy" with bold ended after x the runs sit at 0 and 1.
    const char *Expected;
};

// Sizes the cases require from base size 12: H1 24, H2 18, H3 15, H6 8, all bold, while H without
// a digit keeps 12 and gives level 0. FONT SIZE=1 gives 8, 4 gives 14, 5 gives 18, 6 gives 24 and
// 7 gives 36, so BASEFONT SIZE=5 then FONT SIZE=+1 reaches 24 and falls back to 18 after the end
// tag. The fixed face maps 12 to 10, 24 to 20, 8 to 7 and 36 to 30; SUB and SUP drop to 9. A size
// that ends outside 1 to 7 leaves 12.
const TElementCase Cases[] = {
    {"ParagraphAlignCenter", "<P ALIGN=center>text</P>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=2 \"text\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"},
    {"ParagraphEndAlignCountsLast", "<P ALIGN=center></P>text",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"text\"\n"
     "  @0 size=12\n"},
    {"ParagraphAlignValues", "<P ALIGN=RIGHT>r<P ALIGN=Left>l<P ALIGN=justify>j",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=3 \"r\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"l\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"j\"\n"
     "  @0 size=12\n"},
    {"ParagraphRunGivesOneSpace", "a<P><P>  \r\n<P ALIGN=right>b",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=3 \"b\"\n"
     "  @0 size=12\n"},
    {"TwoBreaksGiveEmptyLine", "a<BR><BR>b",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \" \"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"b\"\n"
     "  @0 size=12\n"},
    {"BreakClearModes", "a<BR CLEAR=left>b<BR CLEAR=RIGHT>c<BR CLEAR=all>d<BR>e",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 clear=1 \"b\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 clear=2 \"c\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 clear=3 \"d\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"e\"\n"
     "  @0 size=12\n"},
    {"BreakKeepsAlignment", "<P ALIGN=center>a<BR>b",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=2 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=2 \"b\"\n"
     "  @0 size=12\n"},
    {"Centring", "a<CENTER>b<P>c</CENTER>d",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=2 \"b\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=2 \"c\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"d\"\n"
     "  @0 size=12\n"},
    {"Headings", "<H2>x</H2>y",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=2\n"
     "TSection level=0 align=1 \"x\"\n"
     "  @0 size=18 bold\n"
     "THeadingSpace level=2\n"
     "TSection level=0 align=1 \"y\"\n"
     "  @0 size=12\n"},
    {"HeadingSizes", "<H1>a</H1><H3>b</H3><H6>c</H6>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=1\n"
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=24 bold\n"
     "THeadingSpace level=1\n"
     "THeadingSpace level=3\n"
     "TSection level=0 align=1 \"b\"\n"
     "  @0 size=15 bold\n"
     "THeadingSpace level=3\n"
     "THeadingSpace level=6\n"
     "TSection level=0 align=1 \"c\"\n"
     "  @0 size=8 bold\n"
     "THeadingSpace level=6\n"},
    {"HeadingWithoutDigit", "<H>x</H>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=0\n"
     "TSection level=0 align=1 \"x\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=0\n"},
    {"HeadingAlign", "<H1 ALIGN=center>x</H1>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=1\n"
     "TSection level=0 align=2 \"x\"\n"
     "  @0 size=24 bold\n"
     "THeadingSpace level=1\n"},
    {"StylesAreFlags", "<B><B>x</B>y",
     "TSection level=0 align=1 \"xy\"\n"
     "  @0 size=12 bold\n"
     "  @1 size=12\n"},
    {"StyleKinds", "<I>a<EM>b</EM>c<U>d</U><STRONG>e</STRONG><CITE>f</CITE><VAR>g</VAR>",
     "TSection level=0 align=1 \"abcdefg\"\n"
     "  @0 size=12 italic\n"
     "  @1 size=12 italic\n"
     "  @2 size=12\n"
     "  @3 size=12 underline\n"
     "  @4 size=12 bold\n"
     "  @5 size=12 italic\n"
     "  @6 size=12 italic\n"
     "  @7 size=12\n"},
    {"Scripts", "a<SUB>b</SUB>c<SUP>d</SUP>e",
     "TSection level=0 align=1 \"abcde\"\n"
     "  @0 size=12\n"
     "  @1 size=9 sub\n"
     "  @2 size=12\n"
     "  @3 size=9 sup\n"
     "  @4 size=12\n"},
    {"Typewriter", "a<TT>b</TT>c<CODE>d</CODE><KBD>e</KBD><SAMP>f</SAMP>g",
     "TSection level=0 align=1 \"abcdefg\"\n"
     "  @0 size=12\n"
     "  @1 size=10 fixed\n"
     "  @2 size=12\n"
     "  @3 size=10 fixed\n"
     "  @4 size=10 fixed\n"
     "  @5 size=10 fixed\n"
     "  @6 size=12\n"},
    // The fixed face is sized from the size around it and keeps its style; TT inside TT
    // does not shrink again.
    {"TypewriterKeepsTheSizeRelation",
     "<H1>a<CODE>b</CODE></H1><FONT SIZE=1>c<TT>d</TT></FONT><FONT SIZE=7><KBD>e</KBD></FONT>"
     "<B><SAMP>f<TT>g</TT></SAMP></B>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THeadingSpace level=1\n"
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=24 bold\n"
     "  @1 size=20 bold fixed\n"
     "  @2 size=24 bold\n"
     "THeadingSpace level=1\n"
     "TSection level=0 align=1 \"cdefg\"\n"
     "  @0 size=8\n"
     "  @1 size=7 fixed\n"
     "  @2 size=30 fixed\n"
     "  @3 size=10 bold fixed\n"
     "  @4 size=10 bold fixed\n"
     "  @5 size=12\n"},
    {"LinesThroughAndUnder",
     "a<S>b</S><STRIKE>c</STRIKE><DEL>d</DEL><U>e</U><INS>f</INS>g<S><INS>h</S>i</INS>",
     "TSection level=0 align=1 \"abcdefghi\"\n"
     "  @0 size=12\n"
     "  @1 size=12 strike\n"
     "  @2 size=12 strike\n"
     "  @3 size=12 strike\n"
     "  @4 size=12 underline\n"
     "  @5 size=12 underline\n"
     "  @6 size=12\n"
     "  @7 size=12 underline strike\n"
     "  @8 size=12 underline\n"
     "  @9 size=12\n"},
    {"Address", "a<ADDRESS>b</ADDRESS>c",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"b\"\n"
     "  @0 size=12 italic\n"
     "TSection level=0 align=1 \"c\"\n"
     "  @0 size=12\n"},
    {"Link", "a<A HREF=\"x.htm\">b<B>c</B></A>d",
     "TSection level=0 align=1 \"abcd\"\n"
     "  @0 size=12\n"
     "  @1 size=12 underline link=\"x.htm\"\n"
     "  @2 size=12 bold underline link=\"x.htm\"\n"
     "  @3 size=12\n"},
    {"LinkBeforeParagraph", "<HR><A HREF=x>a</A>b",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "THorzLine\n"
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=12 underline link=\"x\"\n"
     "  @1 size=12\n"},
    {"EmptyHrefIsLink", "<A HREF>a</A>b",
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=12 underline link=\"\"\n"
     "  @1 size=12\n"},
    {"TextAfterBodyEndIgnored", "a</BODY>b<P>c",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"},
    {"ListItemsOutsideLists", "a<LI>b<DT>c<DD>d</UL>e",
     "TSection level=0 align=1 \"abcde\"\n"
     "  @0 size=12\n"},
    {"OrderedStart", "<OL START=5><LI>a<LI>b</OL>c",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TOListItem level=1 align=1 number=5 \"a\"\n"
     "  @0 size=12\n"
     "TOListItem level=1 align=1 number=6 \"b\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"c\"\n"
     "  @0 size=12\n"},
    // Attribute numbers are held to MaxAttributeNumber when read, so the numbering goes
    // on upwards instead of wrapping to negative numbers.
    {"OrderedStartAtTheLargestNumber", "<OL START=2147483647><LI>a<LI>b</OL>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TOListItem level=1 align=1 number=100000000 \"a\"\n"
     "  @0 size=12\n"
     "TOListItem level=1 align=1 number=100000001 \"b\"\n"
     "  @0 size=12\n"},
    {"UnorderedPlain", "<UL PLAIN><LI>a</UL><UL><LI>b</UL>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TUListItem level=1 align=1 plain \"a\"\n"
     "  @0 size=12\n"
     "TUListItem level=1 align=1 \"b\"\n"
     "  @0 size=12\n"},
    {"OneListEndClosesAnother", "<OL><LI>a</UL>b",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TOListItem level=1 align=1 number=1 \"a\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"b\"\n"
     "  @0 size=12\n"},
    {"NestedLists", "<UL><LI>a<OL><LI>b<LI>c</OL><LI>d</UL>e",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TUListItem level=1 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TOListItem level=2 align=1 number=1 \"b\"\n"
     "  @0 size=12\n"
     "TOListItem level=2 align=1 number=2 \"c\"\n"
     "  @0 size=12\n"
     "TUListItem level=1 align=1 \"d\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"e\"\n"
     "  @0 size=12\n"},
    {"DefinitionList", "<DL><DT>t<DD>d</DL>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TDListItem level=0 align=1 \"t\"\n"
     "  @0 size=12\n"
     "TDListItem level=1 align=1 \"d\"\n"
     "  @0 size=12\n"},
    {"BlockQuote", "a<BLOCKQUOTE>b<P>c</BLOCKQUOTE>d",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=1 align=1 \"b\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=1 align=1 \"c\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"d\"\n"
     "  @0 size=12\n"},
    {"EmptyList", "a<UL></UL>b",
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=12\n"},
    {"RuleInList", "<UL><LI>a<HR>b</UL>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TUListItem level=1 align=1 \"a\"\n"
     "  @0 size=12\n"
     "THorzLine\n"
     "TSection level=1 align=1 \"b\"\n"
     "  @0 size=12\n"},
    {"BigAtSevenChangesNothing", "<FONT SIZE=7>a<BIG>b</BIG>c</FONT>d",
     "TSection level=0 align=1 \"abcd\"\n"
     "  @0 size=36\n"
     "  @2 size=12\n"
     "  @3 size=12\n"},
    {"SmallAtOneChangesNothing", "<FONT SIZE=1>a<SMALL>b</SMALL>c</FONT>d",
     "TSection level=0 align=1 \"abcd\"\n"
     "  @0 size=8\n"
     "  @2 size=12\n"
     "  @3 size=12\n"},
    {"BigAndSmall", "a<BIG>b</BIG><SMALL>c</SMALL>d",
     "TSection level=0 align=1 \"abcd\"\n"
     "  @0 size=12\n"
     "  @1 size=14\n"
     "  @2 size=10\n"
     "  @3 size=12\n"},
    {"FontRelativeSize", "<FONT SIZE=+1>a</FONT><BASEFONT SIZE=5><FONT SIZE=+1>b</FONT>",
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=14\n"
     "  @1 size=24\n"
     "  @2 size=18\n"},
    {"FontSizeOutOfRange", "<FONT SIZE=9>a</FONT><FONT SIZE=-5>b</FONT>",
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=12\n"
     "  @1 size=12\n"
     "  @2 size=12\n"},
    {"FontSizeAtTheLargestNumbers", "<FONT SIZE=+2147483647>a</FONT><FONT SIZE=-2147483648>b</FONT>",
     "TSection level=0 align=1 \"ab\"\n"
     "  @0 size=12\n"
     "  @1 size=12\n"
     "  @2 size=12\n"},
    // Line ends right after the start tag and right before the end tag belong to the
    // markup; tabs advance to the next multiple of 8 columns; gaps above and below.
    {"Preformatted", "<PRE>\r\na\tb\r\n<B>c</B> <P>\r\nd\r\n</PRE>e",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TPreFormated level=0 align=1 \"a       b\"\n"
     "  @0 size=10 fixed\n"
     "TPreFormated level=0 align=1 \"c \"\n"
     "  @0 size=10 bold fixed\n"
     "  @1 size=10 fixed\n"
     "TPreFormated level=0 align=1 \"d\"\n"
     "  @0 size=10 fixed\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"e\"\n"
     "  @0 size=12\n"},
    {"PreformattedTabStops", "<PRE>\tx\n1234567\ty\n12345678\tz\n&lt;\t<B>b\tc</B>\n\n</PRE>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TPreFormated level=0 align=1 \"        x\"\n"
     "  @0 size=10 fixed\n"
     "TPreFormated level=0 align=1 \"1234567 y\"\n"
     "  @0 size=10 fixed\n"
     "TPreFormated level=0 align=1 \"12345678        z\"\n"
     "  @0 size=10 fixed\n"
     "TPreFormated level=0 align=1 \"<       b       c\"\n"
     "  @0 size=10 fixed\n"
     "  @8 size=10 bold fixed\n"
     "  @17 size=10 fixed\n"
     "TPreFormated level=0 align=1 \" \"\n"
     "  @0 size=10 fixed\n"
     "TParagraphSpace\n"},
    // A paragraph tag before the block gives no second gap; an empty block only the gap.
    {"PreformattedAfterParagraph", "a<P><PRE></PRE><P>b",
     "TSection level=0 align=1 \"a\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TSection level=0 align=1 \"b\"\n"
     "  @0 size=12\n"},
    {"PreformattedFonts", "<PRE><FONT SIZE=4>a</FONT><A HREF=x>b</A><TT>c</TT></PRE>",
     "TSection level=0 align=1 \"\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TPreFormated level=0 align=1 \"abc\"\n"
     "  @0 size=12 fixed\n"
     "  @1 size=10 underline fixed link=\"x\"\n"
     "  @2 size=10 fixed\n"
     "TParagraphSpace\n"},
    {"Entities", "a&amp;b<PRE>&lt;x&gt;</PRE>",
     "TSection level=0 align=1 \"a&b\"\n"
     "  @0 size=12\n"
     "TParagraphSpace\n"
     "TPreFormated level=0 align=1 \"<x>\"\n"
     "  @0 size=10 fixed\n"
     "TParagraphSpace\n"},
    {"StrayCharactersVanish", "a > b",
     "TSection level=0 align=1 \"a b\"\n"
     "  @0 size=12\n"},
};

// The fixture adds nothing of its own; it only carries TElementCase as the parameter. Each case
// builds a fresh document inside DescribeHtml, so no state passes from one case to the next.
class BuilderElements : public ::testing::TestWithParam<TElementCase> {};

// Styles act as flags, not counters: in StylesAreFlags one </B> ends bold although two <B> were
// opened, and in StyleKinds </EM> drops italic while <I> is still open. BIG at size 7 and SMALL at
// size 1 start no new run, so no @1 line appears in those two cases.
TEST_P(BuilderElements, Builds) {
    // Lists: each UL or OL raises the level by one, and OL numbers count on from START, or from 1
    // without it. In NestedLists the inner items are level 2, numbered 1 and 2, and the outer list
    // resumes at level 1. Any list end tag closes the open list; DT gives level 0 and DD level 1.
    // LI, DT and DD outside a list add nothing, so their text joins the paragraph.
    const TElementCase &c = GetParam();
    // The markup is streamed after the assertion, so a failing case shows its input beside the two
    // strings. In preformatted text an entity counts as one column: "&lt;" then a tab fills up to
    // column 8, and the bold run covers offsets 8 to 16, the tab inside it included, so the next
    // run starts at 17. An empty last line inside PRE appears as a single space, as a doubled BR
    // does in ordinary text.
    EXPECT_EQ(DescribeHtml(c.Html), c.Expected) << c.Html;
}

// ValuesIn takes the whole array, so a case added to Cases runs with no other change. Paragraph
// gaps: a run of P tags and blank text gives one TParagraphSpace and the alignment of the last
// tag. CENTER and BR start sections without a gap and keep the alignment until </CENTER>.
// BLOCKQUOTE raises the level to 1, with gaps on both sides.
INSTANTIATE_TEST_SUITE_P(Cases, BuilderElements, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mervo::test
