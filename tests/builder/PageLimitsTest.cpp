// Pages whose sizes would pass the 32-bit coordinates: they are cut at the largest
// coordinate and say so, instead of wrapping to a height of 0 or below.
#include <gtest/gtest.h>

#include <string>

#include "html/image/ImagePictures.h"
#include "html/image/TStringBitmapList.h"
#include "platform/Coordinates.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/builder/BuiltDocument.h"

namespace mervo::test {
namespace {

// A page of `count` pictures of one pixel shown 32767 pixels high, one a row.
std::string TallPictures(int count) {
    std::string html;
    for (int i = 0; i < count; ++i) html += "<IMG SRC=a.gif WIDTH=1 HEIGHT=32767><BR>\n";
    return html + "<P>end";
}

class PageLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        built.Document.OnGetBitmap = [](const std::u16string &, std::unique_ptr<Bitmap> &bmp, TColor &) {
            bmp = std::make_unique<TPixelBitmap>(1, 1, clRed);
        };
        built.Document.ImageCache = std::make_unique<TStringBitmapList>(&built.Document.OnGetBitmap);
    }
    void TearDown() override { built.Document.Clear(); }
    TBuiltDocument built;
};

TEST_F(PageLimitsTest, APageTallerThanTheLargestCoordinateIsCutThere) {
    // 66,000 rows of 32767 pixels: 2.16e9 pixels, past 2^31.
    built.Parse(TallPictures(66000));
    built.Layout();
    EXPECT_TRUE(built.Document.HeightCut);
    EXPECT_GE(built.Document.LayoutHeight, MaxDocumentCoordinate);
    EXPECT_LT(built.Document.LayoutHeight, MaxDocumentCoordinate + 2 * 32767 + 100);
    // Drawing the page's last screen and finding a place near its end stay in range.
    FixedMetricsCanvas canvas;
    PaintContext paint;
    paint.YOff = built.Document.LayoutHeight - 600;
    built.Document.MarkControlsUnplaced();
    built.Document.Draw(canvas, paint, TRect{0, 0, 600, 600}, 600, 0, 0);
    std::int32_t top = 0, index = 0;
    if (built.Document.LineTopAt(built.Document.LayoutHeight - 10, top, index)) {
        EXPECT_GE(top, 0);
    }
}

TEST_F(PageLimitsTest, APageBelowTheLimitIsWhole) {
    built.Parse(TallPictures(1000));
    built.Layout();
    EXPECT_FALSE(built.Document.HeightCut);
    EXPECT_GT(built.Document.LayoutHeight, 1000 * 32767);
}

}  // namespace
}  // namespace mervo::test
