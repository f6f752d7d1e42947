// Decoding byte input: byte-order mark, META charset, valid UTF-8, else windows-1252,
// the code page the collections were written in.
#include "text/TextDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "text/TextConvert.h"

namespace mervo {

namespace {

constexpr char16_t Replacement = 0xFFFD;

// windows-1252 bytes 80 to 9F; the unassigned ones keep their value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view lowerWord) {
    if (text.size() - at < lowerWord.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (LowerAscii(text[at + i]) != lowerWord[i]) return false;
    }
    return true;
}

bool IsCharsetNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':';
}

// The charset named inside one META tag (text between "<meta" and its ">"), or empty.
std::string CharsetInTag(std::string_view tag) {
    for (std::size_t at = 0; at + 7 <= tag.size(); ++at) {
        if (!StartsWithNoCase(tag, at, "charset")) continue;
        std::size_t i = at + 7;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n')) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n')) ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) ++i;
        std::size_t start = i;
        while (i < tag.size() && IsCharsetNameChar(tag[i])) ++i;
        if (i > start) return std::string(tag.substr(start, i - start));
    }
    return {};
}

bool IsUtf8Name(std::string_view name) {
    std::string lower;
    for (char c : name) lower += LowerAscii(c);
    return lower == "utf-8" || lower == "utf8";
}

// What the lead byte of a UTF-8 sequence says: how many continuation bytes follow,
// the bits of the code point it carries, and the range the first continuation byte
// must lie in (which rules out overlong forms, surrogates and values past U+10FFFF).
struct Utf8Lead {
    int Continuations;
    char32_t Bits;
    unsigned char Low, High;
};

std::optional<Utf8Lead> ReadUtf8Lead(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return Utf8Lead{1, char32_t(b & 0x1F), 0x80, 0xBF};
    if (b >= 0xE0 && b <= 0xEF)
        return Utf8Lead{2, char32_t(b & 0x0F), (unsigned char)(b == 0xE0 ? 0xA0 : 0x80),
                        (unsigned char)(b == 0xED ? 0x9F : 0xBF)};
    if (b >= 0xF0 && b <= 0xF4)
        return Utf8Lead{3, char32_t(b & 0x07), (unsigned char)(b == 0xF0 ? 0x90 : 0x80),
                        (unsigned char)(b == 0xF4 ? 0x8F : 0xBF)};
    return std::nullopt;
}

// Reads the continuation bytes from q into cp. On success q is past the sequence; on
// failure q is at the byte that broke it (or at the end).
bool ReadUtf8Continuations(const Utf8Lead &lead, const unsigned char *&q, const unsigned char *end,
                           char32_t &cp) {
    unsigned char low = lead.Low, high = lead.High;
    cp = lead.Bits;
    for (int i = 0; i < lead.Continuations; ++i, ++q) {
        if (q >= end || *q < low || *q > high) return false;
        cp = (cp << 6) | (*q & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return true;
}

// Copies the run of ASCII bytes at p, eight bytes at a time where possible.
void CopyAsciiRun(const unsigned char *&p, const unsigned char *end, char16_t *&o) {
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) break;
        for (int i = 0; i < 8; ++i) o[i] = p[i];
        o += 8;
        p += 8;
    }
    while (p < end && *p < 0x80) *o++ = *p++;
}

void AppendUtf16(char32_t cp, char16_t *&o) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        *o++ = char16_t(0xD800 + (cp >> 10));
        *o++ = char16_t(0xDC00 + (cp & 0x3FF));
    } else {
        *o++ = char16_t(cp);
    }
}

