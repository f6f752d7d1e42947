#pragma once
// Decoding picture files into Bitmaps. The engine chooses the format from the file's
// extension and asks its document's loader to decode; the Qt program gives documents
// QtImageLoader (platform/qt/), which uses QImageReader. With NoImageLoader no file
// decodes, so the engine shows its failure picture.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"

namespace mervo {

// The picture formats the engine reads, chosen by file extension.
enum class ImageFormat { Bmp, Gif, Png, Jpeg };

// The largest picture decoded, in pixels (128 MB of 32-bit pixels). A file claiming
// more is refused before any pixel memory is taken.
constexpr std::int64_t MaxImagePixels = 32LL * 1024 * 1024;

class ImageLoader {
  public:
    virtual ~ImageLoader() = default;
    // The picture in the file FileName (a UTF-8 path) decoded as Format, or nullptr when
    // the file is missing, unreadable, corrupt, truncated or has more pixels than
    // MaxPixels or MaxImagePixels, whichever is less; a file declaring too many is
    // refused before any pixel memory is taken. Never throws. Pixels keep their colour
    // where the file marks them transparent, so a mask can be made from a transparent
    // colour.
    virtual std::unique_ptr<Bitmap> LoadFile(const std::string &FileName, ImageFormat Format,
                                             std::int64_t MaxPixels) = 0;
};

// Decodes nothing: headless use without an image library still lays documents out,
// with the failure picture for every image.
class NoImageLoader final : public ImageLoader {
  public:
    std::unique_ptr<Bitmap> LoadFile(const std::string &, ImageFormat, std::int64_t) override {
        return nullptr;
    }
};

}  // namespace mervo
