// What a table passes on to its cells: hit testing, positions, find, copy and fonts.
#include "html/table/ThtmlTable.h"

namespace mervo {

// Visits the caption when it is on top, then every cell row by row, then the caption
// when it is at the bottom; stops at the first cell for which Fn returns true.
template <class Visit>
bool ThtmlTable::VisitCells(Visit &&Fn) {
    if (CaptionOnTop && Fn(*Caption->Cell)) return true;
    for (auto &row : Rows)
        for (auto &cell : row->Cells)
            if (!cell->IsPlaceHolder() && cell->HasContent() && Fn(*cell->Cell)) return true;
    return !CaptionOnTop && Fn(*Caption->Cell);
}

TCellObj *ThtmlTable::GridCellAt(std::int32_t X, std::int32_t Y, std::int32_t &Offset) const {
    std::int32_t rowTop = 0;
    for (const auto &row : Rows) {
        // A cell spanning rows starts in its first row: once rows start below Y, none can hold it.
        if (rowTop > Y) break;
        std::int32_t x0 = DrawX;
        for (std::int32_t i = 0; i < row->Count(); ++i) {
            TCellObj &cell = (*row)[i];
            if (!cell.IsPlaceHolder() && x0 <= X && X < x0 + cell.CellWidth && rowTop <= Y &&
                Y < rowTop + cell.CellHeight) {
                Offset = rowTop + CellSpacing + CellPadding + cell.ContentTop;
                return &cell;
            }
            x0 += ColumnWidth(i);
        }
        rowTop += row->RowHeight;
    }
    return nullptr;
}

TCell *ThtmlTable::CellAt(std::int32_t X, std::int32_t Y, std::int32_t &Offset) const {
    if (Y >= SectionHeight) return nullptr;
    const bool inGrid = DrawX <= X && X <= DrawX + GridWidth;
    const std::int32_t l = DrawX + TableIndent - GridLeft;
    const bool inCaption = l <= X && X <= l + TableWidth;
    auto grid = [&](std::int32_t GridTop) -> TCell * {
        if (!inGrid) return nullptr;
        TCellObj *cell = GridCellAt(X, Y - GridTop, Offset);
        Offset += GridTop;
        return cell ? cell->Cell.get() : nullptr;
    };
    auto caption = [&](std::int32_t CaptionTop) -> TCell * {
        if (!inCaption) return nullptr;
        Offset = CaptionTop;
        return Caption->Cell.get();
    };
    if (CaptionOnTop) return Y >= CaptionHeight ? grid(CaptionHeight) : caption(0);
    return Y >= GridHeight ? caption(GridHeight) : grid(0);
}

bool ThtmlTable::UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) {
    std::int32_t offset = 0;
    TCell *cell = CellAt(X, Y, offset);
    return cell && cell->UrlAt(AMeasurer, X, Y - offset, URL);
}

TPositionHit ThtmlTable::PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) {
    std::int32_t offset = 0;
    TCell *cell = CellAt(X, Y, offset);
    if (!cell) return {};
    TPositionHit hit = cell->PositionAt(AMeasurer, X, Y - offset);
    hit.CaretY += offset;
    if (!hit.Cell) hit.Cell = cell;
    return hit;
}

std::int32_t ThtmlTable::FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) {
    std::int32_t found = -1;
    VisitCells([&](TCell &C) {
        found = C.FindText(From, ToFind, MatchCase);
        return found >= 0;
    });
    return found;
}

bool ThtmlTable::PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) {
    if (PosCount == 0 || Pos >= FirstPos + PosCount) return false;
    return VisitCells([&](TCell &C) { return C.PositionToPoint(AMeasurer, Pos, X, Y); });
}

void ThtmlTable::CopySelection() {
    VisitCells([](TCell &C) {
        C.CopySelection();
        return false;
    });
}

void ThtmlTable::UpdateFonts() {
    VisitCells([](TCell &C) {
        C.UpdateFonts();
        return false;
    });
    // Measures taken with the old fonts no longer hold.
    MeasuredPass_ = 0;
    LaidOutPass_ = 0;
}

}  // namespace mervo
