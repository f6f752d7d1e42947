#pragma once
// A table section: rows of cells, each cell a TCell of its own, and an optional caption.
// The grid is normalised once (spans become place-holder cells), column widths are
// decided from the cells' minimum and maximum widths for the space available, rows are
// laid out with heights that honour row spans, and the table is drawn with cell
// backgrounds and engraved frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "html/document/Alignment.h"
#include "html/document/LayoutPassCounter.h"
#include "html/document/TSectionBase.h"
#include "html/table/TCellList.h"

namespace mervo {

class TAttributeList;

// The most columns a table may have; more raise EProcessError(TooManyColumnsMessage).
constexpr std::int32_t MaxTableColumns = 1000;
inline constexpr const char *TooManyColumnsMessage = "Table has too many Columns";

class ThtmlTable : public TSectionBase {
  public:
    // An empty table of Document aligned by Alignment unless ALIGN says CENTER or RIGHT;
    // BORDER, CELLPADDING, CELLSPACING, WIDTH, BGCOLOR and BORDERCOLOR from Attributes.
    ThtmlTable(TSectionList *Document, const TAttributeList &Attributes, TAlignment Alignment);
    ~ThtmlTable() override;

    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    void CopySelection() override;
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override;
    // Also the caption and every cell that layout lays out, with what they hold.
    void MoveLaidOut(std::int32_t DY, std::int32_t DPos) override;
    std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                      std::int32_t X, std::int32_t Y) override;
    bool UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) override;
    TPositionHit PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) override;
    std::int32_t FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) override;
    bool PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) override;
    void UpdateFonts() override;
    void WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) override;
    const char *ClassName() const override { return "ThtmlTable"; }
    // "ThtmlTable top height left cols width", then a "tr" line per row with a "td" line
    // per cell (its left edge, spans and size; its sections under it); the caption as a
    // "caption" line when it has content.
    void Dump(DumpWriter &Writer) const override;

    // Appends a row (the builder's rows, in order).
    void AddRow(Owned<TCellList> Row) { Rows.push_back(std::move(Row)); }
    // Turns spans into place-holders and counts the columns (once); raises
    // EProcessError when there are more than MaxTableColumns.
    void Normalize();
    // The per-cell overhead E: both paddings and one spacing.
    std::int32_t CellOverhead() const { return 2 * CellPadding + CellSpacing; }

    std::vector<Owned<TCellList>> Rows;
    Owned<TCellObj> Caption;
    bool Normalized = false;
    bool Border = false;
    bool CaptionOnTop = true;
    std::int32_t GridLeft = 0;
    std::int32_t LaidLeft = 0;  // the table's left edge as laid out, from the cell's left edge
    std::int32_t TableIndent = 0;
    TAlignment TableAlign = TAlignment::Left;
    std::int32_t NumCols = 0;
    std::int32_t GridWidth = 0;
    std::int32_t TableWidth = 0;
    std::int32_t WidthSpec = 0;
    bool SpecPercent = false;
    bool FixedColumns = false;
    std::int32_t CaptionHeight = 0;
    std::int32_t GridHeight = 0;
    std::int32_t CellPadding = 2;
    std::int32_t CellSpacing = 3;
    std::int32_t CaptionMinWidth = 0;
    // One column of the grid as layout left it: its width, and the percentage of the
    // table's width it was given in the percentage mode (0 for none).
    struct Column {
        std::int32_t Width = 0;
        std::int32_t Percent = 0;
    };
    std::vector<Column> Columns;  // NumCols entries after a layout
    // The laid-out width of column I; 0 beyond the grid (rows may have more cells).
    std::int32_t ColumnWidth(std::int32_t I) const {
        return I >= 0 && I < std::int32_t(Columns.size()) ? Columns[std::size_t(I)].Width : 0;
    }
    // The laid-out widths in column order.
    std::vector<std::int32_t> ColumnWidths() const;
    std::int32_t DrawX = 0;
    std::int32_t DrawY = 0;
    bool HasBgColor = false;
    bool HasBorderColor = false;
    TColor BgColor = clWhite;
    TColor BorderColor = clBlack;

  private:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    ThtmlTable(TSectionList *Document, const ThtmlTable &T);

    // The percentage mode's measures of a column: the minimum and maximum widths its
    // cells need (with the cell overhead) and the percentage they ask for.
    struct ColumnMeasure {
        std::int32_t Min = 0;
        std::int32_t Max = 0;
        std::int32_t Percent = 0;
    };
    struct ColumnMeasures {
        std::vector<ColumnMeasure> Columns;
        std::int32_t MinTotal = 0, MaxTotal = 0;
    };

    // Normalisation steps.
    void SplitColumnSpans(bool &AnyPercent, bool &AnyWidth);
    void CountColumns();
    void InsertRowSpanHolders();

    // Column widths.
    const ColumnMeasures &MeasureColumns(Measurer &AMeasurer);
    void SharePercentSpan(ColumnMeasures &M, std::int32_t K, std::int32_t S, std::int32_t Wanted,
                          std::int32_t Mn, std::int32_t Mx);
    void ShareFixedSpan(std::vector<std::int32_t> &Widths, std::int32_t K, std::int32_t S,
                        std::int32_t Wanted);
    // Fixed-mode widths for target N into Widths; returns their total.
    std::int32_t FixedWidths(Measurer &AMeasurer, std::int32_t N, std::vector<std::int32_t> &Widths);
    void PercentWidths(Measurer &AMeasurer, std::int32_t N);
    bool FitPercentColumns(ColumnMeasures &M, std::int32_t N);
    // Steps of FitPercentColumns: every column at its percentage of the width it needs
    // (true when that fits in N); otherwise the percentages shrink until the columns fit.
    bool GivePercentColumnsTheirShare(const ColumnMeasures &M, std::int32_t N);
    struct PercentShares {
        std::int32_t Percent = 0;  // the percentage columns' shares of N, a pixel short each
        std::int32_t Rest = 0;     // the minimum widths of the other columns
        bool AnyPercent = false;
    };
    PercentShares DropPercentsBelowMinimum(ColumnMeasures &M, std::int32_t N) const;
    void SettlePercentColumns(ColumnMeasures &M, std::int32_t N) const;
    void ShrinkPercentagesToFit(ColumnMeasures &M, std::int32_t N) const;
    void DistributeBetweenMinMax(const ColumnMeasures &M, std::int32_t N);
    // Takes rounding excess over Target off the laid-out widths, never below the minimums.
    void TrimLaidOutWidths(const ColumnMeasures &M, std::int32_t Target);
    void MeasureCaption(Measurer &AMeasurer);
    template <class Visit>
    void ForEachCellBySpan(Visit &&Fn);

    // Layout steps.
    std::int32_t TargetWidth(std::int32_t Avail) const;
    void DecideColumnWidths(Measurer &AMeasurer, std::int32_t Avail);
    void AssignCellWidths();
    void MeasureRowHeights(Measurer &AMeasurer);
    std::int32_t LayoutRows(Measurer &AMeasurer, std::int32_t Y, std::int32_t &Curs);
    // Lays Cell's content out from document Y for Width, or, when this pass laid it out
    // at that width already, moves that layout to Y and Curs; returns its height.
    std::int32_t LayOutContent(Measurer &AMeasurer, TCellObj &Cell, std::int32_t Y, std::int32_t Width,
                               std::int32_t &Curs);
    // Every cell (caption included) is to be laid out afresh: the widths are new.
    void ForgetCellLayouts();
    void PlaceTable(std::int32_t Avail);
    // Records every cell's left edge for a grid whose left edge is GX.
    void PlaceCells(std::int32_t GX);

    // Drawing steps.
    void DrawGrid(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, std::int32_t GX, std::int32_t GY);
    // A 3-D frame: a raised table border or a sunken cell.
    enum class TBevel { Raised, Sunken };
    void DrawEngraved(Canvas &ACanvas, const TRect &R, TBevel Bevel) const;
    bool MoveToNextPage(PaintContext &Paint, const TRect &ARect, std::int32_t Y);

    // Hit testing: the cell of the grid under (X, Y relative to the grid's top), with
    // Y made relative to its content (Offset receives what was subtracted).
    TCellObj *GridCellAt(std::int32_t X, std::int32_t Y, std::int32_t &Offset) const;
    // The caption's or a cell's content under (X, Y relative to the table's top), or
    // nullptr; Offset receives the content's top relative to the table's top.
    TCell *CellAt(std::int32_t X, std::int32_t Y, std::int32_t &Offset) const;
    // Caption (top), cells row by row, caption (bottom); stops when Fn returns true.
    template <class Visit>
    bool VisitCells(Visit &&Fn);

    // The document's table pass counter, or the table's own when it has no document
    // (then nested tables find their results again in every pass).
    LayoutPassCounter &Passes();

    // Results kept for the rest of one outermost layout pass: a nested table is laid out
    // once to measure its cell and once for real, always for the same width, so the
    // column measures and row heights are found once per pass and reused.
    std::uint64_t MeasuredPass_ = 0;
    ColumnMeasures Measures_;
    std::uint64_t LaidOutPass_ = 0;
    std::int32_t LaidOutAvail_ = -1;
    std::vector<std::int32_t> Heights_;  // row heights of the last layout
    LayoutPassCounter OwnPasses_;
};

}  // namespace mervo
