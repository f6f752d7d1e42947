// Drawing through the Qt canvas into an image: colours, inversion and frames that a
// layout dump cannot show.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "html/blocks/BlockSections.h"
#include "html/blocks/TListItems.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/FontStack.h"
#include "platform/qt/QtCanvas.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {
namespace {

// Each test gets a fresh white 400 x 120 RGB32 image and a document whose fonts are set, then
// draws into the image and reads its pixels back.
class QtDrawingTest : public ::testing::Test {
  protected:
    QtDrawingTest() : image(400, 120, QImage::Format_RGB32) {
        EnsureQtApp();
        image.fill(Qt::white);
        doc.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
        // Reset comes after SetFonts, so the font stack starts from the fonts just given to the
        // document.
        fonts.Reset(doc);
    }

    // The image is refilled with the background first, so any pixel the document does not paint
    // shows that colour. The painter and canvas live only for this call, so painting has ended
    // before pixels are read.
    void Render(TColor background = clWhite) {
        image.fill(ToQColor(background));
        QPainter painter(&image);
        QtCanvas canvas(&painter);
        std::int32_t mw = 0, curs = 0;
        doc.Layout(canvas, 0, 400, mw, curs);
        PaintContext paint;
        doc.Draw(canvas, paint, TRect{0, 0, 400, 120}, 1300, 0, 0);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }

    // measurer is declared before doc and doc before fonts, because members are built in
    // declaration order and each later one refers to the earlier.
    QtMeasurer measurer;
    QImage image;
    TSectionList doc{DocumentHost{&measurer}};
    FontStack fonts{doc};
};

// The family names show the requested fonts resolving to Liberation fonts. Because kerning is off,
// widths add up character by character.
TEST_F(QtDrawingTest, FontsResolveToLiberationWithoutKerning) {
    FontSpec serif{u"Times New Roman", 12, clBlack, 0};
    EXPECT_EQ(QFontInfo(ToQFont(serif)).family(), "Liberation Serif");
    FontSpec mono{u"Courier New", 10, clBlack, fsBold};
    EXPECT_EQ(QFontInfo(ToQFont(mono)).family(), "Liberation Mono");
    EXPECT_FALSE(ToQFont(serif).kerning());
    // A canvas without a painter still measures text.
    QtCanvas canvas(nullptr);
    canvas.SetFont(serif);
    const std::u16string text = u"AVAWAY To";
    std::int32_t sum = 0;
    for (char16_t c : text) sum += canvas.TextWidth(&c, 1);
    EXPECT_EQ(canvas.TextWidth(text), sum);
    EXPECT_GT(sum, 0);
    // One pixel less than the summed width fits every character but the last.
    std::int32_t fit = canvas.FitChars(text.data(), std::int32_t(text.size()), sum - 1);
    EXPECT_EQ(fit, std::int32_t(text.size()) - 1);
    // The canvas and the measurer agree on the width of the same text.
    EXPECT_EQ(canvas.TextWidth(text.data(), fit), measurer.WidthOf(serif, text.data(), fit));
    TTextMetrics m = measurer.MetricsOf(serif);
    EXPECT_EQ(m.Height, m.Ascent + m.Descent);
    EXPECT_GT(m.Descent, 0);
}

TEST_F(QtDrawingTest, SelectedTextIsInverted) {
    auto p = std::make_unique<TSection>(0, fonts.Top(), u"", TAlignment::Left, &fonts.State);
    p->AddText(u"MMMMMMMMMMMM");
    TSection &para = *p;
    doc.Add(std::move(p));
    // SelB 0 to SelE 4 selects the first four characters.
    doc.SelB = 0;
    doc.SelE = 4;
    Render();
    const TRow row = para.Row(0);
    QtCanvas probe(nullptr);
    probe.SetFont(para.Runs.RunAt(0).Font->AsFontSpec());
    // selectedRight is the width of the four selected glyphs in the paragraph's first run font,
    // which is where the inverted cell ends when the text starts at x 0.
    std::int32_t selectedRight = probe.TextWidth(para.TextBuf.data(), 4);
    // One pixel below the row's top, taken as FlowTop plus ExtraAbove.
    std::int32_t y = (row.FlowTop + row.ExtraAbove) + 1;
    EXPECT_EQ(At(1, y), QColor(Qt::black));
    // The probes sit 2 pixels inside and 3 outside the edge, leaving room for antialiasing at the
    // boundary.
    EXPECT_EQ(At(selectedRight - 2, y), QColor(Qt::black));
    EXPECT_EQ(At(selectedRight + 3, y), QColor(Qt::white));
    // white glyphs on the black cell
    int white = 0;
    // Counting white pixels inside the cell shows that the glyphs were drawn in white, not just
    // that a black box was filled.
    for (int x = 0; x < selectedRight; ++x)
        for (int yy = (row.FlowTop + row.ExtraAbove); yy < (row.FlowTop + row.ExtraAbove) + row.RowHeight;
             ++yy)
            white += At(x, yy) == QColor(Qt::white);
    EXPECT_GT(white, 20);
}

TEST_F(QtDrawingTest, RuleIsEngraved) {
    doc.Add(std::make_unique<THorzLine>(nullptr, nullptr));
    Render();
    // shadow up the left and along the top, silver down the right and along the bottom
    EXPECT_EQ(At(200, 9).rgb(), ToQColor(clBtnShadow).rgb());
    // Row 9 carries the top shadow and column 10 the left one, while row 11 and column 390 carry
    // the silver edges. Row 10 at x 200 is the white inside, and x 5 lies left of the rule.
    EXPECT_EQ(At(10, 10).rgb(), ToQColor(clBtnShadow).rgb());
    EXPECT_EQ(At(200, 11), QColor(192, 192, 192));
    EXPECT_EQ(At(390, 10), QColor(192, 192, 192));
    EXPECT_EQ(At(200, 10), QColor(Qt::white));
    EXPECT_EQ(At(5, 9), QColor(Qt::white));
}

// The colours found in the 5 x 5 box of a bullet centred at (X, Y).
std::vector<QColor> BulletColors(const QImage &Image, int X, int Y) {
    // The box runs 2 pixels before to 2 after the centre in each direction, giving 25 colours in
    // row order.
    std::vector<QColor> colors;
    for (int y = Y - 2; y <= Y + 2; ++y)
        for (int x = X - 2; x <= X + 2; ++x) colors.push_back(Image.pixelColor(x, y));
    return colors;
}

TEST_F(QtDrawingTest, BulletsTakeLevelColoursOnWhite) {
    std::vector<TSection *> items;
    for (int level = 1; level <= 3; ++level) {
        auto item = std::make_unique<TUListItem>(level, fonts.Top(), u"", &fonts.State);
        item->AddText(u"item");
        items.push_back(item.get());
        doc.Add(std::move(item));
    }
    Render();
    // Levels 1, 2 and 3 give navy, maroon and red.
    const QColor expected[] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const TRow row = items[std::size_t(i)]->Row(0);
        // The bullet centre is 8 pixels left of the item's first text. Vertically it is at the
        // row's middle, where RowHeight minus RowHeight/2 rounds up: a height of 15 gives 15 - 7 =
        // 8.
        int cx = items[std::size_t(i)]->FirstLeft - 8;
        int cy = (row.FlowTop + row.ExtraAbove) + row.RowHeight - row.RowHeight / 2;
        EXPECT_EQ(At(cx, cy), expected[i]) << "level " << i + 1;
    }
}

