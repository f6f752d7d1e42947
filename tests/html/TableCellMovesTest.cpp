// A table pass lays each cell out once and moves that layout where the table places the
// cell. Everything a user can reach of a document laid out that way must be what fresh
// layouts of every cell give: the dump, the drawing, links, positions, find, selection,
// and the cells' own state that no dump shows.
#include <cstdio>
#include <string>
#include <vector>

#include "html/document/EProcessError.h"
#include "html/document/IndentManager.h"
#include "platform/Coordinates.h"
#include "tests/html/TableFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "text/TextConvert.h"

namespace mervo::test {
namespace {

// A section whose first layout fails, as a broken table does.
class FailingOnceSection : public TSectionBase {
  public:
    Owned<TSectionBase> CreateCopy(TSectionList *) const override {
        return std::make_unique<FailingOnceSection>();
    }
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override {
        if (!failed_) {
            failed_ = true;
            throw EProcessError("broken section");
        }
        return TSectionBase::Layout(AMeasurer, Y, Indents, MaxWidth, Curs);
    }
    const char *ClassName() const override { return "FailingOnceSection"; }

  private:
    bool failed_ = false;
};

std::string Line(const char *Format, auto... Values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, Format, Values...);
    return buffer;
}

class TableCellMovesTest : public TableTest {
  protected:
    // A paragraph of a cell (or of the document when Into is nullptr) linked to Link
    // when it is not empty.
    TSection &CellPara(TCell *Into, const std::u16string &Text, const std::u16string &Link = u"",
                       std::unique_ptr<TSection> P = nullptr) {
        if (!P) P = NewPara();
        if (!Link.empty()) P->ChangeFontAndLink(u'>', doc, Link, fonts.Top(), fonts.State);
        P->AddText(Text);
        TSection &ref = *P;
        if (Into)
            Into->Add(std::move(P));
        else
            doc.Add(std::move(P));
        return ref;
    }

    // Everything observable after a layout of Width and a draw of the whole page, one
    // line per fact.
    std::vector<std::string> Observe(std::int32_t Width) {
        std::vector<std::string> out;
        const std::int32_t height = Layout(Width);
        out.push_back(Line("height %d curs %d cut %d", height, curs, int(doc.HeightCut)));
        out.push_back(Dump());
        Draw(height + 100);
        for (const DrawOp &op : canvas.Ops)
            out.push_back(Line("draw %d %d %d %d %d %s", int(op.What), op.R.Left, op.R.Top, op.R.Right,
                               op.R.Bottom, ToUtf8(op.Chars).c_str()));
        for (const TestControl *control : controls_)
            out.push_back(Line("control %d %d %d", control->Left, control->TopY, int(control->Visible)));
        ObserveHits(out, Width, height);
        ObservePositions(out);
        for (TCell *cell : AllCells()) ObserveCell(out, *cell);
        return out;
    }

    void ObserveHits(std::vector<std::string> &Out, std::int32_t Width, std::int32_t Height) {
        for (std::int32_t y = 0; y < Height; y += 2)
            for (std::int32_t x = 0; x < Width; x += 3) {
                std::u16string url;
                const bool linked = doc.UrlAt(canvas, x, y, url);
                const TPositionHit hit = doc.PositionAt(canvas, x, y);
                Out.push_back(Line("at %d %d: %d %s pos %d caret %d %d %d cell %p", x, y, int(linked),
                                   ToUtf8(url).c_str(), hit.Pos, hit.CaretX, hit.CaretY, hit.CaretHeight,
                                   static_cast<void *>(hit.Cell)));
            }
    }

