// Laying a table out: the target width, the column widths, the cell widths, the row
// heights (row spans included), the cells with their vertical alignment, the caption and
// the table's place in the available width.
#include <algorithm>
#include <numeric>
#include <optional>

#include "html/document/IndentManager.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TMyFont.h"
#include "html/table/TableLayoutPass.h"
#include "html/table/ThtmlTable.h"
#include "platform/Coordinates.h"

namespace mervo {

namespace {

// The width a cell's content is laid out for; never negative, however narrow its columns.
std::int32_t ContentWidth(const TCellObj &Cell, std::int32_t E) {
    return std::max(0, Cell.CellWidth - E);
}

}  // namespace

std::int32_t ThtmlTable::Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents,
                                std::int32_t &MaxWidth, std::int32_t &Curs) {
    TableLayoutPass pass(Passes());
    Top = Y;
    FirstPos = Curs;
    // Floating images beside the table narrow it at its top only: the table does not
    // enter the indentation manager.
    const std::int32_t avail = Indents.RightSide(Y) - Indents.LeftIndent(Y);
    if (LaidOutPass_ != pass.Id() || LaidOutAvail_ != avail) {
        Normalize();
        DecideColumnWidths(AMeasurer, avail);
        GridWidth = CellSpacing;
        for (const Column &column : Columns) GridWidth += column.Width;
        TableWidth = std::max(GridWidth, CaptionMinWidth);
        AssignCellWidths();
        ForgetCellLayouts();
        MeasureRowHeights(AMeasurer);
        LaidOutPass_ = pass.Id();
        LaidOutAvail_ = avail;
    }

    SectionHeight = 0;
    CaptionHeight = 0;
    if (CaptionOnTop) {
        CaptionHeight = LayOutContent(AMeasurer, *Caption, Y, TableWidth, Curs);
        SectionHeight = CaptionHeight;
    }
    SectionHeight =
        AddCoordinates(SectionHeight, LayoutRows(AMeasurer, AddCoordinates(Y, SectionHeight), Curs));
    SectionHeight = AddCoordinates(SectionHeight, CellSpacing);
    GridHeight = SectionHeight - CaptionHeight;
    if (!CaptionOnTop) {
        CaptionHeight = LayOutContent(AMeasurer, *Caption, AddCoordinates(Top, GridHeight), TableWidth, Curs);
        SectionHeight = AddCoordinates(SectionHeight, CaptionHeight);
    }
    PlaceTable(avail);
    LaidLeft = Indents.LeftIndent(Y) + TableIndent;
    PlaceCells(Indents.LeftIndent(Y) + GridLeft);

    PosCount = Curs - FirstPos;
    MaxWidth = TableWidth;
    DrawHeight = SectionHeight;
    return SectionHeight;
}

std::int32_t ThtmlTable::TargetWidth(std::int32_t Avail) const {
    std::int32_t n = WidthSpec < 1 ? Avail : SpecPercent ? MulDiv(Avail, WidthSpec, 100) : WidthSpec;
    return std::max(n - CellSpacing, 20);
}

void ThtmlTable::DecideColumnWidths(Measurer &AMeasurer, std::int32_t Avail) {
    const std::int32_t n = TargetWidth(Avail);
    Columns.assign(std::size_t(NumCols), Column{});
    if (FixedColumns) {
        std::vector<std::int32_t> widths;
        FixedWidths(AMeasurer, n, widths);
        for (std::size_t i = 0; i < Columns.size(); ++i) Columns[i].Width = widths[i];
    } else {
        PercentWidths(AMeasurer, n);
    }
}

void ThtmlTable::AssignCellWidths() {
    for (auto &row : Rows)
        for (std::int32_t k = 0; k < row->Count(); ++k) {
            TCellObj &cell = (*row)[k];
            if (cell.IsPlaceHolder()) continue;
            const std::int32_t end = std::min(k + cell.ColSpan, NumCols);
            cell.CellWidth = 0;
            for (std::int32_t c = k; c < end; ++c) cell.CellWidth += ColumnWidth(c);
        }
}

void ThtmlTable::MeasureRowHeights(Measurer &AMeasurer) {
    const std::int32_t e = CellOverhead();
    const std::int32_t rowCount = std::int32_t(Rows.size());
    auto measure = [&](TCellObj &Cell) {
        Cell.ContentHeight = 0;
        if (!Cell.HasContent()) return;
        std::int32_t scratchCurs = 0;
        Cell.ContentHeight = LayOutContent(AMeasurer, Cell, 0, ContentWidth(Cell, e), scratchCurs);
    };

    // Cells within one row decide that row's height.
    Heights_.assign(std::size_t(rowCount), 0);
    struct Spanning {
        std::int32_t Span, Row;
        TCellObj *Cell;
    };
    std::vector<Spanning> spanning;
    for (std::int32_t k = 0; k < rowCount; ++k) {
        std::int32_t h = 0;
        for (auto &cell : Rows[std::size_t(k)]->Cells) {
            if (cell->IsPlaceHolder() || cell->RowSpan < 1) continue;
            measure(*cell);
            if (cell->RowSpan == 1)
                h = std::max(h, cell->ContentHeight);
            else
                spanning.push_back({cell->RowSpan, k, cell.get()});
        }
        Heights_[std::size_t(k)] = h + e;
    }

    // Then cells spanning 2, 3, ... rows, each group in row order: when the tallest of
    // them starting at a row is taller than the rows it covers, those rows grow evenly.
    std::stable_sort(spanning.begin(), spanning.end(),
                     [](const Spanning &a, const Spanning &b) { return a.Span < b.Span; });
    for (std::size_t i = 0; i < spanning.size();) {
        const std::int32_t s = std::min(spanning[i].Span, rowCount - spanning[i].Row), k = spanning[i].Row;
        std::int32_t h = 0;
        const std::int32_t span = spanning[i].Span;
        for (; i < spanning.size() && spanning[i].Span == span && spanning[i].Row == k; ++i)
            h = std::max(h, spanning[i].Cell->ContentHeight);
        h += e;
        const std::int64_t sum =
            std::accumulate(Heights_.begin() + k, Heights_.begin() + k + s, std::int64_t(0));
        if (h > sum)
            for (std::int32_t r = k; r < k + s; ++r)
                Heights_[std::size_t(r)] = AddCoordinates(Heights_[std::size_t(r)], (h - sum) / s + 1);
    }
}

