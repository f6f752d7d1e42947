#pragma once
// The window controls that stand for form fields on the viewer's paint surface: single-
// line edits (plain or password), push buttons, check boxes, radio buttons, list boxes
// with single or multiple selection, drop-down lists and memos. The engine makes them
// through a ControlHost and talks to them only through WindowControl; platform/qt
// implements both with QWidgets, the windowless implementation keeps state only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace mervo {

enum class TControlKind {
    Edit,
    Password,
    Button,
    CheckBox,
    RadioButton,
    ListBox,
    MultiListBox,
    DropDown,
    Memo
};

// One window control. Sizes and positions are pixels of the paint surface. Operations
// that do not apply to a kind (the items of an edit, the text of a check box) do
// nothing and read as empty.
class WindowControl {
  public:
    virtual ~WindowControl() = default;
    virtual TControlKind Kind() const = 0;

    // --- place, size and visibility
    // The control's outer rectangle.
    virtual TRect Bounds() const = 0;
    // Moves the top-left corner to (Left, Top), keeping the size.
    virtual void MoveTo(std::int32_t Left, std::int32_t Top) = 0;
    // Sets the outer size.
    virtual void SetSize(std::int32_t Width, std::int32_t Height) = 0;
    // Sets the size of the inside (without the frame); a negative Height keeps the
    // control's own height (a drop-down list's height follows its font).
    virtual void SetClientSize(std::int32_t Width, std::int32_t Height) = 0;
    virtual void SetVisible(bool Visible) = 0;
    virtual bool Visible() const = 0;
    virtual void SetFont(const FontSpec &Font) = 0;
    virtual FontSpec Font() const = 0;

    // --- text: an edit's or memo's contents (memo lines end with "\n" between them), a
    // button's caption
    virtual void SetText(const std::u16string &Text) = 0;
    virtual std::u16string Text() const = 0;
    // The most characters an edit takes; 0 for no limit.
    virtual void SetMaxLength(std::int32_t Count) = 0;
    // Puts a memo's caret at the start with nothing selected.
    virtual void CaretToStart() = 0;

    // --- check boxes and radio buttons
    virtual void SetChecked(bool Checked) = 0;
    virtual bool Checked() const = 0;

    // --- list boxes and drop-down lists
    // Replaces the items; none is current or selected afterwards.
    virtual void SetItems(const std::vector<std::u16string> &Items) = 0;
    virtual std::int32_t ItemCount() const = 0;
    virtual std::u16string Item(std::int32_t Index) const = 0;
    // The current item (-1 for none); in a single-selection list it is the selected one.
    virtual void SetCurrentItem(std::int32_t Index) = 0;
    virtual std::int32_t CurrentItem() const = 0;
    // Selection of one item of a multiple-selection list box.
    virtual void SetItemSelected(std::int32_t Index, bool Selected) = 0;
    virtual bool ItemSelected(std::int32_t Index) const = 0;
    // Selects the items at Indexes (ascending) in one step; a list of many selected
    // options must not cost a pass over the selection per option.
    virtual void SelectItems(const std::vector<std::int32_t> &Indexes) {
        for (std::int32_t index : Indexes) SetItemSelected(index, true);
    }
    // Shows the first item at the top of a list box.
    virtual void ScrollToTop() = 0;

    // Raised when the user clicks a button, check box or radio button (after the
    // control's own state changed).
    std::function<void()> OnClick;
    // Raised when Enter is pressed in an edit.
    std::function<void()> OnEnter;
};

// Makes the window controls of one paint surface.
class ControlHost {
  public:
    virtual ~ControlHost() = default;
    // A new control of Kind on the surface, hidden, in the desktop's default font.
    virtual std::unique_ptr<WindowControl> MakeControl(TControlKind Kind) = 0;
    // The desktop's default font (buttons, check boxes and radio buttons keep it).
    virtual FontSpec SystemFont() const = 0;
};

// The host of documents that have no paint surface (layout dumps, printing copies,
// fuzzing): its controls keep their state and size but show nothing.
ControlHost &WindowlessControls();

}  // namespace mervo
