// Table attributes, normalisation, column widths, row heights and placement.
#include <vector>

#include "tests/html/TableFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace mervo::test {
namespace {

// One row of the attribute table: the attributes given to the table's constructor and the value
// each checked field should hold afterwards, with Name labelling any failure.
struct TAttributeCase {
    const char *Name;
    TAttributeList Attributes;
    bool Border;
    // Padding and spacing default to 2 and 3. WidthSpec is 0 when no usable WIDTH is given;
    // otherwise it holds pixels or a percentage, as Percent says.
    std::int32_t Padding, Spacing, WidthSpec;
    bool Percent;
    TAlignment Align;
    bool HasBg, HasBorderColor;
};

// Builds a table from each attribute set with a Left builder alignment and checks every parsed
// field. It then checks that the builder's alignment survives ALIGN=left, and that a cell parses
// its own spans, width and colour.
TEST_F(TableTest, AttributesAndClamps) {
    // The clamp rows show the limits. Spacing is cut to 40 and padding to 50, a padding of 0
    // becomes 1, and negative values leave the defaults. A percent width above 100 sets the
    // percent flag but keeps WidthSpec at 0, and a pixel width stops at 32767.
    const TAttributeCase cases[] = {
        {"defaults", {}, false, 2, 3, 0, false, TAlignment::Left, false, false},
        {"border", Attrs({{syBorder, u"1"}}), true, 2, 3, 0, false, TAlignment::Left, false, false},
        {"border 0", Attrs({{syBorder, u"0"}}), false, 2, 3, 0, false, TAlignment::Left, false, false},
        {"spacing cut to 40, padding 0 gives 1", Attrs({{syCellspacing, u"100"}, {syCellpadding, u"0"}}),
         false, 1, 40, 0, false, TAlignment::Left, false, false},
        {"padding cut to 50", Attrs({{syCellpadding, u"70"}, {syCellspacing, u"0"}}), false, 50, 1, 0, false,
         TAlignment::Left, false, false},
        {"the largest numbers cut the same way",
         Attrs({{syCellpadding, u"2147483647"}, {syCellspacing, u"2147483647"}}), false, 50, 40, 0, false,
         TAlignment::Left, false, false},
        {"negative numbers ignored", Attrs({{syCellpadding, u"-4"}, {syCellspacing, u"-1"}}), false, 2, 3, 0,
         false, TAlignment::Left, false, false},
        {"pixel width", Attrs({{syWidth, u"250"}}), false, 2, 3, 250, false, TAlignment::Left, false, false},
        {"percent width", Attrs({{syWidth, u"80%"}}), false, 2, 3, 80, true, TAlignment::Left, false, false},
        {"percent out of range", Attrs({{syWidth, u"150%"}}), false, 2, 3, 0, true, TAlignment::Left, false,
         false},
        {"huge pixel width kept in range", Attrs({{syWidth, u"2000000000"}}), false, 2, 3, 32767, false,
         TAlignment::Left, false, false},
        {"align center", Attrs({{syAlign, u"Center"}}), false, 2, 3, 0, false, TAlignment::Center, false,
         false},
        {"align right", Attrs({{syAlign, u"RIGHT"}}), false, 2, 3, 0, false, TAlignment::Right, false, false},
        {"align left leaves the alignment", Attrs({{syAlign, u"left"}}), false, 2, 3, 0, false,
         TAlignment::Left, false, false},
        {"colours", Attrs({{syBgcolor, u"yellow"}, {syBordercolor, u"#FF0000"}}), false, 2, 3, 0, false,
         TAlignment::Left, true, true},
        {"bad colours", Attrs({{syBgcolor, u"nonsense"}, {syBordercolor, u""}}), false, 2, 3, 0, false,
         TAlignment::Left, false, false},
    };
    for (const auto &c : cases) {
        // Left is the builder's alignment here, so only ALIGN can move the table away from it.
        ThtmlTable t(&doc, c.Attributes, TAlignment::Left);
        EXPECT_EQ(t.Border, c.Border) << c.Name;
        EXPECT_EQ(t.CellPadding, c.Padding) << c.Name;
        EXPECT_EQ(t.CellSpacing, c.Spacing) << c.Name;
        EXPECT_EQ(t.WidthSpec, c.WidthSpec) << c.Name;
        EXPECT_EQ(t.SpecPercent, c.Percent) << c.Name;
        EXPECT_EQ(t.TableAlign, c.Align) << c.Name;
        EXPECT_EQ(t.HasBgColor, c.HasBg) << c.Name;
        EXPECT_EQ(t.HasBorderColor, c.HasBorderColor) << c.Name;
        // Every table in these cases starts with its caption above the grid.
        EXPECT_TRUE(t.CaptionOnTop);
    }
    // The builder's alignment stands unless ALIGN says otherwise.
    ThtmlTable centred(&doc, Attrs({{syAlign, u"left"}}), TAlignment::Center);
    EXPECT_EQ(centred.TableAlign, TAlignment::Center);
    // Cells: spans above 1, widths and background.
    auto a = Attrs({{syColspan, u"3"}, {syRowspan, u"0"}, {syWidth, u"40%"}, {syBgcolor, u"red"}});
    // The vertical alignment comes from the caller, not from the attribute list. A ROWSPAN of 0 is
    // read as 1, while COLSPAN 3 is kept.
    TCellObj cell(&doc, TVerticalAlignment::Bottom, &a);
    EXPECT_EQ(cell.ColSpan, 3);
    EXPECT_EQ(cell.RowSpan, 1);
    EXPECT_EQ(cell.WidthSpec, 40);
    EXPECT_TRUE(cell.SpecPercent);
    EXPECT_TRUE(cell.HasBgColor);
    EXPECT_EQ(cell.BgColor, clRed);
    EXPECT_EQ(cell.VAlign, TVerticalAlignment::Bottom);
}

// Column widths for texts of 6-pixel characters; E is 7 by default.
struct TWidthCase {
    const char *Name;
    std::int32_t Width;  // the window
    // One vector per row, and each cell is its text paired with its own attributes.
    std::vector<std::vector<std::pair<std::u16string, TAttributeList>>> Rows;
    TAttributeList Table;
    // Expected column widths. GridWidth is the expected total, which in every case here is the sum
    // of the columns plus 3.
    std::vector<std::int32_t> Cols;
    std::int32_t GridWidth;
};

// Each case starts from an empty document, builds its rows, lays out at the given window width and
// compares the columns. With 6-pixel characters plus E, "ab" needs 19. "abc def" needs 49 on one
// line, or 25 when broken at its longest word "abc" (18 + 7).
TEST_F(TableTest, ColumnWidths) {
    // At window 60, the 57 pixels left after the 3 of spacing give the first column its 19 and the
    // second the other 38. With WIDTH=203, 200 pixels are shared in the ratio of the maximum
    // widths 19 and 43: 200 x 19 / 62 rounds down to 61, and the second column takes 139. A
    // 2-column span of 300 over widths 100 and 50 doubles them to 200 and 100.
    const TWidthCase cases[] = {
        {"wide window: maximum widths plus 7", 600, {{{u"ab", {}}, {u"abc def", {}}}}, {}, {19, 49}, 71},
        {"narrow window: minimum widths, the table overflows",
         30,
         {{{u"ab", {}}, {u"abc def", {}}}},
         {},
         {19, 25},
         47},
        {"between minimum and maximum", 60, {{{u"ab", {}}, {u"abc def", {}}}}, {}, {19, 38}, 60},
        {"fixed mode: max(40, rest / count), content ignored",
         600,
         {{{u"a", Attrs({{syWidth, u"100"}})}, {u"a long text", {}}, {u"c", {}}}},
         {},
         {100, 248, 248},
         599},
        {"fixed mode never below 40",
         100,
         {{{u"a", Attrs({{syWidth, u"90"}})}, {u"b", {}}}},
         {},
         {90, 40},
         133},
        {"fixed span scales pixel widths",
         600,
         {{{u"a", Attrs({{syWidth, u"100"}})}, {u"b", Attrs({{syWidth, u"50"}})}},
          {{u"c", Attrs({{syColspan, u"2"}, {syWidth, u"300"}})}}},
         {},
         {200, 100},
         303},
        {"fixed span shares the rest",
         600,
         {{{u"a", Attrs({{syWidth, u"100"}})}, {u"b", {}}},
          {{u"c", Attrs({{syColspan, u"2"}, {syWidth, u"300"}})}}},
         {},
         {100, 200},
         303},
        {"percent span shared among columns without percentage",
         600,
         {{{u"a", {}}, {u"b", {}}}, {{u"abcdefghij", Attrs({{syColspan, u"2"}, {syWidth, u"50%"}})}}},
         {},
         {34, 34},
         71},
        {"span without width over columns of its own only",
         600,
         {{{u"abcdefghij", Attrs({{syColspan, u"2"}})}}},
         {},
         {33, 33},
         69},
        {"table pixel width spreads by maximum widths",
         600,
         {{{u"ab", {}}, {u"abcdef", {}}}},
         Attrs({{syWidth, u"203"}}),
         {61, 139},
         203},
    };
    for (const auto &c : cases) {
        // Clearing the document makes each case's table the only block laid out.
        doc.Clear();
        auto t = MakeTable(c.Table);
        for (const auto &cells : c.Rows) {
            TCellList &r = Row(*t);
            for (const auto &[text, attrs] : cells) Cell(r, text, attrs);
        }
        // Add takes the table over and returns a reference, which the checks read after layout.
        ThtmlTable &table = Add(std::move(t));
        Layout(c.Width);
        EXPECT_EQ(table.ColumnWidths(), c.Cols) << c.Name;
        EXPECT_EQ(table.GridWidth, c.GridWidth) << c.Name;
    }
}

// WidthRange reports the narrowest and widest the table can be. The minimum sums each column's
// longest word and the maximum its unbroken text, and each adds the 3 of spacing.
TEST_F(TableTest, WidthRangeOfBothModes) {
    auto t = OneRow({u"ab", u"abc def"});
    std::int32_t mn = 0, mx = 0;
    t->WidthRange(canvas, mn, mx);
    EXPECT_EQ(mn, 19 + 25 + 3);
    EXPECT_EQ(mx, 19 + 49 + 3);

    auto fixed = MakeTable(Attrs({{syWidth, u"300"}}));
    TCellList &r = Row(*fixed);
    Cell(r, u"a", Attrs({{syWidth, u"100"}}));
    Cell(r, u"b");
    fixed->WidthRange(canvas, mn, mx);  // the columns without width count 40; the table's width wins
    EXPECT_EQ(mn, 300);
    EXPECT_EQ(mx, 300);
}

// Builds one row of Cells cells between two paragraphs and lays it out at 600. Up to 1000 columns
// the document keeps its 3 blocks and no dialog appears. Past that, one error dialog is shown and
// the table is dropped; in the nested case the outer table goes with the inner one.
TEST_F(TableTest, TooManyColumnsIsReportedAndTheTableRemoved) {
    struct Case {
        const char *Name;
        std::int32_t Cells;
        std::int32_t ColSpan;
        bool Nested;
        bool Fails;
    } cases[] = {
        {"1000 cells fit", 1000, 1, false, false},
        {"1001 cells", 1001, 1, false, true},
        {"a span beyond 1000 is clipped to the columns left", 2, 100000, false, false},
        {"1001 cells nested: the outer table goes", 1001, 1, true, true},
    };
    for (const auto &c : cases) {
        doc.Clear();
        ScriptedDialogs dialogs;
        Para(u"before");
        auto wide = MakeTable();
        TCellList &r = Row(*wide);
        // With ColSpan above 1, only the first cell spans 100000. The second cell still needs a
        // column, so the span is clipped rather than rejected.
        for (std::int32_t i = 0; i < c.Cells; ++i)
            Cell(
                r, u"x",
                c.ColSpan > 1 && i == 0 ? Attrs({{syColspan, std::u16string(u"100000")}}) : TAttributeList{});
        if (c.Nested) {
            auto outer = OneRow({u"outer"});
            outer->Rows[0]->Cells[0]->Cell->Add(std::move(wide));
            Add(std::move(outer));
        } else {
            Add(std::move(wide));
        }
        Para(u"after");
        std::int32_t height = Layout(600);
        if (!c.Fails) {
            EXPECT_EQ(doc.Count(), 3) << c.Name;
            EXPECT_TRUE(dialogs.Messages().empty()) << c.Name;
            continue;
        }
        ASSERT_EQ(dialogs.Messages().size(), 1u) << c.Name;
        EXPECT_EQ(dialogs.Messages()[0].text, "Table has too many Columns");
        EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
        // Only the two paragraphs remain. At 16 pixels each they give the height 32, and their
        // texts "before" and "after" give 6 + 5 = 11 cursor positions.
        ASSERT_EQ(doc.Count(), 2) << c.Name;
        EXPECT_EQ(height, 32) << c.Name;  // no gap where the table was
        EXPECT_EQ(curs, 11) << c.Name;
    }
}

// A 600-pixel preformatted line sits in a 300-pixel window. Its column grows to the whole line
// plus the cell overhead E, the document's maxWidth grows to cover the table, and drawing pushes a
// clip at least 600 wide.
TEST_F(TableTest, PreformattedLineWidensItsCellAndThePage) {
    auto t = MakeTable();
    TCellList &r = Row(*t);
    Cell(r, u"a");
    TCellObj &cell = Cell(r, u"");
    auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    pre->AddText(std::u16string(100, u'p'));  // 600 pixels, more than the window
    cell.Cell->Add(std::move(pre));
    ThtmlTable &table = Add(std::move(t));
    Layout(300);
    const std::int32_t e = table.CellOverhead();
    EXPECT_EQ(table.ColumnWidth(1), 600 + e);
    EXPECT_GE(maxWidth, table.TableWidth);  // the page scrolls sideways to show it
    Draw();
    // The line is clipped only at the cell's content edge, which is past its end.
    bool clipped = false;
    // Every pushed clip must be at least as wide as the line, so none of the line is cut off.
    for (const DrawOp &op : canvas.Ops)
        if (op.What == DrawOp::PushClip) {
            clipped = true;
            EXPECT_GE(op.R.Right - op.R.Left, 600);
        }
    EXPECT_TRUE(clipped);
}

// Row 0's spanning cell occupies column 0 of row 1, so row 1's two cells move to columns 1 and 2,
// giving three columns. "dd" in column 2 has its row span cut to 1, since no row follows. Widths
// follow the texts: "span" 24 + 7 = 31, "b" and "c" 13, "dd" 19.
TEST_F(TableTest, RowSpanPlaceHoldersThatWidenARowGetColumnsOfTheirOwn) {
    // Row 1 gains a place-holder before its two cells: three columns, all laid out.
    auto t = MakeTable();
    TCellList &r0 = Row(*t);
    Cell(r0, u"span", Attrs({{syRowspan, u"2"}}));
    Cell(r0, u"b");
    TCellList &r1 = Row(*t);
    Cell(r1, u"c");
    Cell(r1, u"dd", Attrs({{syRowspan, u"5"}}));  // pushed into a third column: its span is cut too
    ThtmlTable &table = Add(std::move(t));
    Layout(600);
    EXPECT_EQ(table.NumCols, 3);
    EXPECT_EQ((*table.Rows[1])[2].RowSpan, 1);
    EXPECT_EQ(table.ColumnWidths(), (std::vector<std::int32_t>{31, 13, 19}));
    EXPECT_EQ(table.Rows[1]->Count(), 3);
    EXPECT_TRUE((*table.Rows[1])[0].IsPlaceHolder());
    EXPECT_EQ((*table.Rows[1])[2].CellWidth, 19);
    Draw();  // every cell draws within the columns
    std::int32_t x = 0, y = 0;
    // Positions count characters in document order: "span" takes 0 to 3, "b" 4, "c" 5, and "dd" 6
    // and 7.
    EXPECT_TRUE(doc.PositionToPoint(canvas, 7, x, y));  // the second "d", in the third column
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 23 + 5);

