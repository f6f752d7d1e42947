// Image objects: attributes, box sizes and frames, drawing positions, hit tests.
#include <gtest/gtest.h>

#include <optional>

#include "html/document/TSectionList.h"
#include "html/image/ImagePictures.h"
#include "html/image/TImageObj.h"
#include "html/image/TStringBitmapList.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/html/ImageFixture.h"

namespace mervo::test {
namespace {

// ---------------------------------------------------------------- attributes

TEST(ImageAttributes, DefaultsAndEachAttribute) {
    TImageObj plain(7, Attrs({}));
    EXPECT_EQ(plain.TextPos, 7);
    EXPECT_EQ(plain.Placement, TPlacement::Bottom);
    EXPECT_FALSE(plain.SrcText);
    EXPECT_FALSE(plain.AltText);
    EXPECT_EQ(plain.TranspMode, 0);

    // Each attribute is a triple of name, parsed number and raw text. Present-but-empty attributes
    // still count: ALT keeps an empty string, TRANSP sets the mode to 1 and ISMAP marks a
    // server-side map. BORDER with the number 0 turns the border off, while a BORDER of 2 leaves
    // it on.
    TImageObj img(0, Attrs({{sySrc, 0, u"pics/a.gif"},
                            {syAlt, 0, u""},
                            {syBorder, 0, u"0"},
                            {syTransp, 0, u""},
                            {syIsmap, 0, u""},
                            {syWidth, 30, u"30"},
                            {syHeight, 20, u"20"}}));
    EXPECT_EQ(img.SrcText, u"pics/a.gif");
    EXPECT_EQ(img.AltText, u"");  // present though empty
    EXPECT_TRUE(img.BorderOff);
    EXPECT_EQ(img.TranspMode, 1);
    EXPECT_TRUE(img.IsServerMap);
    EXPECT_EQ(img.AttrWidth, 30);
    EXPECT_EQ(img.AttrHeight, 20);
    EXPECT_FALSE(TImageObj(0, Attrs({{syBorder, 2, u"2"}})).BorderOff);
}

// ALIGN is matched without regard to case. A value it does not know, such as center, or an empty
// value leaves the default bottom placement.
TEST(ImageAttributes, Align) {
    struct Case {
        std::u16string value;
        TPlacement placement;
    } cases[] = {{u"top", TPlacement::Top},       {u"MIDDLE", TPlacement::Middle},
                 {u"Left", TPlacement::Left},     {u"right", TPlacement::Right},
                 {u"bottom", TPlacement::Bottom}, {u"center", TPlacement::Bottom},
                 {u"", TPlacement::Bottom}};
    // The failure message narrows each UTF-16 unit to a char, which only reads right for the ASCII
    // values used here.
    for (const Case &c : cases)
        EXPECT_EQ(TImageObj(0, Attrs({{syAlign, 0, c.value}})).Placement, c.placement)
            << std::string(c.value.begin(), c.value.end());
}

// WIDTH and HEIGHT are each read from their own number, without reference to the other. A zero
// stays zero, a negative number becomes 0, and 2000000000 is held at 32767.
TEST(ImageAttributes, SizesAreReadEachOnItsOwn) {
    struct Case {
        std::int32_t width, height, attrWidth, attrHeight;
    } cases[] = {
        {100, 50, 100, 50}, {100, 0, 100, 0}, {0, 50, 0, 50}, {-5, 50, 0, 50}, {2000000000, 9, 32767, 9}};
    for (const Case &c : cases) {
        TImageObj img(0, Attrs({{syWidth, c.width, u""}, {syHeight, c.height, u""}}));
        EXPECT_EQ(img.AttrWidth, c.attrWidth) << c.width << "x" << c.height;
        EXPECT_EQ(img.AttrHeight, c.attrHeight) << c.width << "x" << c.height;
    }
    // A trailing percent sign in the text marks the number as a percentage. AttrWidth keeps the
    // number, 50, not a pixel size.
    TImageObj percent(0, Attrs({{syWidth, 50, u"50%"}, {syHeight, 0, u"0%"}}));
    EXPECT_EQ(percent.AttrWidth, 50);
    EXPECT_TRUE(percent.WidthPercent);
    EXPECT_FALSE(percent.HeightPercent);  // nothing to take a percentage of
}

// USEMAP is trimmed of surrounding spaces, loses one leading # and is upper-cased, so "  #Map1 "
// gives MAP1. Only one # is removed: ##a gives #A, and a value that is just # stays #. Any value,
// with or without #, marks a client map.
TEST(ImageAttributes, UseMapName) {
    struct Case {
        std::u16string value, name;
    } cases[] = {{u"#m", u"M"}, {u"  #Map1 ", u"MAP1"}, {u"other", u"OTHER"}, {u"#", u"#"}, {u"##a", u"#A"}};
    for (const Case &c : cases) {
        TImageObj img(0, Attrs({{syUsemap, 0, c.value}}));
        EXPECT_TRUE(img.HasClientMap);
        EXPECT_EQ(img.ClientMapName, c.name);
    }
}

// The copy takes the text position, picture pointer, texts, placement and box size, but drops the
// client map flag and name. The picture is compared by address, so both objects point at the one
// placeholder.
TEST(ImageAttributes, CopySharesPicturesWithoutClientMap) {
    TImageObj img(
        3, Attrs({{sySrc, 0, u"a.gif"}, {syAlt, 0, u"x"}, {syUsemap, 0, u"#m"}, {syAlign, 0, u"left"}}));
    img.Picture = &FailedPicture();
    img.BoxWidth = 5;
    auto copy = img.CreateCopy();
    // CreateCopy hands back the base object type, so the test casts to reach the image fields.
    auto &c = static_cast<TImageObj &>(*copy);
    EXPECT_EQ(c.TextPos, 3);
    EXPECT_EQ(c.Picture, &FailedPicture());
    EXPECT_EQ(c.SrcText, u"a.gif");
    EXPECT_EQ(c.AltText, u"x");
    EXPECT_EQ(c.Placement, TPlacement::Left);
    EXPECT_EQ(c.BoxWidth, 5);
    EXPECT_FALSE(c.HasClientMap);
    EXPECT_TRUE(c.ClientMapName.empty());
}

// The not-shown placeholder is 32 by 32 and the failed one 27 by 30. These sizes feed the box
// sizes expected in the sizing and drawing cases.
TEST(ImagePictures, PlaceHolderSizes) {
    EXPECT_EQ(NotShownPicture().Width(), 32);
    EXPECT_EQ(NotShownPicture().Height(), 32);
    EXPECT_EQ(FailedPicture().Width(), 27);
    EXPECT_EQ(FailedPicture().Height(), 30);
    // They are pictures, not blank areas.
    EXPECT_NE(NotShownPicture().PixelAt(15, 20), NotShownPicture().PixelAt(1, 1));
    EXPECT_NE(FailedPicture().PixelAt(8, 11), FailedPicture().PixelAt(12, 5));
}

// ---------------------------------------------------------------- the paragraph's list

TEST(ImageList, Lookups) {
    // An empty list answers every lookup with its not-found value: NoObjectAhead, null, and -1 for
    // the width.
    TImageList empty;
    // No image list sets placement in these cases: it keeps what it held.
    const TPlacement untouched = TPlacement::Middle;
    TPlacement placement = untouched;
    EXPECT_EQ(empty.DistanceToImage(0), NoObjectAhead);
    EXPECT_EQ(empty.FindImage(0), nullptr);
    EXPECT_EQ(empty.WidthAt(0, placement), -1);
    EXPECT_EQ(placement, untouched);

    // Two images sit at text positions 2 and 5, with widths 20 and 50, heights 2 and 5, and
    // placements top and right, so each lookup shows which image it found.
    TImageList list;
    for (std::int32_t pos : {2, 5}) {
        auto img = std::make_unique<TImageObj>(pos, Attrs({{syAlign, 0, pos == 2 ? u"top" : u"right"}}));
        img->BoxWidth = 10 * pos;
        img->BoxHeight = pos;
        list.Add(std::move(img));
    }
    // DistanceToImage counts from pos to the next image at or after it: 0 gives 2, 3 gives 5 - 3 =
    // 2, and 6, past the last image, gives NoObjectAhead. WidthAt and HeightAt answer only at an
    // exact image position; elsewhere they return -1 and leave the placement alone.
    struct Case {
        std::int32_t pos, distance, width, height;
        TPlacement placement;
    } cases[] = {{0, 2, -1, -1, untouched},
                 {2, 0, 20, 2, TPlacement::Top},
                 {3, 2, -1, -1, untouched},
                 {5, 0, 50, 5, TPlacement::Right},
                 {6, NoObjectAhead, -1, -1, untouched}};
    for (const Case &c : cases) {
        // Separate placement variables show that the width lookup and the height lookup each set
        // the placement on their own.
        TPlacement pw = untouched, ph = untouched;
        EXPECT_EQ(list.DistanceToImage(c.pos), c.distance) << c.pos;
        EXPECT_EQ(list.WidthAt(c.pos, pw), c.width) << c.pos;
        EXPECT_EQ(list.HeightAt(c.pos, ph), c.height) << c.pos;
        EXPECT_EQ(pw, c.placement) << c.pos;
        EXPECT_EQ(ph, c.placement) << c.pos;
        // FindImage succeeds exactly where the width lookup does.
        EXPECT_EQ(list.FindImage(c.pos) != nullptr, c.width >= 0) << c.pos;
    }
    // The list copy is deep: it has the same count and fields, but new objects at new addresses.
    auto copy = TImageList::CreateCopy(list);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ((*copy)[1].TextPos, 5);
    EXPECT_EQ((*copy)[1].BoxWidth, 50);
    EXPECT_NE(&(*copy)[1], &list[1]);
}

// ---------------------------------------------------------------- documents with pictures

// A document whose bitmap request answers "pic" with a 40 x 20 picture, "big" with
// 50 x 50, and nothing for any other source.
class ImageDocTest : public ::testing::Test {
  protected:
    // The cache is given the address of the document's handler member, so the handler assigned
    // next is the one it calls. The handler counts each request, answers pic and big, and leaves
    // bmp empty for any other source, which makes that picture fail.
    ImageDocTest() {
        doc.ImageCache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
        doc.OnGetBitmap = [this](const std::u16string &src, std::unique_ptr<Bitmap> &bmp, TColor &) {
            ++requests;
            if (src == u"pic") bmp = std::make_unique<TPixelBitmap>(40, 20, clGreen);
            if (src == u"big") bmp = std::make_unique<TPixelBitmap>(50, 50, clGreen);
        };
    }
    ~ImageDocTest() override { doc.Clear(); }
    // Sizes the image against the document, using the fixture's canvas as the measurer and the
    // run's font, and returns the image.
    TImageObj &Sized(TImageObj &img, const TFontObj &run) {
        img.DetermineSize(doc, canvas, run);
        return img;
    }

