// Form fields and image maps. FORM sets the form that the fields join until its end
// tag; a field outside any form joins a form made for it. SELECT reads its OPTIONs and
// TEXTAREA its lines up to their end tags (or the end of input); MAP reads its AREAs.
#include <memory>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/form/ListControls.h"
#include "html/form/MakeFormControl.h"
#include "html/form/TextControls.h"
#include "html/form/ThtmlForm.h"
#include "html/map/TMapItem.h"
#include "html/paragraph/TSection.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Text without the characters of code 32 and below at either end.
std::u16string Trimmed(const std::u16string &S) {
    std::size_t b = 0, e = S.size();
    while (b < e && S[b] <= u' ') ++b;
    while (e > b && S[e - 1] <= u' ') --e;
    return S.substr(b, e - b);
}

// The option being read inside a SELECT.
struct TOptionDraft {
    std::u16string Text;
    std::u16string Value;
    bool Selected = false;
    bool InOption = false;

    // Ends the text read so far: an option with text is added; an empty one adds
    // nothing and leaves its VALUE for the next option.
    void Finish(TListBoxFormControlObj &List) {
        Text = Trimmed(Text);
        if (Text.empty()) return;
        if (InOption) List.AddOption(Text, Value, Selected);
        Text.clear();
        Value.clear();
        Selected = false;
    }
};

}  // namespace

void THtmlBuilder::BuildFormField(std::int32_t Level) {
    switch (Sym) {
        case syForm:
            // Forms do not nest and do not end the paragraph.
            CurForm = &ThtmlForm::Create(*Document, &Attributes);
            break;
        case syEndForm:
            CurForm = nullptr;
            break;
        case syInput:
            EnsureParagraph(Level);
            MakeFormControl(*CurSection, Attributes, *Document, syInput, CurForm);
            break;
        case sySelect:
            BuildSelectOptions(Level);
            break;
        case syTextarea:
            BuildTextArea(Level);
            break;
        default:
            break;  // the end of a TEXTAREA outside a text area
    }
}

void THtmlBuilder::BuildSelectOptions(std::int32_t Level) {
    EnsureParagraph(Level);
    auto &list = static_cast<TListBoxFormControlObj &>(
        MakeFormControl(*CurSection, Attributes, *Document, sySelect, CurForm));
    TOptionDraft option;
    NextSymbol();
    // Markup inside a SELECT other than OPTION has no effect; text outside options vanishes.
    for (; Sym != syEof && Sym != syEndSelect; NextSymbol()) {
        if (Sym == syText) {
            if (option.InOption) option.Text += TokenText;
        } else if (Sym == syOption || Sym == syEndOption) {
            option.Finish(list);
            option.InOption = Sym == syOption;
            if (Sym != syOption) continue;
            option.Selected = Attributes.Find(sySelected) != nullptr;
            if (const TAttribute *value = Attributes.Find(syValue)) option.Value = value->Text;
        }
    }
    if (option.InOption) option.Finish(list);
    list.RestoreInitial();
}

void THtmlBuilder::BuildTextArea(std::int32_t Level) {
    EnsureParagraph(Level);
    auto &area = static_cast<TTextAreaFormControlObj &>(
        MakeFormControl(*CurSection, Attributes, *Document, syTextarea, CurForm));
    std::u16string line;
    // Markup inside a text area is its text.
    for (NextTextAreaSymbol(); Sym != syEndTextarea && Sym != syEof; NextTextAreaSymbol()) {
        if (Sym == syAreaLineEnd) {
            area.AddLine(line);
            line.clear();
        } else {
            line += TokenText;
        }
    }
    while (CurChar != u'>' && CurChar != EndOfInput) NextChar();
    if (CurChar == u'>') NextChar();
    if (!line.empty()) area.AddLine(line);
    area.RestoreInitial();
}

void THtmlBuilder::BuildMap() {
    auto map = std::make_unique<TMapItem>();
    if (const TAttribute *name = Attributes.Find(syName)) map->MapName = UpperAscii(name->Text);
    NextSymbol();
    // Text and other markup inside a MAP are dropped.
    while (Sym != syEndMap && Sym != syEof) {
        if (Sym == syArea) map->AddArea(Attributes);
        NextSymbol();
    }
    // A MAP that the input leaves open is not used.
    if (Sym == syEndMap) Document->MapList.push_back(std::move(map));
}

}  // namespace mervo
