/*
 * Holds machinery shared by every form field: helpers that read numeric attributes and keep counts
 * and pixel sizes in range, the base field that reads VALUE and NAME and owns its window control,
 * and the hidden field. Subclasses make their window through MakeWindow and measure with WidthOfA
 * and HeightOfA, which restore the measurer's font afterwards. Submission walks SubmissionPair
 * from index 0 until it returns false, and the base returns false at once, so a field without an
 * override contributes nothing.
 */
#include "html/form/TFormControlObj.h"

#include <algorithm>

#include "html/document/TSectionList.h"
#include "html/form/ThtmlForm.h"
#include "text/IntegerText.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

// New controls stand this far above the page until a paragraph places them.
constexpr std::int32_t OutOfSightTop = -400;
// Point size used by FieldFont.
constexpr std::int32_t FieldFontSize = 10;

// Restores the canvas font when measuring is done.
class FontKeeper {
  public:
    // The font is saved here and restored in the destructor, so it comes back even on an early
    // return or an exception while measuring.
    explicit FontKeeper(Measurer &C) : C_(C), Saved_(C.Font()) {}
    ~FontKeeper() { C_.SetFont(Saved_); }
    FontKeeper(const FontKeeper &) = delete;
    FontKeeper &operator=(const FontKeeper &) = delete;

  private:
    Measurer &C_;
    FontSpec Saved_;
};

}  // namespace

std::optional<std::int32_t> NumberAttribute(const TAttributeList &Attributes, THtmlSymbol Symbol) {
    const TAttribute *a = Attributes.Find(Symbol);
    if (!a) return std::nullopt;
    std::u16string_view text = a->Text;
    // A trailing "%" is dropped, so "50%" still counts as a number; the text only decides whether
    // the attribute counts, and the value returned is the attribute's own Number.
    if (!text.empty() && text.back() == u'%') text.remove_suffix(1);
    std::int32_t n = 0;
    if (!TextToInt(text, n)) return std::nullopt;
    return a->Number;
}

std::int32_t FieldCount(const TAttributeList &Attributes, THtmlSymbol Symbol, std::int32_t Default) {
    std::optional<std::int32_t> n = NumberAttribute(Attributes, Symbol);
    // Example: SIZE=0 or -3 gives Default, and SIZE=5000 gives 1000.
    if (!n || *n < 1) return Default;
    return std::min(*n, MaxFieldCount);
}

std::int32_t ControlPixels(std::int64_t Pixels) {
    // Negative sizes become 0, and anything above 32767 is cut to 32767.
    return std::int32_t(std::clamp<std::int64_t>(Pixels, 0, MaxControlPixels));
}

TFormControlObj::TFormControlObj(ThtmlForm &AForm, const TAttributeList &Attributes)
    : Document(AForm.Document), Form(&AForm) {
    if (const TAttribute *value = Attributes.Find(syValue)) Value = value->Text;
    if (const TAttribute *name = Attributes.Find(syName)) Name = name->Text;
}

TFormControlObj::~TFormControlObj() = default;

bool TFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    (void)Index, (void)Text;
    return false;
}

void TFormControlObj::AppendPairs(std::vector<std::u16string> &Results) const {
    std::u16string text;
    // The loop stops at the first false; text is cleared after each index so one index's pair
    // cannot carry into the next, and empty texts are skipped.
    for (std::int32_t i = 0; SubmissionPair(i, text); ++i) {
        if (!text.empty()) Results.push_back(text);
        text.clear();
    }
}

std::int32_t TFormControlObj::Width() const {
    // A field without a window, such as a hidden field, takes no width or height.
    return Control ? Control->Bounds().Width() : 0;
}

std::int32_t TFormControlObj::Height() const {
    return Control ? Control->Bounds().Height() : 0;
}

void TFormControlObj::PlaceAt(std::int32_t Left, std::int32_t Top) {
    if (Control) Control->MoveTo(Left, Top);
}

void TFormControlObj::Show() {
    if (Control && !Control->Visible()) Control->SetVisible(true);
}

void TFormControlObj::Hide() {
    if (Control && Control->Visible()) Control->SetVisible(false);
}

WindowControl &TFormControlObj::MakeWindow(TControlKind Kind, std::int32_t AWidth, std::int32_t AHeight) {
    // Without a paint panel the control is still made, on the windowless host.
    ControlHost &host = Document->PaintPanel ? *Document->PaintPanel : WindowlessControls();
    Control = host.MakeControl(Kind);
    Control->MoveTo(0, OutOfSightTop);
    // A negative width skips sizing; the drop-down uses this.
    if (AWidth >= 0) Control->SetSize(AWidth, AHeight);
    return *Control;
}

FontSpec TFormControlObj::FieldFont() const {
    return FontSpec{Document->PreFontName, FieldFontSize, clBlack, 0};
}

FontSpec TFormControlObj::SystemFont() const {
    return (Document->PaintPanel ? *Document->PaintPanel : WindowlessControls()).SystemFont();
}

std::int32_t TFormControlObj::WidthOfA(Measurer &AMeasurer, const FontSpec &Font) {
    FontKeeper keep(AMeasurer);
    AMeasurer.SetFont(Font);
    return AMeasurer.TextWidth(u"A");
}

std::int32_t TFormControlObj::HeightOfA(Measurer &AMeasurer, const FontSpec &Font) {
    FontKeeper keep(AMeasurer);
    AMeasurer.SetFont(Font);
    return AMeasurer.TextMetrics().Height;
}

bool THiddenFormControlObj::SubmissionPair(std::int32_t Index, std::u16string &Text) const {
    // A single pair at index 0; an empty VALUE still gives "Name=".
    if (Index != 0) return false;
    Text = Pair(Value);
    return true;
}

}  // namespace mervo
