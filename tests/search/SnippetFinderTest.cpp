// Snippets: where the keywords occur in a document's visible text, as the results page
// shows them; the same whether the bytes come whole or in pieces, and made by the
// scanner from the blocks it reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/ContentMatcher.h"
#include "search/ResultsPage.h"
#include "search/ScanTestTree.h"
#include "search/SearchKeywords.h"
#include "search/SnippetFinder.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

struct TSnippetCase {
    const char *Name;
    std::string Document;
    std::string Keywords;
    bool Phrase;
    bool CaseSense;
    std::vector<std::string> Expected;  // the snippets as page lines, without "<BR>"
};

std::vector<std::string> Lines(const std::vector<TSnippet> &snippets) {
    std::vector<std::string> lines;
    for (const TSnippet &s : snippets) lines.push_back(SnippetHtml(s));
    return lines;
}

std::vector<std::string> SnippetsOf(const TSnippetCase &c, std::size_t pieceSize, TSnippetJumps jumps = {}) {
    TSnippetFinder finder(SnippetWordsOf(c.Keywords, c.Phrase, c.CaseSense), jumps);
    finder.Start(true);
    for (std::size_t at = 0; at < c.Document.size(); at += pieceSize)
        finder.Feed(std::string_view(c.Document).substr(at, pieceSize));
    return Lines(finder.Finish());
}

std::string Words(int from, int count) {
    std::string text;
    for (int i = from; i < from + count; ++i) text += "w" + std::to_string(i) + " ";
    return text;
}

