#pragma once
// Form-field controls for engine tests: windowless controls with the fixed metrics
// (the desktop font is "Sans Serif" 10, so "A" is 5 x 14 on the fixed-metrics canvas;
// lists, drop-down lists and memos have 2-pixel frames) that a test can click, type
// into and press Enter in, as a user would.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/WindowlessControls.h"

namespace mervo::test {

class FakeControl final : public TWindowlessControl {
  public:
    using TWindowlessControl::TWindowlessControl;
    // A click: a check box toggles, a radio button ticks, then OnClick runs.
    void Click();
    // Typing at the end of the text (an edit keeps its maximum length).
    void Type(const std::u16string &Text);
    // Enter in an edit.
    void PressEnter();
    // The user selects item Index: the current item of a single-selection list or
    // drop-down list, a toggle in a multiple-selection list.
    void ChooseItem(std::int32_t Index);
};

class FakeControlHost final : public ControlHost {
  public:
    std::unique_ptr<WindowControl> MakeControl(TControlKind Kind) override;
    FontSpec SystemFont() const override { return FontSpec{u"Sans Serif", 10, clBlack, 0}; }

    // Every control made, in order (they live as long as their field).
    std::vector<FakeControl *> Made;
};

}  // namespace mervo::test
