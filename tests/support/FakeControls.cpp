/*
 * Drives the windowless controls as a user's input would: each action changes state through the
 * base class's setters and then runs any handler the test assigned. The host keeps a pointer to
 * each control it makes.
 */
#include "tests/support/FakeControls.h"

namespace mervo::test {

void FakeControl::Click() {
    if (Kind() == TControlKind::CheckBox) SetChecked(!Checked());
    if (Kind() == TControlKind::RadioButton) SetChecked(true);
    if (OnClick) OnClick();
}

void FakeControl::Type(const std::u16string &Text) {
    std::u16string text = this->Text() + Text;
    // A MaxLength of zero or less means no limit. With MaxLength 3, typing "cd" after "ab" leaves
    // "abc".
    if (MaxLength() > 0 && text.size() > std::size_t(MaxLength())) text.resize(std::size_t(MaxLength()));
    SetText(text);
}

void FakeControl::PressEnter() {
    if (OnEnter) OnEnter();
}

void FakeControl::ChooseItem(std::int32_t Index) {
    if (Kind() == TControlKind::MultiListBox)
        SetItemSelected(Index, !ItemSelected(Index));
    else
        SetCurrentItem(Index);
}

std::unique_ptr<WindowControl> FakeControlHost::MakeControl(TControlKind Kind) {
    auto control = std::make_unique<FakeControl>(Kind, SystemFont());
    Made.push_back(control.get());
    return control;
}

}  // namespace mervo::test
