#pragma once
// Decoding picture files into Bitmaps. The engine chooses the format from the file's
// extension and asks the installed loader to decode; the Qt program installs
// QtImageLoader (platform/qt/), which uses QImageReader. Without an installed loader no
// file decodes, so the engine shows its failure picture.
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

// The installed loader; never null (the default decodes nothing).
ImageLoader &PictureLoader();
// Installs a loader (not owned); nullptr restores the default.
void SetPictureLoader(ImageLoader *Loader);

}  // namespace mervo