    // ... and that limit counts too.
    doc.Clear();
    ScriptedDialogs dialogs;
    auto wide = MakeTable();
    TCellList &w0 = Row(*wide);
    Cell(w0, u"x", Attrs({{syRowspan, u"2"}}));
    TCellList &w1 = Row(*wide);
    // Counting the row-span place-holder, row 1 needs MaxTableColumns + 1 columns, so the table is
    // removed and one dialog is shown.
    for (int i = 0; i < MaxTableColumns; ++i) Cell(w1, u"y");
    Add(std::move(wide));
    Layout(600);
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(dialogs.Messages().size(), 1u);
}

// A cell with COLSPAN 2 and ROWSPAN 5 sits in a two-row table. Normalisation cuts the row span to
// the 2 rows present and fills the covered slots with place-holders. It also copies the table's
// background into cells that have none of their own.
TEST_F(TableTest, NormalisationSpansAndCuts) {
    auto t = MakeTable(Attrs({{syBgcolor, u"yellow"}}));
    TCellList &r0 = Row(*t);
    Cell(r0, u"a", Attrs({{syColspan, u"2"}, {syRowspan, u"5"}}));
    Cell(r0, u"b", Attrs({{syBgcolor, u"red"}}));
    TCellList &r1 = Row(*t);
    Cell(r1, u"c");
    ThtmlTable &table = Add(std::move(t));
    Layout(600);
    ASSERT_TRUE(table.Normalized);
    EXPECT_EQ(table.NumCols, 3);
    // Row 0: a, its column place-holder (row span 2 after the cut), b.
    ASSERT_EQ(table.Rows[0]->Count(), 3);
    EXPECT_EQ((*table.Rows[0])[0].RowSpan, 2);
    EXPECT_TRUE((*table.Rows[0])[1].IsPlaceHolder());
    EXPECT_EQ((*table.Rows[0])[1].RowSpan, 2);
    // Row 1: two row-span place-holders, then c.
    ASSERT_EQ(table.Rows[1]->Count(), 3);
    EXPECT_TRUE((*table.Rows[1])[0].IsPlaceHolder());
    EXPECT_TRUE((*table.Rows[1])[1].IsPlaceHolder());
    // The real cell c lands in the third slot and holds its single paragraph.
    EXPECT_EQ((*table.Rows[1])[2].Cell->Count(), 1);
    // The table's background goes to cells without their own.
    EXPECT_EQ((*table.Rows[0])[0].BgColor, clYellow);
    EXPECT_EQ((*table.Rows[0])[2].BgColor, clRed);
    EXPECT_EQ((*table.Rows[1])[2].BgColor, clYellow);
}

