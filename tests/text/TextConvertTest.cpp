// UTF-8/UTF-16 conversion and ASCII-only case folding, the one text utility the engine,
// the viewer and the shell share.
#include <gtest/gtest.h>

#include <string>

#include "text/TextConvert.h"

namespace mervo {
namespace {

template <class Text>
Text Repeat(const Text &Piece, int Times) {
    Text out;
    for (int i = 0; i < Times; ++i) out += Piece;
    return out;
}
std::u16string Repeat(const char16_t *Piece, int Times) {
    return Repeat(std::u16string(Piece), Times);
}
std::string Repeat(const char *Piece, int Times) {
    return Repeat(std::string(Piece), Times);
}

TEST(TextConvert, Utf16ToUtf8KeepsEveryCharacterAndReplacesLoneSurrogates) {
    struct Case {
        std::u16string Utf16;
        std::string Utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"plain", "plain"},
        {u"caf\u00E9 \u20AC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},                            // a surrogate pair
        {std::u16string(1, char16_t(0xD800)) + u"x", "\xEF\xBF\xBDx"},  // lone high surrogate
        {u"x" + std::u16string(1, char16_t(0xDC00)), "x\xEF\xBF\xBD"},  // lone low surrogate
        {std::u16string(1, u'\0') + u"a", std::string(1, '\0') + "a"},
        // Long texts are encoded a block at a time: pairs and wide characters on and
        // around the blocks' edges.
        {Repeat(u"\u4E2D", 127) + u"\U0001F600" + Repeat(u"\u00E9", 300),
         Repeat("\xE4\xB8\xAD", 127) + "\xF0\x9F\x98\x80" + Repeat("\xC3\xA9", 300)},
        {Repeat(u"\U0001F600", 200), Repeat("\xF0\x9F\x98\x80", 200)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ToUtf8(c.Utf16), c.Utf8);
        std::string appended = ">";
        AppendUtf8(appended, c.Utf16);
        EXPECT_EQ(appended, ">" + c.Utf8);
    }
    for (const Case &c : cases) {
        if (c.Utf8.find("\xEF\xBF\xBD") != std::string::npos) continue;  // replacements do not round-trip
        EXPECT_EQ(FromUtf8(c.Utf8), c.Utf16) << c.Utf8;
    }
}

TEST(TextConvert, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(FromUtf8("a\xC3"), u"a\uFFFD");
    EXPECT_EQ(FromUtf8("\xFFz"), u"\uFFFDz");
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
}

TEST(TextConvert, CaseFoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpperAscii(std::string("abz AZ 09 \xC3\xA9")), "ABZ AZ 09 \xC3\xA9");
    EXPECT_EQ(LowerAscii(std::string("ABZ az @[")), "abz az @[");
    EXPECT_EQ(UpperAscii(std::u16string(u"caf\u00E9 \u00FF")), u"CAF\u00E9 \u00FF");
    EXPECT_EQ(LowerAscii(std::u16string(u"CAF\u00C9")), u"caf\u00C9");
    EXPECT_EQ(UpperAscii(u'q'), u'Q');
    EXPECT_EQ(LowerAscii('Q'), 'q');
    EXPECT_EQ(UpperAscii('`'), '`');
    EXPECT_EQ(UpperAscii('{'), '{');

    EXPECT_TRUE(SameTextAscii(std::string("Index.HTM"), std::string("index.htm")));
    EXPECT_FALSE(SameTextAscii(std::string("index.htm"), std::string("index.html")));
    EXPECT_TRUE(SameTextAscii(u"CENTER", u"center"));
    EXPECT_FALSE(SameTextAscii(u"\u00E9", u"\u00C9"));  // not an ASCII letter
}

}  // namespace
}  // namespace mervo