    void ObservePositions(std::vector<std::string> &Out) {
        for (std::int32_t pos = 0; pos <= curs; ++pos) {
            std::int32_t x = -1, y = -1;
            const bool found = doc.PositionToPoint(canvas, pos, x, y);
            Out.push_back(Line("point %d: %d %d %d", pos, int(found), x, y));
        }
        for (const char16_t *word : {u"needle", u"NEEDLE", u"deep", u"tail"})
            for (std::int32_t at = doc.FindText(0, word, false); at >= 0;
                 at = doc.FindText(at + 1, word, false))
                Out.push_back(Line("find %s %d", ToUtf8(word).c_str(), at));
        for (std::int32_t from = 0; from < curs; from += 7) {
            doc.SelB = from;
            doc.SelE = from + 40;
            Out.push_back("selection " + ToUtf8(doc.SelectedText().value_or(u"-")));
        }
        doc.SelB = doc.SelE = 0;
    }

    // A cell's own place and positions, and its margins at every Y it covers.
    static void ObserveCell(std::vector<std::string> &Out, TCell &Cell) {
        const IndentManager &indents = Cell.Indents;
        Out.push_back(
            Line("cell %d %d %d bottom %d", Cell.Top, Cell.FirstPos, Cell.PosCount, indents.ImageBottom()));
        for (const IndentRec &band : indents.LeftBands())
            Out.push_back(Line("band %d %d %d %d", band.X, band.YT, band.YB, band.ID));
        std::int32_t cl = 0, cr = 0;
        indents.ClearY(cl, cr);
        Out.push_back(Line("clear %d %d", cl, cr));
        for (std::int32_t y = Cell.Top - 2; y < Cell.Top + 80; ++y)
            Out.push_back(Line("margins %d: %d %d", y, indents.LeftIndent(y), indents.RightSide(y)));
    }

    // Every table cell of the document, captions included, nested ones after their table's.
    std::vector<TCell *> AllCells() const {
        std::vector<TCell *> cells;
        auto visit = [&cells](auto &&Self, const TCell &Cell) -> void {
            for (const auto &section : Cell.Sections) {
                auto *table = dynamic_cast<ThtmlTable *>(section.get());
                if (!table) continue;
                cells.push_back(table->Caption->Cell.get());
                Self(Self, *table->Caption->Cell);
                for (auto &row : table->Rows)
                    for (auto &cell : row->Cells) {
                        cells.push_back(cell->Cell.get());
                        Self(Self, *cell->Cell);
                    }
            }
        };
        visit(visit, doc);
        return cells;
    }

    // Observe with cells moved, then with every cell laid out afresh; the first
    // difference is reported.
    void ExpectMovedAsFresh(std::int32_t Width) {
        doc.CellReuse = {};
        const std::vector<std::string> moved = Observe(Width);
        EXPECT_GT(doc.CellReuse.Moved, 0u) << "nothing was moved: the comparison shows nothing";
        doc.CellReuse = {};
        doc.CellReuse.Enabled = false;
        const std::vector<std::string> fresh = Observe(Width);
        EXPECT_EQ(doc.CellReuse.Moved, 0u);
        ASSERT_EQ(moved.size(), fresh.size());
        for (std::size_t i = 0; i < moved.size(); ++i)
            ASSERT_EQ(moved[i], fresh[i]) << "fact " << i << " differs";
    }

    TestControl &Control(TSection &P, std::int32_t W, std::int32_t H) {
        controlStore_.push_back(std::make_unique<TestControl>(W, H));
        controls_.push_back(controlStore_.back().get());
        P.AddControl(controls_.back());
        return *controls_.back();
    }

