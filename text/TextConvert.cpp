#include "text/TextConvert.h"

#include "text/TextDecoder.h"

namespace mervo {

void AppendUtf8(std::string &Out, std::u16string_view Text) {
    for (std::size_t i = 0; i < Text.size(); ++i) {
        char32_t cp = Text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 &&
            Text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            Out += char(cp);
        } else if (cp < 0x800) {
            Out += char(0xC0 | (cp >> 6));
            Out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            Out += char(0xE0 | (cp >> 12));
            Out += char(0x80 | ((cp >> 6) & 0x3F));
            Out += char(0x80 | (cp & 0x3F));
        } else {
            Out += char(0xF0 | (cp >> 18));
            Out += char(0x80 | ((cp >> 12) & 0x3F));
            Out += char(0x80 | ((cp >> 6) & 0x3F));
            Out += char(0x80 | (cp & 0x3F));
        }
    }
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
