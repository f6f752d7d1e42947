// Hit testing, find, copy, copies for printing, drawing of selections and pages, and
// the document's own operations.
#include <algorithm>
#include <map>
#include <memory>

#include "html/document/EProcessError.h"
#include "html/image/TStringBitmapList.h"
#include "tests/html/LayoutFixture.h"
#include "tests/support/RefusingImageLoader.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempFiles.h"

namespace mervo::test {
namespace {

// The fixture measures every character 6 wide and every row 16 high, so at width 50 the first
// paragraph breaks after "abcdef " into rows at y 0 and 16, and "second" sits at y 32. Positions
// run on across paragraphs: the first holds 0 to 12 and the second starts at 13.
TEST_F(LayoutTest, PositionAtAndBack) {
    Para(u"abcdef ghijkl", TAlignment::Left);
    Para(u"second");
    Layout(50);  // rows "abcdef " and "ghijkl", then "second"
    // Each case gives a point, the position expected there and the caret's x. A point in a
    // character's left half gives the position before it (x 9 in "b", at 6..12, gives 1, caret 6);
    // a point in the right half gives the one after it.
    struct Case {
        std::int32_t x, y, pos, xr;
    } cases[] = {
        {9, 5, 1, 6},       // left half of "b"
        {10, 5, 2, 12},     // right half of "b": the position after it
        {0, 20, 7, 0},      // second row
        {400, 20, 13, 36},  // beyond the row's end
        {3, 40, 13, 0},     // the second paragraph's first character
        {-5, 5, 0, 0},      // left of the row: its first position, caret at the row's start
    };
    for (const Case &c : cases) {
        const TPositionHit hit = doc.PositionAt(canvas, c.x, c.y);
        EXPECT_EQ(hit.Pos, c.pos) << c.x << "," << c.y;
        EXPECT_EQ(hit.CaretX, c.xr);
        EXPECT_EQ(hit.CaretHeight, 16);
        EXPECT_EQ(hit.Cell, &doc);
    }
    // The document ends at y 48 (three rows of 16), so y 48 hits no section and gives position -1
    // and no cell.
    const TPositionHit below = doc.PositionAt(canvas, 5, 48);  // below the last section
    EXPECT_EQ(below.Pos, -1);
    EXPECT_EQ(below.Cell, nullptr);
    std::int32_t x = 0, y = 0;
    // Position 9 is the third character of the second row: x = (9 - 7) * 6 = 12, y = that row's
    // top, 16.
    EXPECT_TRUE(doc.PositionToPoint(canvas, 9, x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 16);
    // Position 13 maps to the second paragraph's top (y 32), not the end of the first paragraph's
    // last row.
    EXPECT_TRUE(doc.PositionToPoint(canvas, 13, x, y));
    EXPECT_EQ(y, 32);
    // "second" ends at 13 + 6 = 19, and that position has no point.
    EXPECT_FALSE(doc.PositionToPoint(canvas, 19, x, y));
}

// The link covers "there", drawn from x 18 to 48 after the 18 pixels of "go "; a u'=' change with
// an empty target ends it.
TEST_F(LayoutTest, LinkUnderAPoint) {
    auto p = NewPara();
    p->AddText(u"go ");
    p->ChangeFontAndLink(u'>', doc, u"there.htm", fonts.Top(), fonts.State);
    p->AddText(u"there");
    p->ChangeFontAndLink(u'=', doc, u"", fonts.Top(), fonts.State);
    p->AddText(u" now");
    Add(std::move(p));
    Layout(400);
    std::u16string url;
    // x 5 is in "go", x 50 in " now" and y 30 below the single row: none of these is inside the
    // link.
    EXPECT_FALSE(doc.UrlAt(canvas, 5, 5, url));
    EXPECT_TRUE(doc.UrlAt(canvas, 20, 5, url));
    EXPECT_EQ(url, u"there.htm");
    EXPECT_FALSE(doc.UrlAt(canvas, 50, 5, url));
    EXPECT_FALSE(doc.UrlAt(canvas, 20, 30, url));
}

// The image is 40 by 60 and placed left, so it hangs below its own one-row paragraph beside the
// second paragraph's linked text.
TEST_F(LayoutTest, OverhangingImageLinkComesFirst) {
    auto p = NewPara();
    auto *image = new TestImage(40, 60, TPlacement::Left, u"image.htm");
    p->AddImage(std::unique_ptr<TInlineObj>(image));
    p->AddText(u"x");
    Add(std::move(p));
    auto second = NewPara();
    second->ChangeFontAndLink(u'>', doc, u"text.htm", fonts.Top(), fonts.State);
    second->AddText(u"linked text here");
    Add(std::move(second));
    Layout(400);
    Draw();
    std::u16string url;
    // At y 20 the image and the second paragraph overlap in height; x 10 lies over the image, so
    // its target is the one reported.
    EXPECT_TRUE(doc.UrlAt(canvas, 10, 20, url));  // over the image hanging into the second paragraph
    EXPECT_EQ(url, u"image.htm");
    EXPECT_TRUE(doc.UrlAt(canvas, 60, 20, url));
    EXPECT_EQ(url, u"text.htm");
    // With the image's target cleared, x 10 y 5 lies over the image and gives no link; x 60, over
    // the text, still gives the text's link.
    image->Target.clear();
    EXPECT_TRUE(doc.UrlAt(canvas, 60, 20, url));
    EXPECT_FALSE(doc.UrlAt(canvas, 10, 5, url));
}

// "An HTML page" holds positions 0 to 11, the paragraph space takes none, and "about html and
// Html" starts at 12, which puts its "html" at 18 and "Html" at 27.
TEST_F(LayoutTest, FindText) {
    Para(u"An HTML page");
    doc.Add(std::make_unique<TParagraphSpace>());
    Para(u"about html and Html");
    Layout(400);
    struct Case {
        std::int32_t from;
        std::u16string text;
        bool matchCase;
        std::int32_t pos;
    } cases[] = {{0, u"Html", false, 3}, {4, u"Html", false, 18},  {0, u"Html", true, 27},
                 {0, u"html", true, 18}, {19, u"HTML", false, 27}, {28, u"html", false, -1},
                 {0, u"zzz", false, -1}, {0, u"", false, -1},      {0, u"page", true, 8},
                 {30, u"x", false, -1}};
    // The search starts at `from` itself: from 4 skips "HTML" at 3, from 19 skips 18, and from 28
    // finds nothing further. An empty text, no match and a start past the end all give -1.
    for (const Case &c : cases) EXPECT_EQ(doc.FindText(c.from, c.text, c.matchCase), c.pos) << c.from;
}

// The list item starts at position 6, just after "before" (0 to 5), so the selection 2..13 takes
// "fore" and the item's first seven characters.
TEST_F(LayoutTest, CopyKeepsListIndentationAndLineBreaks) {
    Para(u"before");
    doc.Add(std::make_unique<TParagraphSpace>());
    auto item = std::make_unique<TUListItem>(2, fonts.Top(), u"");
    item->AddText(u"deep item");
    Add(std::move(item));
    Layout(400);
    doc.SelB = 2;
    doc.SelE = 13;
    // The paragraph end and the paragraph space each add a line break, and the level-2 item is
    // indented by six blanks.
    EXPECT_EQ(*doc.SelectedText(), u"fore\r\n\r\n      deep it\r\n");
    std::u16string copied;
    doc.OnCopyText = [&](const std::u16string &t) { copied = t; };
    // With an empty selection, copying hands nothing to OnCopyText and SelectedText gives no
    // value.
    doc.SelE = doc.SelB;
    doc.CopyToClipboard();
    EXPECT_TRUE(copied.empty());
    EXPECT_FALSE(doc.SelectedText());
}

// 500 words of 99 x's and a blank make 50000 positions, so SelE 50000 selects all of them and all
// 49500 x's must reach the clipboard.
TEST_F(LayoutTest, CopyTakesAllOfALongSelection) {
    auto p = NewPara();
    for (int i = 0; i < 500; ++i) p->AddText(std::u16string(99, u'x') + u" ");
    Add(std::move(p));
    Layout(600);
    doc.SelB = 0;
    doc.SelE = 50000;
    std::u16string copied;
    doc.OnCopyText = [&](const std::u16string &t) { copied = t; };
    doc.CopyToClipboard();
    EXPECT_EQ(std::count(copied.begin(), copied.end(), u'x'), 49500);
}

// The image and the control take one position each, so "a", image, control, "b" fill positions 0
// to 3 while only the letters are copied.
TEST_F(LayoutTest, PlaceholdersAreNotCopied) {
    TestControl control(20, 10);
    auto p = NewPara();
    p->AddText(u"a");
    p->AddImage(std::make_unique<TestImage>(10, 10));
    p->AddControl(&control);
    p->AddText(u"b");
    Add(std::move(p));
    Layout(400);
    doc.SelB = 0;
    doc.SelE = 4;
    EXPECT_EQ(*doc.SelectedText(), u"ab\r\n");
}

// One section of each kind; index 6 of the copy is the numbered item, the seventh section added.
TEST_F(LayoutTest, CopiesOfEverySectionKindLayOutTheSame) {
    Para(u"plain paragraph text", TAlignment::Center);
    doc.Add(std::make_unique<TParagraphSpace>());
    doc.Add(std::make_unique<THeadingSpace>(2));
    std::u16string_view width = u"50%";
    doc.Add(std::make_unique<THorzLine>(nullptr, &width));
    auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    pre->AddText(u"  pre   formatted");
    doc.Add(std::move(pre));
    auto u = std::make_unique<TUListItem>(1, fonts.Top(), u"");
    u->AddText(u"bullet");
    u->AddImage(std::make_unique<TestImage>(20, 20, TPlacement::Left));
    doc.Add(std::move(u));
    auto o = std::make_unique<TOListItem>(1, 3, fonts.Top(), u"x.htm");
    o->AddText(u"numbered");
    doc.Add(std::move(o));
    auto d = std::make_unique<TDListItem>(2, fonts.Top(), u"");
    d->AddText(u"definition");
    doc.Add(std::move(d));
    Layout(300);
    auto copy = TSectionList::CreateCopy(doc);
    std::int32_t mw = 0, c = 0;
    copy->Layout(canvas, 0, 300, mw, c);
    // The copy, laid out at the same width, must dump the same layout as the original.
    EXPECT_EQ(DumpLayout(*copy), Dump());
    for (std::int32_t i = 0; i < doc.Count(); ++i) EXPECT_STREQ((*copy)[i].ClassName(), doc[i].ClassName());
    EXPECT_EQ(dynamic_cast<TOListItem &>((*copy)[6]).ItemNumber, 3);
    EXPECT_EQ(*dynamic_cast<TSection &>((*copy)[6]).Runs.RunAt(0).LinkTarget, u"x.htm");
}

// When printing, the copy draws an ellipse for the radio and a rectangle for the edit, placed
// after the 13-pixel radio, from 13 to 93; the edit's own control is left hidden.
TEST_F(LayoutTest, PrintedCopyOutlinesItsControls) {
    TestControl radio(13, 14, true, true), edit(80, 20);
    auto p = NewPara();
    p->AddControl(&radio);
    p->AddControl(&edit);
    Add(std::move(p));
    Layout(400);
    auto copy = TSectionList::CreateCopy(doc);
    copy->Printing = true;
    std::int32_t mw = 0, c = 0;
    copy->Layout(canvas, 0, 400, mw, c);
    canvas.Ops.clear();
    copy->Draw(canvas, paint, TRect{0, 0, 400, 400}, 1300, 0, 0);
    ASSERT_EQ(canvas.Ops.size(), 2u);
    EXPECT_EQ(canvas.Ops[0].What, DrawOp::Ellipse);
    EXPECT_EQ(canvas.Ops[1].What, DrawOp::Rectangle);
    EXPECT_EQ(canvas.Ops[1].R.Left, 13);
    EXPECT_EQ(canvas.Ops[1].R.Right, 93);
    EXPECT_FALSE(edit.Visible);
}

// At 6 pixels a character, "cd" starts at x 12; the selected piece is drawn filled, with the page
// and text colours swapped.
TEST_F(LayoutTest, SelectionSplitsTheDrawnText) {
    Para(u"abcdef");
    Layout(400);
    doc.SelB = 2;
    doc.SelE = 4;
    Draw();
    ASSERT_EQ(canvas.Ops.size(), 3u);
    EXPECT_EQ(canvas.Ops[0].Chars, u"ab");
    EXPECT_FALSE(canvas.Ops[0].Filled);
    EXPECT_EQ(canvas.Ops[1].Chars, u"cd");
    EXPECT_TRUE(canvas.Ops[1].Filled);
    EXPECT_EQ(canvas.Ops[1].TextColor, clWhite);  // the page background
    EXPECT_EQ(canvas.Ops[1].Brush, clBlack);      // the text colour
    EXPECT_EQ(canvas.Ops[1].R.Left, 12);
    EXPECT_EQ(canvas.Ops[2].Chars, u"ef");
    // When printing the selection is not drawn, so the whole row comes out as one unfilled piece.
    doc.Printing = true;
    Draw();
    ASSERT_EQ(canvas.Ops.size(), 1u);  // no selection on paper
}

// At width 30 each four-character word takes its own row, so six rows reach y 96; a page 40 high
// holds two whole rows, and the page bottom stops at 32, before the third row.
TEST_F(LayoutTest, PrintingStopsAtThePageBottom) {
    Para(u"aaa bbb ccc ddd eee fff");
    Layout(30);  // six rows of 16
    doc.Printing = true;
    canvas.Ops.clear();
    doc.Draw(canvas, paint, TRect{0, 0, 400, 40}, 1300, 0, 0);
    EXPECT_EQ(paint.PageBottom, 32);
    EXPECT_EQ(canvas.Ops.size(), 2u);
    // The next page starts at YOff 32: it holds rows three and four up to 64, and its first row,
    // "ccc ", is drawn shifted up by those 32 pixels.
    paint.YOff = 32;
    doc.MarkControlsUnplaced();
    canvas.Ops.clear();
    doc.Draw(canvas, paint, TRect{0, 0, 400, 40}, 1300, 0, 0);
    EXPECT_EQ(paint.PageBottom, 64);
    ASSERT_FALSE(canvas.Ops.empty());
    EXPECT_EQ(canvas.Ops[0].Chars, u"ccc ");
    EXPECT_EQ(canvas.Ops[0].R.Top, 32 + 13 - 32);
}

// Preformatted text never breaks, so its narrowest and widest widths are equal: 40 characters give
// 240 and 100 give 600.
TEST_F(LayoutTest, PreformattedTextKeepsItsLine) {
    auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    pre->AddText(std::u16string(40, u'p'));
    TSection &p = Add(std::move(pre));
    std::int32_t mn = 0, mx = 0;
    p.WidthRange(canvas, mn, mx);
    EXPECT_EQ(mx, 240);
    EXPECT_EQ(mn, 240);
    p.AddText(std::u16string(60, u'q'));
    p.WidthRange(canvas, mn, mx);
    EXPECT_EQ(mx, 600);
    EXPECT_EQ(mn, 600);  // a line cannot break: it needs all of it
    // At width 100 the 600-pixel line stays one row and the layout's widest width grows to 600.
    Layout(100);
    EXPECT_EQ(p.RowCount(), 1u);
    EXPECT_EQ(maxWidth, 600);
    Draw();
    ASSERT_EQ(canvas.Ops.size(), 3u);
    // The drawn line is clipped first, to the right edge of 1300 passed to Draw.
    EXPECT_EQ(canvas.Ops[0].What, DrawOp::PushClip);
    EXPECT_EQ(canvas.Ops[0].R.Right, 1300);
    // An empty preformatted section holds a single blank.
    auto empty = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    EXPECT_EQ(Add(std::move(empty)).TextBuf, u" ");
}

TEST_F(LayoutTest, WidthRangeOfAParagraph) {
    auto p = NewPara();
    p->AddText(u"  ab abcdef ");
    p->AddImage(std::make_unique<TestImage>(50, 10, TPlacement::Left));
    p->AddImage(std::make_unique<TestImage>(30, 10, TPlacement::Bottom));
    p->AddText(u"x");
    TSection &para = Add(std::move(p));
    std::int32_t mn = 0, mx = 0;
    para.WidthRange(canvas, mn, mx);
    // The narrowest width is the widest word, "abcdef" at 36, plus the left-placed 50-pixel image
    // beside it.
    EXPECT_EQ(mn, 36 + 50);
    // The widest width is one line: the left image, 11 characters of the text's 12, the 30-pixel
    // bottom image and "x".
    EXPECT_EQ(mx, 50 + 11 * 6 + 30 + 6);
}

// The section throws EProcessError from Layout; the document must report the message and carry on
// without that section.
TEST_F(LayoutTest, LayoutErrorRemovesTheSection) {
    class Failing : public TSectionBase {
      public:
        Owned<TSectionBase> CreateCopy(TSectionList *) const override { return std::make_unique<Failing>(); }
        std::int32_t Layout(Measurer &, std::int32_t, IndentManager &, std::int32_t &,
                            std::int32_t &) override {
            throw EProcessError("Table has too many Columns");
        }
        const char *ClassName() const override { return "Failing"; }
    };
    ScriptedDialogs dialogs;
    Para(u"one");
    auto failing = std::make_unique<Failing>();
    const TSectionBase *removed = failing.get();  // as an anchor name would hold it
    doc.Add(std::move(failing));
    Para(u"two");
    // The two paragraphs that remain give a height of 32 and six positions.
    EXPECT_EQ(Layout(200), 32);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Table has too many Columns");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(doc.Count(), 2);
    EXPECT_EQ(curs, 6);
    // Names may still point at the removed section: it stays alive until Clear.
    ASSERT_EQ(doc.RemovedSections.size(), 1u);
    EXPECT_EQ(doc.RemovedSections[0].get(), removed);
    doc.Clear();
    EXPECT_TRUE(doc.RemovedSections.empty());
}

// Width 30 breaks "aaa bbb" into two rows (32), the paragraph space takes 14 and "ccc" 16, so
// section 2 starts at 46.
TEST_F(LayoutTest, SectionsByY) {
    Para(u"aaa bbb");
    doc.Add(std::make_unique<TParagraphSpace>());
    Para(u"ccc");
    Layout(30);  // 32 + 14 + 16
    EXPECT_EQ(doc.HeightBefore(0), 0);
    EXPECT_EQ(doc.HeightBefore(2), 46);
    // An index past the last section gives the same 46 as the last section's top.
    EXPECT_EQ(doc.HeightBefore(9), 46);
    std::int32_t top = -1, index = -1;
    // y 40 lies in the paragraph space, which spans 32 to 46.
    EXPECT_EQ(doc.SectionAtY(40, top, index), &doc[1]);
    EXPECT_EQ(top, 32);
    EXPECT_EQ(index, 1);
    // y 20 falls in the first paragraph's second row, whose top is 16; y 100 lies below the
    // document's 62 pixels.
    EXPECT_EQ(doc.LineTopAt(20, top, index), &doc[0]);
    EXPECT_EQ(top, 16);
    EXPECT_EQ(doc.LineTopAt(100, top, index), nullptr);
}

// A form that counts its measurements and, like a form with real controls, hides those with a
// window that no draw has marked as shown since they were last marked unplaced.
class TestForm : public TFormBase {
  public:
    void MeasureControls(Measurer &) override { ++Measured; }
    std::vector<TInlineControl *> VisibleControls() const override { return Controls; }
    void MarkControlsUnplaced() override {
        for (TInlineControl *control : Controls) control->Shown = false;
    }
    void HideUnplacedControls() override {
        for (TInlineControl *control : Controls)
            if (control->HasWindow() && !control->Shown) control->Hide();
    }
    std::vector<TInlineControl *> Controls;
    int Measured = 0;
};

// Twenty 16-pixel filler paragraphs put the lower control below y 320, out of a 100-pixel view at
// YOff 0.
TEST_F(LayoutTest, ScrollingHidesControlsThatAreNotDrawn) {
    TestControl top(50, 10), low(50, 10);
    auto form = std::make_unique<TestForm>();
    form->Controls = {&top, &low};
    TestForm &f = *form;
    doc.FormList.push_back(std::move(form));
    auto p = NewPara();
    p->AddControl(&top);
    Add(std::move(p));
    for (int i = 0; i < 20; ++i) Para(u"filler");
    auto q = NewPara();
    q->AddControl(&low);
    Add(std::move(q));
    Layout(300);
    EXPECT_EQ(f.Measured, 1);
    Draw(100);
    EXPECT_TRUE(top.Visible);
    EXPECT_FALSE(low.Visible);
    // Scrolling to 300 takes the upper control out of view and brings the lower one in; marking
    // controls unplaced flags that they moved until the next draw.
    paint.YOff = 300;
    doc.MarkControlsUnplaced();
    EXPECT_TRUE(doc.ControlsMoved);
    EXPECT_FALSE(top.Shown);
    canvas.Ops.clear();
    doc.Draw(canvas, paint, TRect{0, 0, 300, 100}, 1300, 0, 0);
    EXPECT_FALSE(top.Visible);
    EXPECT_TRUE(low.Visible);
    EXPECT_FALSE(doc.ControlsMoved);
    // Clear drops the forms along with the sections.
    doc.Clear();
    EXPECT_TRUE(doc.FormList.empty());
    EXPECT_EQ(doc.Count(), 0);
}

// SetBackground and SetFonts each raise OnBackgroundChange once.
TEST_F(LayoutTest, BackgroundSettings) {
    int changes = 0;
    doc.OnBackgroundChange = [&](TSectionList &) { ++changes; };
    doc.SetBackground(clNavy);
    EXPECT_EQ(changes, 1);
    doc.SetFonts(std::u16string(40, u'f'), u"Courier New", 12, clBlack, clBlue, clWhite);
    EXPECT_EQ(changes, 2);
    // The 40-character font name is kept only to its first 33 characters.
    EXPECT_EQ(doc.FontName.size(), 33u);
    doc.SetBackgroundName(u"back.gif");
    // With no image cache the background name gives no bitmap and BackgroundName stays unset.
    EXPECT_EQ(doc.GetBackgroundBitmap(), nullptr);  // no image cache
    EXPECT_FALSE(doc.BackgroundName);
}

// A screen whose fonts are twice their point size high.
class TallScreen final : public TextMeasurer {
  public:
    // Fonts are made once per point size and kept in BySize_, so each Resolve of a size returns
    // the same font; each is twice its size high, its ascent that whole height, and 6 pixels a
    // character wide.
    MeasuredFont &Resolve(const FontSpec &Font) override {
        auto &font = BySize_[Font.Size];
        if (!font) font = std::make_unique<TallFont>(Font.Size);
        return *font;
    }

  private:
    class TallFont final : public MeasuredFont {
      public:
        explicit TallFont(std::int32_t Size) {
            Metrics_.Height = 2 * Size;
            Metrics_.Ascent = Metrics_.Height;
        }
        std::int32_t Width(const char16_t *, std::int32_t Count) override { return 6 * Count; }
    };
    std::map<std::int32_t, std::unique_ptr<TallFont>> BySize_;
};

// The host services belong to each document, not to the process: documents with
// different hosts, side by side, measure and decode through their own, and a copy for
// printing keeps its original's.
TEST(DocumentHostTest, EachDocumentUsesItsOwnHost) {
    TallScreen tall;
    RefusingImageLoader loader;
    TSectionList plain;
    // The second document takes the tall screen and the refusing loader as its host; the first is
    // built without one.
    TSectionList hosted(DocumentHost{&tall, &loader});
    TempDir dir;
    const std::string picture = dir.File("a.png");
    WriteFileText(picture, "not really a picture");
    FixedMetricsCanvas canvas;
    auto heightOf = [&canvas](TSectionList &doc) {
        std::int32_t maxWidth = 0, curs = 0;
        return doc.Layout(canvas, 0, 400, maxWidth, curs);
    };
    for (TSectionList *doc : {&plain, &hosted}) {
        doc->SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
        FontStack fonts(*doc);
        auto p = std::make_unique<TSection>(0, fonts.Top(), u"", TAlignment::Left, &fonts.State);
        p->AddText(u"text");
        doc->Add(std::move(p));
        auto cache = std::make_unique<TStringBitmapList>();
        cache->ResolveFileName = [picture](const std::u16string &) { return picture; };
        doc->ImageCache = std::move(cache);
    }
    // At 12 points the tall screen gives rows of 24 where the fixed metrics give 16, and the
    // printing copy keeps its original's host.
    EXPECT_EQ(heightOf(plain), 16);  // the fixed metrics: 12 + 4
    EXPECT_EQ(heightOf(hosted), 24);
    EXPECT_EQ(heightOf(*TSectionList::CreateCopy(hosted)), 24);

    std::uint8_t transp = 0;
    const Bitmap *mask = nullptr;
    // The plain document never reaches the loader; the hosted one asks it once, and with the
    // loader refusing there is no picture.
    EXPECT_EQ(plain.GetPicture(u"a.png", transp, mask), nullptr);
    EXPECT_EQ(loader.Asked, 0);
    EXPECT_EQ(hosted.GetPicture(u"a.png", transp, mask), nullptr);
    EXPECT_EQ(loader.Asked, 1);
}

}  // namespace
}  // namespace mervo::test
