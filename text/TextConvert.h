#pragma once
// The text conversions the engine, the viewer and the shell share: the engine's UTF-16
// text to and from UTF-8 (file names, settings, messages, dumps), and the letter case
// folding of names, tags and keys, which folds only the ASCII letters.
#include <string>
#include <string_view>

#include "platform/AsciiCase.h"

namespace mervo {

// UTF-16 text as UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view Text);
// Appends UTF-16 text as UTF-8 to Out, as ToUtf8 does.
void AppendUtf8(std::string &Out, std::u16string_view Text);
// UTF-8 text as UTF-16; each malformed part becomes U+FFFD.
std::u16string FromUtf8(std::string_view Text);

}  // namespace mervo
