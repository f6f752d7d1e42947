/*
 * Derives advance and metrics from the point size alone and hands out one cached MeasuredFont per
 * size. Resolve builds the font for a size on its first request, under the mutex. It returns a
 * reference to the object the map owns, which this file never erases.
 */
#include "platform/FixedMetricsMeasurer.h"

#include <algorithm>

namespace mervo {

namespace {

class FixedMetricsFont final : public MeasuredFont {
  public:
    explicit FixedMetricsFont(const FontSpec &Font) : Advance_(FixedMetricsMeasurer::Advance(Font)) {
        Metrics_ = FixedMetricsMeasurer::Metrics(Font);
    }
    std::int32_t Width(const char16_t *, std::int32_t Count) override {
        return Advance_ * std::max(0, Count);
    }

  private:
    std::int32_t Advance_;
};

}  // namespace

std::int32_t FixedMetricsMeasurer::Advance(const FontSpec &Font) {
    // Halves with truncation and floors at 1: size 9 gives 4, and size 1 or 0 gives 1.
    return std::max(1, Font.Size / 2);
}

TTextMetrics FixedMetricsMeasurer::Metrics(const FontSpec &Font) {
    TTextMetrics m;
    m.Height = Font.Size + 4;
    m.Descent = Font.Size / 4;
    // Size 12 gives height 16, descent 3 and ascent 13.
    m.Ascent = m.Height - m.Descent;
    return m;
}

MeasuredFont &FixedMetricsMeasurer::Resolve(const FontSpec &Font) {
    std::lock_guard<std::mutex> hold(Lock_);
    auto &font = BySize_[Font.Size];
    if (!font) font = std::make_unique<FixedMetricsFont>(Font);
    return *font;
}

}  // namespace mervo
