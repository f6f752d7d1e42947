/*
 * Turns table-cell attributes into cell objects. ReadWidth and ReadColor decode WIDTH and colour
 * attributes, and the constructor applies them together with the spans. PlaceHolder makes a
 * content-free filler marked by ColSpan 0, and CreateCopy duplicates a cell's sections and
 * geometry for printing.
 */
#include "html/table/TCellObj.h"

#include <algorithm>

#include "html/document/TSectionList.h"
#include "text/ColorFromString.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

// Pixel widths are kept in the range a 16-bit width had, so sums over the most columns a
// table may have cannot overflow.
constexpr std::int32_t MaxPixelWidth = 32767;

}  // namespace

// The mode is chosen by whether the text holds "%"; the amount comes from the parsed Number.
// WIDTH="40000" gives 32767 pixels, while "150%" gives Percent set with Amount 0.
WidthValue ReadWidth(const TAttributeList &Attributes) {
    WidthValue w;
    const TAttribute *a = Attributes.Find(syWidth);
    if (!a) return w;
    if (a->Text.find(u'%') == std::u16string::npos) {
        w.Amount = std::clamp(a->Number, -MaxPixelWidth, MaxPixelWidth);
    } else {
        w.Percent = true;
        if (a->Number > 0 && a->Number <= 100) w.Amount = a->Number;
    }
    return w;
}

bool ReadColor(const TAttributeList &Attributes, int Symbol, TColor &Color) {
    const TAttribute *a = Attributes.Find(THtmlSymbol(Symbol));
    return a && ColorFromString(a->Text, Color);
}

TCellObj::TCellObj(TSectionList *Document, TVerticalAlignment AVAlign, const TAttributeList *Attributes)
    : VAlign(AVAlign), Cell(MakePart<TCell>(Document, Document)) {
    // Without attributes the cell keeps spans of 1, width 0 and no background.
    if (!Attributes) return;
    // A span of 0, 1 or less, or a missing one, leaves the default of 1.
    if (const TAttribute *a = Attributes->Find(syColspan); a && a->Number > 1) ColSpan = a->Number;
    if (const TAttribute *a = Attributes->Find(syRowspan); a && a->Number > 1) RowSpan = a->Number;
    WidthValue w = ReadWidth(*Attributes);
    WidthSpec = w.Amount;
    SpecPercent = w.Percent;
    HasBgColor = ReadColor(*Attributes, syBgcolor, BgColor);
}

// ColSpan 0 is what IsPlaceHolder tests; the RowSpan is taken as given.
Owned<TCellObj> TCellObj::PlaceHolder(TSectionList *Document, std::int32_t ARowSpan) {
    auto holder = MakePart<TCellObj>(Document, Document, TVerticalAlignment::Middle, nullptr);
    holder->ColSpan = 0;
    holder->RowSpan = ARowSpan;
    return holder;
}

Owned<TCellObj> TCellObj::CreateCopy(TSectionList *Document) const {
    auto copy = MakePart<TCellObj>(Document, Document, VAlign, nullptr);
    copy->Cell->AddCopies(*Cell);
    copy->ColSpan = ColSpan;
    copy->RowSpan = RowSpan;
    copy->CellLeft = CellLeft;
    copy->CellWidth = CellWidth;
    copy->CellHeight = CellHeight;
    copy->ContentHeight = ContentHeight;
    copy->ContentTop = ContentTop;
    copy->WidthSpec = WidthSpec;
    copy->SpecPercent = SpecPercent;
    // A printed copy has no cell background.
    return copy;
}

}  // namespace mervo
