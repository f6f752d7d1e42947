// Image objects inside laid-out paragraphs: an inline image raises its row and is drawn
// on the base line, a left float is drawn at the margin beside the text, a linked image
// in a copy for printing keeps its picture.
#include <gtest/gtest.h>

#include <vector>

#include "html/image/ImagePictures.h"
#include "html/image/TImageObj.h"
#include "html/image/TStringBitmapList.h"
#include "tests/html/ImageFixture.h"
#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

class ImageParagraphTest : public LayoutTest {
  protected:
    ImageParagraphTest() {
        doc.ImageCache = std::make_unique<TStringBitmapList>(&doc.OnGetBitmap);
        doc.OnGetBitmap = [](const std::u16string &, std::unique_ptr<Bitmap> &bmp, TColor &) {
            bmp = std::make_unique<TPixelBitmap>(40, 30, clGreen);
        };
    }
    ~ImageParagraphTest() override { doc.Clear(); }
    const DrawOp *FirstOp(DrawOp::Kind Kind) const {
        for (const DrawOp &op : canvas.Ops)
            if (op.What == Kind) return &op;
        return nullptr;
    }
};

TEST_F(ImageParagraphTest, InlineImageSitsOnTheBaseLine) {
    auto p = NewPara();
    p->AddText(u"ab ");
    auto *img = new TImageObj(0, Attrs({{sySrc, 0, u"a.gif"}}));
    p->AddImage(std::unique_ptr<TInlineObj>(img));
    p->AddText(u" cd");
    TSection &para = Add(std::move(p));
    Layout(600);
    EXPECT_EQ(img->TextPos, 3);
    EXPECT_EQ(img->BoxWidth, 40);
    ASSERT_EQ(para.RowCount(), 1u);
    Draw();
    const DrawOp *picture = FirstOp(DrawOp::Picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->R.Left, 18);  // after "ab ", 6 pixels a character
    EXPECT_EQ(picture->R.Width(), 40);
    // The part above the text's ascent (13) raises the row; the picture's bottom row is
    // the row's base line.
    const TRow row = para.Row(0);
    EXPECT_EQ(row.ExtraAbove, 30 - 13);
    EXPECT_EQ(picture->R.Bottom - 1, row.ExtraAbove + row.RowHeight - row.RowDescent);
}

TEST_F(ImageParagraphTest, LeftFloatBesideTheText) {
    auto p = NewPara();
    auto *img = new TImageObj(0, Attrs({{sySrc, 0, u"a.gif"}, {syAlign, 0, u"left"}}));
    p->AddImage(std::unique_ptr<TInlineObj>(img));
    p->AddText(u"text");
    Add(std::move(p));
    Layout(600);
    EXPECT_EQ(img->FloatLeft, 0);
    Draw();
    const DrawOp *picture = FirstOp(DrawOp::Picture);
    const DrawOp *text = FirstOp(DrawOp::Text);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(picture->R.Left, 0);
    EXPECT_EQ(picture->R.Top, 0);
    EXPECT_EQ(text->R.Left, 40 + 5);  // narrowed by the float's width and 5 pixels
}

// Every image is drawn in the box layout recorded for it: floats at the row's top, below
// the row when they follow text, and inline images by their placement.
TEST_F(ImageParagraphTest, EveryImageIsDrawnWhereLayoutPutIt) {
    Para(u"A first paragraph above.");
    auto p = NewPara();
    std::vector<TImageObj *> images;
    auto image = [&](const char16_t *Align) {
        auto *img = new TImageObj(0, Attrs({{sySrc, 0, u"a.gif"}, {syAlign, 0, Align}}));
        p->AddImage(std::unique_ptr<TInlineObj>(img));
        images.push_back(img);
    };
    image(u"left");
    p->AddText(u"words beside the float ");
    image(u"top");
    p->AddText(u" and ");
    image(u"middle");
    image(u"bottom");
    p->AddText(u" more words ");
    image(u"right");
    p->AddText(u"and a long tail of words that wraps over several rows below the floats");
    Add(std::move(p));
    Layout(220);
    Draw();
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(images[i]->DrawLeft, images[i]->LaidLeft);
        EXPECT_EQ(images[i]->DrawTop, images[i]->LaidTop);
    }
    // The right float follows text: it stands below its row, not at the paragraph's top.
    EXPECT_GT(images.back()->LaidTop, images.front()->LaidTop);
}

TEST_F(ImageParagraphTest, ImagesOffShowTheAltTextInTheRow) {
    doc.ShowImages = false;
    auto p = NewPara();
    auto *img = new TImageObj(0, Attrs({{sySrc, 0, u"a.gif"}, {syAlt, 0, u"Logo"}}));
    p->AddImage(std::unique_ptr<TInlineObj>(img));
    Add(std::move(p));
    Layout(600);
    EXPECT_EQ(img->BoxWidth, 34 + 24 + 4);
    EXPECT_EQ(img->BoxHeight, 34);
    Draw();
    const DrawOp *text = FirstOp(DrawOp::Text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Chars, u"Logo");
    EXPECT_EQ(text->R.Left, 32 + 2);
}

TEST_F(ImageParagraphTest, PrintingCopyKeepsThePicture) {
    auto p = NewPara();
    auto *img = new TImageObj(0, Attrs({{sySrc, 0, u"a.gif"}}));
    p->AddImage(std::unique_ptr<TInlineObj>(img));
    Add(std::move(p));
    Layout(600);
    auto copy = TSectionList::CreateCopy(doc);
    FixedMetricsCanvas printer;
    std::int32_t mw = 0, c = 0;
    copy->Layout(printer, 0, 600, mw, c);
    copy->Draw(printer, paint, TRect{0, 0, 600, 800}, 600, 0, 0);
    const DrawOp *picture = nullptr;
    for (const DrawOp &op : printer.Ops)
        if (op.What == DrawOp::Picture) picture = &op;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->R.Width(), 40);
    EXPECT_EQ(picture->R.Height(), 30);
}

}  // namespace
}  // namespace mervo::test
