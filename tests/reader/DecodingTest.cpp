// Byte input to Unicode text, colour values and attribute numbers.
#include <gtest/gtest.h>

#include <string_view>

#include "TokenDump.h"
#include "text/ColorFromString.h"
#include "text/IntegerText.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo::test {
namespace {

using namespace std::string_view_literals;

// One decoding case: Name becomes the test's name through the generator below, Bytes is the raw
// input, Encoding is the encoding that both decoding and detection must report, and Text is the
// expected UTF-16 result.
struct TDecodeCase {
    const char *Name;
    std::string_view Bytes;
    TTextEncoding Encoding;
    std::u16string_view Text;
};

// Rules the rows pin down. A byte-order mark picks the encoding and is removed from the text. A
// meta charset in the text outranks the check for valid UTF-8, and a charset name the decoder does
// not know falls to Windows-1252. Without either, input that is valid UTF-8 is read as UTF-8, and
// anything else, including overlong forms and encoded surrogates, is read as Windows-1252. Plain
// ASCII is reported as Windows-1252, not UTF-8. Once UTF-8 or UTF-16 has been chosen, bad bytes,
// an odd last byte and lone surrogates each become U+FFFD.
const TDecodeCase DecodeCases[] = {
    {"Ascii", "plain <b>text</b>", TTextEncoding::Windows1252, u"plain <b>text</b>"},
    {"ValidUtf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TTextEncoding::Utf8,
     u"caf\u00E9 \u20AC \U0001F600"},
    {"Windows1252", "caf\xE9 \x80 \x93q\x94 \x81", TTextEncoding::Windows1252,
     u"caf\u00E9 \u20AC \u201Cq\u201D \u0081"},
    {"InvalidUtf8FallsBack", "\xC3\xA9 \xC3", TTextEncoding::Windows1252, u"\u00C3\u00A9 \u00C3"},
    {"OverlongUtf8IsNotUtf8", "\xC0\xAF", TTextEncoding::Windows1252, u"\u00C0\u00AF"},
    {"EncodedSurrogateIsNotUtf8", "\xED\xA0\x80", TTextEncoding::Windows1252, u"\u00ED\u00A0\u20AC"},
    {"Utf8Bom", "\xEF\xBB\xBFx\xC3\xA9", TTextEncoding::Utf8, u"x\u00E9"},
    {"Utf8BomWithBadBytes",
     "\xEF\xBB\xBF"
     "a\xFF"
     "b",
     TTextEncoding::Utf8, u"a\uFFFDb"},
    {"Utf16LeBom", "\xFF\xFE<\0b\0>\0\xE9\0"sv, TTextEncoding::Utf16LE, u"<b>\u00E9"},
    {"Utf16BeBom", "\xFE\xFF\0<\x20\xAC"sv, TTextEncoding::Utf16BE, u"<\u20AC"},
    {"Utf16OddByteAndLoneSurrogate",
     "\xFF\xFE\x00\xD8"
     "a\0"
     "b"sv,
     TTextEncoding::Utf16LE, u"\uFFFDa\uFFFD"},
    {"MetaLatin1BeatsValidUtf8",
     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\xC3\xA9",
     TTextEncoding::Windows1252,
     u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\u00C3\u00A9"},
    {"MetaUtf8", "<META CHARSET='UTF-8'>\xC3\xA9\xFF", TTextEncoding::Utf8,
     u"<META CHARSET='UTF-8'>\u00E9\uFFFD"},
    {"MetaUnknownNameIsWindows1252", "<meta charset=koi8-r>\xC3\xA9", TTextEncoding::Windows1252,
     u"<meta charset=koi8-r>\u00C3\u00A9"},
};

class Decoding : public testing::TestWithParam<TDecodeCase> {};

// Both entry points are checked, so DetectEncoding alone must reach the same verdict that
// DecodeHtmlBytes reports through its pointer.
TEST_P(Decoding, DecidesTheEncodingAndDecodes) {
    const TDecodeCase &c = GetParam();
    TTextEncoding used;
    EXPECT_EQ(DecodeHtmlBytes(c.Bytes, &used), c.Text);
    EXPECT_EQ(used, c.Encoding);
    EXPECT_EQ(DetectEncoding(c.Bytes).Encoding, c.Encoding);
}

// Google Test needs each parameter name to be unique and made only of letters, digits and
// underscores, so every Name in the table must follow that rule.
INSTANTIATE_TEST_SUITE_P(Cases, Decoding, testing::ValuesIn(DecodeCases),
                         [](const testing::TestParamInfo<TDecodeCase> &info) { return info.param.Name; });

TEST(MetaCharset, OnlyWithinTheFirst1024Bytes) {
    // The tag starts at offset 1030, past the first 1024 bytes, so it is not seen. In the next
    // case, 900 blanks plus the 22-character tag end at byte 922, inside the limit.
    std::string late = std::string(1030, ' ') + "<meta charset=utf-8>";
    EXPECT_EQ(FindMetaCharset(late), "");
    std::string early = std::string(900, ' ') + "<meta charset=\"utf-8\">";
    EXPECT_EQ(FindMetaCharset(early), "utf-8");
    // "<metadata" is not a meta tag. A meta tag with no charset is skipped in favour of a later
    // one, blanks around "=" are allowed, and quotes are stripped from the returned name.
    EXPECT_EQ(FindMetaCharset("<metadata charset=utf-8>"), "");
    EXPECT_EQ(FindMetaCharset("<meta name=x><meta charset = windows-1252>"), "windows-1252");
}

TEST(Decoding, TheLexerSeesDecodedCharacters) {
    // With the BOM the bytes are read as UTF-8. In the second line they are not valid UTF-8, so
    // Windows-1252 applies, and the expected dump shows the last byte as U+2026. The lexer only
    // ever sees decoded characters.
    EXPECT_EQ(DumpBytes("\xEF\xBB\xBF<P>\xC3\xA9t\xC3\xA9"), "syP\nsyText \"\\u{E9}t\\u{E9}\"\nsyEof\n");
    EXPECT_EQ(DumpBytes("<P>\xE9t\xE9 \x85"), "syP\nsyText \"\\u{E9}t\\u{E9} \\u{2026}\"\nsyEof\n");
}

// ---- Colours ----

struct TColorCase {
    std::u16string_view Text;
    bool Converts;
    TColor Color;
};

// The sixteen names match in any case, but "grey" does not. Hex digits are read as one number with
// or without "#", and the text's leading byte is red: "#FF0000" is clRed. "#F00" is not a short
// form: as the number 0xF00 it has green 15 and nothing else. With eight digits the top byte is
// dropped; nine digits are refused.
const TColorCase ColorCases[] = {
    {u"black", true, RGBColor(0, 0, 0)},
    {u"Maroon", true, RGBColor(128, 0, 0)},
    {u"GREEN", true, RGBColor(0, 128, 0)},
    {u"olive", true, RGBColor(128, 128, 0)},
    {u"navy", true, RGBColor(0, 0, 128)},
    {u"purple", true, RGBColor(128, 0, 128)},
    {u"teal", true, RGBColor(0, 128, 128)},
    {u"gray", true, RGBColor(128, 128, 128)},
    {u"silver", true, RGBColor(192, 192, 192)},
    {u"red", true, RGBColor(255, 0, 0)},
    {u"lime", true, RGBColor(0, 255, 0)},
    {u"yellow", true, RGBColor(255, 255, 0)},
    {u"blue", true, RGBColor(0, 0, 255)},
    {u"fuchsia", true, RGBColor(255, 0, 255)},
    {u"aqua", true, RGBColor(0, 255, 255)},
    {u"white", true, RGBColor(255, 255, 255)},
    {u"#FF0000", true, clRed},
    {u"FF0000", true, clRed},
    {u"ff0000", true, clRed},
    {u"#00ff00", true, clLime},
    {u"#F00", true, RGBColor(0, 15, 0)},
    {u"0000FF", true, clBlue},
    {u"#12345678", true, RGBColor(0x34, 0x56, 0x78)},  // the fourth byte is dropped
    {u"", false, 0},
    {u"#", false, 0},
    {u"grey", false, 0},
    {u"#GG0000", false, 0},
    {u"FF 00 00", false, 0},
    {u"#123456789", false, 0},
};

TEST(ColorFromString, NamesAndHexadecimalValues) {
    for (const TColorCase &c : ColorCases) {
        // A color value other than 0 shows that a refused conversion leaves the output untouched.
        TColor color = 12345;
        EXPECT_EQ(ColorFromString(c.Text, color), c.Converts) << ToUtf8(c.Text);
        EXPECT_EQ(color, c.Converts ? c.Color : 12345) << ToUtf8(c.Text);
    }
}

// ---- Numbers ----

struct TNumberCase {
    std::u16string_view Text;
    bool Converts;
    std::int32_t Value;
};

// Leading blanks and one sign are allowed, trailing blanks are not, and "$" marks hexadecimal.
// "$FFFFFFFF" is read as a 32-bit pattern and gives -1, while "$100000000" needs 33 bits and is
// refused. Decimal values outside the int32 range are refused. "0x10" and "1e3" are not accepted
// forms.
const TNumberCase NumberCases[] = {
    {u"42", true, 42},
    {u"  -7", true, -7},
    {u"+3", true, 3},
    {u"$1f", true, 31},
    {u"$FFFFFFFF", true, -1},
    {u"-$10", true, -16},
    {u"2147483647", true, 2147483647},
    {u"-2147483648", true, -2147483647 - 1},
    {u"2147483648", false, 0},
    {u"$100000000", false, 0},
    {u"", false, 0},
    {u"-", false, 0},
    {u"$", false, 0},
    {u"12 ", false, 0},
    {u"1e3", false, 0},
    {u"0x10", false, 0},
};

TEST(TextToInt, ConvertsLikeThePlatformDid) {
    for (const TNumberCase &c : NumberCases) {
        // -99 is the value that must survive each refused conversion.
        std::int32_t value = -99;
        EXPECT_EQ(TextToInt(c.Text, value), c.Converts) << ToUtf8(c.Text);
        EXPECT_EQ(value, c.Converts ? c.Value : -99) << ToUtf8(c.Text);
    }
}

}  // namespace
}  // namespace mervo::test
