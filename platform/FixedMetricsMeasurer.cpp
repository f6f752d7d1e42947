#include "platform/FixedMetricsMeasurer.h"

#include <algorithm>

namespace mervo {

std::int32_t FixedMetricsMeasurer::Advance(const FontSpec &Font) {
    return std::max(1, Font.Size / 2);
}

TTextMetrics FixedMetricsMeasurer::MetricsOf(const FontSpec &Font) {
    TTextMetrics m;
    m.Height = Font.Size + 4;
    m.Descent = Font.Size / 4;
    m.Ascent = m.Height - m.Descent;
    return m;
}

std::int32_t FixedMetricsMeasurer::WidthOf(const FontSpec &Font, const char16_t *, std::int32_t Count) {
    return Advance(Font) * std::max(0, Count);
}

}  // namespace mervo
