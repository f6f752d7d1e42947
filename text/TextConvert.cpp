#include "text/TextConvert.h"

#include "text/TextDecoder.h"

namespace mervo {

namespace {

// Writes the UTF-8 of one code point at O and returns the position after it.
char *PutUtf8(char32_t Cp, char *O) {
    if (Cp < 0x80) {
        *O++ = char(Cp);
    } else if (Cp < 0x800) {
        *O++ = char(0xC0 | (Cp >> 6));
        *O++ = char(0x80 | (Cp & 0x3F));
    } else if (Cp < 0x10000) {
        *O++ = char(0xE0 | (Cp >> 12));
        *O++ = char(0x80 | ((Cp >> 6) & 0x3F));
        *O++ = char(0x80 | (Cp & 0x3F));
    } else {
        *O++ = char(0xF0 | (Cp >> 18));
        *O++ = char(0x80 | ((Cp >> 12) & 0x3F));
        *O++ = char(0x80 | ((Cp >> 6) & 0x3F));
        *O++ = char(0x80 | (Cp & 0x3F));
    }
    return O;
}

}  // namespace

void AppendUtf8(std::string &Out, std::u16string_view Text) {
    // Encoded into a small buffer and appended a block at a time: no unit takes more
    // than three bytes (a pair takes four for its two units).
    constexpr std::size_t BlockUnits = 128;
    char block[3 * BlockUnits + 4];
    char *o = block;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        char32_t cp = Text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 &&
            Text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        o = PutUtf8(cp, o);
        if (o - block >= std::ptrdiff_t(3 * BlockUnits)) {
            Out.append(block, std::size_t(o - block));
            o = block;
        }
    }
    Out.append(block, std::size_t(o - block));
}

std::string ToUtf8(std::u16string_view Text) {
    std::string out;
    out.reserve(Text.size());
    AppendUtf8(out, Text);
    return out;
}

std::u16string FromUtf8(std::string_view Text) {
    return DecodeBytes(Text, TTextEncoding::Utf8);
}

}  // namespace mervo