// A 4-line cell spanning both rows is taller than the two 23-pixel rows, so the extra height is
// spread over them. Each cell's content is then placed within its row by its vertical alignment.
TEST_F(TableTest, RowHeightsWithSpansAndVerticalAlignment) {
    auto t = MakeTable();
    TCellList &r0 = Row(*t);
    TCellObj &tall = Cell(r0, u"", Attrs({{syRowspan, u"2"}}), TVerticalAlignment::Top);
    for (const char16_t *line : {u"one", u"two", u"three", u"four"}) {
        auto p = NewPara();
        p->AddText(line);
        tall.Cell->Add(std::move(p));
    }
    TCellObj &top = Cell(r0, u"a", {}, TVerticalAlignment::Top);
    TCellList &r1 = Row(*t);
    TCellObj &bottom = Cell(r1, u"b", {}, TVerticalAlignment::Bottom);
    ThtmlTable &table = Add(std::move(t));
    std::int32_t height = Layout(600);
    // 4 rows of 16 + 7 = 71 against 2 x 23: each row grows by (71 - 46) / 2 + 1.
    EXPECT_EQ(table.Rows[0]->RowHeight, 36);
    EXPECT_EQ(table.Rows[1]->RowHeight, 36);
    // The spanning cell covers both rows: 36 + 36.
    EXPECT_EQ(tall.CellHeight, 72);
    EXPECT_EQ(top.ContentTop, 0);
    // Bottom alignment puts the one-line content at the row height less 16 for the line and 7 for
    // E, which is 13.
    EXPECT_EQ(bottom.ContentTop, 36 - 16 - 7);
    // The document height adds the final spacing of 3 to the 72 of the rows.
    EXPECT_EQ(height, 72 + 3);
    EXPECT_EQ(table.GridHeight, 75);
}

