#pragma once
// Turning the bytes of an HTML file or buffer into Unicode text: whole, or a piece at a
// time as the reader reaches it (WholeSequencesLength tells where a piece may end).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mervo {

enum class TTextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

/// Bytes at the start of the input in which a byte-order mark or a META charset counts.
inline constexpr std::size_t DeclarationWindow = 1024;

/// How a byte input is to be read, and how many leading bytes are its byte-order mark.
struct TDetectedEncoding {
    TTextEncoding Encoding = TTextEncoding::Windows1252;
    std::size_t BomLength = 0;
};

/// Decides the encoding of HTML bytes: a byte-order mark; else a META charset within the
/// first 1024 bytes (utf-8 reads as UTF-8, any other name as windows-1252); else UTF-8
/// when the bytes are valid UTF-8 and hold a non-ASCII byte; else windows-1252.
TDetectedEncoding DetectEncoding(std::string_view bytes);

/// The charset named by a META tag within the first 1024 bytes ("utf-8"), as written,
/// or empty when there is none.
std::string FindMetaCharset(std::string_view bytes);

/// Decodes bytes (without a byte-order mark) in the given encoding; malformed UTF-8 or
/// UTF-16 becomes U+FFFD, never an error.
std::u16string DecodeBytes(std::string_view bytes, TTextEncoding encoding);

/// DetectEncoding, then DecodeBytes of what follows the byte-order mark.
std::u16string DecodeHtmlBytes(std::string_view bytes, TTextEncoding *used = nullptr);

/// The encoding the bytes declare: a byte-order mark, else a META charset within the
/// first 1024 bytes; nothing when they declare none.
std::optional<TDetectedEncoding> DeclaredEncoding(std::string_view bytes);

/// Whether the bytes are well-formed UTF-8; sawNonAscii tells whether any byte above 7F
/// occurs (up to the first malformed one).
bool IsValidUtf8(std::string_view bytes, bool &sawNonAscii);

/// How many leading bytes of a piece of input decode on their own to the same text as
/// they do followed by the rest of the input: the bytes after them begin a UTF-8
/// sequence, or a UTF-16 code unit or surrogate pair, that the next piece completes.
std::size_t WholeSequencesLength(std::string_view bytes, TTextEncoding encoding);

/// The Unicode character of a windows-1252 byte; the five unassigned bytes (81, 8D, 8F,
/// 90, 9D) keep their own value.
char16_t Windows1252ToUnicode(unsigned char byte);

/// Appends a code point to UTF-16 text (a surrogate pair above U+FFFF).
void AppendCodePoint(std::u16string &text, char32_t codePoint);

}  // namespace mervo
