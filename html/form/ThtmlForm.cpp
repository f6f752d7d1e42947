/*
 * Holds one form's action, method and owned controls in document order, and runs the operations
 * that span them: reset, gathering pairs and submitting, radio grouping, measuring, and placement.
 * Create stores the form in the document's FormList, which owns it. MarkControlsUnplaced clears
 * Shown on every windowed control and HideUnplacedControls hides each one still not shown, so
 * whatever sets Shown between these two calls decides which controls stay visible.
 */
#include "html/form/ThtmlForm.h"

#include "html/document/TSectionList.h"
#include "html/form/TFormControlObj.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

ThtmlForm &ThtmlForm::Create(TSectionList &Document, const TAttributeList *Attributes) {
    auto form = std::make_unique<ThtmlForm>(Document, Attributes);
    ThtmlForm &result = *form;
    // The returned reference stays valid, because moving the unique_ptr keeps the form at the same
    // address.
    Document.FormList.push_back(std::move(form));
    return result;
}

ThtmlForm::ThtmlForm(TSectionList &ADocument, const TAttributeList *Attributes) : Document(&ADocument) {
    if (!Attributes) return;
    // METHOD is cut to 4 characters; Method stays "Get" when METHOD is absent or Attributes is
    // null.
    if (const TAttribute *method = Attributes->Find(syMethod)) Method = method->Text.substr(0, MethodLength);
    if (const TAttribute *action = Attributes->Find(syAction)) Action = action->Text;
}

ThtmlForm::~ThtmlForm() = default;

TFormControlObj &ThtmlForm::AddControl(std::unique_ptr<TFormControlObj> Control) {
    // The count is taken before the move, which leaves Control empty.
    if (!Control->IsHidden()) ++NonHiddenCount;
    ControlList.push_back(std::move(Control));
    return *ControlList.back();
}

void ThtmlForm::ResetAll() {
    for (const auto &control : ControlList) control->RestoreInitial();
}

std::vector<std::u16string> ThtmlForm::SubmissionPairs() const {
    std::vector<std::u16string> results;
    // Pairs follow document order; a text area adds one per line.
    for (const auto &control : ControlList) control->AppendPairs(results);
    return results;
}

void ThtmlForm::Submit(const std::u16string &ExtraPair) {
    // Without a handler no pairs are even gathered.
    if (!Document->OnFormSubmit) return;
    std::vector<std::u16string> results = SubmissionPairs();
    if (!ExtraPair.empty()) results.push_back(ExtraPair);
    Document->OnFormSubmit(Action, Method, std::move(results));
}

void ThtmlForm::UncheckRadioSiblings(const TFormControlObj &Clicked) {
    for (const auto &control : ControlList) {
        if (control.get() == &Clicked || !control->IsRadio()) continue;
        // Names are compared ignoring ASCII case, so "Color" and "COLOR" form one group; only this
        // form's controls are touched.
        if (SameTextAscii(control->Name, Clicked.Name)) control->SetTicked(false);
    }
}

void ThtmlForm::MeasureControls(Measurer &AMeasurer) {
    for (const auto &control : ControlList) control->MeasureOn(AMeasurer);
}

std::vector<TInlineControl *> ThtmlForm::VisibleControls() const {
    std::vector<TInlineControl *> visible;
    for (const auto &control : ControlList)
        if (control->HasWindow()) visible.push_back(control.get());
    return visible;
}

void ThtmlForm::MarkControlsUnplaced() {
    for (const auto &control : ControlList)
        if (control->HasWindow()) control->Shown = false;
}

void ThtmlForm::HideUnplacedControls() {
    for (const auto &control : ControlList)
        if (control->HasWindow() && !control->Shown) control->Hide();
}

}  // namespace mervo
