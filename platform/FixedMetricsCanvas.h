#pragma once
// A canvas with exact, font-free metrics for engine tests and mervo-cli's
// --fixed-metrics: every character advances (point size / 2) pixels, at least 1; text
// height is point size + 4; descent is point size / 4; no leading, no overhang.
// Drawing calls are recorded so tests can check what would have been painted.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FixedMetricsMeasurer.h"

namespace mervo {

// One recorded drawing call.
struct DrawOp {
    enum Kind { Text, Line, Rectangle, FillRect, Ellipse, Picture, PushClip, PopClip } What = Text;
    TRect R;               // text: (X, BaselineY, X + width, BaselineY); line: from/to
    std::u16string Chars;  // text only
    TColor Pen = 0;        // pen colour (lines, outlines)
    TColor Brush = 0;      // brush colour (fills); for opaque text the background
    bool Filled = false;   // the brush was solid (shapes) / the background opaque (text)
    TColor TextColor = 0;  // text only
    FontSpec Font;         // text only
};

class FixedMetricsCanvas : public Canvas {
  public:
    void SetFont(const FontSpec &Font) override;
    const FontSpec &Font() const override { return Font_; }
    TTextMetrics TextMetrics() override;
    std::int32_t TextWidth(const char16_t *Text, std::int32_t Count) override;
    std::int32_t FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth) override;
    using Canvas::TextWidth;

    void SetTextColor(TColor Color) override { TextColor_ = Color; }
    void SetBkMode(BkMode Mode) override { BkMode_ = Mode; }
    void SetBkColor(TColor Color) override { BkColor_ = Color; }
    void TextOut(std::int32_t X, std::int32_t BaselineY, const char16_t *Text, std::int32_t Count) override;

    void SetPen(TColor Color, std::int32_t Width = 1) override;
    void SetBrush(TColor Color, BrushStyle Style = BrushStyle::Solid) override;
    TColor PenColor() const override { return Pen_; }
    TColor BrushColor() const override { return Brush_; }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(const TRect &R) override;
    void FillRect(const TRect &R) override;
    void Ellipse(const TRect &R) override;
    void DrawBitmap(const mervo::Bitmap &Picture, const TRect &Dest,
                    const mervo::Bitmap *Mask = nullptr) override;
    void PushClip(const TRect &R) override;
    void PopClip() override;

    // Every drawing call since construction or the last Ops.clear().
    std::vector<DrawOp> Ops;

  private:
    DrawOp Shape(DrawOp::Kind What, const TRect &R) const;
    FontSpec Font_;
    TColor TextColor_ = clBlack;
    BkMode BkMode_ = BkMode::Transparent;
    TColor BkColor_ = clWhite;
    TColor Pen_ = clBlack;
    TColor Brush_ = clWhite;
    BrushStyle BrushStyle_ = BrushStyle::Solid;
    TPoint PenPos_;
};

}  // namespace mervo
