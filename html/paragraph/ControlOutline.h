#pragma once
// Form controls on paper: window controls cannot be printed, so a printed page draws
// each control as its outline with its current text.
#include <cstdint>

#include "html/paragraph/TInlineControl.h"
#include "platform/Canvas.h"

namespace mervo {

// Stands for a form control in a copy made for printing: it keeps the control's place,
// size and look as they were when the copy was made.
class ControlOutline : public TInlineControl {
  public:
    explicit ControlOutline(const TInlineControl &Source);
    std::int32_t Width() const override { return Width_; }
    std::int32_t Height() const override { return Height_; }
    bool IsRadio() const override { return Radio_; }
    bool HasWindow() const override { return false; }
    void PlaceAt(std::int32_t, std::int32_t) override {}
    void Show() override {}
    void Hide() override {}
    TControlLook Look() const override { return Look_; }

  private:
    std::int32_t Width_, Height_;
    bool Radio_;
    TControlLook Look_;
};

// Draws Control in R: a rectangle (an ellipse for a radio button), a tick as a cross
// or a dot, and the text lines clipped to the inside, chosen lines on grey.
void DrawControlOutline(Canvas &ACanvas, const TRect &R, const TInlineControl &Control);

}  // namespace mervo
