/*
 * Keeps the builder's stack of fonts, with the document's base font at the bottom. Reset creates a
 * fresh pool and attaches it to the base font, and every pushed font is a copy of the top, so it
 * shares that pool. Size changes work in markup sizes 1..7. Two tables map a markup size to a
 * NormalSize, which TMyFont::SetNormalSize scales by the document's FontSize / 12. PushStep
 * locates the top's NormalSize in the proportional row and moves one step up or down.
 */
#include "html/paragraph/FontStack.h"

#include "html/document/TSectionList.h"

namespace mervo {

namespace {

// Indexed by markup size minus 1, so markup size 3 (the default BaseMarkupSize) gives 12, which is
// the base font's NormalSize.
constexpr std::int32_t ProportionalSizes[7] = {8, 10, 12, 14, 18, 24, 36};
constexpr std::int32_t FixedSizes[7] = {7, 8, 10, 12, 15, 20, 30};
constexpr std::int32_t HeadingSizes[6] = {24, 18, 15, 12, 10, 8};

// Leading blanks, an optional sign and decimal digits; false when there is no digit.
bool ReadSigned(const std::u16string &Text, std::int32_t &Value, char16_t &Sign) {
    std::size_t i = 0;
    while (i < Text.size() && (Text[i] == u' ' || Text[i] == u'\t')) ++i;
    Sign = 0;
    if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) Sign = Text[i++];
    std::int64_t v = 0;
    std::size_t digits = 0;
    while (i < Text.size() && Text[i] >= u'0' && Text[i] <= u'9') {
        // Digits past the cap are still consumed but no longer added, so a long digit string
        // cannot overflow; MarkupSizeOf then rejects the large value.
        if (v < 100000) v = v * 10 + (Text[i] - u'0');
        ++i;
        ++digits;
    }
    if (digits == 0) return false;
    Value = std::int32_t(v);
    return true;
}

}  // namespace

std::int32_t NormalSizeOfMarkup(std::int32_t MarkupSize, TPitch Pitch) {
    if (MarkupSize < 1 || MarkupSize > 7) return 0;
    return Pitch == TPitch::Fixed ? FixedSizes[MarkupSize - 1] : ProportionalSizes[MarkupSize - 1];
}

std::int32_t HeadingNormalSize(std::int32_t Level) {
    if (Level < 1 || Level > 6) return 12;
    return HeadingSizes[Level - 1];
}

FontStack::FontStack(const TSectionList &Document) {
    Reset(Document);
}

void FontStack::Reset(const TSectionList &Document) {
    Fonts_.clear();
    // Snapshots made before a reset are never matched against the new pool.
    Pool_ = std::make_unique<TFontPool>();
    auto base = std::make_unique<TMyFont>();
    base->UsePool(Pool_.get());
    base->NormalSize = 12;
    base->Fixed = false;
    // With NormalSize 12 and Fixed false, this takes FontName at exactly Document.FontSize.
    base->UpdateFont(Document, Document.FontColor);
    Fonts_.push_back(std::move(base));
    BaseMarkupSize = 3;
    State = TextStyleState{};
}

bool FontStack::Push() {
    // The base font counts toward MaxDepth, so at most 24 fonts can be pushed above it.
    if (Depth() >= MaxDepth) return false;
    Fonts_.push_back(std::make_unique<TMyFont>(Top()));
    return true;
}

void FontStack::Pop() {
    if (Depth() > 1) Fonts_.pop_back();
}

std::int32_t FontStack::MarkupSizeOf(const std::u16string &SizeText) const {
    std::int32_t value = 0;
    char16_t sign = 0;
    if (!ReadSigned(SizeText, value, sign)) return 0;
    // With BaseMarkupSize 3, "+2" gives 5, "-5" gives -2 and so 0, and "9" gives 0.
    std::int32_t size = sign == u'+' ? BaseMarkupSize + value : sign == u'-' ? BaseMarkupSize - value : value;
    return size >= 1 && size <= 7 ? size : 0;
}

bool FontStack::SetMarkupSize(const TSectionList &Document, std::int32_t MarkupSize, TPitch Pitch) {
    std::int32_t normal = NormalSizeOfMarkup(MarkupSize, Pitch);
    if (normal == 0) return false;
    Top().SetNormalSize(Document, normal);
    return true;
}

bool FontStack::PushStep(const TSectionList &Document, std::int32_t Step) {
    std::int32_t current = 0;
    // Only the proportional row is searched, so a heading's 15 matches nothing and the step fails.
    for (std::int32_t i = 0; i < 7; ++i) {
        if (ProportionalSizes[i] == Top().NormalSize) {
            current = i + 1;
            break;
        }
    }
    std::int32_t next = current + Step;
    // The range is checked before Push, so a refused step leaves the stack unchanged.
    if (current == 0 || next < 1 || next > 7) return false;
    if (!Push()) return false;
    Top().SetNormalSize(Document, ProportionalSizes[next - 1]);
    return true;
}

bool FontStack::PushFixed(const TSectionList &Document) {
    if (!Push()) return false;
    TMyFont &font = Top();
    font.SetName(Document.PreFontName);
    // The fixed-pitch row of the size table is the proportional row times 10 / 12.
    if (!font.Fixed) font.SetNormalSize(Document, MulDiv(font.NormalSize, 10, 12));
    // This is set after the resize, so a nested PushFixed keeps the size instead of shrinking it
    // again.
    font.Fixed = true;
    return true;
}

bool FontStack::PushBigger(const TSectionList &Document) {
    return PushStep(Document, 1);
}

bool FontStack::PushSmaller(const TSectionList &Document) {
    return PushStep(Document, -1);
}

TMyFont FontStack::HeadingFont(const TSectionList &Document, const TMyFont &Current, std::int32_t Level) {
    // The copy keeps Current's pool, measurer and style bits (for example italic), and adds bold
    // to them.
    TMyFont font(Current);
    font.SetNormalSize(Document, HeadingNormalSize(Level));
    font.SetStyle(font.Style() | fsBold);
    return font;
}

}  // namespace mervo
