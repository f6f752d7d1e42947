// Picture files through the Qt image loader: formats by extension, GIF transparency,
// and files that are corrupt, truncated or claim an enormous size.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <filesystem>

#include "html/document/TSectionList.h"
#include "html/image/ImageFiles.h"
#include "html/image/ImagePictures.h"
#include "html/image/TImageObj.h"
#include "html/image/TStringBitmapList.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/qt/QtImageLoader.h"
#include "tests/html/ImageFixture.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {
namespace {

class ImageFileTest : public ::testing::Test {
  protected:
    ImageFileTest() { EnsureQtApp(); }

    // A 6 x 5 picture: navy, with a yellow bottom-left pixel and a red top-right one.
    std::string SaveQt(const std::string &name, const char *format) {
        QImage image(6, 5, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 128));
        image.setPixel(0, 4, qRgb(255, 255, 0));
        image.setPixel(5, 0, qRgb(255, 0, 0));
        std::string path = dir.File(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), format)) << name;
        return path;
    }
    std::string Write(const std::string &name, const std::string &bytes) {
        WriteFileText(dir.File(name), bytes);
        return dir.File(name);
    }
    // What an IMG with these attributes shows once laid out in a document reading
    // files from the test directory.
    TImageObj Laid(std::initializer_list<TAttribute> attrs) {
        TImageObj img(0, Attrs(attrs));
        img.DetermineSize(doc, canvas, *run);
        return img;
    }

    QtImageLoader loader;
    TempDir dir;
    TSectionList doc{DocumentHost{nullptr, &loader}};
    FixedMetricsCanvas canvas;
    std::unique_ptr<TFontObj> run = MakeRun(false);

  public:
    void SetUp() override {
        auto cache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
        cache->ResolveFileName = [this](const std::u16string &src) {
            return dir.File(std::string(src.begin(), src.end()));
        };
        doc.ImageCache = std::move(cache);
    }
    void TearDown() override { doc.Clear(); }
};

TEST_F(ImageFileTest, FormatsByExtension) {
    struct Case {
        const char *name, *format;
        bool loads;
    } cases[] = {{"a.png", "PNG", true},   {"a.bmp", "BMP", true},   {"a.jpg", "JPEG", true},
                 {"b.jpeg", "JPEG", true}, {"c.JPEG", "JPEG", true}, {"d.PNG", "PNG", true},
                 {"e.tif", "PNG", false},  {"noext", "PNG", false}};
    for (const Case &c : cases) {
        std::string path = SaveQt(c.name, c.format);
        auto picture = LoadPictureFile(loader, path);
        ASSERT_EQ(picture != nullptr, c.loads) << c.name;
        if (!picture) continue;
        EXPECT_EQ(picture->Width(), 6) << c.name;
        EXPECT_EQ(picture->Height(), 5) << c.name;
        if (std::string(c.format) != "JPEG") {
            EXPECT_EQ(picture->PixelAt(5, 0), clRed) << c.name;
            EXPECT_EQ(picture->PixelAt(0, 4), clYellow) << c.name;
            EXPECT_EQ(picture->PixelAt(2, 2), clNavy) << c.name;
        }
    }
}

TEST_F(ImageFileTest, JpegFileIsShown) {
    SaveQt("photo.jpeg", "JPEG");
    TImageObj img = Laid({{sySrc, 0, u"photo.jpeg"}});
    EXPECT_NE(img.Picture, &FailedPicture());
    EXPECT_EQ(img.BoxWidth, 6);
    EXPECT_EQ(img.BoxHeight, 5);
}

TEST_F(ImageFileTest, TranspTakesTheBottomLeftPixelOfAPng) {
    SaveQt("t.png", "PNG");
    TImageObj img = Laid({{sySrc, 0, u"t.png"}, {syTransp, 0, u""}});
    ASSERT_NE(img.MaskPicture, nullptr);
    EXPECT_EQ(img.TranspMode, 1);
    EXPECT_EQ(img.MaskPicture->PixelAt(0, 4), clWhite);
    EXPECT_EQ(img.MaskPicture->PixelAt(2, 2), clBlack);
}