// The sequences most text is made of, decoded at once: two bytes (Greek, Cyrillic,
// Hebrew, accented Latin) and three bytes with leads that need no range check of their
// own (most of the rest of the basic plane, CJK among it). False, taking nothing, for
// anything else, which the general reader takes.
bool DecodeCommonSequence(const unsigned char *&p, const unsigned char *end, char16_t *&o) {
    const unsigned char b = *p;
    if (b >= 0xC2 && b <= 0xDF) {
        if (end - p < 2 || (p[1] & 0xC0) != 0x80) return false;
        *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
        p += 2;
        return true;
    }
    if (b >= 0xE1 && b <= 0xEF && b != 0xED) {
        if (end - p < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return false;
        *o++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
        p += 3;
        return true;
    }
    return false;
}

// Decodes UTF-8 into out. Strict: stops and returns false at the first malformed
// sequence. Lenient: each malformed part becomes U+FFFD. sawNonAscii tells whether any
// byte above 7F was met.
bool DecodeUtf8(std::string_view bytes, std::u16string &out, bool strict, bool &sawNonAscii) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *end = p + bytes.size();
    out.resize(bytes.size());
    char16_t *o = out.data();
    sawNonAscii = false;
    while (p < end) {
        CopyAsciiRun(p, end, o);
        if (p == end) break;
        sawNonAscii = true;
        // Text in one script runs on in such sequences.
        bool decoded = false;
        while (p < end && *p >= 0x80 && DecodeCommonSequence(p, end, o)) decoded = true;
        if (decoded) continue;
        const std::optional<Utf8Lead> lead = ReadUtf8Lead(*p);
        const unsigned char *q = p + 1;
        char32_t cp = 0;
        if (lead && ReadUtf8Continuations(*lead, q, end, cp)) {
            AppendUtf16(cp, o);
            p = q;
            continue;
        }
        if (strict) return false;
        *o++ = Replacement;
        // A bad lead byte is skipped alone; a broken sequence resumes at the byte that
        // broke it.
        p = lead ? q : p + 1;
    }
    out.resize(std::size_t(o - out.data()));
    return true;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) {
        return bigEndian ? char16_t((p[2 * i] << 8) | p[2 * i + 1])
                         : char16_t(p[2 * i] | (p[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        char16_t u = unitAt(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < units) {
                char16_t next = unitAt(i + 1);
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    out += u;
                    out += next;
                    ++i;
                    continue;
                }
            }
            out += Replacement;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            out += Replacement;
        } else {
            out += u;
        }
    }
    if (bytes.size() % 2) out += Replacement;
    return out;
}

std::u16string DecodeWindows1252(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = Windows1252ToUnicode((unsigned char)bytes[i]);
    return out;
}

TDetectedEncoding DetectDeclared(std::string_view bytes, bool &decided) {
    decided = true;
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
        (unsigned char)bytes[2] == 0xBF) {
        return {TTextEncoding::Utf8, 3};
    }
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFE && (unsigned char)bytes[1] == 0xFF) {
        return {TTextEncoding::Utf16BE, 2};
    }
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) {
        return {TTextEncoding::Utf16LE, 2};
    }
    std::string charset = FindMetaCharset(bytes);
    if (!charset.empty()) {
        return {IsUtf8Name(charset) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252, 0};
    }
    decided = false;
    return {};
}

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? Cp1252High[byte - 0x80] : char16_t(byte);
}

void AppendCodePoint(std::u16string &text, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        text += char16_t(0xD800 + (codePoint >> 10));
        text += char16_t(0xDC00 + (codePoint & 0x3FF));
    } else {
        text += char16_t(codePoint);
    }
}

std::string FindMetaCharset(std::string_view bytes) {
    std::string_view window = bytes.substr(0, DeclarationWindow);
    for (std::size_t at = 0; at < window.size(); ++at) {
        if (window[at] != '<' || !StartsWithNoCase(window, at + 1, "meta")) continue;
        if (at + 5 < window.size() && IsCharsetNameChar(window[at + 5])) continue;  // "<metadata"
        std::size_t close = window.find('>', at);
        std::string_view tag = window.substr(
            at + 5, close == std::string_view::npos ? std::string_view::npos : close - (at + 5));
        std::string charset = CharsetInTag(tag);
        if (!charset.empty()) return charset;
    }
    return {};
}

