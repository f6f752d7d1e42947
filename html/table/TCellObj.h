#pragma once
// One grid cell of a table: its spans, the widths and heights layout gives it, its
// vertical alignment and background, and the cell holding its sections.
#include <cstdint>
#include <memory>

#include "html/document/Alignment.h"
#include "html/document/TCell.h"
#include "platform/Color.h"

namespace mervo {

class TAttributeList;
class TSectionList;

// A WIDTH value: pixels, or percent when Percent is set (0 when absent or not usable).
struct WidthValue {
    std::int32_t Amount = 0;
    bool Percent = false;
};
// Reads WIDTH from Attributes: a value without "%" is pixels (at most 32767, the range
// the column arithmetic is built for); with "%" it is a percentage when 0 < n <= 100.
WidthValue ReadWidth(const TAttributeList &Attributes);
// Reads a colour attribute; false (Color untouched) when absent or not a colour.
bool ReadColor(const TAttributeList &Attributes, int Symbol, TColor &Color);

class TCellObj {
  public:
    // An ordinary cell of Document: spans 1 (COLSPAN, ROWSPAN above 1 taken), WIDTH and
    // BGCOLOR from Attributes (nullptr: none).
    TCellObj(TSectionList *Document, TVerticalAlignment VAlign, const TAttributeList *Attributes);
    // A place-holder left by a span: ColSpan 0 and the given RowSpan, no content.
    static Owned<TCellObj> PlaceHolder(TSectionList *Document, std::int32_t RowSpan);
    // A copy for printing: the cell's sections copied, spans and widths kept, no background.
    Owned<TCellObj> CreateCopy(TSectionList *Document) const;

    // True when the cell holds sections (only such cells are laid out, filled and framed).
    bool HasContent() const { return Cell->Count() > 0; }
    bool IsPlaceHolder() const { return ColSpan == 0; }

    std::int32_t ColSpan = 1;   // 0: a place-holder produced by a span
    std::int32_t RowSpan = 1;   // 0 in the place-holders below a row-spanning cell
    std::int32_t CellLeft = 0;  // left edge as laid out, in the frame of the table's left
    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;
    std::int32_t ContentHeight = 0;
    std::int32_t ContentTop = 0;
    TVerticalAlignment VAlign = TVerticalAlignment::Middle;
    // The content was laid out at the cell's present width in the table's present layout
    // pass, and can be moved instead of laid out again (the table manages it). Costs no
    // room here: it fills the padding after VAlign.
    bool LaidOutInPass = false;
    std::int32_t WidthSpec = 0;
    bool SpecPercent = false;
    Owned<TCell> Cell;
    bool HasBgColor = false;
    TColor BgColor = clWhite;
};

}  // namespace mervo
