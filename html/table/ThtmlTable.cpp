/*
 * Builds a table section from its attributes, or copies one into another document's store, and
 * turns its rows into a regular grid before any measuring. Normalize runs once and in order:
 * column spans are clamped and followed by place-holder cells, columns are counted, then each row
 * span pushes place-holders into the rows below it. WidthRange opens a TableLayoutPass on the
 * counter that Passes picks, so column measures found during one outermost pass are reused by the
 * layout in that pass. Dump writes the laid-out grid for inspection.
 */
#include "html/table/ThtmlTable.h"

#include <algorithm>

#include "html/document/EProcessError.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"
#include "html/table/TableLayoutPass.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

ThtmlTable::ThtmlTable(TSectionList *ADocument, const TAttributeList &Attributes, TAlignment Alignment)
    : Caption(MakePart<TCellObj>(ADocument, ADocument, TVerticalAlignment::Top, nullptr)),
      TableAlign(Alignment) {
    Document = ADocument;
    for (const TAttribute &a : Attributes) {
        switch (a.Symbol) {
            case syAlign:
                // Any other ALIGN value keeps the Alignment passed in.
                if (SameTextAscii(a.Text, u"CENTER"))
                    TableAlign = TAlignment::Center;
                else if (SameTextAscii(a.Text, u"RIGHT"))
                    TableAlign = TAlignment::Right;
                break;
            case syBorder:
                // BORDER=0 or a negative number leaves the table without frames.
                Border = a.Number > 0;
                break;
            case syCellpadding:
                // The stored padding is one more than asked and capped at 50: 10 gives 11 and 80
                // gives 50. A negative value keeps the default of 2.
                if (a.Number >= 0) CellPadding = std::min(a.Number, 49) + 1;
                break;
            case syCellspacing:
                // Same rule for spacing, capped at 40: 0 gives 1. A negative value keeps the
                // default of 3.
                if (a.Number >= 0) CellSpacing = std::min(a.Number, 39) + 1;
                break;
            default:
                break;
        }
    }
    // TargetWidth treats an amount below 1 as no width at all, so the table then fills what is
    // available.
    WidthValue w = ReadWidth(Attributes);
    WidthSpec = w.Amount;
    SpecPercent = w.Percent;
    HasBgColor = ReadColor(Attributes, syBgcolor, BgColor);
    HasBorderColor = ReadColor(Attributes, syBordercolor, BorderColor);
}

// The pass results (MeasuredPass_, LaidOutPass_, Heights_) are not copied and start at 0. Pass ids
// are never 0, so the copy measures and lays out afresh.
ThtmlTable::ThtmlTable(TSectionList *ADocument, const ThtmlTable &T)
    : Caption(T.Caption->CreateCopy(ADocument)),
      Normalized(T.Normalized),
      Border(T.Border),
      CaptionOnTop(T.CaptionOnTop),
      GridLeft(T.GridLeft),
      LaidLeft(T.LaidLeft),
      TableIndent(T.TableIndent),
      TableAlign(T.TableAlign),
      NumCols(T.NumCols),
      GridWidth(T.GridWidth),
      TableWidth(T.TableWidth),
      WidthSpec(T.WidthSpec),
      SpecPercent(T.SpecPercent),
      FixedColumns(T.FixedColumns),
      CaptionHeight(T.CaptionHeight),
      GridHeight(T.GridHeight),
      CellPadding(T.CellPadding),
      CellSpacing(T.CellSpacing),
      CaptionMinWidth(T.CaptionMinWidth),
      Columns(T.Columns) {
    Document = ADocument;
    CopyBase(T);
    for (const auto &row : T.Rows) {
        auto copy = MakePart<TCellList>(ADocument);
        copy->RowHeight = row->RowHeight;
        for (const auto &cell : row->Cells) copy->Add(cell->CreateCopy(ADocument));
        Rows.push_back(std::move(copy));
    }
    // A printed copy has neither background nor border colour.
}

ThtmlTable::~ThtmlTable() = default;

LayoutPassCounter &ThtmlTable::Passes() {
    return Document ? Document->TablePasses : OwnPasses_;
}

Owned<TSectionBase> ThtmlTable::CreateCopy(TSectionList *ADocument) const {
    return MakePart<ThtmlTable>(ADocument, ADocument, *this);
}

// --- normalisation -----------------------------------------------------------------

void ThtmlTable::Normalize() {
    // Normalized is copied along with the grid, so a copy of a normalised table is not normalised
    // again.
    if (Normalized) return;
    bool anyPercent = false, anyWidth = false;
    SplitColumnSpans(anyPercent, anyWidth);
    // Fixed widths apply only when some cell gives a width and none gives a percentage. A table
    // with no widths at all uses the percentage mode.
    FixedColumns = !anyPercent && anyWidth;
    CountColumns();
    InsertRowSpanHolders();
    Normalized = true;
}

void ThtmlTable::SplitColumnSpans(bool &AnyPercent, bool &AnyWidth) {
    for (auto &row : Rows) {
        auto &cells = row->Cells;
        // The walk runs from the last cell backwards, so place-holders inserted after cell i never
        // shift cells that are still to be visited.
        for (std::size_t i = cells.size(); i-- > 0;) {
            TCellObj &cell = *cells[i];
            if (cell.SpecPercent) AnyPercent = true;
            if (cell.WidthSpec > 0) AnyWidth = true;
            // The table's BGCOLOR fills every cell that has no colour of its own.
            if (HasBgColor && !cell.HasBgColor) {
                cell.HasBgColor = true;
                cell.BgColor = BgColor;
            }
            if (cell.ColSpan > 1) {
                // A span reaches at most to the column limit, as browsers clamp spans:
                // one outsized COLSPAN must not cost the whole table.
                const std::int64_t room = MaxTableColumns - (std::int64_t(cells.size()) - 1);
                if (room < 1) throw EProcessError(TooManyColumnsMessage);
                cell.ColSpan = std::int32_t(std::min<std::int64_t>(cell.ColSpan, room));
                // Each place-holder carries the spanning cell's RowSpan, so InsertRowSpanHolders
                // extends every column of the span down the rows it covers.
                std::int32_t rowSpan = cell.RowSpan;
                for (std::int32_t n = 1; n < cell.ColSpan; ++n)
                    cells.insert(cells.begin() + std::ptrdiff_t(i + 1),
                                 TCellObj::PlaceHolder(Document, rowSpan));
            }
        }
    }
}

