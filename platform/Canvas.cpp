/*
 * Gives Measurer its default FitChars, which bisects the character count and measures each probe
 * prefix with TextWidth.
 */
#include "platform/Canvas.h"

#include <algorithm>

namespace mervo {

std::int32_t Measurer::FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth) {
    std::int32_t lo = 0, hi = Count - 1;
    while (hi >= lo) {
        std::int32_t mid = (lo + hi) / 2;
        if (MaxWidth < TextWidth(Text, mid + 1))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace mervo
