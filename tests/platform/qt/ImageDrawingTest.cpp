// Pixels of images drawn on the Qt canvas: transparent areas keep the page, opaque
// pictures and the frame of a linked image are painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "html/document/TSectionList.h"
#include "html/image/ImagePictures.h"
#include "html/image/TImageObj.h"
#include "html/image/TStringBitmapList.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageLoader.h"
#include "tests/html/ImageFixture.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {
namespace {

constexpr QRgb Page = 0xFFFF00FF;  // magenta: whatever was under the image

struct PixelCase {
    const char *name;
    bool gif89;  // declares lime (the top row) transparent
    bool linked;
    // Expected colours at picture pixel (0, 0) (top row, lime) and (1, 1) (white).
    QRgb topRow, inside;
};

class ImagePixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ImagePixelTest, DrawnOnThePage) {
    const PixelCase &c = GetParam();
    EnsureQtApp();
    QtImageLoader loader;
    TempDir dir;
    GifSpec g;
    g.Gif89 = c.gif89;
    g.Transparent = c.gif89 ? 1 : -1;
    g.Pixels = {1, 1, 1, 1, 0, 3, 3, 0, 0, 3, 3, 0, 2, 0, 0, 0};
    WriteFileText(dir.File("p.gif"), MakeGif(g));

    TSectionList doc(DocumentHost{nullptr, &loader});
    auto cache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
    cache->ResolveFileName = [&dir](const std::u16string &) { return dir.File("p.gif"); };
    doc.ImageCache = std::move(cache);
    auto run = MakeRun(c.linked, clBlue);
    TImageObj img(0, Attrs({{sySrc, 0, u"p.gif"}, {syAlign, 0, u"top"}}));

    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Page);
    {
        QPainter painter(&target);
        QtCanvas canvas(&painter);
        img.DetermineSize(doc, canvas, *run);
        img.Draw(canvas, PaintContext{}, 2, 3, 10, *run);
    }
    const int x = img.DrawLeft, y = img.DrawTop;
    EXPECT_EQ(target.pixel(x, y), c.topRow);
    EXPECT_EQ(target.pixel(x + 1, y + 1), 0xFFFFFFFFu);
    EXPECT_EQ(target.pixel(x, y + 3), 0xFF0000FFu);                        // blue bottom-left stays opaque
    EXPECT_EQ(target.pixel(x + 4, y + 4), c.linked ? 0xFF0000FFu : Page);  // frame corner
    EXPECT_EQ(target.pixel(x + 6, y + 6), Page);
    doc.Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, ImagePixelTest,
                         ::testing::Values(PixelCase{"Opaque", false, false, 0xFF00FF00u, 0xFFFFFFFFu},
                                           PixelCase{"Transparent", true, false, Page, 0xFFFFFFFFu},
                                           PixelCase{"TransparentLinked", true, true, Page, 0xFFFFFFFFu}),
                         [](const auto &info) { return std::string(info.param.name); });

// The largest size the attributes allow stretches a tiny picture over a small page
// without taking memory for the whole stretched picture.
TEST(ImageStretch, LargestAttributeSizeOnASmallPage) {
    EnsureQtApp();
    TSectionList doc;
    doc.OnGetBitmap = [](const std::u16string &, std::unique_ptr<Bitmap> &bmp, TColor &) {
        bmp = std::make_unique<TPixelBitmap>(2, 2, clRed);
    };
    doc.ImageCache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
    auto run = MakeRun(false);
    TImageObj img(
        0, Attrs({{sySrc, 0, u"x"}, {syWidth, 99999, u""}, {syHeight, 99999, u""}, {syAlign, 0, u"top"}}));
    QImage target(50, 40, QImage::Format_RGB32);
    target.fill(Page);
    {
        QPainter painter(&target);
        QtCanvas canvas(&painter);
        img.DetermineSize(doc, canvas, *run);
        img.Draw(canvas, PaintContext{}, 0, 0, 0, *run);
    }
    EXPECT_EQ(img.PicWidth, 32767);
    EXPECT_EQ(target.pixel(49, 39), 0xFFFF0000u);
    doc.Clear();
}

}  // namespace
}  // namespace mervo::test