TDetectedEncoding DetectEncoding(std::string_view bytes) {
    bool decided;
    TDetectedEncoding declared = DetectDeclared(bytes, decided);
    if (decided) return declared;
    bool nonAscii;
    const bool valid = IsValidUtf8(bytes, nonAscii);
    return {valid && nonAscii ? TTextEncoding::Utf8 : TTextEncoding::Windows1252, 0};
}

std::u16string DecodeBytes(std::string_view bytes, TTextEncoding encoding) {
    switch (encoding) {
        case TTextEncoding::Utf8: {
            std::u16string out;
            bool nonAscii;
            DecodeUtf8(bytes, out, false, nonAscii);
            return out;
        }
        case TTextEncoding::Utf16LE:
            return DecodeUtf16(bytes, false);
        case TTextEncoding::Utf16BE:
            return DecodeUtf16(bytes, true);
        case TTextEncoding::Windows1252:
            break;
    }
    return DecodeWindows1252(bytes);
}

std::optional<TDetectedEncoding> DeclaredEncoding(std::string_view bytes) {
    bool decided;
    TDetectedEncoding declared = DetectDeclared(bytes, decided);
    if (!decided) return std::nullopt;
    return declared;
}

bool IsValidUtf8(std::string_view bytes, bool &sawNonAscii) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *end = p + bytes.size();
    sawNonAscii = false;
    while (p < end) {
        // ASCII eight bytes at a time, as the decoder copies it.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        sawNonAscii = true;
        const std::optional<Utf8Lead> lead = ReadUtf8Lead(*p);
        const unsigned char *q = p + 1;
        char32_t cp = 0;
        if (!lead || !ReadUtf8Continuations(*lead, q, end, cp)) return false;
        p = q;
    }
    return true;
}

std::size_t WholeSequencesLength(std::string_view bytes, TTextEncoding encoding) {
    const std::size_t size = bytes.size();
    const auto byteAt = [&](std::size_t i) { return (unsigned char)bytes[i]; };
    switch (encoding) {
        case TTextEncoding::Utf8:
            // A lead byte whose sequence would reach past the end waits for the next
            // piece, with what follows it; any earlier sequence ends within this one.
            for (std::size_t back = std::min<std::size_t>(3, size); back >= 1; --back) {
                const std::optional<Utf8Lead> lead = ReadUtf8Lead(byteAt(size - back));
                if (lead && std::size_t(lead->Continuations) >= back) return size - back;
            }
            return size;
        case TTextEncoding::Utf16LE:
        case TTextEncoding::Utf16BE: {
            std::size_t whole = size - size % 2;
            if (whole >= 2) {
                const char16_t last = encoding == TTextEncoding::Utf16BE
                                          ? char16_t((byteAt(whole - 2) << 8) | byteAt(whole - 1))
                                          : char16_t(byteAt(whole - 2) | (byteAt(whole - 1) << 8));
                if (last >= 0xD800 && last <= 0xDBFF) whole -= 2;  // its pair's second half follows
            }
            return whole;
        }
        case TTextEncoding::Windows1252:
            break;
    }
    return size;
}

std::u16string DecodeHtmlBytes(std::string_view bytes, TTextEncoding *used) {
    bool decided;
    TDetectedEncoding declared = DetectDeclared(bytes, decided);
    if (decided) {
        if (used) *used = declared.Encoding;
        return DecodeBytes(bytes.substr(declared.BomLength), declared.Encoding);
    }
    // One pass decides and decodes: valid UTF-8 is kept, anything else is re-read.
    std::u16string out;
    bool nonAscii;
    if (DecodeUtf8(bytes, out, true, nonAscii)) {
        if (used) *used = nonAscii ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
        return out;
    }
    if (used) *used = TTextEncoding::Windows1252;
    return DecodeWindows1252(bytes);
}

}  // namespace mervo
