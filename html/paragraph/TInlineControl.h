#pragma once
// What a paragraph needs of a form control in its text (TFormControlObj derives from
// TInlineControl): its position, its window control's size, and placing it on the
// viewer's paint surface when the row is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace mervo {

// What a printed page shows of a control, whose window cannot be printed: its text
// lines in its font, which lines are chosen, whether it is ticked.
struct TControlLook {
    FontSpec Font;
    std::vector<std::u16string> Lines;  // an edit's text, a button's caption, a list's items
    std::vector<bool> Marked;           // lines drawn as chosen (selected items)
    bool Ticked = false;                // a ticked check box or radio button
    bool Centered = false;              // a button's caption stands in the middle
};

class TInlineControl {
  public:
    virtual ~TInlineControl() = default;
    // Size of the window control in pixels (after the form's MeasureControls).
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    // Whether it is a radio button (printed as an ellipse, other controls as a rectangle).
    virtual bool IsRadio() const { return false; }
    // Whether it has a window control at all (hidden fields and copies have none).
    virtual bool HasWindow() const { return true; }
    // Moves the window control so its top-left is at (Left, Top) of the paint surface.
    virtual void PlaceAt(std::int32_t Left, std::int32_t Top) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Its current state as a printed outline shows it.
    virtual TControlLook Look() const { return {}; }

    std::int32_t Pos = 0;     // character position in the paragraph
    bool BoxControl = false;  // sits on the text's base line (check boxes, radio buttons)
    bool Shown = false;       // placed during the current draw
};

// A paragraph's controls in ascending Pos order; does not own them (their form does).
class TFormControlList {
  public:
    void Add(TInlineControl *Control) { Items.push_back(Control); }
    std::int32_t Count() const { return std::int32_t(Items.size()); }
    TInlineControl *operator[](std::int32_t I) const { return Items[std::size_t(I)]; }

    // The first control at P, or nullptr.
    TInlineControl *ControlAt(std::int32_t P) const;
    // The control's height (Box receives BoxControl) / width; -1 when none at P.
    std::int32_t HeightAt(std::int32_t P, bool &Box) const;
    std::int32_t WidthAt(std::int32_t P) const;
    // Pos of the first control not below P, minus P; NoObjectAhead when none.
    std::int32_t DistanceToNextControl(std::int32_t P) const;

    // The first control whose Pos is not below P.
    std::vector<TInlineControl *>::const_iterator FirstFrom(std::int32_t P) const;

    std::vector<TInlineControl *> Items;
};

}  // namespace mervo
