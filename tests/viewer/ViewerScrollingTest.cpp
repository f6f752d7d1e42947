// Scroll-bar arrangement and ranges, keys, resizing and the position word.
#include <QKeyEvent>
#include <QScrollBar>

#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

// The bar stays hidden while the document is shorter than the panel. Traced: 40 pixels short gives
// -40/16 = -2, plus 2 is 0; 16 short gives 1; 1 to 15 short give 0 + 2 = 2.
TEST_F(ViewerTest, VerticalRangeForDocumentsShorterThanThePanel) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(8)));
    const std::int32_t height = Viewer->MaxVertical();
    ASSERT_GT(height, 40);
    struct Case {
        std::int32_t Shorter;  // pixels the document is shorter than the panel
        std::int32_t Maximum;
    };
    // The division truncates toward zero: (height - panel) div 16 + 2.
    for (const Case &c : {Case{32, 0}, Case{40, 0}, Case{1, 2}, Case{15, 2}, Case{16, 1}, Case{31, 1}}) {
        Viewer->resize(Viewer->width(), height + c.Shorter + 2);  // panel = control height - 2
        ASSERT_EQ(Viewer->PaintPanel()->height(), height + c.Shorter);
        EXPECT_EQ(Viewer->VScrollBar()->maximum(), c.Maximum) << c.Shorter;
        EXPECT_FALSE(Viewer->VScrollBar()->isVisible()) << c.Shorter;
        EXPECT_EQ(Viewer->YOff(), 0) << c.Shorter;  // scrolled to the top on resize
    }
    // With the panel two pixels shorter than the document, the bar appears and its maximum is 2/16
    // + 2 = 2.
    Viewer->resize(Viewer->width(), height);  // taller document: the bar shows
    EXPECT_TRUE(Viewer->VScrollBar()->isVisible());
    EXPECT_EQ(Viewer->VScrollBar()->maximum(), (height - (height - 2)) / 16 + 2);
}

// With both bars the panel sits at (1,1) and each bar takes SW pixels from the other dimension.
// The horizontal range adds 20 pixels beyond the content width.
TEST_F(ViewerTest, BarGeometryFollowsTheArrangement) {
    // Two hundred w characters in a pre block force the horizontal bar as well as the vertical
    // one.
    Viewer->LoadFromFile(Write("a.htm", LongPage(60) + "<pre>" + std::string(200, 'w') + "</pre>"));
    const std::int32_t W = Viewer->width(), H = Viewer->height(), SW = Viewer->ScrollWidth();
    ASSERT_TRUE(Viewer->VScrollBar()->isVisible());
    ASSERT_TRUE(Viewer->HScrollBar()->isVisible());
    EXPECT_EQ(Viewer->PaintPanel()->geometry(), QRect(1, 1, W - SW - 2, H - 2 - SW));
    EXPECT_EQ(Viewer->VScrollBar()->geometry(), QRect(W - SW - 1, 1, SW, H - 2 - SW));
    EXPECT_EQ(Viewer->HScrollBar()->geometry(), QRect(1, H - SW - 1, W - SW - 2, SW));
    EXPECT_EQ(Viewer->HScrollBar()->maximum(), Viewer->MaxHorizontal() + 20 - (W - SW));
    EXPECT_EQ(Viewer->HScrollBar()->pageStep(), W - SW - 20);
    // The vertical page step is the panel height in 16-pixel steps less one; for example, a
    // 300-pixel panel gives 18 - 1 = 17.
    EXPECT_EQ(Viewer->VScrollBar()->pageStep(), (H - 2 - SW) / 16 - 1);
    EXPECT_EQ(Viewer->VScrollBar()->maximum(), (Viewer->MaxVertical() - (H - 2 - SW)) / 16 + 2);
}

// The vertical bar counts 16-pixel steps, so each key must leave YOff at value × 16. Down,
// PageDown, Up and PageUp trace 1, 1 + page, page and 0, and Up at the top stays at 0.
TEST_F(ViewerTest, KeysMoveTheView) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(200)));
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(Viewer.get(), &event);
        EXPECT_EQ(Viewer->YOff(), Viewer->VScrollBar()->value() * 16);
        return Viewer->VScrollBar()->value();
    };
    const int page = Viewer->VScrollBar()->pageStep();
    EXPECT_EQ(press(Qt::Key_Down), 1);
    EXPECT_EQ(press(Qt::Key_PageDown), 1 + page);
    EXPECT_EQ(press(Qt::Key_Up), page);
    EXPECT_EQ(press(Qt::Key_PageUp), 0);
    EXPECT_EQ(press(Qt::Key_Up), 0);  // clamped
    EXPECT_EQ(press(Qt::Key_End), std::min(Viewer->MaxVertical() / 16, Viewer->VScrollBar()->maximum()));
    EXPECT_EQ(press(Qt::Key_Home), 0);
    // Space and Shift+Space page as PgDn and PgUp do.
    auto space = [this](Qt::KeyboardModifiers modifiers) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, modifiers, " ");
        QApplication::sendEvent(Viewer.get(), &e);
        return Viewer->VScrollBar()->value();
    };
    EXPECT_EQ(space(Qt::NoModifier), page);
    EXPECT_EQ(space(Qt::NoModifier), 2 * page);
    EXPECT_EQ(space(Qt::ShiftModifier), page);
    EXPECT_EQ(space(Qt::ControlModifier), page) << "Ctrl+Space is no paging key";
}

