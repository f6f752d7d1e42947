/*
 * Creates the window controls behind push buttons, check boxes and radio buttons and answers the
 * form's questions about them: submission pairs, reset to the initial state, measurement and look.
 * Each constructor creates its window through MakeWindow. Buttons and radio buttons route their
 * clicks back to the form, which either resets, submits, or unticks the other radio buttons that
 * share the name.
 */
#include "html/form/ButtonControls.h"

#include "html/form/ThtmlForm.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

constexpr std::int32_t BoxSide = 13;
constexpr std::int32_t RadioHeight = 14;  // the radio button's panel

// Index 0, only when ticked.
bool TickedPair(bool Ticked, std::int32_t Index, std::u16string Pair, std::u16string &Text) {
    if (Index != 0) return false;
    if (Ticked) Text = std::move(Pair);
    return true;
}

}  // namespace

TButtonFormControlObj::TButtonFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes, bool Submit)
    : TFormControlObj(AForm, Attributes), IsReset(!Submit) {
    // Only a submit button gets a default Value; a reset button keeps Value empty and defaults
    // only its caption.
    if (Submit && Value.empty()) Value = u"Submit";
    WindowControl &button = MakeWindow(TControlKind::Button, -1, -1);
    button.SetFont(SystemFont());
    // A reset button without VALUE is still labelled, so the user sees what it does.
    button.SetText(IsReset && Value.empty() ? u"Reset" : Value);
    button.OnClick = [this] { Clicked(); };
}

void TButtonFormControlObj::Clicked() {
    // An unnamed submit button adds no pair of its own, so Submit receives an empty string.
    if (IsReset)
        Form->ResetAll();
    else
        Form->Submit(Name.empty() ? std::u16string() : Pair(Value));
}

void TButtonFormControlObj::MeasureOn(Measurer &AMeasurer) {
    const FontSpec font = Control->Font();
    std::int32_t captionWidth = 0;
    {
        // The caller's font is restored so measuring leaves the measurer as it found it.
        const FontSpec saved = AMeasurer.Font();
        AMeasurer.SetFont(font);
        captionWidth = AMeasurer.TextWidth(Control->Text());
        AMeasurer.SetFont(saved);
    }
    // The sums are done in 64 bits before ControlPixels, so the padding cannot overflow an int32.
    // For example, a caption 60 wide with an "A" height of 15 gives 80 by 23.
    Control->SetSize(ControlPixels(std::int64_t(captionWidth) + 20),
                     ControlPixels(std::int64_t(HeightOfA(AMeasurer, font)) + 8));
}

TControlLook TButtonFormControlObj::Look() const {
    TControlLook look;
    look.Font = Control->Font();
    look.Lines.push_back(Control->Text());
    look.Centered = true;
    return look;
}

TCheckBoxFormControlObj::TCheckBoxFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : TFormControlObj(AForm, Attributes) {
    // Without VALUE, a ticked check box submits Name=On.
    if (Value.empty()) Value = u"On";
    StartTicked = Attributes.Find(syChecked) != nullptr;
    BoxControl = true;
    MakeWindow(TControlKind::CheckBox, BoxSide, BoxSide).SetChecked(StartTicked);
}

void TCheckBoxFormControlObj::RestoreInitial() {
    Control->SetChecked(StartTicked);
}

bool TCheckBoxFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    return TickedPair(Control->Checked(), Index, Pair(Value), Text);
}

TControlLook TCheckBoxFormControlObj::Look() const {
    TControlLook look;
    look.Ticked = Control->Checked();
    return look;
}

TRadioButtonFormControlObj::TRadioButtonFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : TFormControlObj(AForm, Attributes) {
    StartTicked = Attributes.Find(syChecked) != nullptr;
    BoxControl = true;
    WindowControl &radio = MakeWindow(TControlKind::RadioButton, BoxSide, RadioHeight);
    radio.SetChecked(StartTicked);
    // Every radio button stands alone on the surface; the form groups them by name.
    radio.OnClick = [this] { Form->UncheckRadioSiblings(*this); };
}

void TRadioButtonFormControlObj::RestoreInitial() {
    Control->SetChecked(StartTicked);
}

bool TRadioButtonFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    return TickedPair(Control->Checked(), Index, Pair(Value), Text);
}

void TRadioButtonFormControlObj::SetTicked(bool Ticked) {
    Control->SetChecked(Ticked);
}

TControlLook TRadioButtonFormControlObj::Look() const {
    TControlLook look;
    look.Ticked = Control->Checked();
    return look;
}

}  // namespace mervo
