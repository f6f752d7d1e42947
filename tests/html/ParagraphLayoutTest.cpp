// Row breaking, alignment, floats, clearance and empty rows of paragraphs.
#include "platform/Coordinates.h"
#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

// name becomes the test's name suffix. expected omits the dump's first line, which holds the
// document totals.
struct BreakCase {
    const char *name;
    std::u16string text;
    std::int32_t width;
    std::string expected;  // the dump below the document line
};

class BreakTest : public LayoutTest, public ::testing::WithParamInterface<BreakCase> {};

// Only the section and row lines are compared, so a change in document totals alone does not
// affect these cases.
TEST_P(BreakTest, RowsAsExpected) {
    const BreakCase &c = GetParam();
    Para(c.text);
    Layout(c.width);
    std::string dump = Dump();
    EXPECT_EQ(dump.substr(dump.find('\n') + 1), c.expected) << dump;
}

// Each character here is 6 pixels wide, so a 30-pixel row holds five. A word wider than the row is
// not split. Spaces after a row's last word stay on that row even past the width, as "ab    " (36
// pixels) in an 18-pixel row shows. Quotes and backslashes are escaped in the dump.
INSTANTIATE_TEST_SUITE_P(
    Words, BreakTest,
    ::testing::Values(
        // "abc " is 24 pixels; 30 holds one more letter: the row breaks after the space.
        BreakCase{"ShortThenLong", u"abc defghi", 30,
                  "  TSection top=0 height=32 first=0 count=10 level=0 align=1\n"
                  "    row top=0 left=0 height=16 above=0 below=0 chars=4 \"abc \"\n"
                  "    row top=16 left=0 height=16 above=0 below=0 chars=6 \"defghi\"\n"},
        BreakCase{"WordWiderThanRow", u"abcdefghij  klm", 30,
                  "  TSection top=0 height=32 first=0 count=15 level=0 align=1\n"
                  "    row top=0 left=0 height=16 above=0 below=0 chars=12 \"abcdefghij  \"\n"
                  "    row top=16 left=0 height=16 above=0 below=0 chars=3 \"klm\"\n"},
        BreakCase{"FitsWhole", u"abc def", 42,
                  "  TSection top=0 height=16 first=0 count=7 level=0 align=1\n"
                  "    row top=0 left=0 height=16 above=0 below=0 chars=7 \"abc def\"\n"},
        BreakCase{"SpacesAbsorbed", u"ab    cd", 18,
                  "  TSection top=0 height=32 first=0 count=8 level=0 align=1\n"
                  "    row top=0 left=0 height=16 above=0 below=0 chars=6 \"ab    \"\n"
                  "    row top=16 left=0 height=16 above=0 below=0 chars=2 \"cd\"\n"},
        BreakCase{"Escaped", u"a\"b\\c", 100,
                  "  TSection top=0 height=16 first=0 count=5 level=0 align=1\n"
                  "    row top=0 left=0 height=16 above=0 below=0 chars=5 \"a\\\"b\\\\c\"\n"}),
    [](const auto &info) { return std::string(info.param.name); });

struct AlignCase {
    TAlignment align;
    std::u16string text;
    std::int32_t rowLeft;
};

class AlignTest : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

// At width 100, "abc" is 18 pixels: centred gives (100 - 18) / 2 = 41, and right gives 100 - 18 =
// 82. The 21 letters take 126 pixels, so right alignment gives 100 - 126 = -26.
TEST_P(AlignTest, RowLeft) {
    TSection &p = Para(GetParam().text, GetParam().align);
    Layout(100);
    ASSERT_EQ(p.RowCount(), 1u);
    EXPECT_EQ(p.Row(0).RowLeft, GetParam().rowLeft);
}