void ThtmlTable::CountColumns() {
    NumCols = 0;
    for (const auto &row : Rows) NumCols = std::max(NumCols, row->Count());
    // This counts columns after the column spans are split but before the row spans add
    // place-holders; those are checked against the limit as they are inserted.
    if (NumCols > MaxTableColumns) throw EProcessError(TooManyColumnsMessage);
}

void ThtmlTable::InsertRowSpanHolders() {
    const std::int32_t rowCount = std::int32_t(Rows.size());
    // Place-holders can push a row's last cells beyond the widest row of the source;
    // those cells are columns too, so the walk goes on as long as any row reaches c.
    for (std::int32_t c = 0; c < NumCols; ++c) {
        for (std::int32_t r = 0; r < rowCount; ++r) {
            TCellList &row = *Rows[std::size_t(r)];
            if (c >= row.Count()) continue;
            TCellObj &cell = row[c];
            // A span reaching past the last row is cut to the rows that remain: ROWSPAN 5 in the
            // second of three rows becomes 2.
            cell.RowSpan = std::min(cell.RowSpan, rowCount - r);
            for (std::int32_t below = r + 1; below < r + cell.RowSpan; ++below) {
                auto &cells = Rows[std::size_t(below)]->Cells;
                while (std::int32_t(cells.size()) < c) cells.push_back(TCellObj::PlaceHolder(Document, 0));
                cells.insert(cells.begin() + c, TCellObj::PlaceHolder(Document, 0));
                // NumCols grows as place-holders push cells to the right, which keeps the outer
                // loop going for those columns.
                NumCols = std::max(NumCols, std::int32_t(cells.size()));
                if (NumCols > MaxTableColumns) throw EProcessError(TooManyColumnsMessage);
            }
        }
    }
}

// --- width range ---------------------------------------------------------------------

void ThtmlTable::WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) {
    TableLayoutPass pass(Passes());
    Normalize();
    if (FixedColumns) {
        std::vector<std::int32_t> widths;  // the laid-out columns stay as they are
        // With target 0 the fixed widths are their own total, so the minimum and the maximum are
        // equal.
        MinWidth = MaxWidth = FixedWidths(AMeasurer, 0, widths);
    } else {
        const ColumnMeasures &m = MeasureColumns(AMeasurer);
        MinWidth = m.MinTotal;
        MaxWidth = m.MaxTotal;
    }
    MinWidth += CellSpacing;
    MaxWidth += CellSpacing;
    // Only a pixel WIDTH raises the range; a percentage depends on the space offered and is left
    // to Layout.
    if (!SpecPercent) {
        MinWidth = std::max(MinWidth, WidthSpec);
        MaxWidth = std::max(MaxWidth, WidthSpec);
    }
    MinWidth = std::max(MinWidth, CaptionMinWidth);
    MaxWidth = std::max(MaxWidth, CaptionMinWidth);
}

std::vector<std::int32_t> ThtmlTable::ColumnWidths() const {
    std::vector<std::int32_t> widths;
    widths.reserve(Columns.size());
    for (const Column &column : Columns) widths.push_back(column.Width);
    return widths;
}

// --- dump ------------------------------------------------------------------------------

void ThtmlTable::Dump(DumpWriter &Writer) const {
    // Columns are written comma-separated in column order, for example " cols=40,60".
    DumpHead(Writer).Field("left", LaidLeft).Append(" cols=");
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (i) Writer.Append(",");
        Writer.Number(Columns[i].Width);
    }
    Writer.Field("width", TableWidth).End();
    Writer.Indent();
    auto dumpCaption = [&] {
        if (!Caption->HasContent()) return;
        Writer.Begin("caption").Field("height", CaptionHeight).End();
        Writer.Indent();
        Caption->Cell->DumpSections(Writer);
        Writer.Outdent();
    };
    // The caption is dumped before or after the rows, matching the side it is drawn on.
    if (CaptionOnTop) dumpCaption();
    for (const auto &row : Rows) {
        Writer.Begin("tr").Field("height", row->RowHeight).End();
        Writer.Indent();
        for (std::int32_t i = 0; i < row->Count(); ++i) {
            const TCellObj &cell = (*row)[i];
            Writer.Begin("td").Field("col", i);
            // A place-holder gets a single line with its column only; it has no content to list.
            if (cell.IsPlaceHolder()) {
                Writer.Append(" placeholder").End();
                continue;
            }
            Writer.Field("left", cell.CellLeft).Field("colspan", cell.ColSpan).Field("rowspan", cell.RowSpan);
            Writer.Field("width", cell.CellWidth).Field("height", cell.CellHeight).End();
            Writer.Indent();
            cell.Cell->DumpSections(Writer);
            Writer.Outdent();
        }
        Writer.Outdent();
    }
    if (!CaptionOnTop) dumpCaption();
    Writer.Outdent();
}

}  // namespace mervo