// One 16-pixel table ("x": 6 + 7 + 3) is laid out in a 300-pixel window. The indent is 0, half of
// the 284 spare pixels, or all of them, and both the grid's left edge and the drawn position
// follow it.
TEST_F(TableTest, PlacementInTheAvailableWidth) {
    struct Case {
        const char *Name;
        TAttributeList Attributes;
        TAlignment Align;
        std::int32_t Indent;
    } cases[] = {
        {"left", {}, TAlignment::Left, 0},
        {"centred", Attrs({{syAlign, u"center"}}), TAlignment::Left, (300 - 16) / 2},
        {"right", Attrs({{syAlign, u"right"}}), TAlignment::Left, 300 - 16},
        {"centred by the builder's alignment", {}, TAlignment::Center, (300 - 16) / 2},
    };
    for (const auto &c : cases) {
        doc.Clear();
        auto t = MakeTable(c.Attributes, c.Align);
        Cell(Row(*t), u"x");
        ThtmlTable &table = Add(std::move(t));
        Layout(300);
        EXPECT_EQ(table.TableWidth, 16) << c.Name;
        EXPECT_EQ(table.TableIndent, c.Indent) << c.Name;
        EXPECT_EQ(table.GridLeft, c.Indent) << c.Name;
        Draw();
        EXPECT_EQ(table.DrawX, c.Indent) << c.Name;
    }
}

