#pragma once
// A picture the engine draws: produced by the image loader (or by the host through the
// viewer's bitmap request) and drawn stretched by a Canvas. Pixels are TColor values
// (0x00BBGGRR); a mask is a picture whose white pixels mark transparent areas.
#include <cstdint>
#include <memory>

#include "platform/Color.h"

namespace mervo {

class Bitmap {
  public:
    virtual ~Bitmap() = default;
    // Width of the picture in pixels (0 for an empty picture).
    virtual std::int32_t Width() const = 0;
    // Height of the picture in pixels (0 for an empty picture).
    virtual std::int32_t Height() const = 0;
    // The colour of one pixel; points outside the picture answer clBlack.
    virtual TColor PixelAt(std::int32_t X, std::int32_t Y) const = 0;
    // A new mask of the same size: white where the pixel equals Transparent (low 24 bits
    // compared), black elsewhere; nullptr when it cannot be made.
    virtual std::unique_ptr<Bitmap> CreateMask(TColor Transparent) const = 0;
};

}  // namespace mervo