// The CRC of a PNG chunk (type and data).
std::uint32_t Crc32(const std::string &Bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : Bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string BigEndian32(std::uint32_t V) {
    return {char(V >> 24), char((V >> 16) & 0xFF), char((V >> 8) & 0xFF), char(V & 0xFF)};
}

// A PNG whose header chunk claims Width x Height, with a valid CRC; the rest of Png.
std::string PngClaiming(std::string Png, std::uint32_t Width, std::uint32_t Height) {
    Png.replace(16, 4, BigEndian32(Width));
    Png.replace(20, 4, BigEndian32(Height));
    Png.replace(29, 4, BigEndian32(Crc32(Png.substr(12, 17))));
    return Png;
}

// A BMP whose header claims Width x Height (little-endian, at offsets 18 and 22).
std::string BmpClaiming(std::string Bmp, std::uint32_t Width, std::uint32_t Height) {
    for (std::size_t i = 0; i < 4; ++i) {
        Bmp[18 + i] = char((Width >> (8 * i)) & 0xFF);
        Bmp[22 + i] = char((Height >> (8 * i)) & 0xFF);
    }
    return Bmp;
}

// 4 x 4, palette red, lime, blue, white; the bottom-left pixel is blue (2), the
// pixels of index 1 (lime) form the top row.
GifSpec Sample(bool gif89, std::int32_t transparent) {
    GifSpec g;
    g.Gif89 = gif89;
    g.Transparent = transparent;
    g.Pixels = {1, 1, 1, 1, 0, 3, 3, 0, 0, 3, 3, 0, 2, 0, 0, 0};
    return g;
}

TEST_F(ImageFileTest, GifDecodesWithItsColours) {
    auto picture = LoadPictureFile(loader, Write("plain.gif", MakeGif(Sample(false, -1))));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->PixelAt(0, 0), clLime);
    EXPECT_EQ(picture->PixelAt(1, 1), clWhite);
    EXPECT_EQ(picture->PixelAt(0, 3), clBlue);
}

TEST_F(ImageFileTest, Gif87aWithTranspUsesTheBottomLeftPixel) {
    Write("old.gif", MakeGif(Sample(false, -1)));
    TImageObj img = Laid({{sySrc, 0, u"old.gif"}, {syTransp, 0, u""}});
    EXPECT_EQ(img.TranspMode, 1);
    ASSERT_NE(img.MaskPicture, nullptr);
    EXPECT_EQ(img.MaskPicture->PixelAt(0, 3), clWhite);
    EXPECT_EQ(img.MaskPicture->PixelAt(0, 0), clBlack);
    TImageObj opaque = Laid({{sySrc, 0, u"OLD.GIF"}});
    EXPECT_EQ(opaque.TranspMode, 0);
}

TEST_F(ImageFileTest, Gif89aDeclaredColourWithOrWithoutTransp) {
    Write("new.gif", MakeGif(Sample(true, 1)));
    Write("new2.gif", MakeGif(Sample(true, 1)));
    for (bool transpAttr : {false, true}) {
        TImageObj img =
            transpAttr ? Laid({{sySrc, 0, u"new.gif"}, {syTransp, 0, u""}}) : Laid({{sySrc, 0, u"new2.gif"}});
        EXPECT_EQ(img.TranspMode, 2) << transpAttr;
        ASSERT_NE(img.MaskPicture, nullptr) << transpAttr;
        // Lime, the declared colour, is transparent; the bottom-left blue is not.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(img.MaskPicture->PixelAt(x, 0), clWhite) << transpAttr;
        EXPECT_EQ(img.MaskPicture->PixelAt(0, 3), clBlack) << transpAttr;
        EXPECT_EQ(img.MaskPicture->PixelAt(1, 1), clBlack) << transpAttr;
    }
}

TEST_F(ImageFileTest, GifTransparentColorReadsTheHeader) {
    GifSpec cleared = Sample(true, 1);
    cleared.TransparentFlag = false;
    std::string full = MakeGif(Sample(true, 2));
    struct Case {
        const char *name;
        std::string bytes;
        bool declared;
        TColor color;
    } cases[] = {{"Gif89a", MakeGif(Sample(true, 1)), true, clLime},
                 {"OtherIndex", full, true, clBlue},
                 {"Gif87a", MakeGif(Sample(false, 1)), false, 0},
                 {"NoExtension", MakeGif(Sample(true, -1)), false, 0},
                 {"FlagClear", MakeGif(cleared), false, 0},
                 {"CutInsideTheExtension", full.substr(0, 13 + 12 + 5), false, 0},
                 {"HeaderOnly", full.substr(0, 6), false, 0},
                 {"Empty", "", false, 0}};
    for (const Case &c : cases) {
        TColor color = 12345;
        std::string path = Write(std::string(c.name) + ".gif", c.bytes);
        EXPECT_EQ(GifTransparentColor(path, color), c.declared) << c.name;
        if (c.declared) {
            EXPECT_EQ(color, c.color) << c.name;
        }
    }
    TColor color;
    EXPECT_FALSE(GifTransparentColor(dir.File("missing.gif"), color));
}

