#include "html/paragraph/TMyFont.h"

#include "html/document/TSectionList.h"

namespace mervo {

std::int32_t MulDiv(std::int32_t A, std::int32_t B, std::int32_t C) {
    if (C == 0) return -1;
    std::int64_t p = std::int64_t(A) * B;
    bool negative = (p < 0) != (C < 0);
    std::int64_t ap = p < 0 ? -p : p;
    std::int64_t ac = C < 0 ? -std::int64_t(C) : C;
    std::int64_t q = (ap + ac / 2) / ac;
    return std::int32_t(negative ? -q : q);
}

void TMyFont::Changed() {
    if (OnChange) OnChange();
}

TextMeasurer &TMyFont::Measurer() const {
    return Measurer_ ? *Measurer_ : FixedMetricsScreen();
}

MeasuredFont &TMyFont::Resolved() const {
    if (!Resolved_) Resolved_ = &Measurer().Resolve(Spec_);
    return *Resolved_;
}

void TMyFont::UseMeasurer(TextMeasurer &AMeasurer) {
    if (Measurer_ == &AMeasurer) return;
    Measurer_ = &AMeasurer;
    Resolved_ = nullptr;
}

void TMyFont::Assign(const TMyFont &Source) {
    NormalSize = Source.NormalSize;
    Fixed = Source.Fixed;
    Measurer_ = Source.Measurer_;
    Resolved_ = Source.Resolved_;
    Spec_ = Source.Spec_;
    Changed();
}

void TMyFont::SetNormalSize(const TSectionList &Document, std::int32_t Value) {
    NormalSize = Value;
    UseMeasurer(Document.ScreenMeasurer());
    SetSize(MulDiv(Document.FontSize, Value, 12));
}

void TMyFont::UpdateFont(const TSectionList &Document, TColor Color) {
    UseMeasurer(Document.ScreenMeasurer());
    const std::u16string &name = Fixed ? Document.PreFontName : Document.FontName;
    std::int32_t size = MulDiv(Document.FontSize, NormalSize, 12);
    if (size != Spec_.Size || name != Spec_.Name) Resolved_ = nullptr;
    Spec_.Name = name;
    Spec_.Size = size;
    // No palette-relative flag: there is no shared palette on a true-colour display.
    Spec_.Color = Color;
    Changed();
}

void TMyFont::SetName(const std::u16string &Name) {
    if (Name != Spec_.Name) Resolved_ = nullptr;
    Spec_.Name = Name;
    Changed();
}

void TMyFont::SetSize(std::int32_t Size) {
    if (Size != Spec_.Size) Resolved_ = nullptr;
    Spec_.Size = Size;
    Changed();
}

void TMyFont::SetColor(TColor Color) {
    Spec_.Color = Color;
    Changed();
}

void TMyFont::SetStyle(TFontStyles Style) {
    if (Style != Spec_.Style) Resolved_ = nullptr;
    Spec_.Style = Style;
    Changed();
}

}  // namespace mervo