INSTANTIATE_TEST_SUITE_P(
    LeftCentreRight, AlignTest,
    ::testing::Values(AlignCase{TAlignment::Left, u"abc", 0}, AlignCase{TAlignment::Center, u"abc", 41},
                      AlignCase{TAlignment::Right, u"abc", 82},
                      // trailing spaces do not count for centring and right alignment
                      AlignCase{TAlignment::Right, u"abc   ", 82},
                      // wider than the row: centred starts at the margin, right starts left of it
                      AlignCase{TAlignment::Center, u"abcdefghijklmnopqrstu", 0},
                      AlignCase{TAlignment::Right, u"abcdefghijklmnopqrstu", -26}));

// The image takes one character in TextBuf ahead of the text. The 50-pixel float plus a 5-pixel
// gap moves both rows to 55. Row 0 holds the image's character and "abc ". The text needs 32
// pixels, but the float draws to 40, and the layout reports 40.
TEST_F(LayoutTest, LeftFloatAtStartStandsBesideTheFirstRow) {
    auto p = NewPara();
    auto *image = new TestImage(50, 40, TPlacement::Left);
    p->AddImage(std::unique_ptr<TInlineObj>(image));
    p->AddText(u" abc def");  // the leading space after a float alone is dropped
    TSection &para = Add(std::move(p));
    EXPECT_EQ(para.TextBuf, std::u16string(u"\x04"
                                           u"abc def"));
    Layout(80);
    EXPECT_EQ(image->FloatLeft, 0);
    // 80 - 55 leaves 25 pixels: "abc " and then "def" on the next row, both beside the float.
    ASSERT_EQ(para.RowCount(), 2u);
    EXPECT_EQ(para.Row(0).CharCount, 5);
    EXPECT_EQ(para.Row(0).RowLeft, 55);
    EXPECT_EQ(para.Row(1).RowLeft, 55);
    EXPECT_EQ(para.SectionHeight, 32);
    EXPECT_EQ(para.DrawHeight, 40);
    EXPECT_EQ(Layout(80), 40);  // the float hangs below the text and extends the document
}

// A float after the row's words is placed at the next row's top (16). Its band covers 16..56, and
// the first row's paint height reaches down to the band's bottom.
TEST_F(LayoutTest, LeftFloatAfterWordsGoesBelowItsRow) {
    auto p = NewPara();
    p->AddText(u"abc ");
    auto *image = new TestImage(50, 40, TPlacement::Left);
    p->AddImage(std::unique_ptr<TInlineObj>(image));
    p->AddText(u"def ghi jkl mno");
    TSection &para = Add(std::move(p));
    Layout(60);
    ASSERT_GE(para.RowCount(), 2u);
    EXPECT_EQ(para.Row(0).RowLeft, 0);
    EXPECT_EQ(para.Row(1).FlowTop, 16);
    EXPECT_EQ(para.Row(1).RowLeft, 55);  // placed at the second row's top
    ASSERT_EQ(doc.Indents.LeftBands().size(), 1u);
    EXPECT_EQ(doc.Indents.LeftBands()[0].YT, 16);
    EXPECT_EQ(doc.Indents.LeftBands()[0].YB, 56);
    EXPECT_EQ(para.RowPaintHeight(0), 56);
}

// A 100-pixel right float on a 600-pixel page sits at 500, and text may reach only 495, 5 pixels
// short of it.
TEST_F(LayoutTest, RightFloatLeavesTextTo495) {
    auto p = NewPara();
    auto *image = new TestImage(100, 20, TPlacement::Right);
    p->AddImage(std::unique_ptr<TInlineObj>(image));
    p->AddText(u"x");
    Add(std::move(p));
    Layout(600);
    EXPECT_EQ(image->FloatLeft, 500);
    EXPECT_EQ(doc.Indents.RightSide(0), 495);
}