TEST_F(QtDrawingTest, BulletsAreHollowOnADarkBackground) {
    doc.SetFonts(u"Times New Roman", u"Courier New", 12, clWhite, clYellow, clNavy);
    auto item = std::make_unique<TUListItem>(1, fonts.Top(), u"", &fonts.State);
    item->AddText(u"item");
    TSection &it = *item;
    doc.Add(std::move(item));
    Render(clNavy);
    const TRow row = it.Row(0);
    int cx = it.FirstLeft - 8, cy = (row.FlowTop + row.ExtraAbove) + row.RowHeight - row.RowHeight / 2;
    // On navy the bullet's centre keeps the page colour. More than 4 white pixels among the 25
    // show the ring drawn around it.
    EXPECT_EQ(At(cx, cy), QColor(0, 0, 128));  // the inside shows the page
    auto colors = BulletColors(image, cx, cy);
    EXPECT_GT(std::count(colors.begin(), colors.end(), QColor(Qt::white)), 4);
}

TEST_F(QtDrawingTest, UnderlineSpansTheTextWhereItIsDrawn) {
    // Links are underlined: the line must start at the text, not at the row's left,
    // and run under the blanks between words too.
    QPainter painter(&image);
    // The canvas draws straight into the image with no layout, so the text's x and baseline are
    // known exactly.
    QtCanvas canvas(&painter);
    FontSpec linkFont{u"Times New Roman", 12, clBlue, fsUnderline};
    canvas.SetFont(linkFont);
    canvas.SetTextColor(clBlue);
    canvas.SetBkMode(BkMode::Transparent);
    const std::u16string text = u"a   b";
    const std::int32_t x = 200, baseline = 60;
    std::int32_t width = canvas.TextWidth(text);
    canvas.TextOut(x, baseline, text.data(), std::int32_t(text.size()));
    // Ending the painter makes sure the drawing is in the image before its pixels are read.
    painter.end();
    auto blueInColumn = [&](int column) {
        // Any non-white pixel in the six rows from the baseline down counts as underline in that
        // column.
        for (int y = baseline; y < baseline + 6; ++y)
            if (At(column, y) != QColor(Qt::white)) return true;
        return false;
    };
    // Columns 3 pixels before the text and 2 past its end must stay clear. The middle column,
    // under the blanks, and the last column must be underlined.
    EXPECT_FALSE(blueInColumn(x - 3));
    EXPECT_TRUE(blueInColumn(x + width / 2));  // under the blanks
    EXPECT_TRUE(blueInColumn(x + width - 1));
    EXPECT_FALSE(blueInColumn(x + width + 2));
}

}  // namespace
}  // namespace mervo::test
