#pragma once
// Collects the text of a copy. Image and control place-holders are dropped; the text has
// no length limit.
#include <cstdint>
#include <string>

namespace mervo {

class ClipBuffer {
  public:
    // Appends Count characters, dropping the place-holders 2 and 4.
    void AddText(const char16_t *Text, std::int32_t Count);
    void AddText(const std::u16string &Text) { AddText(Text.data(), std::int32_t(Text.size())); }
    // Appends a line break (CR LF).
    void AddLineBreak() { Text.append(u"\r\n"); }

    std::u16string Text;
};

}  // namespace mervo