// SetClear ignores letter case. The next paragraph starts at 16, after the first one's single row.
// ExtraAbove 25 moves its text down to 41.
TEST_F(LayoutTest, ClearLeftStartsBelowTheFloat) {
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(50, 40, TPlacement::Left));
    p->AddText(u"abc");
    Add(std::move(p));
    TSection &next = Para(u"def");
    next.SetClear(u"LEFT");
    EXPECT_EQ(next.ClearSide, TClearSide::Left);
    Layout(200);
    ASSERT_EQ(next.RowCount(), 1u);
    EXPECT_EQ(next.Top, 16);
    EXPECT_EQ(next.Row(0).ExtraAbove, 25);  // text starts at the float's bottom (40) + 1
    EXPECT_EQ(next.Row(0).RowLeft, 0);
    EXPECT_EQ(next.RowPaintHeight(0), next.Row(0).RowHeight);  // the clearance is not painted
}

// The same paragraph is set again in each case. Empty and unknown values both give Both.
TEST_F(LayoutTest, ClearValues) {
    TSection &p = Para(u"x");
    const std::pair<std::u16string, TClearSide> cases[] = {{u"left", TClearSide::Left},
                                                           {u"Right", TClearSide::Right},
                                                           {u"all", TClearSide::Both},
                                                           {u"", TClearSide::Both},
                                                           {u"leftleftleftleftleft", TClearSide::Both}};
    for (const auto &[value, side] : cases) {
        p.SetClear(value);
        EXPECT_EQ(p.ClearSide, side);
    }
}

// EnsureLine on an empty paragraph stores one space, so the empty row keeps a full 16-pixel
// height: three rows make 48.
TEST_F(LayoutTest, EmptyRowAfterTwoLineBreaks) {
    Para(u"abc");
    auto empty = NewPara();
    EXPECT_EQ(empty->EnsureLine(), TAlignment::Left);
    TSection &e = Add(std::move(empty));
    Para(u"def");
    EXPECT_EQ(Layout(200), 48);
    ASSERT_EQ(e.RowCount(), 1u);
    EXPECT_EQ(e.Row(0).RowHeight, 16);
    EXPECT_EQ(e.TextBuf, u" ");
}

// In a normal paragraph, a space at the start is dropped and a space after a space collapses, so "
// a", " b " and " c" give "a b c". Preformatted text keeps its spaces.
TEST_F(LayoutTest, LeadingSpaceRules) {
    TSection &p = Para(u" a");
    p.AddText(u" b ");
    p.AddText(u" c");
    EXPECT_EQ(p.TextBuf, u"a b c");
    auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    pre->AddText(u"  x");
    EXPECT_EQ(pre->TextBuf, u"  x");
}

// The row is 16 pixels with a descent of 3, so its ascent is 13; the 30-pixel image needs 17 more.
// The range width is 4 × 6 + 20 = 44.
TEST_F(LayoutTest, InlineImageRaisesItsRow) {
    auto p = NewPara();
    p->AddText(u"ab");
    p->AddImage(std::make_unique<TestImage>(20, 30, TPlacement::Bottom));
    p->AddText(u"cd");
    TSection &para = Add(std::move(p));
    Layout(200);
    ASSERT_EQ(para.RowCount(), 1u);
    // bottom alignment: the image stands on the base line, 30 - (16 - 3) above it
    EXPECT_EQ(para.Row(0).ExtraAbove, 17);
    EXPECT_EQ(para.SectionHeight, 33);
    EXPECT_EQ(para.RangeWidth(canvas, 0, 5), 44);
}

// "abcd" (24 pixels) plus the 40-pixel image exceed 50, so the image's character starts row 1.
TEST_F(LayoutTest, ImageThatDoesNotFitStartsTheNextRow) {
    auto p = NewPara();
    p->AddText(u"abcd");
    p->AddImage(std::make_unique<TestImage>(40, 10, TPlacement::Bottom));
    p->AddText(u"e");
    TSection &para = Add(std::move(p));
    Layout(50);
    ASSERT_EQ(para.RowCount(), 2u);
    EXPECT_EQ(para.Row(0).CharCount, 4);
    EXPECT_EQ(para.TextBuf[std::size_t(para.Row(1).TextStart)], ImageChar);
}

