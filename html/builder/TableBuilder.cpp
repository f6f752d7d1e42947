/*
 * Maps the ALIGN and VALIGN words of table rows, cells and captions to alignments, comparing them
 * lower-cased in ASCII. An unknown or missing word gives no alignment, or the caller's default.
 */
#include "html/builder/TableBuilder.h"

#include "text/TextConvert.h"

namespace mervo {

namespace {

// Text lower-cased in ASCII and cut to 9 characters, as the words are compared.
std::u16string Word(std::u16string_view Text) {
    return LowerAscii(Text.substr(0, 9));
}

}  // namespace

// Only the three horizontal words count: "Center" lowers to "center" and matches, while "justify"
// gives nullopt.
std::optional<TAlignment> CellAlignment(const TAttributeList &Attributes) {
    const TAttribute *a = Attributes.Find(syAlign);
    if (!a) return std::nullopt;
    const std::u16string w = Word(a->Text);
    if (w == u"left") return TAlignment::Left;
    if (w == u"center") return TAlignment::Center;
    if (w == u"right") return TAlignment::Right;
    return std::nullopt;
}

// An unknown word falls back to Default just as a missing attribute does, so VALIGN=baseline
// returns Default.
TVerticalAlignment VerticalAlignment(const TAttributeList &Attributes, TVerticalAlignment Default) {
    const TAttribute *a = Attributes.Find(syValign);
    if (!a) return Default;
    const std::u16string w = Word(a->Text);
    if (w == u"top") return TVerticalAlignment::Top;
    if (w == u"middle") return TVerticalAlignment::Middle;
    if (w == u"bottom") return TVerticalAlignment::Bottom;
    return Default;
}

// Unlike the two above, the whole text is lower-cased with no cut, so "BOTTOM" is true and "bottom
// " with a trailing space is false.
bool IsBottom(std::u16string_view Text) {
    return LowerAscii(Text) == u"bottom";
}

}  // namespace mervo