std::int32_t ThtmlTable::LayoutRows(Measurer &AMeasurer, std::int32_t Y, std::int32_t &Curs) {
    const std::int32_t e = CellOverhead();
    const std::int32_t rowCount = std::int32_t(Rows.size());
    // Prefix sums of the row heights: a cell's height is the sum over the rows it covers.
    std::vector<std::int32_t> below(std::size_t(rowCount) + 1, 0);
    for (std::int32_t k = 0; k < rowCount; ++k)
        below[std::size_t(k) + 1] = AddCoordinates(below[std::size_t(k)], Heights_[std::size_t(k)]);

    std::int32_t y = Y;
    for (std::int32_t k = 0; k < rowCount; ++k) {
        TCellList &row = *Rows[std::size_t(k)];
        row.RowHeight = Heights_[std::size_t(k)];
        for (auto &cellPtr : row.Cells) {
            TCellObj &cell = *cellPtr;
            std::int32_t last = std::min(k + std::max(cell.RowSpan, 0), rowCount);
            cell.CellHeight = below[std::size_t(last)] - below[std::size_t(k)];
            if (cell.IsPlaceHolder() || !cell.HasContent()) continue;
            std::int32_t free = cell.CellHeight - cell.ContentHeight - e;
            cell.ContentTop = cell.VAlign == TVerticalAlignment::Top      ? 0
                              : cell.VAlign == TVerticalAlignment::Middle ? free / 2
                                                                          : free;
            LayOutContent(AMeasurer, cell,
                          AddCoordinates(y, std::int64_t(CellPadding) + CellSpacing + cell.ContentTop),
                          ContentWidth(cell, e), Curs);
        }
        y = AddCoordinates(y, row.RowHeight);
    }
    return y - Y;
}

std::int32_t ThtmlTable::LayOutContent(Measurer &AMeasurer, TCellObj &Cell, std::int32_t Y,
                                       std::int32_t Width, std::int32_t &Curs) {
    TCell &content = *Cell.Cell;
    // Within one pass nothing that layout reads changes but Y and Curs, so a layout at the
    // same width is the earlier one moved. Without a document there is nowhere to count
    // or to see removed sections: such cells are always laid out.
    if (!Document) {
        std::int32_t maxWidth = 0;
        return content.Layout(AMeasurer, Y, Width, maxWidth, Curs);
    }
    CellLayoutReuse &reuse = Document->CellReuse;
    if (Cell.LaidOutInPass && content.Indents.Width == Width && reuse.Enabled)
        if (std::optional<std::int32_t> height = content.MoveLaidOutTo(Y, Curs)) {
            ++reuse.Moved;
            return *height;
        }
    const std::size_t removedBefore = Document->RemovedSections.size();
    std::int32_t maxWidth = 0;
    const std::int32_t height = content.Layout(AMeasurer, Y, Width, maxWidth, Curs);
    ++reuse.LaidOut;
    // A layout that removed a section (an error, or the page's end) is not moved: the
    // next one lays out what is left.
    Cell.LaidOutInPass = Document->RemovedSections.size() == removedBefore;
    return height;
}

void ThtmlTable::ForgetCellLayouts() {
    Caption->LaidOutInPass = false;
    for (auto &row : Rows)
        for (auto &cell : row->Cells) cell->LaidOutInPass = false;
}

void ThtmlTable::MoveLaidOut(std::int32_t DY, std::int32_t DPos) {
    TSectionBase::MoveLaidOut(DY, DPos);
    // The cells Layout lays out: the caption always, grid cells with content.
    Caption->Cell->MoveLaidOut(DY, DPos);
    for (auto &row : Rows)
        for (auto &cell : row->Cells)
            if (!cell->IsPlaceHolder() && cell->HasContent()) cell->Cell->MoveLaidOut(DY, DPos);
}

void ThtmlTable::PlaceTable(std::int32_t Avail) {
    TableIndent = 0;
    if (TableWidth < Avail) {
        if (TableAlign == TAlignment::Center)
            TableIndent = (Avail - TableWidth) / 2;
        else if (TableAlign == TAlignment::Right)
            TableIndent = Avail - TableWidth;
    }
    GridLeft = (TableWidth - GridWidth) / 2 + TableIndent;
}

void ThtmlTable::PlaceCells(std::int32_t GX) {
    for (auto &row : Rows) {
        std::int32_t x = GX;
        for (std::int32_t i = 0; i < row->Count(); ++i) {
            (*row)[i].CellLeft = x;
            x += ColumnWidth(i);
        }
    }
}

}  // namespace mervo