// The controls take positions 1 and 2, after "a". edit starts after "a" (6) and the box (13). Its
// bottom sits on the row bottom: 9 + 16 - 25 = 0. The box stands on the base line, 3 pixels
// higher.
TEST_F(LayoutTest, ControlsOnTheBaseLineAndOnTheRowBottom) {
    TestControl box(13, 13, true), edit(100, 25, false);
    auto p = NewPara();
    p->AddText(u"a");
    p->AddControl(&box);
    p->AddControl(&edit);
    TSection &para = Add(std::move(p));
    EXPECT_EQ(box.Pos, 1);
    EXPECT_EQ(edit.Pos, 2);
    Layout(400);
    ASSERT_EQ(para.RowCount(), 1u);
    EXPECT_EQ(para.Row(0).ExtraAbove, 9);  // max(13 - 13, 25 - 16)
    Draw();
    EXPECT_TRUE(edit.Visible);
    EXPECT_EQ(edit.Left, 6 + 13);
    EXPECT_EQ(edit.TopY, 9 + 16 - 25);
    EXPECT_EQ(box.TopY, 9 + 16 - 3 - 13);
}

TEST_F(LayoutTest, SubscriptAndSuperscriptRuns) {
    auto p = NewPara();
    p->AddText(u"x");
    fonts.Push();
    fonts.Top().SetNormalSize(doc, 10);
    fonts.State.ScriptShift = 1;
    p->ChangeFont(doc, fonts.Top(), fonts.State);
    p->AddText(u"2");
    EXPECT_EQ(p->Runs.Last().Font->NormalSize, 8);  // 10 * 3 / 4 = 7.5 rounds to 8
    EXPECT_EQ(p->Runs.Last().ScriptShift, 1);
    Add(std::move(p));
}

// Empty paragraphs take no height or positions and draw nothing.
TEST_F(LayoutTest, EmptyDocumentAndEmptyParagraphs) {
    EXPECT_EQ(Layout(300), 0);
    EXPECT_EQ(curs, 0);
    EXPECT_EQ(Dump(), "TSectionList height=0 positions=0\n");
    Add(NewPara());
    Add(NewPara());
    EXPECT_EQ(Layout(300), 0);
    EXPECT_EQ(curs, 0);
    Draw();
    EXPECT_TRUE(canvas.Ops.empty());
}

// 200 chunks of 199 letters and a space give 40000 characters. At 6 pixels each, a 1206-pixel row
// holds 201, so each row takes exactly one chunk.
TEST_F(LayoutTest, ParagraphKeepsAllOfALongText) {
    auto p = NewPara();
    std::u16string chunk(200, u'a');
    chunk.back() = u' ';
    for (int i = 0; i < 200; ++i) p->AddText(chunk);
    TSection &para = Add(std::move(p));
    EXPECT_EQ(para.TextLength(), 40000);
    Layout(1206);  // 201 characters per row
    EXPECT_EQ(curs, 40000);
    EXPECT_EQ(para.RowCount(), 200u);
}

// The fixture's out-parameters are reset by hand because doc.Layout is called directly, starting
// 20 pixels below the largest coordinate. Row 0 fits, and row 1, starting 4 pixels short of the
// limit, crosses it. Layout stops there and sets HeightCut.
TEST_F(LayoutTest, RowsCutAtTheLargestCoordinateEndWhereTheNextWouldBegin) {
    TSection &para = Para(u"abc def ghi jkl");
    maxWidth = 0;
    curs = 0;
    // "abc " and "def " are 24 pixels; the second row reaches past the largest coordinate.
    doc.Layout(canvas, MaxDocumentCoordinate - 20, 30, maxWidth, curs);
    EXPECT_TRUE(doc.HeightCut);
    ASSERT_EQ(para.RowCount(), 2u);
    EXPECT_EQ(para.Row(1).TextStart, 4);
    EXPECT_EQ(para.Row(1).CharCount, 4);
    // Laid out again where it fits, the paragraph's rows reach the end of its text.
    Layout(30);
    EXPECT_FALSE(doc.HeightCut);
    ASSERT_EQ(para.RowCount(), 4u);
    EXPECT_EQ(para.Row(3).CharCount, 3);
}

