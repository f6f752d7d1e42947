#pragma once
// Window controls without a window: they keep what a real control keeps (bounds,
// visibility, font, text, tick, items and selection) so documents can be laid out,
// dumped and fuzzed without a display. Frames are 2 pixels wide on lists, drop-down
// lists and memos and absent on the other kinds; a drop-down list is its font's point
// size + 12 pixels tall.
#include <vector>

#include "platform/FormControls.h"

namespace mervo {

class TWindowlessControl : public WindowControl {
  public:
    explicit TWindowlessControl(TControlKind Kind, const FontSpec &Font);

    TControlKind Kind() const override { return Kind_; }
    TRect Bounds() const override { return Bounds_; }
    void MoveTo(std::int32_t Left, std::int32_t Top) override;
    void SetSize(std::int32_t Width, std::int32_t Height) override;
    void SetClientSize(std::int32_t Width, std::int32_t Height) override;
    void SetVisible(bool Visible) override { Visible_ = Visible; }
    bool Visible() const override { return Visible_; }
    void SetFont(const FontSpec &Font) override;
    FontSpec Font() const override { return Font_; }
    void SetText(const std::u16string &Text) override;
    std::u16string Text() const override { return Text_; }
    void SetMaxLength(std::int32_t Count) override;
    void CaretToStart() override { Caret = 0; }
    void SetChecked(bool Checked) override;
    bool Checked() const override { return Checked_; }
    void SetItems(const std::vector<std::u16string> &Items) override;
    std::int32_t ItemCount() const override { return std::int32_t(Items_.size()); }
    std::u16string Item(std::int32_t Index) const override;
    void SetCurrentItem(std::int32_t Index) override;
    std::int32_t CurrentItem() const override { return Current_; }
    void SetItemSelected(std::int32_t Index, bool Selected) override;
    bool ItemSelected(std::int32_t Index) const override;
    void ScrollToTop() override { TopItem = 0; }

    // The frame's width on each side.
    std::int32_t FrameWidth() const;
    std::int32_t MaxLength() const { return MaxLength_; }
    // Caret position in the text and the first item shown, as the last call left them.
    std::int32_t Caret = 0;
    std::int32_t TopItem = 0;

  protected:
    bool IsList() const;
    bool HasItems() const { return IsList() || Kind_ == TControlKind::DropDown; }
    bool IsTextKind() const;

  private:
    TControlKind Kind_;
    TRect Bounds_;
    bool Visible_ = false;
    FontSpec Font_;
    std::u16string Text_;
    std::int32_t MaxLength_ = 0;
    bool Checked_ = false;
    std::vector<std::u16string> Items_;
    std::vector<bool> Selected_;
    std::int32_t Current_ = -1;
    bool NaturalHeight_ = true;  // a drop-down list's height follows its font
};

}  // namespace mervo
