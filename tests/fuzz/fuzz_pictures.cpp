// Arbitrary bytes as a picture file, decoded through the Qt loader (offscreen) and the
// document's image cache the way an IMG tag reaches them, then drawn stretched with its
// mask. The first byte chooses the extension and whether TRANSP asks for a mask.
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "html/image/ImageFiles.h"
#include "html/image/TStringBitmapList.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageLoader.h"
#include "text/TextDecoder.h"

namespace {

using namespace mervo;

std::string Directory() {
    static const std::string dir = [] {
        const char *base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/mervo-fuzz-pictures-XXXXXX";
        return std::string(::mkdtemp(pattern.data())) + "/";
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    static const char *const kExtensions[] = {".png",  ".gif", ".jpg", ".bmp",
                                              ".jpeg", ".GIF", ".PNG", ".Bmp"};
    const std::string name = "picture" + std::string(kExtensions[data[0] & 7]);
    const std::uint8_t transp = (data[0] & 8) ? 1 : 0;
    const std::string path = Directory() + name;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data + 1), std::streamsize(size - 1));
    }

    TColor color = 0;
    (void)GifTransparentColor(path, color);

    static QtImageLoader loader;
    TStringBitmapList cache;
    // A small budget: larger pictures are refused before decoding (that path is fuzzed
    // too), and the run does not spend its time drawing legitimately huge pictures.
    cache.SetMemoryBudget(8 << 20);
    QImage target(64, 64, QImage::Format_RGB32);
    QPainter painter(&target);
    QtCanvas canvas(&painter);
    // The same file under two spellings, as two IMG tags would name it.
    for (const std::string &src : {path, Directory() + "./" + name}) {
        std::uint8_t mode = transp;
        const Bitmap *mask = nullptr;
        const Bitmap *picture = cache.GetPicture(DecodeBytes(src, TTextEncoding::Utf8), loader, mode, mask);
        if (!picture) continue;
        if (picture->Width() <= 0 || picture->Height() <= 0) std::abort();
        (void)picture->PixelAt(picture->Width() - 1, picture->Height() - 1);
        canvas.DrawBitmap(*picture, TRect{1, 2, 61, 50}, mask);
        canvas.DrawBitmap(*picture, TRect{0, 0, 3000, 1}, mask);
    }
    painter.end();
    cache.AgeAll();
    cache.SetMaxAge(0);
    return 0;
}