// A 100000-letter word stays whole in one row. 10000 nesting levels at 35 pixels each put the
// deepest item at 350000, and the paragraph after it returns to 0. Draw must finish on this
// document.
TEST_F(LayoutTest, HugeWordAndDeepNesting) {
    TSection &word = Para(std::u16string(100000, u'w'));
    for (int level = 1; level <= 10000; ++level) {
        auto item = std::make_unique<TUListItem>(level, fonts.Top(), u"");
        item->AddText(u"item");
        Add(std::move(item));
    }
    Para(u"after");
    Layout(600);
    ASSERT_EQ(word.RowCount(), 1u);
    EXPECT_EQ(word.Row(0).CharCount, 100000);
    auto &last = static_cast<TSection &>(doc[doc.Count() - 1]);
    EXPECT_EQ(last.Row(0).RowLeft, 0);
    auto &deepest = static_cast<TSection &>(doc[doc.Count() - 2]);
    EXPECT_EQ(deepest.Row(0).RowLeft, 350000);
    Draw();
}

}  // namespace
}  // namespace mervo::test

namespace mervo::test {
namespace {

// Each of the five characters is 6 pixels wide, 30 in all. x 14 falls in the left half of the
// third character (12..18), so the hit gives position 2. The copied text leaves out both codes.
TEST_F(LayoutTest, PlaceholderCharactersWithoutObjectsAreText) {
    // Character references can put codes 2 and 4 into the text; they have no object.
    TSection &p = Para(
        u"a\x04"
        u"b\x02"
        u"c");
    Layout(300);
    ASSERT_EQ(p.RowCount(), 1u);
    EXPECT_EQ(p.RangeWidth(canvas, 0, 5), 30);
    Draw();
    std::u16string url;
    EXPECT_FALSE(doc.UrlAt(canvas, 8, 5, url));
    EXPECT_EQ(doc.PositionAt(canvas, 14, 5).Pos, 2);
    doc.SelB = 0;
    doc.SelE = 5;
    EXPECT_EQ(*doc.SelectedText(), u"abc\r\n");
}

// Row 0 holds only the first float's character. The second float is placed once, on the next row,
// at 65: right of the first float's 60 pixels plus the 5-pixel gap.
TEST_F(LayoutTest, FloatsAtARowStartThatNoLongerFitAreNotPlacedTwice) {
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(60, 20, TPlacement::Left));
    p->AddImage(std::make_unique<TestImage>(60, 20, TPlacement::Left));
    p->AddText(u"text");
    TSection &para = Add(std::move(p));
    Layout(100);
    // the second float does not fit beside the first: it starts the next row, placed once
    EXPECT_EQ(doc.Indents.LeftBands().size(), 2u);
    EXPECT_EQ(para.Row(0).CharCount, 1);
    EXPECT_EQ(para.Images().Items[1]->FloatLeft, 65);
}

// At width 60, rows hold ten characters. A selection starting at a row's beginning (10) copies no
// leading line break. One starting mid-row (5) breaks where the rows meet.
TEST_F(LayoutTest, CopyStartingAtARowsBeginningHasNoEmptyFirstLine) {
    Para(u"aaaa bbbb cccc");
    Layout(60);  // ten characters a row: "aaaa bbbb " and "cccc"
    doc.SelB = 10;
    doc.SelE = 14;
    EXPECT_EQ(*doc.SelectedText(), u"cccc\r\n");
    doc.SelB = 5;
    EXPECT_EQ(*doc.SelectedText(), u"bbbb \r\ncccc\r\n");
}

// The pair spans x 12..24. Hits in its left half (13, 17) give position 2 with the caret at 12,
// and hits in its right half (19, 23) give 4 with the caret at 24. x 25 is in the left half of
// "c", which also gives 4.
TEST_F(LayoutTest, PositionAtNeverSplitsASurrogatePair) {
    // "ab", a character outside the basic plane (two units, 12 pixels here), "cd".
    Para(u"ab\U0001F600cd");
    Layout(600);
    Draw();
    struct Case {
        std::int32_t X, Pos, XR;
    };
    for (const Case &c :
         {Case{13, 2, 12}, Case{17, 2, 12}, Case{19, 4, 24}, Case{23, 4, 24}, Case{25, 4, 24}}) {
        const TPositionHit hit = doc.PositionAt(canvas, c.X, 5);
        EXPECT_EQ(hit.Pos, c.Pos) << c.X;
        EXPECT_EQ(hit.CaretX, c.XR) << c.X;
    }
}

// The two leading floats take 30 + 5 + 20 + 5 = 60 pixels, where the row starts. The second float
// sits at 35.
TEST_F(LayoutTest, FloatsFollowingEachOtherAtARowStartAreDrawnBesideTheRow) {
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(30, 40, TPlacement::Left));
    p->AddImage(std::make_unique<TestImage>(20, 40, TPlacement::Left));
    p->AddText(u"text beside");
    p->AddImage(std::make_unique<TestImage>(10, 10, TPlacement::Left));
    TSection &para = Add(std::move(p));
    Layout(300);
    ASSERT_EQ(para.RowCount(), 1u);
    EXPECT_EQ(para.Row(0).RowLeft, 60);
    Draw();
    auto drawn = [&](std::size_t I) { return static_cast<TestImage *>(para.Images().Items[I].get()); };
    // both were placed at the row's top, the second beside the first
    EXPECT_EQ(drawn(0)->DrawnX, 0);
    EXPECT_EQ(drawn(0)->DrawnTop, 0);
    EXPECT_EQ(drawn(1)->DrawnX, 35);
    EXPECT_EQ(drawn(1)->DrawnTop, 0);
    // the float after the text was placed below the row
    EXPECT_EQ(drawn(2)->DrawnTop, 16);
}

