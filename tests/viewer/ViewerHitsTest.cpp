// The places of searched words: found in paragraphs, table cells and preformatted text,
// drawn on their colour in the rows that hold them, the view opened at the first, going
// from hit to hit round the document, and kept through back and forward.
#include <QScrollBar>

#include "html/document/HitHighlights.h"
#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

struct TDrawnHit {
    std::u16string Chars;
    std::int32_t X, Baseline;
    TColor Behind;
    bool operator==(const TDrawnHit &) const = default;
};

void PrintTo(const TDrawnHit &h, std::ostream *os) {
    *os << "{\"" << std::string(h.Chars.begin(), h.Chars.end()) << "\" " << h.X << "," << h.Baseline << " "
        << std::hex << h.Behind << std::dec << "}";
}

class ViewerHitsTest : public ViewerTest {
  protected:
    // The text pieces drawn on a hit colour when the whole document is drawn.
    std::vector<TDrawnHit> DrawnHits() {
        FixedMetricsCanvas canvas;
        // From the top, whatever the view is scrolled to.
        PaintContext whole;
        Viewer->Document.Draw(canvas, whole, TRect{0, 0, 2000, 20000}, 2000, 0, 0);
        std::vector<TDrawnHit> hits;
        for (const DrawOp &op : canvas.Ops)
            if (op.What == DrawOp::Text && op.Filled)
                hits.push_back({op.Chars, op.R.Left, op.R.Top, op.Brush});
        return hits;
    }
    void Open(const std::string &html, THitWords words) {
        Viewer->SetHitWordsForNextLoad(words);
        Viewer->LoadFromFile(Write("hits.htm", html));
    }
};

constexpr TColor kHit = THitHighlights::kHitColor;
constexpr TColor kCurrent = THitHighlights::kCurrentHitColor;

TEST_F(ViewerHitsTest, HitsInAParagraphACellAndPreAreDrawnInTheirRows) {
    Viewer->resize(200, 300);
    Open(
        "<p>Tea or coffee? A cup of tea, a pot of TEA.</p>"
        "<table><tr><td>cell tea</td></tr></table>"
        "<pre>pre tea\n  more tea</pre>",
        {{u"tea"}, false});
    ASSERT_EQ(Viewer->HitCount(), 6);
    EXPECT_EQ(Viewer->CurrentHit(), 0);
    const std::vector<THitRange> &ranges = Viewer->Document.Highlights.Ranges();
    EXPECT_EQ(ranges[0], (THitRange{0, 3}));
    EXPECT_EQ(ranges[1], (THitRange{24, 27}));
    // Characters 6 pixels wide (5 in the smaller PRE font), rows 16 high (14 in PRE). The
    // paragraph breaks before "tea,"; the cell's text starts 5 pixels in; PRE has a blank row above it.
    EXPECT_EQ(DrawnHits(), (std::vector<TDrawnHit>{
                               {u"Tea", 0, 27, kCurrent},
                               {u"tea", 0, 43, kHit},
                               {u"TEA", 14 * 6, 43, kHit},
                               {u"tea", 5 + 5 * 6, 78, kHit},
                               {u"tea", 4 * 5, 112, kHit},
                               {u"tea", 7 * 5, 112 + 14, kHit},
                           }));
    // Esc: no marks; the text is drawn as usual.
    Viewer->ClearHits();
    EXPECT_EQ(Viewer->HitCount(), 0);
    EXPECT_TRUE(DrawnHits().empty());
}

TEST_F(ViewerHitsTest, CaseAndPhraseAsTheSearchHadThem) {
    Open("<p>Green tea, green \n  tea, green<br>tea</p>", {{u"green tea"}, true});
    // Blanks run together in the text; a line break is no blank of the phrase.
    ASSERT_EQ(Viewer->HitCount(), 1);
    EXPECT_EQ(Viewer->Document.Highlights.Ranges()[0], (THitRange{11, 20}));
    Viewer->SetHitWords({{u"green tea", u"tea"}, false});
    EXPECT_EQ(Viewer->HitCount(), 3);  // overlapping hits are one
}

TEST_F(ViewerHitsTest, TheViewOpensAtTheFirstHitAndCtrlGGoesRound) {
    std::string html = LongPage(60) + "<p>here is tea" + LongPage(30) + "<p>more tea, and tea";
    Open(html, {{u"tea"}, false});
    ASSERT_EQ(Viewer->HitCount(), 3);
    EXPECT_EQ(Viewer->CurrentHit(), 0);
    std::int32_t x = 0, y = 0;
    ASSERT_TRUE(Viewer->Document.PositionToPoint(Viewer->MeasuringCanvas(),
                                                 Viewer->Document.Highlights.Ranges()[0].Begin, x, y));
    // The hit stands a third down the window, to a scroll step.
    EXPECT_EQ(Viewer->YOff(),
              (y - Viewer->height() / 3) / THTMLViewer::VScrollStep * THTMLViewer::VScrollStep);
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        Viewer->NextHit();
        seen.push_back(Viewer->CurrentHit());
        ASSERT_TRUE(Viewer->Document.PositionToPoint(
            Viewer->MeasuringCanvas(), Viewer->Document.Highlights.Ranges()[std::size_t(seen.back())].Begin,
            x, y));
        EXPECT_GE(y, Viewer->YOff());
        EXPECT_LT(y, Viewer->YOff() + Viewer->height());
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 0, 1}));
    Viewer->PreviousHit();
    Viewer->PreviousHit();
    EXPECT_EQ(Viewer->CurrentHit(), 2) << "back from the first goes to the last";
}

TEST_F(ViewerHitsTest, BackAndForwardShowTheHitsAgainAndOtherDocumentsHaveNone) {
    Viewer->SetHistoryMaxCount(10);
    Open("<p>a tea page", {{u"tea"}, false});
    ASSERT_EQ(Viewer->HitCount(), 1);
    Viewer->LoadFromFile(Write("other.htm", "<p>more tea here"));
    EXPECT_EQ(Viewer->HitCount(), 0) << "opened otherwise";
    Viewer->SetHistoryIndex(1);
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("hits.htm"));
    EXPECT_EQ(Viewer->HitCount(), 1);
    Viewer->SetHistoryIndex(0);
    EXPECT_EQ(Viewer->HitCount(), 0);
    Viewer->SetHistoryIndex(1);
    Viewer->ClearHits();
    Viewer->SetHistoryIndex(0);
    Viewer->SetHistoryIndex(1);
    EXPECT_EQ(Viewer->HitCount(), 0) << "Esc forgets them for good";
}

}  // namespace
}  // namespace mervo::test
