/*
 * Escapes text for a terminal by walking it one UTF-8 sequence at a time. Utf8SequenceAt decides
 * whether a well-formed sequence starts at the current position and yields its code point.
 * EscapeControlCharacters then writes a named escape, octal bytes or the sequence unchanged. A
 * byte that starts no well-formed sequence is written in octal and the walk moves on by one byte,
 * so bad input never swallows the valid text after it.
 */
#include "cli/TerminalEscape.h"

#include <cstdint>

namespace mervo::cli {

// The length of the well-formed UTF-8 sequence at the start of s, or 0 when there is
// none (overlong forms, surrogates and code points past U+10FFFF are not well-formed).
// cp receives its code point.
static std::size_t Utf8SequenceAt(std::string_view s, char32_t &cp) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(s[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not well-formed; this check also keeps byte(i)
    // inside s.
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // E2 82 AC builds 2, then 0x82, then 0x20AC, which is at least min 0x800, so the length is 3.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

static void AppendOctal(std::string &out, std::uint8_t b) {
    out += '\\';
    // Three digits always suffice, since b >> 6 is at most 3: 0x1B gives \033.
    out += char('0' + (b >> 6));
    out += char('0' + ((b >> 3) & 7));
    out += char('0' + (b & 7));
}

std::string EscapeControlCharacters(std::string_view text) {
    static const char kNamed[] = "abtnvfr";  // escapes for the codes 7 to 13
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t length = Utf8SequenceAt(text.substr(i), cp);
        if (length == 0) {
            AppendOctal(out, std::uint8_t(text[i++]));
            continue;
        }
        if (cp == '\\') {
            out += "\\\\";
        } else if (cp >= 7 && cp <= 13) {
            out += '\\';
            out += kNamed[cp - 7];
        } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            // A C1 control such as U+0085 arrives as C2 85 and is written as \302\205, one octal
            // escape per byte.
            for (std::size_t k = 0; k < length; ++k) AppendOctal(out, std::uint8_t(text[i + k]));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace mervo::cli
