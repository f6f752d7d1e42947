#pragma once
// A form of the page (FORM, or the form made for fields outside any FORM): its action
// and method, and its controls in document order. It resets them, groups its radio
// buttons by name and gathers their name=value pairs for a submission.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/document/DocumentHooks.h"

namespace mervo {

class TAttributeList;
class TFormControlObj;
class TSectionList;

class ThtmlForm : public TFormBase {
  public:
    // Makes a form of Document from FORM's Attributes (nullptr for a made form); the
    // document owns it.
    static ThtmlForm &Create(TSectionList &Document, const TAttributeList *Attributes);
    ThtmlForm(TSectionList &Document, const TAttributeList *Attributes);
    ~ThtmlForm() override;

    // Takes Control into ControlList (after those already there) and returns it.
    TFormControlObj &AddControl(std::unique_ptr<TFormControlObj> Control);
    // Puts every control back into the state the page describes.
    void ResetAll();
    // Hands the controls' pairs, then ExtraPair when not empty, to the document's
    // OnFormSubmit; nothing happens without a handler.
    void Submit(const std::u16string &ExtraPair);
    // Unticks the other radio buttons whose name equals Clicked's, letter case ignored.
    void UncheckRadioSiblings(const TFormControlObj &Clicked);
    // The pairs of every control in order (without an extra pair).
    std::vector<std::u16string> SubmissionPairs() const;

    void MeasureControls(Measurer &AMeasurer) override;
    std::vector<TInlineControl *> VisibleControls() const override;
    void MarkControlsUnplaced() override;
    void HideUnplacedControls() override;

    // The most characters of METHOD kept.
    static constexpr std::size_t MethodLength = 4;

    TSectionList *Document;
    std::u16string Method = u"Get";
    std::u16string Action;
    std::vector<std::unique_ptr<TFormControlObj>> ControlList;
    std::int32_t NonHiddenCount = 0;
};

}  // namespace mervo
