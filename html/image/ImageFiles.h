#pragma once
// Reading picture files for the image cache: the format by extension, the transparent
// colour a GIF89a file declares, and masks for transparent drawing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/ImageLoader.h"

namespace mervo {

// The colour a GIF89a file declares transparent (its graphic control extension right
// after the global colour table); false when the file declares none or is no GIF89a.
bool GifTransparentColor(const std::string &FileName, TColor &Color);
// Decodes FileName by its extension (".bmp", ".gif", ".png", ".jpg", ".jpeg", any
// letter case) through Loader; nullptr for any other extension,
// any failure, a file on a kernel file system or larger than MaxPictureFileBytes, or a
// picture of more than MaxPixels pixels.
std::unique_ptr<Bitmap> LoadPictureFile(ImageLoader &Loader, const std::string &FileName,
                                        std::int64_t MaxPixels = MaxImagePixels);
// LoadPictureFile with transparency: a GIF declaring a transparent colour raises
// TranspMode to 2; with TranspMode 1 or 2 Mask receives the picture's mask (nullptr
// picture when no mask can be made). nullptr when the file does not exist.
std::unique_ptr<Bitmap> LoadPicture(ImageLoader &Loader, const std::string &FileName,
                                    std::uint8_t &TranspMode, std::unique_ptr<Bitmap> &Mask,
                                    std::int64_t MaxPixels = MaxImagePixels);
// The mask of Picture: white where a pixel has the Transparent colour. nullptr when it
// cannot be made (an empty picture, no memory).
std::unique_ptr<Bitmap> MakeMask(const Bitmap &Picture, TColor Transparent);
// The same with the colour of the bottom-left pixel as the transparent one, the usual
// convention for pictures that declare none.
std::unique_ptr<Bitmap> MakeMaskFromCorner(const Bitmap &Picture);

}  // namespace mervo
