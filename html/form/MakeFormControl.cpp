/*
 * Turns INPUT, SELECT and TEXTAREA tags into form fields, choosing the class from the symbol and,
 * for INPUT, from TYPE. Each field is handed to the current form, which owns it, and visible
 * fields are placed in the paragraph. When no form is open, a form without attributes is made and
 * stored in CurForm, so later fields outside any FORM join that same form.
 */
#include "html/form/MakeFormControl.h"

#include <memory>

#include "html/form/ButtonControls.h"
#include "html/form/ListControls.h"
#include "html/form/TextControls.h"
#include "html/form/ThtmlForm.h"
#include "html/paragraph/TSection.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// TYPE is cut to 20 characters before lowercasing; a longer value can never match a known type.
constexpr std::size_t MaxTypeLength = 20;

std::unique_ptr<TFormControlObj> MakeInput(ThtmlForm &Form, const TAttributeList &Attributes) {
    std::u16string type;
    // Without TYPE the string stays empty and the field falls through to a plain edit;
    // TYPE="Submit" lowercases to "submit".
    if (const TAttribute *a = Attributes.Find(syType)) type = LowerAscii(a->Text.substr(0, MaxTypeLength));
    if (type == u"submit" || type == u"reset")
        return std::make_unique<TButtonFormControlObj>(Form, Attributes, type == u"submit");
    if (type == u"radio") return std::make_unique<TRadioButtonFormControlObj>(Form, Attributes);
    if (type == u"checkbox") return std::make_unique<TCheckBoxFormControlObj>(Form, Attributes);
    if (type == u"hidden") return std::make_unique<THiddenFormControlObj>(Form, Attributes);
    // Text, password, and every type not known here.
    return std::make_unique<TEditFormControlObj>(Form, Attributes, type == u"password");
}

std::unique_ptr<TFormControlObj> MakeSelect(ThtmlForm &Form, const TAttributeList &Attributes) {
    const std::optional<std::int32_t> size = NumberAttribute(Attributes, sySize);
    // MULTIPLE, or SIZE above 1, gives a list box; SIZE 1, 0, absent or not a number gives a
    // drop-down. The list box decides on multiple selection from MULTIPLE alone, so SIZE=4 without
    // MULTIPLE makes a single-selection list.
    if (Attributes.Find(syMultiple) || (size && *size > 1))
        return std::make_unique<TListBoxFormControlObj>(Form, Attributes);
    return std::make_unique<TComboFormControlObj>(Form, Attributes);
}

}  // namespace

TFormControlObj &MakeFormControl(TSection &Paragraph, const TAttributeList &Attributes,
                                 TSectionList &Document, THtmlSymbol Symbol, ThtmlForm *&CurForm) {
    if (!CurForm) CurForm = &ThtmlForm::Create(Document, nullptr);
    ThtmlForm &form = *CurForm;
    std::unique_ptr<TFormControlObj> control;
    if (Symbol == sySelect)
        control = MakeSelect(form, Attributes);
    else if (Symbol == syTextarea)
        control = std::make_unique<TTextAreaFormControlObj>(form, Attributes);
    else
        control = MakeInput(form, Attributes);
    // AddControl counts non-hidden fields, which EnterPressed relies on, and returns a reference
    // that stays usable after the pointer has been moved.
    TFormControlObj &added = form.AddControl(std::move(control));
    // Pos is the paragraph's text length before anything after the field is appended; hidden
    // fields also get a Pos but are never added to the paragraph.
    added.Pos = Paragraph.TextLength();
    if (!added.IsHidden()) Paragraph.AddControl(&added);
    return added;
}

}  // namespace mervo
