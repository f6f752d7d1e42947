// Drawing a table (backgrounds, border colour, engraved frames, pages), hit testing,
// find, copy and copies for printing.
#include <algorithm>

#include "html/document/IndentManager.h"
#include "tests/html/TableFixture.h"

namespace mervo::test {
namespace {

// Adds to the table fixture a bordered three-cell table and filters over the canvas's recorded
// operations. The filters keep drawing order, so tests index fills and lines by the order the
// table draws them.
class TableDrawTest : public TableTest {
  protected:
    // A bordered table: "ab" on yellow, an empty cell, "cd" with the table's blue.
    ThtmlTable &Bordered() {
        // Blue is the table's own colour, used for cells without one, and red fills the grid
        // behind them: fills[0] is red, and "cd" is filled blue.
        auto t = MakeTable(Attrs({{syBorder, u"1"}, {syBgcolor, u"blue"}, {syBordercolor, u"red"}}));
        TCellList &r = Row(*t);
        Cell(r, u"ab", Attrs({{syBgcolor, u"yellow"}}));
        Cell(r, u"");
        Cell(r, u"cd");
        return Add(std::move(t));
    }
    // Keeps only rectangle fills, in recorded order; a change in the order the table paints shifts
    // every index the tests check.
    std::vector<DrawOp> Fills() const {
        std::vector<DrawOp> out;
        for (const auto &op : canvas.Ops)
            if (op.What == DrawOp::FillRect) out.push_back(op);
        return out;
    }
    std::vector<DrawOp> Lines() const {
        std::vector<DrawOp> out;
        for (const auto &op : canvas.Ops)
            if (op.What == DrawOp::Line) out.push_back(op);
        return out;
    }
    // The four lines of an engraved frame around R: up and across in First, down and
    // back in Second.
    static void ExpectFrame(const std::vector<DrawOp> &L, std::size_t At, const TRect &R, TColor First,
                            TColor Second) {
        ASSERT_GE(L.size(), At + 4);
        // Each rectangle holds one line's start point as Left, Top and its end point as Right,
        // Bottom. The first runs from the bottom-left corner up to the top-left.
        const TRect expected[] = {{R.Left, R.Bottom, R.Left, R.Top},
                                  {R.Left, R.Top, R.Right, R.Top},
                                  {R.Right, R.Top, R.Right, R.Bottom},
                                  {R.Right, R.Bottom, R.Left, R.Bottom}};
        for (std::size_t i = 0; i < 4; ++i) {
            const DrawOp &op = L[At + i];
            EXPECT_EQ(op.R.Left, expected[i].Left) << "line " << i;
            EXPECT_EQ(op.R.Top, expected[i].Top) << "line " << i;
            EXPECT_EQ(op.R.Right, expected[i].Right) << "line " << i;
            EXPECT_EQ(op.R.Bottom, expected[i].Bottom) << "line " << i;
            // The first two lines, up and across, use First; the last two, down and back, use
            // Second.
            EXPECT_EQ(op.Pen, i < 2 ? First : Second) << "line " << i;
        }
    }
};

TEST_F(TableDrawTest, BackgroundsBorderColourAndFrames) {
    ThtmlTable &table = Bordered();
    Para(u"after");
    Layout(600);
    // Columns 19, 7 (empty), 19; rows 23; grid 3 + 45 = 48 wide, 26 high.
    ASSERT_EQ(table.ColumnWidths(), (std::vector<std::int32_t>{19, 7, 19}));
    Draw();
    auto fills = Fills();
    // The empty middle cell gets no fill, even though the table's blue would apply to it.
    ASSERT_EQ(fills.size(), 3u);  // the grid, then the two cells with content
    EXPECT_EQ(fills[0].Brush, clRed);
    EXPECT_EQ(fills[0].R.Left, 0);
    EXPECT_EQ(fills[0].R.Top, 0);
    EXPECT_EQ(fills[0].R.Right, 48);
    EXPECT_EQ(fills[0].R.Bottom, 26);
    EXPECT_EQ(fills[1].Brush, clYellow);
    EXPECT_EQ(fills[1].R.Left, 3);
    EXPECT_EQ(fills[1].R.Top, 3);
    EXPECT_EQ(fills[1].R.Right, 19);
    EXPECT_EQ(fills[1].R.Bottom, 23);
    EXPECT_EQ(fills[2].Brush, clBlue);  // the table's colour
    // 29 is also the left edge of the "cd" frame checked below: 19 + 7 for the first two columns,
    // plus 3.
    EXPECT_EQ(fills[2].R.Left, 19 + 7 + 3);
    EXPECT_EQ(fills[2].R.Right, 19 + 7 + 19);

    // On a white page silver stands for the highlight: sunken cells, raised grid.
    auto lines = Lines();
    // 12 is three frames of four lines each: the two cells with content first, then the grid.
    ASSERT_EQ(lines.size(), 12u);  // two cell frames (not the empty cell) and the grid's
    ExpectFrame(lines, 0, TRect{3, 3, 19, 23}, clBtnShadow, clSilver);
    ExpectFrame(lines, 4, TRect{29, 3, 45, 23}, clBtnShadow, clSilver);
    ExpectFrame(lines, 8, TRect{0, 0, 48, 26}, clSilver, clBtnShadow);

    // The cells' text is drawn inside their padding.
    auto text = std::find_if(canvas.Ops.begin(), canvas.Ops.end(),
                             [](const DrawOp &op) { return op.What == DrawOp::Text && op.Chars == u"cd"; });
    ASSERT_NE(text, canvas.Ops.end());
    // The text starts 2 pixels inside the cell's left edge at 29.
    EXPECT_EQ(text->R.Left, 19 + 7 + 3 + 2);
}

TEST_F(TableDrawTest, HighlightColourOnOtherPagesAndScrolling) {
    Bordered();
    // On a gray page the highlight is clBtnHighlight rather than silver. YOff 10 then shifts
    // everything up, so the grid's 0..26 is drawn at -10..16.
    doc.SetBackground(clGray);
    Layout(600);
    paint.YOff = 10;
    doc.MarkControlsUnplaced();
    Draw();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 12u);
    ExpectFrame(lines, 8, TRect{0, -10, 48, 16}, clBtnHighlight, clBtnShadow);
    ASSERT_FALSE(Fills().empty());
    EXPECT_EQ(Fills()[0].R.Top, -10);
}

TEST_F(TableDrawTest, NothingOutsideTheClipRectangle) {
    Para(u"first");
    Bordered();
    Layout(600);
    // The operations are cleared, so only this clipped draw is counted.
    canvas.Ops.clear();
    doc.Draw(canvas, paint, TRect{0, 0, 600, 10}, 1300, 0, 0);  // only the first paragraph shows
    EXPECT_TRUE(Fills().empty());
    EXPECT_TRUE(Lines().empty());
}

// Tracing the cases: at 1380 the table ends at 1406, past PageBottom 1400, so it moves. At 1300 it
// ends at 1326 and fits. At 1010 it is only 10 below the page's start at 1000, so it is split
// instead. With a page 20 high, the 26-pixel table can never fit whole.
TEST_F(TableDrawTest, PrintingMovesATableWholeToTheNextPage) {
    struct Case {
        const char *Name;
        std::int32_t YOff, PageBottom, TableTop, PageHeight;
        bool Moved;
    } cases[] = {
        // The second page starts at 1000: PageBottom is a document Y and must stay one.
        {"low on the page", 1000, 1400, 1380, 400, true},
        {"fits the rest of the page", 1000, 1400, 1300, 400, false},
        {"near the page's top: split instead", 1000, 1040, 1010, 40 + 20, false},
        {"taller than a page", 0, 20, 10, 20, false},
    };
    for (const auto &c : cases) {
        doc.Clear();
        ThtmlTable &table = Bordered();
        Layout(600);
        ASSERT_EQ(table.SectionHeight, 26);
        doc.Printing = true;
        paint.YOff = c.YOff;
        paint.PageBottom = c.PageBottom;
        canvas.Ops.clear();
        IndentManager indents;
        // Margins from 0 to 600, the width the table was laid out in.
        indents.Reset(0, 600);
        std::int32_t bottom =
            table.Draw(canvas, paint, TRect{0, 0, 600, c.PageHeight}, indents, 0, c.TableTop);
        // Draw returns the table's bottom whether it drew or moved to the next page.
        EXPECT_EQ(bottom, c.TableTop + 26) << c.Name;
        if (c.Moved) {
            // A moved table sets the page's bottom to its own top and draws nothing on this page.
            EXPECT_EQ(paint.PageBottom, c.TableTop) << c.Name;
            EXPECT_TRUE(canvas.Ops.empty()) << c.Name;
        } else {
            EXPECT_FALSE(Fills().empty()) << c.Name;
        }
    }
}

TEST_F(TableDrawTest, HitTestingThroughCaptionAndCells) {
    auto t = MakeTable(Attrs({{syAlign, u"center"}}));
    auto cap = NewPara(TAlignment::Center);
    cap->AddText(u"cap");
    t->Caption->Cell->Add(std::move(cap));
    TCellList &r = Row(*t);
    Cell(r, u"ab");
    TCellObj &linked = Cell(r, u"");
    auto p = NewPara();
    p->ChangeFontAndLink(u'>', doc, u"there.htm", fonts.Top(), fonts.State);
    p->AddText(u"go");
    linked.Cell->Add(std::move(p));
    ThtmlTable &table = Add(std::move(t));
    Layout(200);
    Draw();
    // Grid 3 + 19 + 19 = 41 wide, centred in 200: from 79; the caption above, 16 high.
    ASSERT_EQ(table.DrawX, 79);
    ASSERT_EQ(table.CaptionHeight, 16);
    std::u16string url;
    // 8 pixels below the 16-pixel caption, in the second column, which holds the link.
    EXPECT_TRUE(doc.UrlAt(canvas, 79 + 19 + 5 + 3, 16 + 8, url));
    EXPECT_EQ(url, u"there.htm");
    EXPECT_FALSE(doc.UrlAt(canvas, 79 + 5 + 3, 16 + 8, url));  // "ab" has no link

    const TPositionHit inCell = doc.PositionAt(canvas, 79 + 5 + 6 + 2, 16 + 8);
    // The caption "cap" holds positions 0 to 2, so "ab" starts at 3.
    EXPECT_EQ(inCell.Pos, 3 + 1);  // left half of "b"
    EXPECT_EQ(inCell.Cell, table.Rows[0]->Cells[0]->Cell.get());
    EXPECT_EQ(inCell.CaretY, 16 + 5);
    // The caption "cap" is centred over the 41-pixel table: from 90; 100 is the right half of "a".
    const TPositionHit inCaption = doc.PositionAt(canvas, 100, 5);
    // Position 1 is "a"; its right half gives the next position, 2.
    EXPECT_EQ(inCaption.Pos, 2);
    EXPECT_EQ(inCaption.Cell, table.Caption->Cell.get());
    EXPECT_EQ(doc.PositionAt(canvas, 79 + 8, 16 + 24).Pos, -1);  // in the final spacing
    EXPECT_EQ(doc.PositionAt(canvas, 10, 16 + 8).Pos, -1);       // beside the grid
}

TEST_F(TableDrawTest, FindCopyAndPositionsVisitCaptionThenCells) {
    auto t = MakeTable();
    t->CaptionOnTop = false;
    auto cap = NewPara();
    cap->AddText(u"needle");
    t->Caption->Cell->Add(std::move(cap));
    TCellList &r = Row(*t);
    Cell(r, u"one");
    Cell(r, u"needle");
    ThtmlTable &table = Add(std::move(t));
    Para(u"tail");
    Layout(600);
    // Positions: the cells, then the caption at the bottom, then "tail".
    EXPECT_EQ(table.FirstPos, 0);
    EXPECT_EQ(table.PosCount, 3 + 6 + 6);
    EXPECT_EQ(doc.FindText(0, u"needle", true), 3);
    EXPECT_EQ(doc.FindText(4, u"needle", true), 9);
    EXPECT_EQ(doc.FindText(10, u"needle", true), -1);
    std::int32_t x = 0, y = 0;
    EXPECT_TRUE(doc.PositionToPoint(canvas, 10, x, y));
    // Position 10 is in the bottom caption, whose first row starts right at the grid's bottom.
    EXPECT_EQ(y, table.GridHeight);
    // 15 is FirstPos + PosCount, the first position past the table.
    EXPECT_FALSE(table.PositionToPoint(canvas, 15, x, y));  // beyond the table's positions
    doc.SelB = 1;
    // Positions 1 to 16 span the end of "one", both needles and the "ta" of "tail" at 15 and 16.
    doc.SelE = 17;
    auto text = doc.SelectedText();
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(u"ne"), std::u16string::npos);
    EXPECT_NE(text->find(u"needle"), std::u16string::npos);
    EXPECT_NE(text->find(u"ta"), std::u16string::npos);
}

