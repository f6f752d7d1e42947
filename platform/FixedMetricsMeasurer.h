#pragma once
// Exact, font-free metrics: every character advances (point size / 2) pixels, at least
// 1; text height is point size + 4; descent is point size / 4; no leading, no overhang.
// The screen measurer until the host installs its own, and the measurer of the
// fixed-metrics canvas that tests and `mervo-cli layout --fixed-metrics` use.
#include <map>
#include <memory>
#include <mutex>

#include "platform/Canvas.h"

namespace mervo {

class FixedMetricsMeasurer : public TextMeasurer {
  public:
    MeasuredFont &Resolve(const FontSpec &Font) override;
    // The advance of every character in Font.
    static std::int32_t Advance(const FontSpec &Font);
    // The metrics of Font.
    static TTextMetrics Metrics(const FontSpec &Font);

  private:
    // Only the point size matters, so fonts are kept by size. The process-wide default
    // screen may be asked from more than one thread.
    std::mutex Lock_;
    std::map<std::int32_t, std::unique_ptr<MeasuredFont>> BySize_;
};

}  // namespace mervo