// The first row rises 47 - 13 = 34 above the text, so it is 50 high and the second paragraph
// starts at 50. There the 40-pixel top image hangs 24 below the 16-pixel row, so the following
// float is placed at 50 + 16 + 24 = 90.
TEST_F(LayoutTest, FloatsAreDrawnWhereTheyWerePlacedBesideTallObjects) {
    // A float at the row's start beside a bottom-aligned image rising 34 pixels above
    // the text: placed at the row's top, not at the text's top.
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(30, 20, TPlacement::Left));
    p->AddImage(std::make_unique<TestImage>(40, 47, TPlacement::Bottom));
    p->AddText(u"abc");
    TSection &first = Add(std::move(p));
    // A float after a top-aligned image hanging 24 pixels below the text: placed below
    // the whole row.
    auto q = NewPara();
    q->AddText(u"x");
    q->AddImage(std::make_unique<TestImage>(10, 40, TPlacement::Top));
    q->AddImage(std::make_unique<TestImage>(30, 20, TPlacement::Left));
    q->AddText(u"y");
    TSection &second = Add(std::move(q));
    Layout(300);
    ASSERT_EQ(first.RowCount(), 1u);
    EXPECT_EQ(first.Row(0).ExtraAbove, 34);
    ASSERT_EQ(second.RowCount(), 1u);
    EXPECT_EQ(second.Top, 50);
    EXPECT_EQ(second.Row(0).ExtraBelow, 24);
    EXPECT_EQ(doc.Indents.LeftBands()[0].YT, 0);
    EXPECT_EQ(doc.Indents.LeftBands()[1].YT, 90);
    Draw();
    EXPECT_EQ(static_cast<TestImage *>(first.Images().Items[0].get())->DrawnTop, 0);
    EXPECT_EQ(static_cast<TestImage *>(second.Images().Items[1].get())->DrawnTop, 90);
}

}  // namespace
}  // namespace mervo::test
