// The lexer's symbol stream for small inputs, compared as text dumps.
#include <gtest/gtest.h>

#include <string_view>

#include "TokenDump.h"

namespace mervo::test {
namespace {

using namespace std::string_view_literals;

// One lexer case; the whole dump is compared as a single string, so one row covers the full symbol
// sequence for its input.
struct TDumpCase {
    // Used by the name generator at the end, so it must be unique and made of letters, digits and
    // underscores only.
    const char *Name;
    // A string_view, so inputs written with the sv suffix keep bytes after an embedded NUL. The
    // adjacent literals split around \x1A and \x01 because a hex escape would otherwise absorb the
    // letters after it.
    std::string_view Input;
    TDumpMode Mode;
    // One line per symbol, named with its sy prefix. A tag's attributes follow as [symbol number
    // "text"], a parse error appears as its EParseError message, and Chars mode gives a single
    // line of characters with each line end shown as \r.
    const char *Expected;
};

// In symbol mode, white space runs, line ends included, collapse to one blank in syText. Comments,
// declarations, DOCTYPE and "<!>" vanish even inside tags and quoted values. An unterminated
// comment first yields the text read before it, then the "Open Comment at End of HTML File" error,
// then syEof. Script and style bodies are skipped up to an end tag that carries the whole name. A
// stray ">" or control character, NUL included, comes as syChar.
constexpr auto S = TDumpMode::Symbols;
// The rows expect every line-end form (CR LF, LF CR, a lone CR or LF) to become one \r, while CR
// CR and LF LF stay two. A tab becomes a blank, other control characters pass through, and byte
// 0x1A ends the input.
constexpr auto C = TDumpMode::Chars;
// In text-area mode markup and entities stay literal. A tag comes as syOtherTag with its text up
// to, but not including, ">", which then starts the next text. Only "</textarea" in any case,
// followed by a non-name character, gives syEndTextarea. Blanks are kept, each line end is
// syAreaLineEnd, and comments are still removed.
constexpr auto A = TDumpMode::TextArea;

// Tag rows: the name must follow "<" or "</" directly, or the tag is syOtherTag, as are unknown
// names and end forms with no end symbol of their own. Attribute names match in any case; an
// unknown name gives syNoAttr, and a "-" in a name ends the list. A number value keeps a trailing
// "%" in its text. A bare BORDER means 1, a plain non-number keeps 1, and a quoted non-number
// gives 0. Only a digit from 1 to 6 after H, with blanks skipped, sets a heading level.
const TDumpCase Cases[] = {
    // Line ends and normalisation, character by character.
    {"CrLf", "a\r\nb", C, "a\\rb\n"},
    {"LfCr", "a\n\rb", C, "a\\rb\n"},
    {"LoneCr", "a\rb", C, "a\\rb\n"},
    {"LoneLf", "a\nb", C, "a\\rb\n"},
    {"CrCrIsTwo", "a\r\rb", C, "a\\r\\rb\n"},
    {"CrCrLfIsTwo", "a\r\r\nb", C, "a\\r\\rb\n"},
    {"LfLfIsTwo", "a\n\nb", C, "a\\r\\rb\n"},
    {"TabIsSpace", "a\tb", C, "a b\n"},
    {"ByteSubEndsInput",
     "ab\x1A"
     "cd",
     C, "ab\n"},
    {"ControlCharsPass", "a\x01\x00z"sv, C, "a\\u{1}\\u{0}z\n"},
    {"LessThanBeforeLineEnd", "a<\r\nb", C, "a<\\rb\n"},

    // Comments vanish wherever characters are read.
    {"DashComment", "x<!-- a -->y", S, "syText \"xy\"\nsyEof\n"},
    {"DashCommentInnerDashes", "x<!-- a -- b -->y", S, "syText \"xy\"\nsyEof\n"},
    {"DashCommentLongClose", "x<!-- a ---- \r\n >y", S, "syText \"xy\"\nsyEof\n"},
    {"DashCommentSingleDash", "x<!-- a -> b -->y", S, "syText \"xy\"\nsyEof\n"},
    {"CommentsInARow", "x<!-- a --><!-- b --><!DOCTYPE c>y", S, "syText \"xy\"\nsyEof\n"},
    {"Doctype", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>", S,
     "syText \" \"\nsyHtml\nsyEof\n"},
    {"EmptyDeclaration", "a<!>b", S, "syText \"ab\"\nsyEof\n"},
    {"CommentInsideTag", "<A <!-- c --> HREF=\"x<!-- c -->y\">", S, "syA [syHref 0 \"xy\"]\nsyEof\n"},
    {"CommentInsideTextArea", "a<!-- c -->b\r\n", A, "syText \"ab\"\nsyAreaLineEnd\nsyEof\n"},
    {"UnterminatedDashCommentKeepsTextBefore", "a<!-- x ->", S,
     "syText \"a\"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedDeclaration", "<!DOCTYPE", S, "EParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedCommentAfterText", "<b>a <!--", S,
     "syB\nsyText \"a \"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedCommentAfterEntity", "&amp<!-- x", S,
     "syText \"&\"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedCommentAfterClosedEntity", "a&eacute;<!--", S,
     "syText \"a\"\nsyText \"\\u{E9}\"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedCommentAfterNumericEntity", "&#233<!-- x", S,
     "syText \"\\u{E9}\"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},
    {"UnterminatedCommentAfterUnknownEntity", "&#<!--", S,
     "syText \"&#\"\nEParseError: Open Comment at End of HTML File\nsyEof\n"},

    // Tags and end tags.
    {"TagForms", "<b><B ><B CLASS=x></b>", S, "syB\nsyB\nsyB\nsyEndB\nsyEof\n"},
    {"SpaceBeforeNameIsOtherTag", "< B>lost>x", S,
     "syOtherTag\nsyText \"lost\"\nsyChar \">\"\nsyText \"x\"\nsyEof\n"},
    {"SlashSpaceIsOtherTag", "</ B>x", S, "syOtherTag\nsyText \"x\"\nsyEof\n"},
    {"UnknownTag", "<BLINK>x</BLINK>", S, "syOtherTag\nsyText \"x\"\nsyOtherTag\nsyEof\n"},
    {"NameLongerThanAnyTag", "<BLOCKQUOTES><BLOCKQUOTE>", S, "syOtherTag\nsyBlockquote\nsyEof\n"},
    {"EndFormsWithoutEnd", "</LI></TR></AREA></BR>", S,
     "syOtherTag\nsyOtherTag\nsyOtherTag\nsyOtherTag\nsyEof\n"},
    {"EndTagsWithEnd", "</HTML></TITLE></P></MAP></TEXTAREA>", S,
     "syEndHtml\nsyEndTitle\nsyEndP\nsyEndMap\nsyEndTextarea\nsyEof\n"},
    {"EndTagAttributesIgnored", "</P ALIGN=x>", S, "syEndP\nsyEof\n"},
    {"TagRunsToGreaterThan", "<P 7 ALIGN=x>y", S, "syP\nsyText \"y\"\nsyEof\n"},
    {"UnclosedTagAtEnd", "<B", S, "syB\nsyEof\n"},
    {"LowerCaseAttributes", "<img src=a.gif Alt='An image'>", S,
     "syImg [sySrc 0 \"a.gif\"] [syAlt 0 \"An image\"]\nsyEof\n"},
    {"TableRowsAndCells", "<TABLE><TR><TD>1</TD><TH>2</TH></TABLE>", S,
     "syTable\nsyTr\nsyTd\nsyText \"1\"\nsyEndTd\nsyTh\nsyText \"2\"\nsyEndTh\nsyEndTable\nsyEof\n"},
    {"FormTags", "<FORM><INPUT><SELECT><OPTION><SELECTED><BUTTON></SELECT></FORM>", S,
     "syForm\nsyInput\nsySelect\nsyOption\nsySelected\nsyButton\nsyEndSelect\nsyEndForm\nsyEof\n"},

    // Heading levels.
    {"HeadingLevels", "<H1></H3><H 6><H7><H>", S,
     "syH level=1\nsyEndH level=3\nsyH level=6\nsyH\nsyH\nsyEof\n"},
    {"HeadingSevenDigitSkipped", "<H7 ALIGN=center>x", S, "syH\nsyText \"x\"\nsyEof\n"},
    {"HeadingAttributes", "<H2 ALIGN=center>", S, "syH level=2 [syAlign 0 \"center\"]\nsyEof\n"},

    // Attribute values.
    {"QuotedKeepsGreaterThan", "<A HREF=\"a>b\">c", S, "syA [syHref 0 \"a>b\"]\nsyText \"c\"\nsyEof\n"},
    {"PlainValueEndsAtGreaterThan", "<A HREF=x>y", S, "syA [syHref 0 \"x\"]\nsyText \"y\"\nsyEof\n"},
    {"SingleQuotes", "<A HREF='say \"hi\"'>", S, "syA [syHref 0 \"say \\\"hi\\\"\"]\nsyEof\n"},
    {"QuotedTrimmedAndLineEndsDropped", "<A HREF=\"  a\r\nb \t\">", S, "syA [syHref 0 \"ab\"]\nsyEof\n"},
    {"QuotedKeepsCase", "<A NAME=\"MiXed\">", S, "syA [syName 0 \"MiXed\"]\nsyEof\n"},
    {"QuotedLessThanWithoutComment", "<A HREF=\"a<b<<c\">", S, "syA [syHref 0 \"a<b<<c\"]\nsyEof\n"},
    // References in values are decoded as HTML decodes them: a name without its ";" only
    // where no letter, digit or "=" follows, so a query's "&copy=2" stays as written.
    {"QuotedReferencesDecoded", "<A HREF=\"Q&amp;A&#35;1&#x41;&amp\">", S,
     "syA [syHref 0 \"Q&A#1A&\"]\nsyEof\n"},
    {"QuotedQueryKeepsItsNames", "<A HREF=\"x?a=1&copy=2&ampx&zzz;&#;\">", S,
     "syA [syHref 0 \"x?a=1&copy=2&ampx&zzz;&#;\"]\nsyEof\n"},
    {"PlainValueReferencesDecoded", "<A HREF=a&lt;b>", S, "syA [syHref 0 \"a<b\"]\nsyEof\n"},
    {"UnterminatedQuoteRunsToEnd", "<A HREF=\"abc>def", S, "syA [syHref 0 \"abc>def\"]\nsyEof\n"},
    {"SpacesAroundEquals", "<A HREF = x >", S, "syA [syHref 0 \"x\"]\nsyEof\n"},
    {"PercentNumber", "<TD WIDTH=50%>", S, "syTd [syWidth 50 \"50%\"]\nsyEof\n"},
    {"PercentQuoted", "<TD WIDTH=\"50%\">", S, "syTd [syWidth 50 \"50%\"]\nsyEof\n"},
    {"PercentAfterSpace", "<TD WIDTH=50 %>", S, "syTd [syWidth 50 \"50%\"]\nsyEof\n"},
    {"SignedNumbers", "<FONT SIZE=+2><FONT SIZE=-1><FONT SIZE=+>", S,
     "syFont [sySize 2 \"+2\"]\nsyFont [sySize -1 \"-1\"]\nsyFont [sySize 0 \"+\"]\nsyEof\n"},
    {"HexColourAsNumberValue", "<FONT COLOR=00ff00>", S, "syFont [syColor 0 \"00FF00\"]\nsyEof\n"},
    {"PlainColourKeepsCase", "<FONT COLOR=#ff00Aa FACE=Arial>", S,
     "syFont [syColor 0 \"#ff00Aa\"] [syFace 0 \"Arial\"]\nsyEof\n"},
    {"NumberStopsAtOtherLetters", "<IMG WIDTH=100px>", S,
     "syImg [syWidth 100 \"100\"] [syNoAttr 0 \"\"]\nsyEof\n"},
    {"BareBorderIsOne", "<TABLE BORDER>", S, "syTable [syBorder 1 \"\"]\nsyEof\n"},
    {"BorderZero", "<TABLE BORDER=0>", S, "syTable [syBorder 0 \"0\"]\nsyEof\n"},
    {"QuotedBorderNotNumber", "<TABLE BORDER=\"yes\">", S, "syTable [syBorder 0 \"yes\"]\nsyEof\n"},
    {"PlainBorderKeepsOne", "<TABLE BORDER=yes>", S, "syTable [syBorder 1 \"yes\"]\nsyEof\n"},
    {"QuotedNumberWithBlanks", "<TD COLSPAN=\" 3 \">", S, "syTd [syColspan 3 \"3\"]\nsyEof\n"},
    {"QuotedHexNumber", "<TD COLSPAN=\"$1F\">", S, "syTd [syColspan 31 \"$1F\"]\nsyEof\n"},
    {"NumberOutOfRange", "<TD COLSPAN=99999999999>", S, "syTd [syColspan 0 \"99999999999\"]\nsyEof\n"},
    {"UnknownAttribute", "<P CLASS=x ALIGN=right>", S,
     "syP [syNoAttr 0 \"x\"] [syAlign 0 \"right\"]\nsyEof\n"},
    {"ValuelessAttributes", "<OPTION SELECTED VALUE=3>", S,
     "syOption [sySelected 0 \"\"] [syValue 3 \"3\"]\nsyEof\n"},
    {"DashEndsAttributeList", "<A DATA-X=1 HREF=x>y", S, "syA [syNoAttr 0 \"\"]\nsyText \"y\"\nsyEof\n"},
    {"EmptyPlainValue", "<A HREF=>x", S, "syA [syHref 0 \"\"]\nsyText \"x\"\nsyEof\n"},
    {"SharedSymbolNumbers", "<BODY TEXT=red><OPTION SELECTED>", S,
     "syBody [syText 0 \"red\"]\nsyOption [sySelected 0 \"\"]\nsyEof\n"},
    {"NonAsciiInValue", "<IMG ALT=\"caf\xC3\xA9\">", S, "syImg [syAlt 0 \"caf\\u{E9}\"]\nsyEof\n"},

    // Entities.
    {"NamedEntities", "&amp;&lt;&gt;&quot;&nbsp;&copy;&reg;", S,
     "syText \"&\"\nsyText \"<\"\nsyText \">\"\nsyText \"\\\"\"\nsyText \"\\u{A0}\"\nsyText \"\\u{A9}\"\n"
     "syText \"\\u{AE}\"\nsyEof\n"},
    {"LatinEntities", "&Agrave;&eacute;&yuml;&ETH;&szlig;", S,
     "syText \"\\u{C0}\"\nsyText \"\\u{E9}\"\nsyText \"\\u{FF}\"\nsyText \"\\u{D0}\"\nsyText "
     "\"\\u{DF}\"\nsyEof\n"},
    {"Html4Entities", "&euro;&mdash;&alpha;&thetasym;&hearts;&OElig;", S,
     "syText \"\\u{20AC}\"\nsyText \"\\u{2014}\"\nsyText \"\\u{3B1}\"\nsyText \"\\u{3D1}\"\nsyText "
     "\"\\u{2665}\"\n"
     "syText \"\\u{152}\"\nsyEof\n"},
    {"EntityNamesWithDigits", "&sup2;&frac12;&there4;", S,
     "syText \"\\u{B2}\"\nsyText \"\\u{BD}\"\nsyText \"\\u{2234}\"\nsyEof\n"},
    {"EntityWithoutSemicolon", "&amp x", S, "syText \"&\"\nsyText \" x\"\nsyEof\n"},
    {"EntityCaseMatters", "&Amp;&AMP;", S, "syText \"&Amp;\"\nsyText \"&AMP;\"\nsyEof\n"},
    {"UnknownEntity", "&foo;&foo bar", S, "syText \"&foo;\"\nsyText \"&foo\"\nsyText \" bar\"\nsyEof\n"},
    {"LoneAmpersand", "a & b", S, "syText \"a \"\nsyText \"&\"\nsyText \" b\"\nsyEof\n"},
    {"AmpersandSemicolon", "&;x", S, "syText \"&;\"\nsyText \"x\"\nsyEof\n"},
    {"EntityNameTooLong", "&thetasyms;", S, "syText \"&thetasyms\"\nsyText \";\"\nsyEof\n"},
    {"KnownNameThenDigits", "&amp2;", S, "syText \"&2;\"\nsyEof\n"},
    {"NumericDecimal", "&#233;&#233 &#65;", S,
     "syText \"\\u{E9}\"\nsyText \"\\u{E9}\"\nsyText \" \"\nsyText \"A\"\nsyEof\n"},
    {"NumericAbove255", "&#1234;&#8364;", S, "syText \"\\u{4D2}\"\nsyText \"\\u{20AC}\"\nsyEof\n"},
    {"NumericHex", "&#x41;&#X263a;&#xE9", S,
     "syText \"A\"\nsyText \"\\u{263A}\"\nsyText \"\\u{E9}\"\nsyEof\n"},
    {"NumericWindows1252Range", "&#150;&#128;&#129;", S,
     "syText \"\\u{2013}\"\nsyText \"\\u{20AC}\"\nsyText \"\\u{81}\"\nsyEof\n"},
    {"NumericAstral", "&#128512;", S, "syText \"\\u{D83D}\\u{DE00}\"\nsyEof\n"},
    {"NumericControlsStay", "&#8;&#13;&#0;", S,
     "syText \"&#8;\"\nsyText \"&#13;\"\nsyText \"&#0;\"\nsyEof\n"},
    {"NumericTabAndLineFeed", "&#9;&#10;&#32;", S,
     "syText \"\\u{9}\"\nsyText \"\\n\"\nsyText \" \"\nsyEof\n"},
    {"NumericEmpty", "&#;&#x;&#", S, "syText \"&#;\"\nsyText \"&#x;\"\nsyText \"&#\"\nsyEof\n"},
    {"NumericInvalidCodePoints", "&#55296;&#1114112;&#xD800;", S,
     "syText \"&#55296;\"\nsyText \"&#1114112;\"\nsyText \"&#xD800;\"\nsyEof\n"},
    {"NumericTooManyDigits", "&#12345678;x&#x1234567;", S,
     "syText \"&#12345678\"\nsyText \";x\"\nsyText \"&#x1234567\"\nsyText \";\"\nsyEof\n"},
    {"NumericLeadingZeros", "&#0000065;", S, "syText \"A\"\nsyEof\n"},

    // Text and stray characters.
    {"WhiteSpaceCollapses", "a  \r\n\t b\r\n", S, "syText \"a b \"\nsyEof\n"},
    {"StrayGreaterThan", "a > b", S, "syText \"a \"\nsyChar \">\"\nsyText \" b\"\nsyEof\n"},
    {"StrayControlChar",
     "a\x01"
     "b",
     S, "syText \"a\"\nsyChar \"\\u{1}\"\nsyText \"b\"\nsyEof\n"},
    {"NulIsStray", "a\x00"sv, S, "syText \"a\"\nsyChar \"\\u{0}\"\nsyEof\n"},
    {"EmptyInput", "", S, "syEof\n"},
    {"CurrentCharAfterTag", "<P>\r\nx", S, "syP\nsyText \" x\"\nsyEof\n"},

    // Script and style sheet source is skipped with its tags; NOSCRIPT is an ordinary tag.
    {"ScriptContentIsSkipped", "a<script>if (x<b) y = '<p>';</script>b", S,
     "syText \"a\"\nsyText \"b\"\nsyEof\n"},
    {"StyleContentIsSkipped", "<STYLE>p { x: '<b>' }\r\n</Style >b", S, "syText \"b\"\nsyEof\n"},
    {"ScriptEndNeedsTheWholeName", "<script>x</scriptx></scr</script><p>", S, "syP\nsyEof\n"},
    {"CommentInsideScriptHidesNothing", "<script><!-- x</script>shown<!-- -->", S,
     "syText \"shown\"\nsyEof\n"},
    {"ScriptsInARow", "<script>1</script><style>2</style><script>3</script>&amp;", S,
     "syText \"&\"\nsyEof\n"},
    {"UnendedScriptRunsToTheEnd", "a<script>never ended", S, "syText \"a\"\nsyEof\n"},
    {"StyleEndTagAloneIsIgnored", "</style>x", S, "syOtherTag\nsyText \"x\"\nsyEof\n"},
    {"NoscriptAndDiv", "<noscript><div>x</div></noscript>", S,
     "syNoscript\nsyDiv\nsyText \"x\"\nsyEndDiv\nsyEndNoscript\nsyEof\n"},

    // Text-area mode.
    {"TextAreaLines", "one\r\ntwo\r\n</textarea>", A,
     "syText \"one\"\nsyAreaLineEnd\nsyText \"two\"\nsyAreaLineEnd\nsyEndTextarea \"</textarea\"\nsyText "
     "\">\"\nsyEof\n"},
    {"TextAreaMarkupIsLiteral", "<b>x &amp; y</b>", A,
     "syOtherTag \"<b\"\nsyText \">x &amp; y\"\nsyOtherTag \"</b\"\nsyText \">\"\nsyEof\n"},
    {"TextAreaEndForms", "</textarea ></TEXTAREA></textArea>", A,
     "syEndTextarea \"</textarea\"\nsyText \" >\"\nsyEndTextarea \"</TEXTAREA\"\nsyText \">\"\n"
     "syEndTextarea \"</textArea\"\nsyText \">\"\nsyEof\n"},
    {"TextAreaOtherEndTag", "</textareax>", A, "syOtherTag \"</textareax\"\nsyText \">\"\nsyEof\n"},
    {"TextAreaSpacesKept", "  a  b", A, "syText \"  a  b\"\nsyEof\n"},
};

class LexerDump : public testing::TestWithParam<TDumpCase> {};

// Entity rows: names are case-sensitive. A known name without ";" is decoded unless a letter,
// digit or "=" follows, yet "&amp2;" still gives "&2;". Numeric references are decimal or x/X
// hexadecimal; 128 to 159 map through Windows-1252, so &#150; gives U+2013; code points above
// U+FFFF become a surrogate pair. Controls other than tab and line feed, surrogates, values past
// U+10FFFF and overlong digit runs stay literal.
TEST_P(LexerDump, MatchesExpectedSymbols) {
    const TDumpCase &c = GetParam();
    // The mode picks which reader DumpBytes drives, so a single row covers character, symbol or
    // text-area reading.
    EXPECT_EQ(DumpBytes(c.Input, c.Mode), c.Expected);
}

// The generator names each instance after the row's Name, so a failure reports the case by name
// rather than by index.
INSTANTIATE_TEST_SUITE_P(Cases, LexerDump, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TDumpCase> &info) { return info.param.Name; });

}  // namespace
}  // namespace mervo::test