    // The richest cell content: a left float with text beside it, a link, an inline
    // image with a link of its own, a control, list items left open and closed again,
    // preformatted text.
    void FillRichCell(TCell &Cell) {
        auto floated = NewPara();
        floated->AddImage(std::make_unique<TestImage>(30, 40, TPlacement::Left, u"float.htm"));
        CellPara(&Cell, u"wraps beside the floating picture with a needle and more words", u"",
                 std::move(floated));
        CellPara(&Cell, u"go there", u"a.htm");
        TSection &pictured = CellPara(&Cell, u"see ");
        pictured.AddImage(std::make_unique<TestImage>(20, 10, TPlacement::Bottom, u"pic.htm"));
        pictured.AddText(u" then");
        Control(pictured, 40, 20);
        Cell.Add(std::make_unique<TUListItem>(1, fonts.Top(), u"", &fonts.State));
        static_cast<TSection &>(Cell[Cell.Count() - 1]).AddText(u"item one needle");
        Cell.Add(std::make_unique<TOListItem>(2, 1, fonts.Top(), u"", &fonts.State));
        static_cast<TSection &>(Cell[Cell.Count() - 1]).AddText(u"deeper item");
        CellPara(&Cell, u"back at level zero");
        Cell.Add(std::make_unique<TUListItem>(1, fonts.Top(), u"", &fonts.State));
        static_cast<TSection &>(Cell[Cell.Count() - 1]).AddText(u"left open");
        auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left, &fonts.State);
        pre->AddText(u"pre   text");
        Cell.Add(std::move(pre));
    }

    // A table of Depth levels nested in its first cell, a right float and a link in each.
    std::unique_ptr<ThtmlTable> NestedTable(std::int32_t Depth) {
        auto table = MakeTable(Attrs({{syBorder, u"1"}, {syCellpadding, u"3"}}));
        TCellList &row = Row(*table);
        TCellObj &first = Cell(row, u"");
        CellPara(first.Cell.get(), u"inner needle " + std::u16string(1, char16_t(u'0' + Depth)),
                 u"inner.htm");
        if (Depth > 1) first.Cell->Add(NestedTable(Depth - 1));
        TCellObj &second = Cell(row, u"", {}, TVerticalAlignment::Bottom);
        auto floated = NewPara(TAlignment::Right);
        floated->AddImage(std::make_unique<TestImage>(20, 30, TPlacement::Right));
        CellPara(second.Cell.get(), u"deep text beside", u"", std::move(floated));
        return table;
    }

    std::vector<std::unique_ptr<TestControl>> controlStore_;
    std::vector<TestControl *> controls_;
};

TEST_F(TableCellMovesTest, TablesWellDownThePageAnswerAsFreshLayouts) {
    for (int i = 0; i < 40; ++i) Para(u"line before the table");
    auto table = MakeTable(Attrs({{syBorder, u"1"}, {syCellspacing, u"4"}}));
    CellPara(table->Caption->Cell.get(), u"caption needle", u"caption.htm");
    TCellList &first = Row(*table);
    TCellObj &rich = Cell(first, u"");
    FillRichCell(*rich.Cell);
    Cell(first, u"spans two rows, needle at the bottom", Attrs({{syRowspan, u"2"}}),
         TVerticalAlignment::Bottom);
    TCellList &second = Row(*table);
    TCellObj &nested = Cell(second, u"above the nested tables");
    nested.Cell->Add(NestedTable(3));
    Add(std::move(table));
    for (int i = 0; i < 5; ++i) Para(u"tail");
    auto below = MakeTable();
    below->CaptionOnTop = false;
    CellPara(below->Caption->Cell.get(), u"bottom caption");
    TCellList &row = Row(*below);
    Cell(row, u"last needle", {}, TVerticalAlignment::Top);
    TCellObj &tall = Cell(row, u"");
    FillRichCell(*tall.Cell);
    Add(std::move(below));
    Para(u"tail end");
    ExpectMovedAsFresh(420);
}

TEST_F(TableCellMovesTest, EachCellIsLaidOutOncePerPass) {
    // A chain of 40 tables, each nested in the one cell of the next. Laid out afresh, the
    // cell at level k is laid out k + 1 times (measured, then laid out for real, each
    // time its enclosing cell is).
    Add(NestedChain(40));
    const std::int32_t height = Layout(2000);
    // 40 cells and 40 (empty) captions, once each; the cells are moved once into place.
    EXPECT_EQ(doc.CellReuse.LaidOut, 80u);
    EXPECT_EQ(doc.CellReuse.Moved, 40u);
    const std::string dump = Dump();

    doc.CellReuse = {};
    doc.CellReuse.Enabled = false;
    EXPECT_EQ(Layout(2000), height);
    EXPECT_EQ(Dump(), dump);
    // Cells: 2 + 3 + ... + 41; captions: once per layout of the enclosing cell.
    EXPECT_EQ(doc.CellReuse.LaidOut, 860u + 820u);
    EXPECT_EQ(doc.CellReuse.Moved, 0u);
}