TEST_F(ImageFileTest, GifWithAFullColourTable) {
    // 256 colours: the control extension starts at 13 + 768 = 781 and its index byte
    // is the 789th byte of the file.
    std::string g = MakeGif(Sample(true, 1));
    std::string table(768, '\0');
    const std::size_t entry = std::size_t(3) * 200;
    table[entry] = char(0x12);
    table[entry + 1] = char(0x34);
    table[entry + 2] = char(0x56);
    std::string big = g.substr(0, 10) + char(0x80 | 0x70 | 0x07) + g.substr(11, 2) + table +
                      std::string("\x21\xF9\x04\x01\x00\x00", 6) + char(200) + std::string(1, '\0');
    TColor color = 0;
    ASSERT_TRUE(GifTransparentColor(Write("full.gif", big), color));
    EXPECT_EQ(color, RGBColor(0x12, 0x34, 0x56));
}

TEST_F(ImageFileTest, BrokenFilesShowTheFailurePicture) {
    SaveQt("good.png", "PNG");
    SaveQt("good.bmp", "BMP");
    const std::string png = ReadFileText(dir.File("good.png"));
    const std::string bmp = ReadFileText(dir.File("good.bmp"));
    std::string gif = MakeGif(Sample(true, 1));
    // A GIF whose screen and image claim 60000 x 60000 pixels.
    std::string huge = gif;
    huge[6] = huge[8] = char(0x60);
    huge[7] = huge[9] = char(0xEA);
    std::size_t desc = huge.find('\x2C', 13 + 12);
    huge[desc + 5] = huge[desc + 7] = char(0x60);
    huge[desc + 6] = huge[desc + 8] = char(0xEA);
    struct Case {
        const char *name;
        std::string bytes;
    } cases[] = {{"garbage.png", std::string(300, 'x')},
                 {"empty.gif", ""},
                 {"truncated.png", png.substr(0, 40)},
                 {"truncated.gif", gif.substr(0, 20)},
                 {"huge.gif", huge},
                 {"notapng.png", "GIF89a"},
                 {"huge.png", PngClaiming(png, 60000, 60000)},
                 {"long.png", PngClaiming(png, 40000000, 1)},
                 {"huge.bmp", BmpClaiming(bmp, 60000, 60000)},
                 {"text.jpg", "<html>not a picture</html>"}};
    for (const Case &c : cases) {
        Write(c.name, c.bytes);
        std::u16string src(c.name, c.name + std::strlen(c.name));
        TImageObj img = Laid({{sySrc, 0, src}, {syAlt, 0, u"alt"}});
        EXPECT_EQ(img.Picture, &FailedPicture()) << c.name;
        EXPECT_EQ(img.BoxWidth, 29 + 18 + 4) << c.name;
        EXPECT_TRUE(img.Framed) << c.name;
    }
    std::uint8_t transp = 1;
    std::unique_ptr<Bitmap> mask;
    EXPECT_EQ(LoadPicture(loader, dir.File("huge.gif"), transp, mask), nullptr);
    EXPECT_EQ(mask, nullptr);
}

TEST_F(ImageFileTest, OnlyRegularFilesAreRead) {
    std::filesystem::create_directory(dir.File("folder.gif"));
    std::uint8_t transp = 0;
    std::unique_ptr<Bitmap> mask;
    EXPECT_EQ(LoadPicture(loader, dir.File("folder.gif"), transp, mask), nullptr);
    EXPECT_EQ(LoadPicture(loader, dir.File("missing.png"), transp, mask), nullptr);
    TImageObj img = Laid({{sySrc, 0, u"folder.gif"}});
    EXPECT_EQ(img.Picture, &FailedPicture());
}

TEST_F(ImageFileTest, EachFileIsDecodedOncePerCache) {
    std::string path = SaveQt("once.png", "PNG");
    TImageObj a = Laid({{sySrc, 0, u"once.png"}});
    std::filesystem::remove(path);  // the second image cannot read it any more
    TImageObj b = Laid({{sySrc, 0, u"ONCE.PNG "}});
    EXPECT_NE(a.Picture, &FailedPicture());
    EXPECT_EQ(a.Picture, b.Picture);
}

// The cache holds a file once, however the page spells its name: 40 tags naming one
// large picture in 40 ways must not decode it 40 times.
TEST_F(ImageFileTest, AFileIsHeldOnceHoweverItsNameIsSpelled) {
    SaveQt("x.png", "PNG");
    std::filesystem::create_directory(dir.File("sub"));
    std::filesystem::create_symlink(dir.File("x.png"), dir.File("link.png"));
    const TImageObj first = Laid({{sySrc, 0, u"x.png"}});
    ASSERT_NE(first.Picture, &FailedPicture());
    for (const char16_t *src : {u"./x.png", u"././x.png", u"sub/../x.png", u"link.png", u".//x.png"})
        EXPECT_EQ(Laid({{sySrc, 0, src}}).Picture, first.Picture) << std::string(src, src + 3);
    EXPECT_EQ(static_cast<TStringBitmapList &>(*doc.ImageCache).Count(), 1);
}

