// Keyword preparation: the entity table, the splitter and the forms of each keyword.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/SearchKeywords.h"

namespace mervo {
namespace {

// The entity table holds only some letters: ñ passes through unchanged, while ú, ©, Ä, Ö and ü
// become entities, and plain or empty text comes back as it went in.
TEST(EntityEncodeAccents, WritesTableLettersAsEntitiesAndKeepsTheRest) {
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"café", "caf&eacute;"},   {"Ärger über Öl", "&Auml;rger &uuml;ber &Ouml;l"},
        {"ìì", "&igrave&igrave"},                              // the one entity written without its semicolon
        {"© 1997", "&copy; 1997"}, {"ñandú", "ñand&uacute;"},  // ñ is not in the table
        {"plain", "plain"},        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(EntityEncodeAccents(c.text), c.expected) << c.text;
}

// Two separators in a row, a leading one or a trailing one each leave an empty piece, yet text
// made only of a blank or a tab gives no piece at all, even though the separator asked for is ' '.
TEST(SplitText, EverySeparatorEndsAPiece) {
    const struct {
        const char *text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"a  b", {"a", "", "b"}},
        {"a ", {"a", ""}},
        {" a", {"", "a"}},
        {"", {}},
        {" ", {}},
        {"\t", {}},
        {"word", {"word"}},
    };
    for (const auto &c : cases) {
        // Seeding the list with "kept" shows that SplitText appends to what the list already holds
        // rather than clearing it.
        std::vector<std::string> list{"kept"};
        SplitText(c.text, list, ' ');
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(list, expected) << '"' << c.text << '"';
    }
}

// The word modes drop the empty pieces the splitter leaves for doubled, leading and trailing
// blanks. An empty phrase still yields one empty keyword, while empty text in AllWords yields
// none.
TEST(PrepareKeywords, WordsDropEmptyPiecesAndThePhraseStaysWhole) {
    EXPECT_EQ(PrepareKeywords("a  b ", TKeywordMode::AllWords, true).Keywords,
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PrepareKeywords(" a  b", TKeywordMode::AnyWord, true).Keywords,
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PrepareKeywords("a  b", TKeywordMode::Phrase, true).Keywords,
              (std::vector<std::string>{"a  b"}));
    EXPECT_EQ(PrepareKeywords("", TKeywordMode::Phrase, true).Keywords, (std::vector<std::string>{""}));
    EXPECT_TRUE(PrepareKeywords("", TKeywordMode::AllWords, true).Keywords.empty());
}

// With the third argument true, the keyword becomes its entity form and Forms[0] holds both the
// UTF-8 spelling and the single-byte spelling; with it false, the keyword stays UTF-8 and only the
// single-byte spelling is added.
TEST(PrepareKeywords, AnAccentedKeywordIsLookedForInEveryWayAPageWritesIt) {
    const TSearchKeywords converted = PrepareKeywords("café", TKeywordMode::AllWords, true);
    ASSERT_EQ(converted.Keywords, (std::vector<std::string>{"caf&eacute;"}));
    EXPECT_EQ(converted.Forms[0], (std::vector<std::string>{"café", "caf\xE9"}));

    const TSearchKeywords plain = PrepareKeywords("café", TKeywordMode::AllWords, false);
    ASSERT_EQ(plain.Keywords, (std::vector<std::string>{"café"}));
    EXPECT_EQ(plain.Forms[0], (std::vector<std::string>{"caf\xE9"}));

    // No windows-1252 form for a keyword that does not fit the code page; no forms at all
    // for plain ASCII.
    EXPECT_EQ(PrepareKeywords("日本", TKeywordMode::AllWords, true).Forms[0], std::vector<std::string>{});
    EXPECT_EQ(PrepareKeywords("word", TKeywordMode::AllWords, true).Forms[0], std::vector<std::string>{});
}

// The euro sign and the dash lie outside Latin-1 but still get one byte each here. Ω has no byte
// in the code page, so the call reports failure.
TEST(EncodeWindows1252, UsesTheCodePagesOwnBytesForItsExtraCharacters) {
    std::string out;
    ASSERT_TRUE(EncodeWindows1252("€ – é", out));
    EXPECT_EQ(out, "\x80 \x96 \xE9");
    EXPECT_FALSE(EncodeWindows1252("Ω", out));
}

}  // namespace
}  // namespace mervo
