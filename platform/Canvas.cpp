#include "platform/Canvas.h"

#include <algorithm>

#include "platform/FixedMetricsMeasurer.h"

namespace mervo {

namespace {

// The fixed metrics stand for the screen until the host installs a measurer.
FixedMetricsMeasurer defaultMeasurer;
TextMeasurer *installed = nullptr;

}  // namespace

TextMeasurer &ScreenMeasurer() {
    return installed ? *installed : defaultMeasurer;
}

void SetScreenMeasurer(TextMeasurer *Measurer) {
    installed = Measurer;
}

std::int32_t Canvas::FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth) {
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