std::string Repeated(const std::string &text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// Tags without text that name the word in their attributes, one with a ">" in a quoted value.
std::string Markup(int count) {
    std::string markup;
    for (int i = 0; i < count; ++i)
        markup += "<span class=\"tea-pot\"><a href=\"tea.htm\" title='x > tea'></a></span>\n";
    return markup;
}

const std::vector<std::string> kThreePlaces = {
    "... w35 w36 w37 w38 w39 w40 w41 w42 w43 w44 w45 w46 w47 w48 w49 <B>tea</B> w100 w101 w102 w103 w104 "
    "w105 "
    "w106 w107 w108 w109 w110 w111 w112 w113 w114 w115 w116 w117 w118 ...",
    "... w138 w139 w140 w141 w142 w143 w144 w145 w146 w147 w148 w149 <B>tea</B> w200 w201 w202 w203 w204 "
    "w205 "
    "w206 w207 w208 w209 w210 w211 w212 w213 w214 w215 w216 w217 w218 ...",
    "... w238 w239 w240 w241 w242 w243 w244 w245 w246 w247 w248 w249 <B>tea</B> w300 w301 w302 w303 w304 "
    "w305 "
    "w306 w307 w308 w309 w310 w311 w312 w313 w314 w315 w316 w317 w318 ..."};

const std::vector<TSnippetCase> kCases = {
    {"HitAtTheStart",
     "<html><body><p>Tea is served at four. " + Words(0, 40),
     "tea",
     false,
     false,
     {"<B>Tea</B> is served at four. w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 "
      "w20 "
      "w21 w22 w23 w24 w25 w26 w27 w28 w29 w30 w31 w32 w33 w34 w35 w36 ..."}},
    {"HitAtTheEnd",
     Words(0, 40) + "and last of all tea",
     "TEA",
     false,
     false,
     {"... w29 w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 and last of all <B>tea</B>"}},
    {"TagsAndEntitiesAroundTheHit",
     "<p>Fish <b>&amp;</b>&nbsp;<i>chips</i>&lt;3 &copy; caf&eacute;</p>",
     "chips",
     false,
     false,
     {"Fish &amp;\xC2\xA0<B>chips</B>&lt;3 \xC2\xA9 café"}},
    {"ABlockBoundaryIsNoBlankOfAPhrase",
     "<p>green</p><p>tea</p> and <b>green</b> tea",
     "green tea",
     true,
     false,
     {"green tea and <B>green tea</B>"}},
    {"APhraseAcrossLinesAndInlineTags",
     "Drink <i>green\n   tea</i> daily",
     "green  tea",
     true,
     false,
     {"Drink <B>green tea</B> daily"}},
    {"AnAccentedKeywordInUtf8AndAsEntities",
     "Caf&eacute; au lait, caf\xC3\xA9 noir, caf&#233; cr\xC3\xA8me",
     "café",
     false,
     false,
     {"<B>Café</B> au lait, <B>café</B> noir, <B>café</B> crème"}},
    {"AnAccentedKeywordTypedAsAnEntity",
     "<p>un caf\xC3\xA9</p>",
     "caf&eacute;",
     false,
     false,
     {"un <B>café</B>"}},
    {"Windows1252Bytes", "<p>un caf\xE9 cr\xE8me</p>", "café", false, false, {"un <B>café</B> crème"}},
    // The charset is named in the first bytes: pieces of one byte still find it.
    {"TheCharsetNamedInTheFirstBytes",
     "<meta charset=\"windows-1252\"><p>caf\xC3\xA9 au lait</p>",
     "caf\xC3\x83\xC2\xA9",
     false,
     false,
     {"<B>caf\xC3\x83\xC2\xA9</B> au lait"}},
    // The word's letters only meet in the text: a run started at a place in a tag reads
    // on to them however the bytes are cut.
    {"AWordCutByTagsAfterAPlaceInATag",
     "<p>cup<teapot>t<b>ea</b> time",
     "tea",
     false,
     false,
     {"cup<B>tea</B> time"}},
    {"CaseAsTheSearchHasIt", "Tea or tea", "tea", false, true, {"Tea or <B>tea</B>"}},
    // Control characters are no text: each parts the words around it as a blank would.
    {"ControlCharactersAreNoText",
     "one\x1Atea\x7Ftwo&#127;three\xC2\x85"
     "four\x01",
     "tea",
     false,
     false,
     {"one <B>tea</B> two three four"}},
    {"ScriptsStylesCommentsAndTheTitleAreNoText",
     "<title>tea</title><style>p{tea}</style><script>if (a<b) tea();</script><!-- tea --><a href=\"tea.htm\" "
     "title='a > tea'>cup</a> of tea",
     "tea",
     false,
     false,
     {"cup of <B>tea</B>"}},
    {"NoVisibleHit", "<a href=\"tea.htm\">cup</a>", "tea", false, false, {}},
    {"AllWordsInOneSnippet",
     "black tea with milk",
     "milk tea",
     false,
     false,
     {"black <B>tea</B> with <B>milk</B>"}},
    // More first letters, in either case, than are looked for a block at a time.
    {"WordsOfManyFirstLetters",
     "Black Tea with milk, Sugar and lemon",
     "lemon SUGAR milk tea",
     false,
     false,
     {"Black <B>Tea</B> with <B>milk</B>, <B>Sugar</B> and <B>lemon</B>"}},
    {"AtMostThreePlaces",
     Words(0, 50) + "tea " + Words(100, 50) + "tea " + Words(200, 50) + "tea " + Words(300, 50) + "tea",
     "tea", false, false, kThreePlaces},
    // Long pages: text is made only around the places where the word may be.
    {"PlacesFarApartInMarkup",
     Words(0, 50) + "tea " + Markup(100) + Words(100, 50) + "tea " + Markup(100) + Words(200, 50) + "tea " +
         Words(300, 50) + "tea",
     "tea", false, false, kThreePlaces},
    {"AHitBehindMuchMarkupAScriptAndComments",
     "<html><head><title>tea</title><script>if (a > b) "
     "tea('<p>tea</p>');</script><style>p{tea}</style></head>"
     "<body><!-- tea > <p>tea</p> -->" +
         Markup(200) + "<p>" + Words(0, 30) + "tea " + Words(30, 40) + "</p>",
     "tea",
     false,
     false,
     {"... w15 w16 w17 w18 w19 w20 w21 w22 w23 w24 w25 w26 w27 w28 w29 <B>tea</B> w30 w31 w32 w33 w34 w35 "
      "w36 w37 "
      "w38 w39 w40 w41 w42 w43 w44 w45 w46 w47 w48 w49 w50 w51 w52 w53 ..."}},
    {"TheTextBeforeAHitLiesBeyondMuchMarkup",
     "<p>" + Words(0, 20) + Markup(100) + " tea " + Words(20, 40),
     "tea",
     false,
     false,
     {"... w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 <B>tea</B> w20 w21 w22 w23 w24 w25 w26 "
      "w27 "
      "w28 w29 w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 w40 w41 w42 w43 ..."}},
    // After a run has ended, the text before the next hit is that of the run, even with
    // markup and no text between.
    {"TheTextBeforeAHitLiesBeforeMarkupAfterAnEarlierRun",
     "<p>tea " + Words(0, 60) + "</p>" +
         Repeated("<span class=\"pot\"><a href=\"cup.htm\"></a></span>\n", 50) + "<p>tea " + Words(100, 60) +
         "</p>",
     "tea",
     false,
     false,
     {"<B>tea</B> w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 w21 w22 w23 w24 "
      "w25 w26 w27 w28 w29 w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 w40 ...",
      "... w45 w46 w47 w48 w49 w50 w51 w52 w53 w54 w55 w56 w57 w58 w59 <B>tea</B> w100 w101 w102 w103 w104 "
      "w105 w106 w107 w108 w109 w110 w111 w112 w113 w114 w115 w116 w117 w118 ..."}},
    // Names that begin like those of skipped content, and those in any letter case.
    {"SkippedContentOfEveryKindBehindMarkup",
     Markup(50) + "<Table><tbody><tr><Th></th><td><s></s><strong></strong><st></st><Span></span></td></tr>" +
         "</table><TextArea>tea</TextArea><STYLE>p{tea}</STYLE><sCript>tea()</script><Title>tea</Title>" +
         "<tex><te>cup of tea</te></tex>",
     "tea",
     false,
     false,
     {"cup of <B>tea</B>"}},
    {"TagsInALongCommentAreNoText",
     "<!-- " +
         [] {
             std::string tags;
             for (int i = 0; i < 100; ++i) tags += "<p>tea</p> ";
             return tags;
         }() +
         " --><p>cup of tea</p>",
     "tea",
     false,
     false,
     {"cup of <B>tea</B>"}},
    {"APhraseAcrossLinesBehindMarkup",
     Markup(50) + "<p>Drink <i>green\n   tea</i> daily, " + Words(0, 20) + "</p>" + Markup(50) +
         "<p>green tea</p>",
     "green tea",
     true,
     false,
     {"Drink <B>green tea</B> daily, w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 "
      "<B>green "
      "tea</B>"}},
    {"Windows1252BehindMarkup",
     "<meta charset=\"windows-1252\">" + Markup(100) + "<p>un caf\xE9 cr\xE8me</p>",
     "café",
     false,
     false,
     {"un <B>café</B> crème"}},
    // The first hit lacks text before it: the run starts again further back, and still
    // shows the hit after it that it had taken on. ("&eacute;" has many letters for the
    // one character it makes, so the run first starts too late.)
    {"AHitTakenOnByARunThatStartsAgain",
     "<p>" + Repeated("&eacute;&eacute;<b></b>", 40) + " caf&eacute; " + Words(0, 45) +
         Repeated("<i></i>", 80) + "caf&eacute; " + Words(60, 30) + "</p>",
     "café",
     false,
     false,
     {"... <B>café</B> w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 w21 w22 w23 "
      "w24 "
      "w25 w26 w27 w28 w29 w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 w40 ...",
      "... w30 w31 w32 w33 w34 w35 w36 w37 w38 w39 w40 w41 w42 w43 w44 <B>café</B> w60 w61 w62 w63 w64 w65 "
      "w66 "
      "w67 w68 w69 w70 w71 w72 w73 w74 w75 w76 w77 w78 w79 w80 w81 w82 w83 ..."}},
    // No piece of plain letters to look for: all of the text is made.
    {"AWordOfNoPlainLetters",
     "<p>un caf&eacute; cr&egrave;me, &eacute;t&eacute;</p>",
     "é",
     false,
     false,
     {"un caf<B>é</B> crème, <B>é</B>t<B>é</B>"}},
};

class SnippetFinderCases : public ::testing::TestWithParam<TSnippetCase> {};

TEST_P(SnippetFinderCases, GivesTheExpectedSnippetsWholeAndInPieces) {
    const TSnippetCase &c = GetParam();
    EXPECT_EQ(SnippetsOf(c, c.Document.size() + 1), c.Expected);
    // Cut anywhere: in a tag, a reference, a UTF-8 character or a phrase.
    for (std::size_t piece : {1u, 2u, 3u, 7u})
        EXPECT_EQ(SnippetsOf(c, piece), c.Expected) << "pieces of " << piece << " bytes";
    // Jumps over stretches of every length, or none: short ones land in tags, values,
    // comments and scripts, and before hits that need more text before them.
    for (const TSnippetJumps jumps : {TSnippetJumps{64, 32}, TSnippetJumps{512, 128}, TSnippetJumps{0, 0}})
        for (std::size_t piece : {std::size_t{7}, c.Document.size() + 1})
            EXPECT_EQ(SnippetsOf(c, piece, jumps), c.Expected)
                << "jumps over " << jumps.Stretch << " bytes to " << jumps.Lead << " before a hit, pieces of "
                << piece << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Documents, SnippetFinderCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.Name); });

