#pragma once
// A Bitmap held as a QImage (what the Qt image loader produces and the Qt canvas draws).
#include <QImage>
#include <memory>

#include "platform/Bitmap.h"

namespace mervo {

class QtBitmap : public Bitmap {
  public:
    explicit QtBitmap(QImage Image) : Image_(std::move(Image)) {}
    std::int32_t Width() const override { return Image_.width(); }
    std::int32_t Height() const override { return Image_.height(); }
    TColor PixelAt(std::int32_t X, std::int32_t Y) const override;
    std::unique_ptr<Bitmap> CreateMask(TColor Transparent) const override;
    const QImage &Image() const { return Image_; }

  private:
    QImage Image_;
};

// The QImage of any Bitmap (copied pixel by pixel when it is not a QtBitmap).
QImage ToQImage(const Bitmap &Picture);

}  // namespace mervo
