/*
 * Builds the single-line edit, used for text, password and unknown INPUT types, and the multi-line
 * memo used for TEXTAREA. Each keeps the page's initial text (the edit's VALUE, the memo's Lines)
 * and writes it to the window in the constructor or in RestoreInitial. Submission and Look read
 * the window's current text instead. The memo splits that text with SplitLines and gives one
 * name=value pair per line.
 */
#include "html/form/TextControls.h"

#include "html/form/ThtmlForm.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

constexpr std::int32_t EditStartWidth = 120;
constexpr std::int32_t EditHeight = 20;
constexpr std::int32_t MemoStartWidth = 185;
constexpr std::int32_t MemoStartHeight = 89;

// Splits at LF and drops a CR just before it; a final line end starts no empty line, and empty
// text gives no lines. For example, "a\r\nb\n" gives {"a","b"} and "a\n\nb" gives {"a","","b"}.
std::vector<std::u16string> SplitLines(const std::u16string &Text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find(u'\n', start);
        if (end == std::u16string::npos) end = Text.size();
        std::size_t cut = end;
        // The cut > start check keeps an empty line from looking at the character before it.
        if (cut > start && Text[cut - 1] == u'\r') --cut;
        lines.push_back(Text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

TEditFormControlObj::TEditFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes, bool APassword)
    : TFormControlObj(AForm, Attributes), Password(APassword) {
    EditSize = FieldCount(Attributes, sySize, EditSize);
    WindowControl &edit =
        MakeWindow(Password ? TControlKind::Password : TControlKind::Edit, EditStartWidth, EditHeight);
    edit.SetFont(FieldFont());
    // MAXLENGTH applies only when it is positive, and it is capped at 32767.
    if (std::optional<std::int32_t> max = NumberAttribute(Attributes, syMaxlength); max && *max > 0)
        edit.SetMaxLength(std::min(*max, MaxControlPixels));
    edit.SetText(Value);
    edit.OnEnter = [this] { EnterPressed(); };
}

void TEditFormControlObj::EnterPressed() {
    // Only a form with exactly one non-hidden field submits on Enter, with no extra pair; the
    // count covers the fields added so far, so a later field in the same form changes the outcome.
    if (Form->NonHiddenCount == 1) Form->Submit(u"");
}

void TEditFormControlObj::RestoreInitial() {
    Control->SetText(Value);
}

bool TEditFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    if (Index != 0) return false;
    Text = Pair(Control->Text());
    return true;
}

void TEditFormControlObj::MeasureOn(Measurer &AMeasurer) {
    // Example: with "A" 8 wide and the default EditSize of 20, the width is 165; the current
    // height is kept.
    const std::int64_t width = std::int64_t(WidthOfA(AMeasurer, Control->Font())) * EditSize + 5;
    Control->SetSize(ControlPixels(width), Control->Bounds().Height());
}

TControlLook TEditFormControlObj::Look() const {
    TControlLook look;
    look.Font = Control->Font();
    const std::u16string text = Control->Text();
    // One "*" per UTF-16 unit, so the length shows but the text does not.
    look.Lines.push_back(Password ? std::u16string(text.size(), u'*') : text);
    return look;
}

TTextAreaFormControlObj::TTextAreaFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : TFormControlObj(AForm, Attributes) {
    Rows = FieldCount(Attributes, syRows, Rows);
    Cols = FieldCount(Attributes, syCols, Cols);
    // Rows and Cols stay 5 and 30 when absent or invalid.
    MakeWindow(TControlKind::Memo, MemoStartWidth, MemoStartHeight).SetFont(FieldFont());
}

void TTextAreaFormControlObj::RestoreInitial() {
    std::u16string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // Lines are joined with LF only and no trailing line end, and the caret is then moved to
        // the start.
        if (i > 0) text += u'\n';
        text += Lines[i];
    }
    Control->SetText(text);
    Control->CaretToStart();
}

std::vector<std::u16string> TTextAreaFormControlObj::CurrentLines() const {
    return SplitLines(Control->Text());
}

bool TTextAreaFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    // Each call splits the whole text again, which is why AppendPairs is overridden to split once.
    const std::vector<std::u16string> lines = CurrentLines();
    if (Index < 0 || std::size_t(Index) >= lines.size()) return false;
    Text = Pair(lines[std::size_t(Index)]);
    return true;
}

void TTextAreaFormControlObj::AppendPairs(std::vector<std::u16string> &Results) const {
    // Every line gives a pair, an empty line included (as "Name="), because a pair always holds
    // "="; an empty memo gives none.
    for (const std::u16string &line : CurrentLines()) Results.push_back(Pair(line));
}

void TTextAreaFormControlObj::MeasureOn(Measurer &AMeasurer) {
    const FontSpec font = Control->Font();
    // Example: with "A" 16 high and 5 Rows, the height is 85.
    const std::int64_t height = std::int64_t(HeightOfA(AMeasurer, font)) * Rows + 5;
    const std::int64_t width = std::int64_t(WidthOfA(AMeasurer, font)) * Cols + 5;
    Control->SetClientSize(ControlPixels(width), ControlPixels(height));
}

TControlLook TTextAreaFormControlObj::Look() const {
    TControlLook look;
    look.Font = Control->Font();
    look.Lines = CurrentLines();
    return look;
}

}  // namespace mervo
