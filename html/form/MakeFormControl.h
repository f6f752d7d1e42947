#pragma once
// The form-control factory the builder calls for INPUT, SELECT and TEXTAREA.
#include "text/HtmlSymbols.h"

namespace mervo {

class TAttributeList;
class TFormControlObj;
class TSection;
class TSectionList;
class ThtmlForm;

// Makes the field Symbol (syInput by its TYPE, sySelect, syTextarea) calls for with
// Attributes, joins it to CurForm (making a form without attributes when CurForm is
// nullptr, which becomes CurForm) and, unless it is hidden, places it at the end of
// Paragraph's text. Returns the field; its form owns it.
TFormControlObj &MakeFormControl(TSection &Paragraph, const TAttributeList &Attributes,
                                 TSectionList &Document, THtmlSymbol Symbol, ThtmlForm *&CurForm);

}  // namespace mervo