// The pictures of a document share a memory budget; one that does not fit shows the
// failure picture and the page lays out. The next document's pictures push out the
// earlier ones.
TEST_F(ImageFileTest, PicturesShareAMemoryBudget) {
    auto &cache = static_cast<TStringBitmapList &>(*doc.ImageCache);
    const std::int64_t picture = std::int64_t(6) * 5 * 4;  // bytes of one 6 x 5 picture
    cache.SetMemoryBudget(2 * picture + 10);
    for (const char *name : {"a.png", "b.png", "c.png"}) SaveQt(name, "PNG");
    EXPECT_NE(Laid({{sySrc, 0, u"a.png"}}).Picture, &FailedPicture());
    EXPECT_NE(Laid({{sySrc, 0, u"b.png"}}).Picture, &FailedPicture());
    const TImageObj over = Laid({{sySrc, 0, u"c.png"}, {syAlt, 0, u"alt"}});
    EXPECT_EQ(over.Picture, &FailedPicture());
    EXPECT_TRUE(over.Framed);
    EXPECT_EQ(cache.MemoryUsed(), 2 * picture);
    // A mask that would not fit is not made either.
    std::uint8_t transp = 1;
    const Bitmap *mask = nullptr;
    EXPECT_NE(cache.GetPicture(u"a.png", loader, transp, mask), nullptr);
    EXPECT_EQ(mask, nullptr);

    doc.Clear();
    cache.AgeAll();  // the next document
    EXPECT_NE(Laid({{sySrc, 0, u"c.png"}}).Picture, &FailedPicture());
    EXPECT_LE(cache.MemoryUsed(), cache.MemoryBudget());
    EXPECT_EQ(cache.Count(), 2);
}

// Picture files are refused before decoding when they lie on a kernel file system
// (a GIF link to pagemap was read for minutes) or are larger than 64 MiB.
TEST_F(ImageFileTest, KernelFilesAndHugeFilesAreNotDecoded) {
    Write("big.png", "");
    std::filesystem::resize_file(dir.File("big.png"), (std::uintmax_t(64) << 20) + 1);
    std::vector<const char16_t *> sources = {u"big.png"};
    if (std::filesystem::exists("/proc/self/pagemap")) {
        std::filesystem::create_symlink("/proc/self/pagemap", dir.File("pagemap.gif"));
        std::filesystem::create_symlink("/proc/self/status", dir.File("status.bmp"));
        sources.insert(sources.end(), {u"pagemap.gif", u"status.bmp"});
    }
    for (const char16_t *src : sources) {
        EXPECT_EQ(Laid({{sySrc, 0, src}}).Picture, &FailedPicture()) << std::string(src, src + 3);
        std::uint8_t transp = 1;
        std::unique_ptr<Bitmap> mask;
        const std::u16string s(src);
        EXPECT_EQ(LoadPicture(loader, dir.File(std::string(s.begin(), s.end())), transp, mask), nullptr);
    }
    TColor color;
    if (std::filesystem::exists(dir.File("pagemap.gif"))) {
        EXPECT_FALSE(GifTransparentColor(dir.File("pagemap.gif"), color));
    }
}

// Damaged copies of valid files in every format: bytes overwritten at deterministic
// places. Whatever the decoder makes of them, loading ends with no picture or one
// within the pixel limit, and a mask of the picture's size.
TEST_F(ImageFileTest, DamagedFilesNeverBreakLoading) {
    SaveQt("s.png", "PNG");
    SaveQt("s.bmp", "BMP");
    SaveQt("s.jpg", "JPEG");
    Write("s.gif", MakeGif(Sample(true, 1)));
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (const char *name : {"s.png", "s.bmp", "s.jpg", "s.gif"}) {
        const std::string original = ReadFileText(dir.File(name));
        const std::string ext = std::string(name).substr(1);
        for (int round = 0; round < 60; ++round) {
            std::string bytes = original;
            for (int k = 0; k <= round % 4; ++k) bytes[next() % bytes.size()] = char(next() >> 16);
            if (round % 5 == 4) bytes.resize(next() % bytes.size());
            const std::string path = Write("m" + std::to_string(round) + ext, bytes);
            std::uint8_t transp = 1;
            std::unique_ptr<Bitmap> mask;
            auto picture = LoadPicture(loader, path, transp, mask);
            if (!picture) continue;
            EXPECT_LE(std::int64_t(picture->Width()) * picture->Height(), MaxImagePixels) << name << round;
            ASSERT_NE(mask, nullptr) << name << round;
            EXPECT_EQ(mask->Width(), picture->Width());
            EXPECT_EQ(mask->Height(), picture->Height());
        }
    }
}

}  // namespace
}  // namespace mervo::test
