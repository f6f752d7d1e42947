/*
 * Treats bytes as binary when the first block holds a NUL byte, unless a declared UTF-16 encoding
 * accounts for it.
 */
#include "search/BinaryBytes.h"

#include "text/TextDecoder.h"

namespace mervo {

bool HoldsBinaryBytes(std::string_view FirstBytes) {
    FirstBytes = FirstBytes.substr(0, kBinaryTestLength);
    if (FirstBytes.find('\0') == std::string_view::npos) return false;
    const std::optional<TDetectedEncoding> declared = DeclaredEncoding(FirstBytes);
    return !declared ||
           (declared->Encoding != TTextEncoding::Utf16LE && declared->Encoding != TTextEncoding::Utf16BE);
}

}  // namespace mervo
