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

void TMyFont::Assign(const TMyFont &Source) {
    NormalSize = Source.NormalSize;
    Fixed = Source.Fixed;
    Measurer_ = Source.Measurer_;
    Spec_ = Source.Spec_;
    Changed();
}

void TMyFont::SetNormalSize(const TSectionList &Document, std::int32_t Value) {
    NormalSize = Value;
    Measurer_ = &Document.ScreenMeasurer();
    SetSize(MulDiv(Document.FontSize, Value, 12));
}

void TMyFont::UpdateFont(const TSectionList &Document, TColor Color) {
    Measurer_ = &Document.ScreenMeasurer();
    Spec_.Name = Fixed ? Document.PreFontName : Document.FontName;
    Spec_.Size = MulDiv(Document.FontSize, NormalSize, 12);
    // No palette-relative flag: there is no shared palette on a true-colour display.
    Spec_.Color = Color;
    Changed();
}

void TMyFont::SetName(const std::u16string &Name) {
    Spec_.Name = Name;
    Changed();
}

void TMyFont::SetSize(std::int32_t Size) {
    Spec_.Size = Size;
    Changed();
}

void TMyFont::SetColor(TColor Color) {
    Spec_.Color = Color;
    Changed();
}

void TMyFont::SetStyle(TFontStyles Style) {
    Spec_.Style = Style;
    Changed();
}

}  // namespace mervo
