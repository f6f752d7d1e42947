// Painting: background colour, tiled background picture moving with the document, the
// frame of each border style. Pixel checks only where a dump cannot show the result.
#include <QImage>
#include <QScrollBar>

#include "platform/qt/QtCanvas.h"
#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

QColor PanelPixel(THTMLViewer &Viewer, int X, int Y) {
    // The panel is rendered afresh on each call. It is used after scrolling or changing settings
    // to read the result at that moment.
    return Viewer.PaintPanel()->grab().toImage().pixelColor(X, Y);
}

TEST_F(ViewerTest, BodyColourFillsThePanel) {
    Viewer->LoadFromFile(Write("a.htm", "<body bgcolor=\"#336699\">text"));
    const QImage image = Viewer->PaintPanel()->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0x33, 0x66, 0x99));
    // The top left corner and the bottom right corner both carry the body colour, so the fill
    // covers the whole panel.
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0x33, 0x66, 0x99));
}

TEST_F(ViewerTest, BackgroundPictureIsTiledAndMovesWithTheDocument) {
    // 8 x 8: rows 0-3 red, rows 4-7 blue; columns 0-3 and 4-7 alike.
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, y < 4 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    ASSERT_TRUE(tile.save(QString::fromStdString(Dir.File("bg.png"))));
    Viewer->LoadFromFile(Write("a.htm", "<body background=bg.png>" + LongPage(100)));
    // Rows 1, 5 and 9 read tile rows 1, 5 and 1 of the next tile: red, blue and red again.
    EXPECT_EQ(PanelPixel(*Viewer, 3, 1), QColor(255, 0, 0));
    EXPECT_EQ(PanelPixel(*Viewer, 3, 5), QColor(0, 0, 255));
    EXPECT_EQ(PanelPixel(*Viewer, 3, 9), QColor(255, 0, 0));
    Viewer->ScrollTo(4);  // panel row y shows picture row (y + 4) mod 8
    // After scrolling by 4, panel row 1 shows tile row 5, which is blue.
    EXPECT_EQ(PanelPixel(*Viewer, 3, 1), QColor(0, 0, 255));
    // Images off: the colour only.
    Viewer->SetViewImages(false);
    // With images off, the panel's own colour shows where the picture was.
    EXPECT_EQ(PanelPixel(*Viewer, 3, 1), Viewer->PaintPanel()->Color());
}

TEST_F(ViewerTest, FrameFollowsTheBorderStyle) {
    Viewer->LoadFromFile(Write("a.htm", "text"));
    const QColor window = Viewer->palette().color(QPalette::Window);
    struct Case {
        THTMLBorderStyle Style;
        QColor Frame;
    };
    // Focus is taken away first, so htFocused must draw the same window-coloured frame as htNone.
    Viewer->clearFocus();
    for (const Case &c :
         {Case{THTMLBorderStyle::htSingle, ToQColor(clBtnText)}, Case{THTMLBorderStyle::htNone, window},
          Case{THTMLBorderStyle::htFocused, window}}) {  // not focused
        Viewer->SetBorderStyle(c.Style);
        const QImage image = Viewer->grab().toImage();
        EXPECT_EQ(image.pixelColor(0, 0), c.Frame);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), c.Frame);
    }
    // Focus takes effect only after activation and event processing. Still on htFocused, the frame
    // then turns clBtnText.
    Viewer->activateWindow();
    Viewer->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Viewer->hasFocus());
    EXPECT_EQ(Viewer->grab().toImage().pixelColor(0, 0), ToQColor(clBtnText));
}

TEST_F(ViewerTest, TextIsPaintedWhereTheDocumentSaysAndScrollsAway) {
    // With a null measuring canvas, layout uses the same Qt widths the painter draws with, so text
    // lands where its pixels are checked.
    Viewer->SetMeasuringCanvas(nullptr);  // Qt widths, so that drawing and layout agree
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "<br>";
    Viewer->LoadFromFile(Write("a.htm", "<body bgcolor=white text=black><font size=7>WWWW</font>" + lines));
    // Counts dark pixels in the top 40 rows between x 10 and 79, where the large "WWWW" sits at
    // the top of the page.
    auto darkPixels = [&] {
        const QImage image = Viewer->PaintPanel()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < std::min(40, image.height()); ++y)
            for (int x = 10; x < 80; ++x) dark += image.pixelColor(x, y).lightness() < 100;
        return dark;
    };
    EXPECT_GT(darkPixels(), 20);
    // The maximum step times 16 pixels scrolls to the end, past the 40 breaks, so the text leaves
    // the counted area.
    Viewer->ScrollTo(Viewer->VScrollBar()->maximum() * 16);
    EXPECT_LT(darkPixels(), 20);
}

}  // namespace
}  // namespace mervo::test
