#include "platform/Canvas.h"

#include <algorithm>

namespace mervo {

namespace {

// The measurer used when the host installs none: the fixed metrics of the tests.
class DefaultMeasurer : public TextMeasurer {
  public:
    TTextMetrics MetricsOf(const FontSpec &Font) override {
        TTextMetrics m;
        m.Height = Font.Size + 4;
        m.Descent = Font.Size / 4;
        m.Ascent = m.Height - m.Descent;
        return m;
    }
    std::int32_t WidthOf(const FontSpec &Font, const char16_t *, std::int32_t Count) override {
        return std::max(1, Font.Size / 2) * std::max(0, Count);
    }
};

DefaultMeasurer defaultMeasurer;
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