TEST_F(TableCellMovesTest, ANewLayoutLaysCellsOutAgain) {
    ThtmlTable &table = Add(OneRow({u"one", u"two"}));
    Layout(600);
    EXPECT_EQ(doc.CellReuse.LaidOut, 3u);  // two cells and the caption
    EXPECT_EQ(doc.CellReuse.Moved, 2u);
    // Another pass, even at the same width, lays out afresh: fonts may have changed.
    doc.SetFonts(u"Times New Roman", u"Courier New", 24, clBlack, clBlue, clWhite);
    Layout(600);
    EXPECT_EQ(doc.CellReuse.LaidOut, 6u);
    EXPECT_EQ(doc.CellReuse.Moved, 4u);
    EXPECT_GT(table.Rows[0]->Cells[0]->Cell->Sections[0]->SectionHeight, 16);
}

TEST_F(TableCellMovesTest, NearTheLargestCoordinateCellsAreLaidOutWhereTheyStand) {
    // Below half the largest coordinate cells are not moved: sums saturate and sections
    // are cut by where they stand, not by their height.
    struct Case {
        const char *Name;
        std::int32_t Above;  // height of the picture above the table
    } cases[] = {
        {"just past half", MaxDocumentCoordinate / 2},
        {"rows cut at the end", MaxDocumentCoordinate - 40},
        {"the table's second row cut", MaxDocumentCoordinate - 70},
    };
    for (const auto &c : cases) {
        // Cut sections are gone for the next layout: each run gets a document of its own.
        auto run = [&](bool Reuse) {
            doc.Clear();
            TSection &tall = Para(u"");
            tall.AddImage(std::make_unique<TestImage>(10, c.Above));
            auto table = MakeTable();
            for (int i = 0; i < 4; ++i) {
                TCellList &row = Row(*table);
                Cell(row, u"a cell of a few words that wrap");
                Cell(row, u"and its neighbour");
            }
            Add(std::move(table));
            Para(u"after");
            doc.CellReuse = {};
            doc.CellReuse.Enabled = Reuse;
            const std::int32_t height = Layout(120);
            return Line("height %d curs %d cut %d\n", height, curs, int(doc.HeightCut)) + Dump();
        };
        const std::string moved = run(true);
        EXPECT_EQ(doc.CellReuse.Moved, 0u) << c.Name;
        EXPECT_EQ(moved, run(false)) << c.Name;
    }
}

TEST_F(TableCellMovesTest, ACellWhoseSectionFailedIsLaidOutAgain) {
    ScriptedDialogs dialogs;
    for (int i = 0; i < 10; ++i) Para(u"before");
    auto table = MakeTable();
    TCellList &row = Row(*table);
    TCellObj &failing = Cell(row, u"kept text");
    failing.Cell->Add(std::make_unique<FailingOnceSection>());
    CellPara(failing.Cell.get(), u"after the broken part");
    Add(std::move(table));
    Layout(300);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "broken section");
    EXPECT_EQ(failing.Cell->Count(), 2);
    // Measured (the section fails and goes), then laid out again rather than moved.
    EXPECT_EQ(doc.CellReuse.LaidOut, 3u);  // with the caption
    EXPECT_EQ(doc.CellReuse.Moved, 0u);
    const std::string dump = Dump();
    doc.CellReuse.Enabled = false;
    Layout(300);
    EXPECT_EQ(Dump(), dump);
}

}  // namespace
}  // namespace mervo::test