// The 24-character caption needs 144 pixels against a grid of 13 + 13 + 3 = 29. The table
// therefore takes the caption's width, and the grid is centred in it at (144 - 29) / 2 = 57. The
// section height is the 16-pixel caption plus the 26-pixel grid.
TEST_F(TableTest, CaptionWiderThanTheGridCentresTheGrid) {
    auto t = MakeTable();
    auto p = NewPara(TAlignment::Center);
    p->AddText(u"Acaptionwiderthanthegrid");
    t->Caption->Cell->Add(std::move(p));
    TCellList &r = Row(*t);
    Cell(r, u"a");
    Cell(r, u"b");
    ThtmlTable &table = Add(std::move(t));
    Layout(400);
    EXPECT_EQ(table.GridWidth, 29);
    EXPECT_EQ(table.TableWidth, 144);
    EXPECT_EQ(table.GridLeft, (144 - 29) / 2);
    EXPECT_EQ(table.CaptionHeight, 16);
    EXPECT_EQ(table.SectionHeight, 16 + 26);
    // Positions: the caption first, then the cells.
    EXPECT_EQ(table.Caption->Cell->FirstPos, 0);
    // The caption's text takes positions 0 to 23, so the first cell starts at 24, and "a" and "b"
    // bring the cursor count to 26.
    EXPECT_EQ(table.Rows[0]->Cells[0]->Cell->FirstPos, 24);
    EXPECT_EQ(curs, 26);
}