struct SnippetScan : ::testing::Test {
    TScanTestTree tree;
    TFileScan scan;
    SnippetScan() {
        scan.Directory = tree.Root();
        scan.FileSpecs = "*.htm";
        scan.FindSnippets = true;
    }
    std::vector<std::string> SnippetsOfFile(const std::string &path) const {
        auto found = scan.Snippets().find(path);
        return found == scan.Snippets().end() ? std::vector<std::string>{} : found->second;
    }
};

TEST_F(SnippetScan, APhraseAcrossTwoReadBlocksIsShown) {
    std::string text(TContentMatcher::kBlockSize - 3, 'x');
    // The scanner keeps the tail of the first block in front of the second: the snippet
    // begins in that tail.
    text += " green tea leaves";
    const std::string path = tree.Write("big.htm", text);
    for (bool readAhead : {false, true}) {
        scan.ReadAhead = readAhead;
        ConfigureKeywords(scan, "green tea", TKeywordMode::Phrase, true);
        scan.SetStartScan(true);
        ASSERT_EQ(scan.Results().size(), 1u);
        EXPECT_EQ(SnippetsOfFile(path), std::vector<std::string>{"... xxxxx <B>green tea</B> leaves"})
            << "read ahead " << readAhead;
    }
}

TEST_F(SnippetScan, AFileFoundInItsFirstBlockIsReadOnForItsOtherPlaces) {
    std::string text = "tea " + std::string(TContentMatcher::kBlockSize, ' ') + "more tea";
    const std::string path = tree.Write("long.htm", text);
    ConfigureKeywords(scan, "tea", TKeywordMode::AllWords, true);
    scan.SetStartScan(true);
    EXPECT_EQ(SnippetsOfFile(path), (std::vector<std::string>{"<B>tea</B> more <B>tea</B>"}));
}

TEST_F(SnippetScan, TheResultsPageShowsThemUnderTheSummaryOnlyWhenAsked) {
    const std::string path = tree.Write("a.htm", "<title>T</title><p>Milk & <b>tea</b></p>");
    ConfigureKeywords(scan, "tea", TKeywordMode::AllWords, true);
    scan.SetStartScan(true);
    TResultsPageInput input{"tea", "", false};
    const std::vector<std::string> plain = BuildResultsPage(scan.Results(), input);
    input.Snippets = &scan.Snippets();
    std::vector<std::string> withSnippets = BuildResultsPage(scan.Results(), input);
    ASSERT_EQ(withSnippets.size(), plain.size() + 1);
    EXPECT_EQ(withSnippets[5], "<BR>Milk &amp; <B>tea</B>");
    withSnippets.erase(withSnippets.begin() + 5);
    EXPECT_EQ(withSnippets, plain);
}

}  // namespace
}  // namespace mervo
