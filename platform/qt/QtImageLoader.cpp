#include "platform/qt/QtImageLoader.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "platform/qt/QtBitmap.h"

namespace mervo {

namespace {

const char *FormatName(ImageFormat Format) {
    switch (Format) {
        case ImageFormat::Bmp:
            return "bmp";
        case ImageFormat::Gif:
            return "gif";
        case ImageFormat::Png:
            return "png";
        case ImageFormat::Jpeg:
            return "jpeg";
    }
    return "";
}

bool WithinLimits(const QSize &Size, std::int64_t MaxPixels) {
    return Size.width() > 0 && Size.height() > 0 &&
           std::int64_t(Size.width()) * Size.height() <= std::min(MaxPixels, MaxImagePixels);
}

// Megabytes QImageReader may allocate for one picture: the largest picture allowed in
// 32-bit pixels, with room for a decoder's own line buffers.
constexpr int AllocationLimitMB = int(MaxImagePixels * 4 / (std::int64_t{1024} * 1024)) + 32;

}  // namespace

std::unique_ptr<Bitmap> QtImageLoader::LoadFile(const std::string &FileName, ImageFormat Format,
                                                std::int64_t MaxPixels) {
    const QString name = QString::fromStdString(FileName);
    if (!QFileInfo(name).isFile()) return nullptr;
    QImageReader::setAllocationLimit(AllocationLimitMB);
    QImageReader reader(name, FormatName(Format));
    // A file whose content is another of the formats still shows, as users expect.
    reader.setAutoDetectImageFormat(true);
    const QSize declared = reader.size();
    if (declared.isValid() && !WithinLimits(declared, MaxPixels)) return nullptr;
    QImage image;
    if (!reader.read(&image) || image.isNull() || !WithinLimits(image.size(), MaxPixels)) return nullptr;
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    return std::make_unique<QtBitmap>(std::move(image));
}

}  // namespace mervo
