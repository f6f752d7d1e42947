/*
 * Implements a font's fields, their lazy resolution through the screen measurer, and the sharing
 * of snapshots. Setters clear Resolved_ only when the face, size or style changes. Shared reuses
 * the last plain or styled snapshot while it still matches this font. Otherwise it asks the pool,
 * which looks up candidates by Hash and confirms them with Matches, or it calls MakeSnapshot. A
 * snapshot is a heap copy whose Holders_ count is managed by TSharedFont.
 */
#include "html/paragraph/TMyFont.h"

#include "html/document/TSectionList.h"

namespace mervo {

std::int32_t MulDiv(std::int32_t A, std::int32_t B, std::int32_t C) {
    if (C == 0) return -1;
    // The product is formed in 64 bits, so A * B cannot overflow.
    std::int64_t p = std::int64_t(A) * B;
    bool negative = (p < 0) != (C < 0);
    std::int64_t ap = p < 0 ? -p : p;
    std::int64_t ac = C < 0 ? -std::int64_t(C) : C;
    // Adding half the divisor to the magnitude rounds halves away from zero: MulDiv(14, 10, 12) =
    // 146 / 12 = 12, and MulDiv(-5, 1, 2) = -3.
    std::int64_t q = (ap + ac / 2) / ac;
    return std::int32_t(negative ? -q : q);
}

TextMeasurer &TMyFont::Measurer() const {
    return Measurer_ ? *Measurer_ : FixedMetricsScreen();
}

MeasuredFont &TMyFont::Resolved() const {
    // The resolved font is cached in the mutable pointer until a change clears it.
    if (!Resolved_) Resolved_ = &Measurer().Resolve(Spec_);
    return *Resolved_;
}

void TMyFont::UseMeasurer(TextMeasurer &AMeasurer) {
    if (Measurer_ == &AMeasurer) return;
    Measurer_ = &AMeasurer;
    // The resolved font belongs to the old measurer, so it is dropped.
    Resolved_ = nullptr;
}

void TMyFont::Assign(const TMyFont &Source) {
    NormalSize = Source.NormalSize;
    Fixed = Source.Fixed;
    Measurer_ = Source.Measurer_;
    Resolved_ = Source.Resolved_;
    Spec_ = Source.Spec_;
}

bool TMyFont::Matches(const TMyFont &Source, TFontStyles Style) const {
    return Spec_.Style == Style && Spec_.Size == Source.Spec_.Size && Spec_.Color == Source.Spec_.Color &&
           NormalSize == Source.NormalSize && Fixed == Source.Fixed && Measurer_ == Source.Measurer_ &&
           Spec_.Name == Source.Spec_.Name;
}

std::size_t TMyFont::Hash(TFontStyles Style) const {
    std::size_t h = std::hash<std::u16string_view>()(Spec_.Name);
    for (const std::size_t field :
         {std::size_t(Spec_.Size), std::size_t(Spec_.Color), std::size_t(Style), std::size_t(NormalSize),
          std::size_t(Fixed), std::hash<const void *>()(Measurer_)})
        h = h * 31 + field;
    return h;
}

TSharedFont TMyFont::MakeSnapshot(TFontStyles Style) const {
    TMyFont copy(*this);
    copy.SetStyle(Style);
    // The snapshot's copies produce snapshots of their own, outside any pool.
    copy.Pool_ = nullptr;
    return TSharedFont::Make(copy);
}

TSharedFont TSharedFont::Make(const TMyFont &Font) {
    auto *snapshot = new TMyFont(Font);
    // The copy starts with 0 holders, so the returned handle is the only holder.
    snapshot->Holders_.store(1, std::memory_order_relaxed);
    return TSharedFont(snapshot);
}

TSharedFont TMyFont::Shared(TFontStyles AddedStyle) const {
    const TFontStyles style = Spec_.Style | AddedStyle;
    // Two slots let plain text and text with added style, such as fsBold, alternate without making
    // new snapshots each time.
    TSharedFont &last = style == Spec_.Style ? Plain_ : Styled_;
    if (last && last->Matches(*this, style)) return last;
    // Resolved here, the look-up is kept for this font's later snapshots too.
    if (style == Spec_.Style) Resolved();
    last = Pool_ ? Pool_->Snapshot(*this, style) : MakeSnapshot(style);
    return last;
}

TSharedFont TFontPool::Snapshot(const TMyFont &Source, TFontStyles Style) {
    const std::size_t hash = Source.Hash(Style);
    // Hashes can collide, so each entry in the range is confirmed with Matches.
    const auto [first, end] = Fonts_.equal_range(hash);
    for (auto it = first; it != end; ++it)
        if (it->second->Matches(Source, Style)) return it->second;
    return Fonts_.emplace(hash, Source.MakeSnapshot(Style))->second;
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
    // Colour is not part of the resolved shape, so a colour-only change keeps Resolved_.
    if (size != Spec_.Size || name != Spec_.Name) Resolved_ = nullptr;
    Spec_.Name = name;
    Spec_.Size = size;
    // No palette-relative flag: there is no shared palette on a true-colour display.
    Spec_.Color = Color;
}

void TMyFont::SetName(const std::u16string &Name) {
    if (Name != Spec_.Name) Resolved_ = nullptr;
    Spec_.Name = Name;
}

void TMyFont::SetSize(std::int32_t Size) {
    if (Size != Spec_.Size) Resolved_ = nullptr;
    Spec_.Size = Size;
}

void TMyFont::SetColor(TColor Color) {
    // Colour alone leaves the resolved font valid.
    Spec_.Color = Color;
}

void TMyFont::SetStyle(TFontStyles Style) {
    if (Style != Spec_.Style) Resolved_ = nullptr;
    Spec_.Style = Style;
}

}  // namespace mervo