    FixedMetricsMeasurer measurer;
    FixedMetricsCanvas canvas;
    // Members are constructed in declaration order, so measurer already exists when the document
    // takes its address.
    TSectionList doc{DocumentHost{&measurer}};
    PaintContext paint;  // where the pictures are drawn: scrolled by YOff
    int requests = 0;
};

// One sizing case holds the attributes, whether images are shown, whether the run is a link, and
// the expected box, frame flag and picture size. picWidth and picHeight are the picture's scaled
// size inside the box, so a stretched 40 by 20 picture becomes 100 by 50.
struct SizeCase {
    const char *name;
    std::vector<TAttribute> attrs;
    bool imagesOn, linked;
    std::int32_t boxWidth, boxHeight;
    bool framed;
    std::int32_t picWidth, picHeight;
    std::int32_t fontSize = 12;
    std::int32_t percentBase = 0;  // the paragraph's column width
};

class ImageSizeTest : public ImageDocTest, public ::testing::WithParamInterface<SizeCase> {};

// A frame adds one pixel on each side, so a linked 40 by 20 picture makes a 42 by 22 box unless
// BORDER is 0. With ALT text shown, the box is the framed picture plus the text plus 4 pixels.
// Images off with abc gives 34 + 3 × 6 + 4 = 56 wide and the larger of 34 and 16 high. A failed
// picture with ab gives 29 + 12 + 4 = 45 by 32. A 40-point character makes the height 44.
TEST_P(ImageSizeTest, BoxAndFrame) {
    const SizeCase &c = GetParam();
    TAttributeList list;
    for (const TAttribute &a : c.attrs) list.Add(a);
    // With images off, a linked image is framed even when BORDER is 0. An empty ALT still gets the
    // frame and the 4 spare pixels: 34 + 0 + 4 = 38. Placeholders ignore WIDTH and HEIGHT and keep
    // 32 by 32 or 27 by 30.
    doc.ShowImages = c.imagesOn;
    auto run = MakeRun(c.linked, clBlack, c.fontSize);
    TImageObj img(0, list);
    // PercentBase must be set before sizing, and it serves both sides: 50% of 400 gives 200 wide,
    // and 10% of 400 gives 40 high. With a base of 0 the box is 0 by 0.
    img.PercentBase = c.percentBase;
    Sized(img, *run);
    EXPECT_EQ(img.BoxWidth, c.boxWidth);
    EXPECT_EQ(img.BoxHeight, c.boxHeight);
    EXPECT_EQ(img.Framed, c.framed);
    EXPECT_EQ(img.PicWidth, c.picWidth);
    EXPECT_EQ(img.PicHeight, c.picHeight);
    // Sizing records the document as the image's owner.
    EXPECT_EQ(img.OwnerDoc, &doc);
}

// ALT text at 12 points: 6 pixels a character, 16 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSizeTest,
    ::testing::Values(
        SizeCase{"Natural", {{sySrc, 0, u"pic"}}, true, false, 40, 20, false, 40, 20},
        // One side given: the other keeps the picture's proportions (40 x 20).
        SizeCase{"WidthScalesHeight",
                 {{sySrc, 0, u"pic"}, {syWidth, 100, u""}},
                 true,
                 false,
                 100,
                 50,
                 false,
                 100,
                 50},
        SizeCase{
            "HeightScalesWidth", {{sySrc, 0, u"pic"}, {syHeight, 5, u""}}, true, false, 10, 5, false, 10, 5},
        // Percentages are taken from the column's width.
        SizeCase{"PercentWidth",
                 {{sySrc, 0, u"pic"}, {syWidth, 50, u"50%"}},
                 true,
                 false,
                 200,
                 100,
                 false,
                 200,
                 100,
                 12,
                 400},
        SizeCase{"PercentBoth",
                 {{sySrc, 0, u"pic"}, {syWidth, 100, u"100%"}, {syHeight, 10, u"10%"}},
                 true,
                 false,
                 400,
                 40,
                 false,
                 400,
                 40,
                 12,
                 400},
        SizeCase{"PercentBeforeAnyLayout",
                 {{sySrc, 0, u"pic"}, {syWidth, 50, u"50%"}},
                 true,
                 false,
                 0,
                 0,
                 false,
                 0,
                 0},
        SizeCase{"Stretched",
                 {{sySrc, 0, u"pic"}, {syWidth, 100, u""}, {syHeight, 50, u""}},
                 true,
                 false,
                 100,
                 50,
                 false,
                 100,
                 50},
        SizeCase{"LinkedGetsFrame", {{sySrc, 0, u"pic"}}, true, true, 42, 22, true, 40, 20},
        SizeCase{
            "LinkedBorderZero", {{sySrc, 0, u"pic"}, {syBorder, 0, u"0"}}, true, true, 40, 20, false, 40, 20},
        SizeCase{"AltUnusedWhenLoaded",
                 {{sySrc, 0, u"pic"}, {syAlt, 0, u"abc"}},
                 true,
                 false,
                 40,
                 20,
                 false,
                 40,
                 20},
        SizeCase{"OffPlain", {{sySrc, 0, u"pic"}}, false, false, 32, 32, false, 32, 32},
        SizeCase{"OffWithAlt",
                 {{sySrc, 0, u"pic"}, {syAlt, 0, u"abc"}},
                 false,
                 false,
                 34 + 18 + 4,
                 34,
                 true,
                 32,
                 32},
        SizeCase{"OffEmptyAlt", {{syAlt, 0, u""}}, false, false, 38, 34, true, 32, 32},
        SizeCase{"OffLinkedEvenBorderZero",
                 {{sySrc, 0, u"pic"}, {syBorder, 0, u"0"}},
                 false,
                 true,
                 34,
                 34,
                 true,
                 32,
                 32},
        SizeCase{"OffIgnoresSize",
                 {{sySrc, 0, u"pic"}, {syWidth, 100, u""}, {syHeight, 50, u""}},
                 false,
                 false,
                 32,
                 32,
                 false,
                 32,
                 32},
        SizeCase{"FailedPlain", {{sySrc, 0, u"missing"}}, true, false, 27, 30, false, 27, 30},
        SizeCase{"FailedWithAlt",
                 {{sySrc, 0, u"missing"}, {syAlt, 0, u"ab"}},
                 true,
                 false,
                 29 + 12 + 4,
                 32,
                 true,
                 27,
                 30},
        SizeCase{"FailedIgnoresSize",
                 {{sySrc, 0, u"missing"}, {syWidth, 100, u""}, {syHeight, 50, u""}},
                 true,
                 false,
                 27,
                 30,
                 false,
                 27,
                 30},
        SizeCase{"NoSource", {}, true, false, 27, 30, false, 27, 30},
        // A 40-point ALT text (20 pixels a character, 44 high) is taller than the frame.
        SizeCase{"TallAltText", {{syAlt, 0, u"a"}}, false, false, 34 + 20 + 4, 44, true, 32, 32, 40}),
    [](const auto &info) { return std::string(info.param.name); });

// Sizing with images off makes no request and leaves no picture. The first sizing with images on
// loads the picture, and a later sizing reuses it, so the handler is asked only once.
TEST_F(ImageDocTest, PictureIsLoadedAtTheFirstLayoutWithImagesOn) {
    auto run = MakeRun(false);
    TImageObj img(0, Attrs({{sySrc, 0, u"pic"}}));
    doc.ShowImages = false;
    Sized(img, *run);
    EXPECT_EQ(img.Picture, nullptr);
    EXPECT_EQ(requests, 0);
    doc.ShowImages = true;
    Sized(img, *run);
    ASSERT_NE(img.Picture, nullptr);
    EXPECT_EQ(img.BoxWidth, 40);
    Sized(img, *run);
    EXPECT_EQ(requests, 1);
}

// With no cache there is nowhere to ask, so the picture is the failed placeholder even for a
// source the handler would answer.
TEST_F(ImageDocTest, WithoutCacheEveryImageFails) {
    doc.ImageCache.reset();
    auto run = MakeRun(false);
    TImageObj img(0, Attrs({{sySrc, 0, u"pic"}}));
    Sized(img, *run);
    EXPECT_EQ(img.Picture, &FailedPicture());
}

// ---------------------------------------------------------------- drawing

struct DrawCase {
    // picture and frame are canvas rectangles after the YOff scroll. A textX of -1 means no ALT
    // text is expected.
    const char *name;
    std::vector<TAttribute> attrs;
    bool imagesOn, linked;
    std::int32_t yOff;
    TRect picture;               // where the picture goes
    std::optional<TRect> frame;  // the outline, if any
    std::int32_t textX = -1, textBaseline = -1;
};

class ImageDrawTest : public ImageDocTest, public ::testing::WithParamInterface<DrawCase> {};

// Every case draws at X 10 on a row whose top is 100 and base line 130 (document Y).
TEST_P(ImageDrawTest, Positions) {
    // Bottom placement puts the box's last row on the base line, so a 20-high picture spans 111 to
    // 131, with right and bottom edges exclusive. In FailedWithAltTop the framed box is 27 + 2 +
    // 12 + 4 = 45 by 32 from the top at 100, and the picture sits one pixel in at (11, 101). The
    // text starts at 10 + 27 + 2 = 39, its top at 100 + (32 - 16) / 2 = 108, and its base line at
    // 108 + 13 = 121.
    const DrawCase &c = GetParam();
    TAttributeList list;
    for (const TAttribute &a : c.attrs) list.Add(a);
    doc.ShowImages = c.imagesOn;
    paint.YOff = c.yOff;
    auto run = MakeRun(c.linked, clBlue);
    TImageObj img(0, list);
    Sized(img, *run);
    // The record is cleared after sizing so that only the operations made by Draw are inspected.
    canvas.Ops.clear();
    img.Draw(canvas, paint, 10, 100, 130, *run);

    // When a kind occurs more than once, the last one found is kept.
    const DrawOp *picture = nullptr, *frame = nullptr, *text = nullptr;
    for (const DrawOp &op : canvas.Ops) {
        if (op.What == DrawOp::Picture) picture = &op;
        if (op.What == DrawOp::Rectangle) frame = &op;
        if (op.What == DrawOp::Text) text = &op;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->R.Left, c.picture.Left);
    EXPECT_EQ(picture->R.Top, c.picture.Top);
    EXPECT_EQ(picture->R.Right, c.picture.Right);
    EXPECT_EQ(picture->R.Bottom, c.picture.Bottom);
    // DrawLeft and DrawTop hold document coordinates. The Scrolled case draws at 60 on the canvas
    // with YOff 40, yet records 100.
    EXPECT_EQ(img.DrawLeft, c.picture.Left);
    EXPECT_EQ(img.DrawTop, c.picture.Top + c.yOff);
    ASSERT_EQ(frame != nullptr, c.frame.has_value());
    if (frame) {
        EXPECT_EQ(frame->R.Left, c.frame->Left);
        EXPECT_EQ(frame->R.Top, c.frame->Top);
        EXPECT_EQ(frame->R.Right, c.frame->Right);
        EXPECT_EQ(frame->R.Bottom, c.frame->Bottom);
        EXPECT_EQ(frame->Pen, clBlue);  // the run's colour (the link colour)
        EXPECT_FALSE(frame->Filled);
    }
    // Text is expected only where the case gives textX. The text rectangle's Top holds the base
    // line, not the top of the text.
    ASSERT_EQ(text != nullptr, c.textX >= 0);
    if (text) {
        EXPECT_EQ(text->R.Left, c.textX);
        EXPECT_EQ(text->R.Top, c.textBaseline);
        EXPECT_EQ(text->TextColor, clBlue);
        EXPECT_EQ(text->Chars, *img.AltText);
    }
}

// Font run at 12 points: text height 16, descent 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDrawTest,
    ::testing::Values(
        // Bottom: the box's bottom row is the base line.
        DrawCase{"Bottom", {{sySrc, 0, u"pic"}}, true, false, 0, {10, 111, 50, 131}, std::nullopt},
        DrawCase{"Top",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"top"}},
                 true,
                 false,
                 0,
                 {10, 100, 50, 120},
                 std::nullopt},
        // Middle: 130 + 3 - 16 / 2 - 20 / 2 = 115.
        DrawCase{"Middle",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"middle"}},
                 true,
                 false,
                 0,
                 {10, 115, 50, 135},
                 std::nullopt},
        DrawCase{"LeftFloatAtTop",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"left"}},
                 true,
                 false,
                 0,
                 {10, 100, 50, 120},
                 std::nullopt},
        DrawCase{"Stretched",
                 {{sySrc, 0, u"pic"}, {syWidth, 60, u""}, {syHeight, 30, u""}},
                 true,
                 false,
                 0,
                 {10, 101, 70, 131},
                 std::nullopt},
        // Framed bottom: picture one pixel in, at 130 - 22 + 2.
        DrawCase{
            "LinkedBottom", {{sySrc, 0, u"pic"}}, true, true, 0, {11, 110, 51, 130}, TRect{10, 109, 52, 131}},
        DrawCase{"LinkedTop",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"top"}},
                 true,
                 true,
                 0,
                 {11, 101, 51, 121},
                 TRect{10, 100, 52, 122}},
        DrawCase{"LinkedMiddle",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"middle"}},
                 true,
                 true,
                 0,
                 {11, 115, 51, 135},
                 TRect{10, 114, 52, 136}},
        DrawCase{"LinkedBorderZero",
                 {{sySrc, 0, u"pic"}, {syBorder, 0, u"0"}},
                 true,
                 true,
                 0,
                 {10, 111, 50, 131},
                 std::nullopt},
        DrawCase{"Scrolled",
                 {{sySrc, 0, u"pic"}, {syAlign, 0, u"top"}},
                 true,
                 false,
                 40,
                 {10, 60, 50, 80},
                 std::nullopt},
        // Images off with ALT: box 56 x 34 from 97; text at 10 + 32 + 2, centred:
        // top 97 + (34 - 16) / 2 = 106, base line 106 + 13.
        DrawCase{"OffWithAlt",
                 {{sySrc, 0, u"pic"}, {syAlt, 0, u"abc"}},
                 false,
                 false,
                 0,
                 {11, 98, 43, 130},
                 TRect{10, 97, 66, 131},
                 44,
                 119},
        DrawCase{"OffPlain", {{sySrc, 0, u"pic"}}, false, false, 0, {10, 99, 42, 131}, std::nullopt},
        DrawCase{"FailedWithAltTop",
                 {{sySrc, 0, u"missing"}, {syAlt, 0, u"ab"}, {syAlign, 0, u"top"}},
                 true,
                 false,
                 0,
                 {11, 101, 38, 131},
                 TRect{10, 100, 55, 132},
                 39,
                 121}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hit tests

