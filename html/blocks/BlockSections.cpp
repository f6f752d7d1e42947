/*
 * Implements the gap and rule sections. Each computes its SectionHeight from the document's base
 * font size in twelfths, using 12 when the section has no document. Each copies itself into
 * another document through MakePart and CopyBase, and adds a line break when a selection is
 * copied. THorzLine also parses SIZE and WIDTH through AttributeNumber and draws itself between
 * the indents that the IndentManager reports at its Y.
 */
#include "html/blocks/BlockSections.h"

#include "html/document/IndentManager.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TMyFont.h"
#include "text/TAttribute.h"

namespace mervo {

namespace {

std::int32_t BaseFontSize(const TSectionList *Document) {
    return Document ? Document->FontSize : 12;
}

void AddLineBreak(TSectionList *Document) {
    if (Document && Document->Clip) Document->Clip->AddLineBreak();
}

}  // namespace

std::int32_t AttributeNumber(std::u16string_view Text, std::int32_t Default) {
    std::size_t i = 0;
    while (i < Text.size() && (Text[i] == u' ' || Text[i] == u'\t')) ++i;
    bool negative = false;
    // Only one sign is taken: "--5" has no digit after the first sign and gives Default, as do
    // blanks alone.
    if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) negative = Text[i++] == u'-';
    std::int64_t v = 0;
    std::size_t digits = 0;
    // Digits stop accumulating once v reaches 1000000000, so a long run cannot overflow, and the
    // cap below applies: "12345678901" gives 1000000000.
    for (; i < Text.size() && Text[i] >= u'0' && Text[i] <= u'9'; ++i, ++digits)
        if (v < 1000000000) v = v * 10 + (Text[i] - u'0');
    if (digits == 0) return Default;
    if (v > 1000000000) v = 1000000000;
    return std::int32_t(negative ? -v : v);
}

// ---------------------------------------------------------------- TParagraphSpace

Owned<TSectionBase> TParagraphSpace::CreateCopy(TSectionList *ADocument) const {
    auto copy = MakePart<TParagraphSpace>(ADocument);
    copy->Document = ADocument;
    copy->CopyBase(*this);
    return copy;
}

void TParagraphSpace::CopySelection() {
    AddLineBreak(Document);
}

void TParagraphSpace::UpdateHeight() {
    // At base size 12 the gap is 14 pixels; at 24 it is 28.
    SectionHeight = MulDiv(14, BaseFontSize(Document), 12);
}

// ---------------------------------------------------------------- THeadingSpace

Owned<TSectionBase> THeadingSpace::CreateCopy(TSectionList *ADocument) const {
    auto copy = MakePart<THeadingSpace>(ADocument, HeadingLevel);
    copy->Document = ADocument;
    copy->CopyBase(*this);
    return copy;
}

void THeadingSpace::CopySelection() {
    AddLineBreak(Document);
}

void THeadingSpace::UpdateHeight() {
    static constexpr std::int32_t Twelfths[6] = {16, 12, 10, 8, 6, 4};
    // Level 1 takes 16/12 of the base size and level 6 takes 4/12; any other level takes 8/12. At
    // size 12, H2 leaves 12 and an unknown level leaves 8.
    std::int32_t n = HeadingLevel >= 1 && HeadingLevel <= 6 ? Twelfths[HeadingLevel - 1] : 8;
    SectionHeight = MulDiv(n, BaseFontSize(Document), 12);
}

// ---------------------------------------------------------------- THorzLine

THorzLine::THorzLine(const std::u16string_view *SizeText, const std::u16string_view *WidthText) {
    if (SizeText) {
        std::int32_t size = AttributeNumber(*SizeText, 0);
        if (size >= 1 && size <= 20) RuleSize = size;
    }
    if (WidthText) {
        std::int32_t width = AttributeNumber(*WidthText, 0);
        if (width > 0) {
            if (WidthText->find(u'%') == std::u16string_view::npos) {
                RuleWidth = width;
            } else {
                // A percentage over 100 still sets RulePercent but leaves RuleWidth at -1, so Draw
                // gives it the full indented width.
                RulePercent = true;
                if (width <= 100) RuleWidth = width;
            }
        }
    }
}

THorzLine::THorzLine(const TAttributeList &Attributes)
    : THorzLine(Attributes.Find(sySize) ? &Attributes.Find(sySize)->Text : nullptr,
                Attributes.Find(syWidth) ? &Attributes.Find(syWidth)->Text : nullptr) {}

Owned<TSectionBase> THorzLine::CreateCopy(TSectionList *ADocument) const {
    auto copy = MakePart<THorzLine>(ADocument);
    copy->Document = ADocument;
    copy->CopyBase(*this);
    copy->RuleSize = RuleSize;
    copy->RuleWidth = RuleWidth;
    copy->RulePercent = RulePercent;
    return copy;
}

void THorzLine::CopySelection() {
    AddLineBreak(Document);
}

void THorzLine::UpdateHeight() {
    // At font size 12 with the default RuleSize 2 this is 20; a rule of size 10 gives 28.
    SectionHeight = MulDiv(20, BaseFontSize(Document), 12) + RuleSize - 2;
}

std::int32_t THorzLine::Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                             std::int32_t, std::int32_t Y) {
    // Top is recorded even when nothing is drawn, and Y always advances by SectionHeight.
    Top = Y;
    if (!Document) return Y + SectionHeight;
    const TSectionList &doc = *Document;
    std::int32_t d = Y - Paint.YOff;
    // d is the section's top relative to the visible area; a rule wholly outside ARect is not
    // drawn.
    if (!(d + SectionHeight >= ARect.Top && d < ARect.Bottom)) return Y + SectionHeight;
    std::int32_t l = Indents.LeftIndent(Y), r = Indents.RightSide(Y);
    if (RuleWidth < 0) {
        // With no WIDTH the rule spans the indented line, less 10 pixels at each end.
        l += 10;
        r -= 10;
    } else {
        std::int32_t w = RulePercent ? MulDiv(r - l, RuleWidth, 100) : RuleWidth;
        // The rule is centred: with l 0, r 400 and 50%, w is 200, l becomes 100 and r 300.
        l += (r - l - w) / 2;
        r = l + w;
    }
    std::int32_t t = d + (SectionHeight - RuleSize) / 2;
    // A white page without a shown background bitmap gets silver for the lower and right edges
    // instead of the highlight colour.
    bool whitePage = doc.Background >= 0 && (doc.Background & 0xFFFFFF) == clWhite &&
                     !(doc.ShowImages && doc.BackgroundBitmap);
    // Top and left edges in the shadow colour, bottom and right in the lighter one, give the
    // engraved outline.
    ACanvas.SetPen(clBtnShadow);
    ACanvas.MoveTo(l, t + RuleSize);
    ACanvas.LineTo(l, t);
    ACanvas.LineTo(r, t);
    ACanvas.SetPen(whitePage ? clSilver : clBtnHighlight);
    ACanvas.LineTo(r, t + RuleSize);
    ACanvas.LineTo(l, t + RuleSize);
    return Y + SectionHeight;
}

void THorzLine::Dump(DumpWriter &Writer) const {
    // A percentage over 100 leaves the width unset (-1): no "%" then.
    DumpHead(Writer).Field("size", RuleSize).Field("width", RuleWidth);
    if (RulePercent && RuleWidth > 0) Writer.Append("%");
    Writer.End();
}

}  // namespace mervo
