/*
 * Implements the canvas with fixed metrics from FixedMetricsMeasurer and records each drawing call
 * as a DrawOp in Ops instead of painting it. Text state (font, text colour, background mode and
 * colour) is stamped onto text ops. Shape stamps pen, brush and brush style onto the other ops.
 * Lines need MoveTo before LineTo, since LineTo starts at the stored pen position and then moves
 * it to its end point.
 */
#include "platform/FixedMetricsCanvas.h"

#include <algorithm>

#include "platform/Coordinates.h"

namespace mervo {

void FixedMetricsCanvas::SetFont(const FontSpec &Font) {
    // Layout selects a run's font before every measure, most often the font already set:
    // comparing costs less than copying the face's name.
    if (Font.Size != Font_.Size || Font.Style != Font_.Style || Font.Color != Font_.Color ||
        Font.Name != Font_.Name)
        Font_ = Font;
    // The font's colour becomes the text colour even when the font itself is unchanged, so it
    // overrides an earlier SetTextColor.
    TextColor_ = Font.Color;
}

TTextMetrics FixedMetricsCanvas::TextMetrics() {
    return FixedMetricsMeasurer::Metrics(Font_);
}

std::int32_t FixedMetricsCanvas::TextWidth(const char16_t *, std::int32_t Count) {
    // The characters themselves are ignored: width is advance times count, and a negative count
    // counts as 0. Size 10 gives advance 5, so 7 characters are 35 pixels.
    return MultiplyCoordinates(FixedMetricsMeasurer::Advance(Font_), std::max(0, Count));
}

std::int32_t FixedMetricsCanvas::FitChars(const char16_t *, std::int32_t Count, std::int32_t MaxWidth) {
    if (MaxWidth <= 0 || Count <= 0) return 0;
    // Counts only whole characters that fit: advance 5 and MaxWidth 23 give 4, capped at Count.
    // Advance is at least 1, so the division is always defined.
    return std::min(Count, MaxWidth / FixedMetricsMeasurer::Advance(Font_));
}

void FixedMetricsCanvas::TextOut(std::int32_t X, std::int32_t BaselineY, const char16_t *Text,
                                 std::int32_t Count) {
    DrawOp op;
    op.What = DrawOp::Text;
    // A text op's rectangle has no height, since both Y values are the baseline.
    op.R = TRect{X, BaselineY, X + TextWidth(Text, Count), BaselineY};
    // A negative Count records no characters.
    op.Chars.assign(Text, std::size_t(std::max(0, Count)));
    op.TextColor = TextColor_;
    op.Filled = BkMode_ == BkMode::Opaque;
    op.Brush = BkColor_;
    op.Font = Font_;
    Ops.push_back(std::move(op));
}

void FixedMetricsCanvas::SetPen(TColor Color, std::int32_t) {
    Pen_ = Color;
}

void FixedMetricsCanvas::SetBrush(TColor Color, BrushStyle Style) {
    Brush_ = Color;
    BrushStyle_ = Style;
}

DrawOp FixedMetricsCanvas::Shape(DrawOp::Kind What, const TRect &R) const {
    DrawOp op;
    op.What = What;
    op.R = R;
    op.Pen = Pen_;
    op.Brush = Brush_;
    // Only a solid brush style counts as filled; FillRect and DrawBitmap set this flag themselves
    // afterwards.
    op.Filled = BrushStyle_ == BrushStyle::Solid;
    return op;
}

void FixedMetricsCanvas::MoveTo(std::int32_t X, std::int32_t Y) {
    PenPos_ = TPoint{X, Y};
}

void FixedMetricsCanvas::LineTo(std::int32_t X, std::int32_t Y) {
    Ops.push_back(Shape(DrawOp::Line, TRect{PenPos_.X, PenPos_.Y, X, Y}));
    PenPos_ = TPoint{X, Y};
}

void FixedMetricsCanvas::Rectangle(const TRect &R) {
    Ops.push_back(Shape(DrawOp::Rectangle, R));
}

void FixedMetricsCanvas::FillRect(const TRect &R) {
    DrawOp op = Shape(DrawOp::FillRect, R);
    // FillRect always fills, whatever the brush style.
    op.Filled = true;
    Ops.push_back(op);
}

void FixedMetricsCanvas::Ellipse(const TRect &R) {
    Ops.push_back(Shape(DrawOp::Ellipse, R));
}

void FixedMetricsCanvas::DrawBitmap(const mervo::Bitmap &, const TRect &Dest, const mervo::Bitmap *Mask) {
    DrawOp op = Shape(DrawOp::Picture, Dest);
    // For pictures, Filled records that no mask was given; the bitmap itself is not recorded.
    op.Filled = Mask == nullptr;
    Ops.push_back(op);
}

void FixedMetricsCanvas::PushClip(const TRect &R) {
    Ops.push_back(Shape(DrawOp::PushClip, R));
}

void FixedMetricsCanvas::PopClip() {
    // A clip pop carries a default rectangle.
    Ops.push_back(Shape(DrawOp::PopClip, TRect{}));
}

}  // namespace mervo
