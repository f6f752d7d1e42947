/*
 * Appends copied text to the clip buffer, filtering out image and control place-holders.
 */
#include "html/document/ClipBuffer.h"

#include "html/document/PlaceHolderChars.h"

namespace mervo {

void ClipBuffer::AddText(const char16_t *Chars, std::int32_t Count) {
    // A zero or negative Count reserves nothing extra, and the loop adds nothing.
    Text.reserve(Text.size() + std::size_t(Count > 0 ? Count : 0));
    for (std::int32_t i = 0; i < Count; ++i)
        if (Chars[i] != ImageChar && Chars[i] != ControlChar) Text.push_back(Chars[i]);
}

}  // namespace mervo