class TestMap : public TMapBase {
  public:
    // Sets the inherited name that an image's client map name is matched against. The test
    // registers it as M, which is what #m becomes.
    explicit TestMap(std::u16string Name) { MapName = std::move(Name); }
    // One area: the left ten columns lead to area.htm.
    bool GetTarget(std::int32_t X, std::int32_t, std::u16string &Target) const override {
        // X arrives relative to the picture's left edge: a point at 11 + 5 hits the area and one
        // at 11 + 20 does not.
        if (X >= 10) return false;
        Target = u"area.htm";
        return true;
    }
};

// x and y are a document point. hit is what TargetAt should return, and target is checked only
// when it hits.
struct HitCase {
    const char *name;
    std::vector<TAttribute> attrs;
    bool linked;
    std::int32_t x, y;  // document point
    bool hit;
    std::u16string target;
};

class ImageHitTest : public ImageDocTest, public ::testing::WithParamInterface<HitCase> {};

// "big" (50 x 50) drawn at X 10 on base line 130, bottom placement: picture from
// (10, 81), or from (11, 80) inside a frame.
TEST_P(ImageHitTest, Target) {
    const HitCase &c = GetParam();
    // Map M is registered in the document before sizing, so a USEMAP of #m finds it while #nomap
    // finds nothing.
    doc.MapList.push_back(std::make_unique<TestMap>(u"M"));
    TAttributeList list;
    for (const TAttribute &a : c.attrs) list.Add(a);
    auto run = MakeRun(c.linked, clBlue);
    TImageObj img(0, list);
    Sized(img, *run);
    // The hit points are worked out from the drawn position, so the image is drawn before it is
    // hit-tested.
    img.Draw(canvas, paint, 10, 100, 130, *run);
    // The sentinel shows whether the target was written. It is compared only when the call reports
    // a hit.
    std::u16string target = u"unchanged";
    EXPECT_EQ(img.TargetAt(c.x, c.y, *run, target), c.hit);
    if (c.hit) {
        EXPECT_EQ(target, c.target);
    }
}

