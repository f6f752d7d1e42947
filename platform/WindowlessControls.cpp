/*
 * Implements a control that only records state, and a host that makes such controls with a fixed
 * system font. Bounds follow simple rules: a drop-down list's height follows its font until an
 * explicit height is set, and client sizes add the frame on both sides. Item lists keep a
 * selection vector of the same length as the items, which the item methods rely on when they check
 * indexes.
 */
#include "platform/WindowlessControls.h"

#include <algorithm>

namespace mervo {

namespace {

constexpr std::int32_t ListFrame = 2;

class WindowlessHost final : public ControlHost {
  public:
    std::unique_ptr<WindowControl> MakeControl(TControlKind Kind) override {
        return std::make_unique<TWindowlessControl>(Kind, SystemFont());
    }
    FontSpec SystemFont() const override { return FontSpec{u"Sans Serif", 10, clBlack, 0}; }
};

std::int32_t DropDownHeight(const FontSpec &Font) {
    // The host's 10-point system font gives a new drop-down list a height of 22 pixels.
    return Font.Size + 12;
}

}  // namespace

ControlHost &WindowlessControls() {
    // It holds no state, so one serves every document.
    static WindowlessHost host;
    return host;
}

TWindowlessControl::TWindowlessControl(TControlKind Kind, const FontSpec &Font) : Kind_(Kind), Font_(Font) {
    if (Kind_ == TControlKind::DropDown) Bounds_.Bottom = DropDownHeight(Font_);
}

bool TWindowlessControl::IsList() const {
    return Kind_ == TControlKind::ListBox || Kind_ == TControlKind::MultiListBox;
}

bool TWindowlessControl::IsTextKind() const {
    return Kind_ == TControlKind::Edit || Kind_ == TControlKind::Password || Kind_ == TControlKind::Memo ||
           Kind_ == TControlKind::Button;
}

std::int32_t TWindowlessControl::FrameWidth() const {
    return HasItems() || Kind_ == TControlKind::Memo ? ListFrame : 0;
}

void TWindowlessControl::MoveTo(std::int32_t Left, std::int32_t Top) {
    // Keeps the width and height while moving the top-left corner.
    Bounds_ = TRect{Left, Top, Left + Bounds_.Width(), Top + Bounds_.Height()};
}

void TWindowlessControl::SetSize(std::int32_t Width, std::int32_t Height) {
    Bounds_.Right = Bounds_.Left + std::max(0, Width);
    Bounds_.Bottom = Bounds_.Top + std::max(0, Height);
    // An explicit size ends the font-driven height, so later SetFont calls leave a drop-down
    // list's height alone.
    NaturalHeight_ = false;
}

void TWindowlessControl::SetClientSize(std::int32_t Width, std::int32_t Height) {
    // The frame counts on both sides: a list given a client size of 100x50 gets bounds of 104x54.
    const std::int32_t frame = 2 * FrameWidth();
    Bounds_.Right = Bounds_.Left + std::max(0, Width) + frame;
    // A negative height leaves the height and NaturalHeight_ as they were, so only the width
    // changes.
    if (Height >= 0) {
        Bounds_.Bottom = Bounds_.Top + Height + frame;
        NaturalHeight_ = false;
    }
}

void TWindowlessControl::SetFont(const FontSpec &Font) {
    Font_ = Font;
    if (Kind_ == TControlKind::DropDown && NaturalHeight_)
        Bounds_.Bottom = Bounds_.Top + DropDownHeight(Font_);
}

void TWindowlessControl::SetText(const std::u16string &Text) {
    if (!IsTextKind()) return;
    // Memo and button texts are never cut, and a MaxLength_ of 0 means no limit. For example, a
    // limit of 3 turns "abcdef" into "abc" with the caret at 3.
    const bool limited = MaxLength_ > 0 && Kind_ != TControlKind::Memo && Kind_ != TControlKind::Button;
    Text_ = limited ? Text.substr(0, std::size_t(MaxLength_)) : Text;
    Caret = std::int32_t(Text_.size());
}

void TWindowlessControl::SetMaxLength(std::int32_t Count) {
    MaxLength_ = std::max(0, Count);
}

void TWindowlessControl::SetChecked(bool Checked) {
    if (Kind_ == TControlKind::CheckBox || Kind_ == TControlKind::RadioButton) Checked_ = Checked;
}

void TWindowlessControl::SetItems(const std::vector<std::u16string> &Items) {
    if (!HasItems()) return;
    Items_ = Items;
    // Selected_ is rebuilt to the new item count and cleared, and the current item is reset, so
    // old indexes never point past the new list.
    Selected_.assign(Items_.size(), false);
    Current_ = -1;
}

std::u16string TWindowlessControl::Item(std::int32_t Index) const {
    return Index >= 0 && Index < ItemCount() ? Items_[std::size_t(Index)] : std::u16string();
}

void TWindowlessControl::SetCurrentItem(std::int32_t Index) {
    if (!HasItems()) return;
    // An index out of range clears the current item to -1, and in a single-selection list it also
    // deselects everything.
    Current_ = Index >= 0 && Index < ItemCount() ? Index : -1;
    // In a single-selection list the current item is the selection.
    if (Kind_ != TControlKind::MultiListBox) {
        std::fill(Selected_.begin(), Selected_.end(), false);
        if (Current_ >= 0) Selected_[std::size_t(Current_)] = true;
    }
}

void TWindowlessControl::SetItemSelected(std::int32_t Index, bool Selected) {
    // Only multi-selection lists take per-item changes; other kinds change their selection through
    // SetCurrentItem.
    if (Kind_ != TControlKind::MultiListBox || Index < 0 || Index >= ItemCount()) return;
    Selected_[std::size_t(Index)] = Selected;
}

bool TWindowlessControl::ItemSelected(std::int32_t Index) const {
    return Index >= 0 && Index < ItemCount() && Selected_[std::size_t(Index)];
}

}  // namespace mervo
