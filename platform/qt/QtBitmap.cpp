/*
 * Wraps a QImage as a Bitmap, answering pixel reads and building colour-key masks. ToQImage gives
 * drawing code a QImage for any Bitmap, converting pixel by pixel when the source is not a
 * QtBitmap.
 */
#include "platform/qt/QtBitmap.h"

namespace mervo {

TColor QtBitmap::PixelAt(std::int32_t X, std::int32_t Y) const {
    // Reads outside the image, including any read from a null image of size 0×0, give clBlack
    // instead of failing.
    if (X < 0 || Y < 0 || X >= Image_.width() || Y >= Image_.height()) return clBlack;
    QRgb rgb = Image_.pixel(X, Y);
    return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

std::unique_ptr<Bitmap> QtBitmap::CreateMask(TColor Transparent) const {
    if (Image_.isNull()) return nullptr;
    // Converting to RGB32 makes every scanline a row of 32-bit QRgb values, so the loop below can
    // read them directly whatever the stored format.
    QImage source = Image_.convertToFormat(QImage::Format_RGB32);
    QImage mask(source.size(), QImage::Format_RGB32);
    if (mask.isNull()) return nullptr;
    // Alpha is masked off on both sides, so only red, green and blue decide a match.
    const QRgb key = qRgb(RedOf(Transparent), GreenOf(Transparent), BlueOf(Transparent)) & 0xFFFFFF;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(mask.scanLine(y));
        // Pixels of the key colour become white and all others black; DrawBitmap treats white mask
        // pixels as transparent.
        for (int x = 0; x < source.width(); ++x)
            out[x] = (in[x] & 0xFFFFFF) == key ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return std::make_unique<QtBitmap>(std::move(mask));
}

QImage ToQImage(const Bitmap &Picture) {
    if (auto *qt = dynamic_cast<const QtBitmap *>(&Picture)) return qt->Image();
    // Other Bitmaps are copied into RGB32 through PixelAt, one call per pixel.
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            TColor c = Picture.PixelAt(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return image;
}

}  // namespace mervo
