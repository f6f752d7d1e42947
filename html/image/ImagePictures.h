#pragma once
// Pictures the engine makes itself: a plain in-memory Bitmap, and the two place-holders
// drawn instead of an image while images are off or when its picture fails to load.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

namespace mervo {

// A picture held as TColor pixels, row by row, top row first.
class TPixelBitmap : public Bitmap {
  public:
    // A Width x Height picture filled with Fill (negative sizes count as 0).
    TPixelBitmap(std::int32_t Width, std::int32_t Height, TColor Fill = clWhite);
    std::int32_t Width() const override { return Width_; }
    std::int32_t Height() const override { return Height_; }
    TColor PixelAt(std::int32_t X, std::int32_t Y) const override;
    std::unique_ptr<Bitmap> CreateMask(TColor Transparent) const override;
    // Sets one pixel; points outside the picture are ignored.
    void SetPixel(std::int32_t X, std::int32_t Y, TColor Color);
    // Fills the rectangle from (X1, Y1) to (X2, Y2), both corners inclusive, clipped.
    void Fill(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, TColor Color);

  private:
    std::int32_t Width_, Height_;
    std::vector<TColor> Pixels_;
};

// The picture standing for every image while images are switched off (32 x 32).
const Bitmap &NotShownPicture();
// The picture standing for an image whose picture could not be loaded (27 x 30).
const Bitmap &FailedPicture();

}  // namespace mervo