TEST_F(TableDrawTest, CopiesForPrintingLayOutTheSameWithoutColours) {
    Bordered();
    auto t = MakeTable();
    TCellList &r = Row(*t);
    Cell(r, u"x", Attrs({{syColspan, u"2"}, {syRowspan, u"2"}}));
    Cell(Row(*t), u"y");
    Add(std::move(t));
    Layout(600);
    const std::string original = Dump();
    // Copies the whole document; its first section is the bordered table.
    auto copy = TSectionList::CreateCopy(doc);
    auto *copied = dynamic_cast<ThtmlTable *>(&(*copy)[0]);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->Normalized);
    EXPECT_TRUE(copied->Border);
    EXPECT_FALSE(copied->HasBgColor);
    EXPECT_FALSE(copied->HasBorderColor);
    EXPECT_FALSE(copied->Rows[0]->Cells[0]->HasBgColor);
    std::int32_t maxWidth = 0, cursor = 0;
    // The copy is laid out on its own before its dump is compared with the original's.
    copy->Layout(canvas, 0, 600, maxWidth, cursor);
    EXPECT_EQ(DumpLayout(*copy), original);
    canvas.Ops.clear();
    copy->Draw(canvas, paint, TRect{0, 0, 600, 400}, 1300, 0, 0);
    // Without colours nothing is filled. The 12 lines are the bordered table's three frames; the
    // second table, having no border, draws none.
    EXPECT_TRUE(Fills().empty());
    EXPECT_EQ(Lines().size(), 12u);
}

TEST_F(TableDrawTest, DumpShowsRowsCellsAndPlaceHolders) {
    auto t = MakeTable();
    TCellList &r0 = Row(*t);
    Cell(r0, u"a", Attrs({{syColspan, u"2"}}));
    Cell(Row(*t), u"");
    Add(std::move(t));
    Layout(600);
    // The colspan leaves column 1 of the first row as a placeholder entry. The second row's empty
    // cell holds no paragraph, so it is 7 high with no section under it.
    EXPECT_EQ(Dump(),
              "TSectionList height=33 positions=1\n"
              "  ThtmlTable top=0 height=33 left=0 cols=13,0 width=16\n"
              "    tr height=23\n"
              "      td col=0 left=0 colspan=2 rowspan=1 width=13 height=23\n"
              "        TSection top=5 height=16 first=0 count=1 level=0 align=1\n"
              "          row top=5 left=0 height=16 above=0 below=0 chars=1 \"a\"\n"
              "      td col=1 placeholder\n"
              "    tr height=7\n"
              "      td col=0 left=0 colspan=1 rowspan=1 width=13 height=7\n");
}

}  // namespace
}  // namespace mervo::test
