#include "html/builder/TableBuilder.h"

#include "text/TextConvert.h"

namespace mervo {

namespace {

// Text lower-cased in ASCII and cut to 9 characters, as the words are compared.
std::u16string Word(const std::u16string &Text) {
    return LowerAscii(Text.substr(0, 9));
}

}  // namespace

std::uint8_t CellAlignment(const TAttributeList &Attributes) {
    const TAttribute *a = Attributes.Find(syAlign);
    if (!a) return 0;
    std::u16string w = Word(a->Text);
    return w == u"left" ? 1 : w == u"center" ? 2 : w == u"right" ? 3 : 0;
}

std::uint8_t VerticalAlignment(const TAttributeList &Attributes, std::uint8_t Default) {
    const TAttribute *a = Attributes.Find(syValign);
    if (!a) return Default;
    std::u16string w = Word(a->Text);
    return w == u"top" ? 0 : w == u"middle" ? 1 : w == u"bottom" ? 2 : Default;
}

bool IsBottom(const std::u16string &Text) {
    return LowerAscii(Text) == u"bottom";
}

}  // namespace mervo
