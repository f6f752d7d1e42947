// Published properties: defaults, clamps and what a change does to the document.
#include <QScrollBar>

#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

// Builds its own viewer rather than using the fixture's, so the checks see untouched defaults,
// including bars that stay hidden while nothing is loaded.
TEST_F(ViewerTest, DefaultsOfANewViewer) {
    THTMLViewer fresh;
    EXPECT_EQ(fresh.width(), 150);
    EXPECT_EQ(fresh.height(), 150);
    EXPECT_EQ(fresh.DefBackground(), clBtnFace);
    EXPECT_EQ(fresh.DefFontColor(), clBtnText);
    EXPECT_EQ(fresh.DefHotSpotColor(), clBlue);
    EXPECT_EQ(fresh.DefFontSize(), 12);
    EXPECT_EQ(fresh.DefFontName(), u"Times New Roman");
    EXPECT_EQ(fresh.DefPreFontName(), u"Courier New");
    EXPECT_EQ(fresh.ImageCacheCount(), 5);
    EXPECT_EQ(fresh.HistoryMaxCount(), 0);
    EXPECT_EQ(fresh.BorderStyle(), THTMLBorderStyle::htFocused);
    EXPECT_EQ(fresh.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_FALSE(fresh.NoSelect());
    EXPECT_FALSE(fresh.VScrollBar()->isVisible());
    EXPECT_FALSE(fresh.HScrollBar()->isVisible());
    EXPECT_EQ(fresh.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(ViewerTest, NumericPropertiesAreClamped) {
    struct Case {
        std::int32_t Set;
        std::int32_t FontSize;  // stored DefFontSize
        std::int32_t CacheCount;
    };
    // Each value is set as both font size and cache count. 4 becomes font size 6 but stays cache
    // 4; 50 stays size 50 but becomes cache 20; -3 gives size 6 and cache 0. So the size has a
    // floor of 6 and the cache a range of 0 to 20.
    for (const Case &c : {Case{4, 6, 4}, Case{50, 50, 20}, Case{-3, 6, 0}, Case{14, 14, 14}}) {
        Viewer->SetDefFontSize(c.Set);
        Viewer->SetImageCacheCount(c.Set);
        EXPECT_EQ(Viewer->DefFontSize(), c.FontSize) << c.Set;
        EXPECT_EQ(Viewer->Document.FontSize, c.FontSize) << c.Set;
        EXPECT_EQ(Viewer->ImageCacheCount(), c.CacheCount) << c.Set;
    }
}

// The 45-character name is cut to its first 31 characters, and Document.FontName receives the cut
// form.
TEST_F(ViewerTest, FontNamesAreCutAndEqualNamesChangeNothing) {
    Viewer->SetDefFontName(u"Liberation Serif With A Very Long Family Name");
    EXPECT_EQ(Viewer->DefFontName(), u"Liberation Serif With A Very Lo");
    EXPECT_EQ(Viewer->Document.FontName, u"Liberation Serif With A Very Lo");
    // The same name in other letters is no change: the stored spelling stays.
    Viewer->SetDefFontName(u"LIBERATION SERIF WITH A VERY LO");
    EXPECT_EQ(Viewer->DefFontName(), u"Liberation Serif With A Very Lo");
    Viewer->SetDefPreFontName(u"Liberation Mono");
    EXPECT_EQ(Viewer->Document.PreFontName, u"Liberation Mono");
}

// OnProcessing counts relayouts. A colour change reaches the document without one, while a font
// size change causes exactly one and makes the page taller.
TEST_F(ViewerTest, FontSizeRelaysOutButColourDoesNot) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(10)));
    const std::int32_t before = Viewer->MaxVertical();
    int layouts = 0;
    Viewer->OnProcessing = [&](THTMLViewer &, bool on) { layouts += on ? 1 : 0; };
    Viewer->SetDefFontColor(clRed);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(Viewer->Document.FontColor, clRed);
    Viewer->SetDefFontSize(24);
    EXPECT_EQ(layouts, 1);
    EXPECT_GT(Viewer->MaxVertical(), before);
}

// The panel shows the document background as a QColor, so clYellow arrives as (255, 255, 0).
TEST_F(ViewerTest, DefBackgroundColoursThePanelUnlessProcessing) {
    Viewer->SetDefBackground(clYellow);
    EXPECT_EQ(Viewer->Document.Background, clYellow);
    EXPECT_EQ(Viewer->PaintPanel()->Color(), QColor(255, 255, 0));
    // A page's BGCOLOR is shown through the same listener.
    Viewer->LoadStrings({"<body bgcolor=\"#00FF00\">green"});
    EXPECT_EQ(Viewer->PaintPanel()->Color(), QColor(0, 255, 0));
}

// SelectAll runs from 0 to PosCount, which covers at least the 9 characters of "some text".
// NoSelect resets both ends to -1 and makes later SelectAll calls do nothing.
TEST_F(ViewerTest, NoSelectClearsTheSelection) {
    Viewer->LoadStrings({"some text"});
    Viewer->SelectAll();
    EXPECT_EQ(Viewer->Document.SelB, 0);
    EXPECT_EQ(Viewer->Document.SelE, Viewer->Document.PosCount);
    EXPECT_GE(Viewer->Document.SelE, 9);
    Viewer->SetNoSelect(true);
    EXPECT_EQ(Viewer->Document.SelB, -1);
    EXPECT_EQ(Viewer->Document.SelE, -1);
    Viewer->SelectAll();
    EXPECT_EQ(Viewer->Document.SelE, -1);
}

// Sixty paragraphs overflow the panel, yet ssNone hides the vertical bar and the panel takes the
// full width less two border pixels. ssVertical brings the bar back, and the bar takes its width
// from the panel.
TEST_F(ViewerTest, ScrollBarsStyleDecidesWhichBarsMayShow) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(60)));
    EXPECT_TRUE(Viewer->VScrollBar()->isVisible());
    Viewer->SetScrollBars(TScrollStyle::ssNone);
    EXPECT_FALSE(Viewer->VScrollBar()->isVisible());
    EXPECT_EQ(Viewer->PaintPanel()->width(), Viewer->width() - 2);
    Viewer->SetScrollBars(TScrollStyle::ssVertical);
    EXPECT_TRUE(Viewer->VScrollBar()->isVisible());
    EXPECT_EQ(Viewer->PaintPanel()->width(), Viewer->width() - Viewer->ScrollWidth() - 2);
}

}  // namespace
}  // namespace mervo::test