// With CaptionOnTop false, the caption's cell starts at the grid's bottom, 26, and its positions
// follow the 4 characters of "cell". 26 + 16 gives the section height of 42.
TEST_F(TableTest, CaptionAtTheBottomFollowsTheGrid) {
    auto t = MakeTable();
    t->CaptionOnTop = false;
    auto p = NewPara(TAlignment::Center);
    p->AddText(u"below");
    t->Caption->Cell->Add(std::move(p));
    Cell(Row(*t), u"cell");
    ThtmlTable &table = Add(std::move(t));
    Layout(400);
    EXPECT_EQ(table.GridHeight, 26);
    EXPECT_EQ(table.Caption->Cell->Top, 26);
    EXPECT_EQ(table.Caption->Cell->FirstPos, 4);
    EXPECT_EQ(table.SectionHeight, 42);
}

// A 100%-wide table follows a left-floating 100-pixel image. The table's width becomes 400 less
// 105, and it draws 105 pixels from the left, beside the image.
TEST_F(TableTest, BesideALeftFloatingImage) {
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(100, 80, TPlacement::Left));
    Add(std::move(p));
    auto t = OneRow({u"beside"}, Attrs({{syWidth, u"100%"}}));
    ThtmlTable &table = Add(std::move(t));
    Layout(400);
    EXPECT_EQ(table.TableWidth, 400 - 105);
    Draw();
    EXPECT_EQ(table.DrawX, 105);
}

