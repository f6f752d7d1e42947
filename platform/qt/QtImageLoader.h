#pragma once
// The image loader of the Qt program: QImageReader decodes BMP, GIF, PNG and JPEG files
// into QtBitmaps. The Qt program gives it to its documents as their picture loader.
#include "platform/ImageLoader.h"

namespace mervo {

class QtImageLoader : public ImageLoader {
  public:
    // The size a file declares is checked against MaxImagePixels before
    // any pixel is decoded, and QImageReader's allocation limit guards formats that
    // declare no size. Pictures with transparency come as non-premultiplied ARGB, so a
    // transparent pixel keeps its colour.
    std::unique_ptr<Bitmap> LoadFile(const std::string &FileName, ImageFormat Format,
                                     std::int64_t MaxPixels) override;
};

}  // namespace mervo
