#pragma once
// Conversions between the engine's UTF-16 text and the UTF-8 strings the viewer hands
// to its owner, and the ASCII-only letter case folding used for names.
#include <string>

namespace mervo {

std::string ToUtf8(const std::u16string &Text);
std::u16string FromUtf8(const std::string &Text);
// ASCII letters upper-cased, everything else unchanged.
std::u16string UpperAscii(std::u16string Text);
std::string UpperAscii(std::string Text);
// Equal when only ASCII letter case differs.
bool SameTextAscii(const std::u16string &A, const std::u16string &B);
bool SameTextAscii(const std::string &A, const std::string &B);

}  // namespace mervo