TEST_F(TableTest, NestedTablesLayOutInTimeProportionalToTheirDepth) {
    // Each level measures its cells and then lays them out for real; without keeping
    // what a nested table found, 40 levels would take 2^40 layouts.
    Add(NestedChain(40));
    std::int32_t height = Layout(2000);
    // Each level adds its paragraph (16), E (7) and the final spacing (3).
    EXPECT_EQ(height, 40 * 26);
    EXPECT_EQ(curs, 39 * 5 + 7);
}

// A font change must reach layout: "abcd" is 24 pixels plus E before, and 4 x 12 = 48 plus E after
// SetFonts with size 24.
TEST_F(TableTest, NewFontsGiveNewWidths) {
    ThtmlTable &table = Add(OneRow({u"abcd"}));
    Layout(600);
    EXPECT_EQ(table.ColumnWidths(), (std::vector<std::int32_t>{24 + 7}));
    doc.SetFonts(u"Times New Roman", u"Courier New", 24, clBlack, clBlue, clWhite);
    Layout(600);
    EXPECT_EQ(table.ColumnWidths(), (std::vector<std::int32_t>{48 + 7}));
}

// A ROWSPAN of 100000 in the first of 10000 rows is cut to 10000. The spanning cell's height is
// the sum of all the 23-pixel rows, and each later row has two slots: the place-holder and its own
// cell.
TEST_F(TableTest, TenThousandRowsWithALongRowSpan) {
    auto t = MakeTable();
    for (int i = 0; i < 10000; ++i) {
        TCellList &r = Row(*t);
        if (i == 0) Cell(r, u"spans", Attrs({{syRowspan, u"100000"}}));
        Cell(r, u"row");
    }
    ThtmlTable &table = Add(std::move(t));
    std::int32_t height = Layout(600);
    EXPECT_EQ(height, 10000 * 23 + 3);
    EXPECT_EQ((*table.Rows[0])[0].RowSpan, 10000);
    EXPECT_EQ((*table.Rows[0])[0].CellHeight, 10000 * 23);
    EXPECT_EQ(table.Rows[9999]->Count(), 2);
}

}  // namespace
}  // namespace mervo::test