// A server map appends the point, in picture coordinates, to the run's link: 23 - 11 = 12 and 114
// - 80 = 34 give map.htm?12,34. Column 10 is the frame, outside the picture, and row 130 lies just
// below a framed picture ending at 129. A hit without a link gives an empty target. A client map
// point outside every area still hits with an empty target, and a USEMAP naming no registered map
// falls back to the link.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHitTest,
    ::testing::Values(
        HitCase{"ServerMapFramed",
                {{sySrc, 0, u"big"}, {syIsmap, 0, u""}},
                true,
                11 + 12,
                80 + 34,
                true,
                u"map.htm?12,34"},
        HitCase{"ServerMapUnframed",
                {{sySrc, 0, u"big"}, {syIsmap, 0, u""}, {syBorder, 0, u"0"}},
                true,
                10 + 12,
                81 + 34,
                true,
                u"map.htm?12,34"},
        HitCase{"FrameIsNotPicture", {{sySrc, 0, u"big"}, {syIsmap, 0, u""}}, true, 10, 90, false, u""},
        HitCase{"BelowPicture", {{sySrc, 0, u"big"}}, true, 20, 130, false, u""},
        HitCase{"PlainLink", {{sySrc, 0, u"big"}}, true, 20, 90, true, u"map.htm"},
        HitCase{"NoLink", {{sySrc, 0, u"big"}}, false, 20, 90, true, u""},
        HitCase{
            "ClientMapArea", {{sySrc, 0, u"big"}, {syUsemap, 0, u"#m"}}, true, 11 + 5, 90, true, u"area.htm"},
        HitCase{"ClientMapOutsideAreas",
                {{sySrc, 0, u"big"}, {syUsemap, 0, u"#m"}},
                true,
                11 + 20,
                90,
                true,
                u""},
        HitCase{"MissingMapUsesLink",
                {{sySrc, 0, u"big"}, {syUsemap, 0, u"#nomap"}},
                true,
                11 + 20,
                90,
                true,
                u"map.htm"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervo::test
