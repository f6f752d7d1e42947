#pragma once
// Exact, font-free metrics: every character advances (point size / 2) pixels, at least
// 1; text height is point size + 4; descent is point size / 4; no leading, no overhang.
// The screen measurer until the host installs its own, and the measurer of the
// fixed-metrics canvas that tests and `mervo-cli layout --fixed-metrics` use.
#include "platform/Canvas.h"

namespace mervo {

class FixedMetricsMeasurer : public TextMeasurer {
  public:
    TTextMetrics MetricsOf(const FontSpec &Font) override;
    std::int32_t WidthOf(const FontSpec &Font, const char16_t *Text, std::int32_t Count) override;
    // The advance of every character in Font.
    static std::int32_t Advance(const FontSpec &Font);
};

}  // namespace mervo