// Halving the window height against a short page exercises the min in the End target: the expected
// value is whichever of MaxVertical / 16 and the bar maximum is lower.
TEST_F(ViewerTest, EndKeyIsClampedToTheBarMaximum) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(3)));
    Viewer->resize(Viewer->width(), Viewer->MaxVertical() / 2);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(Viewer.get(), &end);
    EXPECT_EQ(Viewer->VScrollBar()->value(),
              std::min(Viewer->MaxVertical() / 16, Viewer->VScrollBar()->maximum()));
}

// Each arrow key moves 15 pixels. Two Rights give 30, and three Lefts from 30 would reach -15,
// which clamps to 0.
TEST_F(ViewerTest, HorizontalKeysMoveByFifteenPixels) {
    Viewer->LoadFromFile(Write("a.htm", "<pre>" + std::string(300, 'w') + "</pre>"));
    ASSERT_GT(Viewer->HScrollBar()->maximum(), 30);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(Viewer.get(), &right);
    QCoreApplication::sendEvent(Viewer.get(), &right);
    EXPECT_EQ(Viewer->HScrollBar()->value(), 30);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    for (int i = 0; i < 3; ++i) QCoreApplication::sendEvent(Viewer.get(), &left);
    EXPECT_EQ(Viewer->HScrollBar()->value(), 0);
}

// ScrollTo keeps the exact pixel offset while the bar shows the truncated step, 37 / 16 = 2.
// Out-of-range requests clamp to 0 and to maximum × 16.
TEST_F(ViewerTest, ScrollToClampsAndKeepsExactOffsets) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(100)));
    Viewer->ScrollTo(37);
    EXPECT_EQ(Viewer->YOff(), 37);
    EXPECT_EQ(Viewer->VScrollBar()->value(), 2);
    Viewer->ScrollTo(-5);
    EXPECT_EQ(Viewer->YOff(), 0);
    Viewer->ScrollTo(10000000);
    EXPECT_EQ(Viewer->YOff(), Viewer->VScrollBar()->maximum() * 16);
    // A scroll-bar move sets the offset to whole steps.
    Viewer->VScrollBar()->setValue(5);
    EXPECT_EQ(Viewer->YOff(), 80);
}

// The position word packs the section index into the upper 32 bits and the offset within that
// section into the lower 32. Setting it back restores 333. An index equal to Count() names no
// section, so the offset stays at 333.
TEST_F(ViewerTest, PositionWordRoundTrips) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(100)));
    Viewer->ScrollTo(333);
    const TPositionWord word = Viewer->Position();
    std::int32_t top = 0, index = 0;
    ASSERT_NE(Viewer->Document.SectionAtY(333, top, index), nullptr);
    EXPECT_EQ(word >> 32, index);
    EXPECT_EQ(word & 0xFFFFFFFF, 333 - top);
    Viewer->ScrollTo(0);
    Viewer->SetPosition(word);
    EXPECT_EQ(Viewer->YOff(), 333);
    Viewer->SetPosition(TPositionWord(Viewer->Document.Count()) << 32);  // beyond the last section
    EXPECT_EQ(Viewer->YOff(), 333);
}

// 70,000 line breaks push the anchor's section index past 65535, so the word must keep an index
// that 16 bits could not hold and still restore the same offset.
TEST_F(ViewerTest, PositionWordHoldsSectionIndicesBeyondSixteenBits) {
    std::string html;
    for (int i = 0; i < 70000; ++i) html += "<br>";
    html += "<a name=end>end</a>";
    Viewer->LoadFromFile(Write("big.htm", html));
    ASSERT_GT(Viewer->Document.Count(), 70000);
    ASSERT_TRUE(Viewer->PositionTo("end"));
    const std::int32_t y = Viewer->YOff();
    const TPositionWord word = Viewer->Position();
    EXPECT_GT(word >> 32, 65535);
    Viewer->ScrollTo(0);
    Viewer->SetPosition(word);
    EXPECT_EQ(Viewer->YOff(), y);
}

// OnProcessing counts relayouts. A taller window only rearranges, while a narrower one relays out
// once and keeps a non-zero offset after the scroll to 200.
TEST_F(ViewerTest, WidthChangesRelayOutHeightChangesOnlyArrange) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(40)));
    int layouts = 0;
    Viewer->OnProcessing = [&](THTMLViewer &, bool on) { layouts += on ? 1 : 0; };
    Viewer->resize(Viewer->width(), Viewer->height() + 50);
    EXPECT_EQ(layouts, 0);
    Viewer->ScrollTo(200);
    Viewer->resize(Viewer->width() - 100, Viewer->height());
    EXPECT_EQ(layouts, 1);
    EXPECT_GT(Viewer->YOff(), 0);  // the reading position is kept
}

// Neither ScrollTo, a bar move nor a paint may call OnProcessing with On.
TEST_F(ViewerTest, VerticalScrollingNeverRelaysOut) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(100)));
    int layouts = 0;
    Viewer->OnProcessing = [&](THTMLViewer &, bool on) { layouts += on ? 1 : 0; };
    Viewer->ScrollTo(500);
    Viewer->VScrollBar()->setValue(3);
    Paint();
    EXPECT_EQ(layouts, 0);
}

}  // namespace
}  // namespace mervo::test
