// Drawing a table: caption, border colour, cell backgrounds, cell contents and the
// engraved frames; while printing, a table may move whole to the next page.
#include <algorithm>

#include "html/document/IndentManager.h"
#include "html/document/TSectionList.h"
#include "html/table/ThtmlTable.h"

namespace mervo {

namespace {

// A table that does not fit into the rest of a printed page, but would fit on a page of
// its own, moves whole to the next page only when its top lies more than this fraction
// of the page height below the page's top. A table starting higher up is drawn and split
// at its cells' lines: moving it would leave most of the page empty.
constexpr std::int32_t MoveTopFractionDivisor = 4;

}  // namespace

bool ThtmlTable::MoveToNextPage(PaintContext &Paint, const TRect &ARect, std::int32_t Y) {
    const std::int32_t pageHeight = ARect.Bottom - ARect.Top;
    const std::int32_t d = Y - Paint.YOff;
    if (Y + SectionHeight <= Paint.PageBottom || pageHeight <= SectionHeight) return false;
    if (d - ARect.Top <= pageHeight / MoveTopFractionDivisor) return false;
    // The next page starts at the table's top: PageBottom is a document Y.
    if (Y < Paint.PageBottom) Paint.PageBottom = Y;
    return true;
}

std::int32_t ThtmlTable::Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect,
                              IndentManager &Indents, std::int32_t X, std::int32_t Y) {
    (void)X;
    Top = Y;
    const std::int32_t yOff = Paint.YOff;
    const std::int32_t d = Y - yOff;
    const std::int32_t gx = Indents.LeftIndent(Y) + GridLeft;
    DrawX = gx;
    DrawY = Y;
    if (Document && Document->Printing && MoveToNextPage(Paint, ARect, Y)) return Y + SectionHeight;
    if (d + SectionHeight < ARect.Top || d >= ARect.Bottom) return Y + SectionHeight;

    const std::int32_t tableLeft = gx - GridLeft + TableIndent;
    // The grid starts where layout put it, below the caption's laid-out height.
    const std::int32_t gy = CaptionOnTop ? Y + CaptionHeight : Y;
    if (CaptionOnTop) Caption->Cell->Draw(ACanvas, Paint, ARect, TableWidth, tableLeft, Y);
    if (HasBorderColor) {
        ACanvas.SetBrush(BorderColor);
        ACanvas.FillRect(TRect{gx, gy - yOff, gx + GridWidth, gy + GridHeight - yOff});
    }
    DrawGrid(ACanvas, Paint, ARect, gx, gy);
    if (!CaptionOnTop) Caption->Cell->Draw(ACanvas, Paint, ARect, TableWidth, tableLeft, gy + GridHeight);
    return Y + SectionHeight;
}

void ThtmlTable::DrawGrid(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, std::int32_t GX,
                          std::int32_t GY) {
    const std::int32_t yOff = Paint.YOff;
    const std::int32_t e = CellOverhead();
    std::int32_t rowY = GY;
    for (auto &row : Rows) {
        std::int32_t x = GX;
        const std::int32_t dr = rowY - yOff;
        for (std::int32_t i = 0; i < row->Count(); ++i) {
            TCellObj &cell = (*row)[i];
            const std::int32_t advance = ColumnWidth(i);
            // Cells wholly above or below the clip rectangle draw nothing.
            if (cell.IsPlaceHolder() || !cell.HasContent() || dr + cell.CellHeight < ARect.Top ||
                dr >= ARect.Bottom) {
                x += advance;
                continue;
            }
            const TRect box{x + CellSpacing, dr + CellSpacing, x + cell.CellWidth, dr + cell.CellHeight};
            if (cell.HasBgColor) {
                ACanvas.SetBrush(cell.BgColor);
                ACanvas.FillRect(box);
            }
            cell.Cell->Draw(ACanvas, Paint, ARect, std::max(0, cell.CellWidth - e),
                            x + CellSpacing + CellPadding,
                            rowY + CellSpacing + CellPadding + cell.ContentTop);
            if (Border) DrawEngraved(ACanvas, box, TBevel::Sunken);
            x += advance;
        }
        rowY += row->RowHeight;
    }
    if (Border)
        DrawEngraved(ACanvas, TRect{GX, GY - yOff, GX + GridWidth, rowY + CellSpacing - yOff},
                     TBevel::Raised);
}

void ThtmlTable::DrawEngraved(Canvas &ACanvas, const TRect &R, TBevel Bevel) const {
    const bool raised = Bevel == TBevel::Raised;
    // On a plain white page the button highlight would vanish: silver stands in for it.
    TColor highlight = clBtnHighlight;
    if (Document && (Document->Background & 0xFFFFFF) == 0xFFFFFF && !IsSystemColor(Document->Background) &&
        !(Document->ShowImages && Document->BackgroundBitmap))
        highlight = clSilver;
    const TColor first = raised ? highlight : clBtnShadow;
    const TColor second = raised ? clBtnShadow : highlight;
    ACanvas.SetPen(first);
    ACanvas.MoveTo(R.Left, R.Bottom);
    ACanvas.LineTo(R.Left, R.Top);
    ACanvas.LineTo(R.Right, R.Top);
    ACanvas.SetPen(second);
    ACanvas.LineTo(R.Right, R.Bottom);
    ACanvas.LineTo(R.Left, R.Bottom);
}

}  // namespace mervo
