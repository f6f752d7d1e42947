/*
 * Builds the SELECT fields on window controls: a list box with single or multiple selection, and a
 * drop-down that reuses the list's option storage and loading. Options gathered by AddOption reach
 * the window only through LoadOptions, which RestoreInitial calls, so the builder must call
 * RestoreInitial after the last option. The virtual ItemChosen is shared by SubmissionPair and
 * Look, and the drop-down overrides it to judge choice by its current item alone. MeasureOn sizes
 * each window from the size of "A" and the longest option text.
 */
#include "html/form/ListControls.h"

#include <algorithm>

#include "html/form/ThtmlForm.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

// Starting pixel sizes, used until MeasureOn resizes the window.
constexpr std::int32_t ListStartWidth = 121;
constexpr std::int32_t ListStartHeight = 97;
constexpr std::int32_t ComboStartWidth = 145;

// Rows shown for a list without SIZE: its options, at least 1 and 8 when more than 7.
std::int32_t RowsFor(std::size_t Options) {
    // Example: 3 options give 3 rows, 0 options give 1, and 12 options give 8.
    if (Options > 7) return 8;
    return std::max<std::int32_t>(1, std::int32_t(Options));
}

}  // namespace

TListBoxFormControlObj::TListBoxFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : TListBoxFormControlObj(
          AForm, Attributes,
          Attributes.Find(syMultiple) ? TControlKind::MultiListBox : TControlKind::ListBox) {}

TListBoxFormControlObj::TListBoxFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes,
                                               TControlKind Kind)
    : TFormControlObj(AForm, Attributes) {
    // ListSize stays -1 when SIZE is absent, not a number or below 1, and MeasureOn then takes the
    // rows from the options; SIZE=5000 becomes 1000.
    ListSize = FieldCount(Attributes, sySize, ListSize);
    Multiple = Kind == TControlKind::MultiListBox;
    const bool dropDown = Kind == TControlKind::DropDown;
    // A drop-down list's height follows its font.
    WindowControl &list =
        dropDown ? MakeWindow(Kind, -1, -1) : MakeWindow(Kind, ListStartWidth, ListStartHeight);
    list.SetFont(FieldFont());
    if (dropDown) list.SetClientSize(ComboStartWidth, -1);
}

void TListBoxFormControlObj::AddOption(const std::u16string &Text, const std::u16string &OptionValue,
                                       bool Selected) {
    Options.push_back(TOptionObj{Text, OptionValue, Selected});
    // Longest counts UTF-16 units and starts at 3, so short options still get a 3-character width.
    Longest = std::max(Longest, std::int32_t(std::min<std::size_t>(Text.size(), MaxControlPixels)));
}

void TListBoxFormControlObj::LoadOptions() {
    std::vector<std::u16string> texts;
    texts.reserve(Options.size());
    for (const TOptionObj &option : Options) texts.push_back(option.Text);
    // The items are replaced as a whole, so a later reset does not duplicate them.
    Control->SetItems(texts);
    std::vector<std::int32_t> selected;
    for (std::size_t i = 0; i < Options.size(); ++i) {
        if (!Options[i].Selected) continue;
        // In a single-selection list each marked option moves the current item, so the last one
        // wins; a multiple list gathers every marked index and selects them together after the
        // loop.
        if (Multiple)
            selected.push_back(std::int32_t(i));
        else
            Control->SetCurrentItem(std::int32_t(i));
    }
    if (!selected.empty()) Control->SelectItems(selected);
    if (Control->CurrentItem() < 0) Control->SetCurrentItem(0);
}

void TListBoxFormControlObj::RestoreInitial() {
    LoadOptions();
    Control->ScrollToTop();
}

bool TListBoxFormControlObj::ItemChosen(std::int32_t Index) const {
    return Multiple ? Control->ItemSelected(Index) : Control->CurrentItem() == Index;
}

bool TListBoxFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    // False ends AppendPairs' loop; an unchosen index in range returns true with Text empty, which
    // AppendPairs skips.
    if (Index < 0 || Index >= Control->ItemCount()) return false;
    if (!ItemChosen(Index)) return true;
    const std::size_t i = std::size_t(Index);
    // The size check covers window items beyond Options; an option without VALUE sends its item
    // text, so "Red" becomes Name=Red.
    const bool hasValue = i < Options.size() && !Options[i].OptionValue.empty();
    Text = Pair(hasValue ? Options[i].OptionValue : Control->Item(Index));
    return true;
}

void TListBoxFormControlObj::MeasureOn(Measurer &AMeasurer) {
    const FontSpec font = Control->Font();
    // Example: no SIZE and 12 options give 8 rows; with "A" 16 pixels high the height is 128.
    const std::int32_t rows = ListSize == -1 ? RowsFor(Options.size()) : ListSize;
    const std::int64_t height = std::int64_t(HeightOfA(AMeasurer, font)) * rows;
    // The products are 64-bit and ControlPixels clamps them; "A" 8 wide and Longest 20 give 175.
    const std::int64_t width = std::int64_t(WidthOfA(AMeasurer, font)) * Longest + 15;
    Control->SetClientSize(ControlPixels(width), ControlPixels(height));
}

TControlLook TListBoxFormControlObj::Look() const {
    TControlLook look;
    look.Font = Control->Font();
    for (std::int32_t i = 0; i < Control->ItemCount(); ++i) {
        look.Lines.push_back(Control->Item(i));
        look.Marked.push_back(ItemChosen(i));
    }
    return look;
}

TComboFormControlObj::TComboFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : TListBoxFormControlObj(AForm, Attributes, TControlKind::DropDown) {}

void TComboFormControlObj::RestoreInitial() {
    // The drop-down does not scroll to the top the way the list box does.
    LoadOptions();
}

bool TComboFormControlObj::ItemChosen(std::int32_t Index) const {
    return Control->CurrentItem() == Index;
}

void TComboFormControlObj::MeasureOn(Measurer &AMeasurer) {
    // Measured in the system font rather than the control's font, with 30 pixels of padding; the
    // height is left at -1.
    const std::int64_t width = std::int64_t(WidthOfA(AMeasurer, SystemFont())) * Longest + 30;
    Control->SetClientSize(ControlPixels(width), -1);
}

TControlLook TComboFormControlObj::Look() const {
    TControlLook look;
    look.Font = Control->Font();
    look.Lines.push_back(Control->Item(Control->CurrentItem()));
    return look;
}

}  // namespace mervo
