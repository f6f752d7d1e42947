/*
 * Draws form controls for printing, where they have no window. ControlOutline copies a control's
 * size, radio kind and TControlLook when it is made, and ignores requests to place, show or hide
 * it. DrawControlOutline draws any TInlineControl from its Look(): the frame first, then a tick
 * through DrawTick, then the text through DrawLines.
 */
#include "html/paragraph/ControlOutline.h"

#include <algorithm>

namespace mervo {

namespace {

// Gap in pixels between the left of the frame and text that is not centred.
constexpr std::int32_t TextInset = 3;

void DrawTick(Canvas &ACanvas, const TRect &R, bool Radio) {
    const TRect inner{R.Left + 3, R.Top + 3, R.Right - 3, R.Bottom - 3};
    // The tick sits 3 pixels inside the frame on each side and is skipped when that leaves no
    // area.
    if (inner.IsEmpty()) return;
    if (Radio) {
        ACanvas.SetBrush(clBlack, BrushStyle::Solid);
        ACanvas.Ellipse(inner);
        return;
    }
    ACanvas.MoveTo(inner.Left, inner.Top);
    ACanvas.LineTo(inner.Right, inner.Bottom);
    ACanvas.MoveTo(inner.Right - 1, inner.Top);
    ACanvas.LineTo(inner.Left - 1, inner.Bottom);
}

void DrawLines(Canvas &ACanvas, const TRect &R, const TControlLook &Look) {
    ACanvas.SetFont(Look.Font);
    ACanvas.SetTextColor(clBlack);
    ACanvas.SetBkMode(BkMode::Transparent);
    const TTextMetrics tm = ACanvas.TextMetrics();
    // At least 1, so each pass of the loop moves down even when the font height is zero.
    const std::int32_t lineHeight = std::max(1, tm.Height);
    // A single line (edit, button, drop-down list) stands in the middle of the box.
    std::int32_t top = Look.Lines.size() == 1 ? R.Top + (R.Height() - lineHeight) / 2 : R.Top + 2;
    // Clipping one pixel inside keeps text and grey bands off the frame.
    ACanvas.PushClip(TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1});
    // Drawing stops once the next line would start at or below the bottom edge.
    for (std::size_t i = 0; i < Look.Lines.size() && top < R.Bottom; ++i, top += lineHeight) {
        const std::u16string &line = Look.Lines[i];
        // At most 4096 characters of a line are measured and drawn.
        const std::int32_t count = std::int32_t(std::min<std::size_t>(line.size(), 4096));
        const std::int32_t width = ACanvas.TextWidth(line.data(), count);
        if (i < Look.Marked.size() && Look.Marked[i]) {
            ACanvas.SetBrush(clSilver, BrushStyle::Solid);
            ACanvas.FillRect(TRect{R.Left + 1, top, R.Right - 1, top + lineHeight});
        }
        const std::int32_t x = Look.Centered ? R.Left + (R.Width() - width) / 2 : R.Left + TextInset;
        ACanvas.TextOut(x, top + tm.Height - tm.Descent, line.data(), count);
    }
    ACanvas.PopClip();
}

}  // namespace

ControlOutline::ControlOutline(const TInlineControl &Source)
    : Width_(std::max(0, Source.Width())),
      Height_(std::max(0, Source.Height())),
      Radio_(Source.IsRadio()),
      Look_(Source.Look()) {
    Pos = Source.Pos;
    BoxControl = Source.BoxControl;
}

void DrawControlOutline(Canvas &ACanvas, const TRect &R, const TInlineControl &Control) {
    const TControlLook look = Control.Look();
    ACanvas.SetPen(clBlack);
    ACanvas.SetBrush(clWhite, BrushStyle::Clear);
    if (Control.IsRadio())
        ACanvas.Ellipse(R);
    else
        ACanvas.Rectangle(R);
    if (look.Ticked) DrawTick(ACanvas, R, Control.IsRadio());
    if (!look.Lines.empty()) DrawLines(ACanvas, R, look);
    // The brush goes back to clear because a radio dot or a marked line left it solid.
    ACanvas.SetBrush(clWhite, BrushStyle::Clear);
}

}  // namespace mervo
