#include "html/image/ImageFiles.h"

#include <filesystem>
#include <fstream>

#include "platform/ImageLoader.h"
#include "platform/ResourceLimits.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The extension of FileName in lower case (ASCII), with its dot; empty when none.
std::string LowerExtension(const std::string &FileName) {
    std::size_t slash = FileName.find_last_of('/');
    std::size_t dot = FileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return LowerAscii(FileName.substr(dot));
}

// Only regular files are read: opening a FIFO or device could block or never end. Nor
// is a file on a kernel file system (a link to /proc/self/pagemap reads for minutes)
// or one larger than any picture worth decoding.
bool MayReadPicture(const std::string &FileName) {
    std::error_code ec;
    return !FileName.empty() && std::filesystem::is_regular_file(std::filesystem::path(FileName), ec) &&
           CheckReadableFile(FileName, MaxPictureFileBytes()) == TFileRefusal::None;
}

}  // namespace

bool GifTransparentColor(const std::string &FileName, TColor &Color) {
    // Enough for the header, a full 256-colour table and one extension block.
    constexpr std::size_t HeadSize = 789;
    if (!MayReadPicture(FileName)) return false;
    std::ifstream in(std::filesystem::path(FileName), std::ios::binary);
    if (!in) return false;
    unsigned char b[HeadSize] = {};
    in.read(reinterpret_cast<char *>(b), HeadSize);
    const std::size_t n = std::size_t(in.gcount());
    if (n < 13 || b[4] != '9') return false;
    const std::size_t tableSize = 3u << ((b[10] & 7) + 1);
    const std::size_t block = 13 + tableSize;
    // The graphic control extension: 0x21 0xF9, size, flags, delay (2), index.
    if (block + 6 >= n || b[block] != 0x21 || b[block + 1] != 0xF9 || (b[block + 3] & 1) == 0) return false;
    const std::size_t entry = 13 + 3 * std::size_t(b[block + 6]);
    Color = RGBColor(b[entry], b[entry + 1], b[entry + 2]);
    return true;
}

std::unique_ptr<Bitmap> LoadPictureFile(ImageLoader &Loader, const std::string &FileName,
                                        std::int64_t MaxPixels) {
    const std::string ext = LowerExtension(FileName);
    ImageFormat format;
    if (ext == ".bmp")
        format = ImageFormat::Bmp;
    else if (ext == ".gif")
        format = ImageFormat::Gif;
    else if (ext == ".png")
        format = ImageFormat::Png;
    else if (ext == ".jpg" || ext == ".jpeg")
        format = ImageFormat::Jpeg;
    else
        return nullptr;
    if (!MayReadPicture(FileName)) return nullptr;
    try {
        return Loader.LoadFile(FileName, format, MaxPixels);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<Bitmap> LoadPicture(ImageLoader &Loader, const std::string &FileName,
                                    std::uint8_t &TranspMode, std::unique_ptr<Bitmap> &Mask,
                                    std::int64_t MaxPixels) {
    Mask.reset();
    if (!MayReadPicture(FileName)) return nullptr;
    TColor gifColor = clBlack;
    const bool declared = LowerExtension(FileName) == ".gif" && GifTransparentColor(FileName, gifColor);
    if (declared) TranspMode = 2;
    std::unique_ptr<Bitmap> picture = LoadPictureFile(Loader, FileName, MaxPixels);
    if (TranspMode == 0 || !picture) return picture;
    // Pictures are true colour, so the mask comes from the same decoded pixels.
    Mask = declared ? MakeMask(*picture, gifColor) : MakeMaskFromCorner(*picture);
    if (!Mask) return nullptr;
    return picture;
}

std::unique_ptr<Bitmap> MakeMask(const Bitmap &Picture, TColor Transparent) {
    if (Picture.Width() <= 0 || Picture.Height() <= 0) return nullptr;
    try {
        return Picture.CreateMask(Transparent);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<Bitmap> MakeMaskFromCorner(const Bitmap &Picture) {
    if (Picture.Width() <= 0 || Picture.Height() <= 0) return nullptr;
    return MakeMask(Picture, Picture.PixelAt(0, Picture.Height() - 1));
}

}  // namespace mervo
