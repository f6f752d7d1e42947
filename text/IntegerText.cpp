// Attribute numbers follow the conversion the original platform used for them:
// blanks, a sign, then decimal digits or "$" and hexadecimal digits, nothing after.
#include "text/IntegerText.h"

#include "platform/IntegerDigits.h"

namespace mervo {

bool TextToInt(std::u16string_view text, std::int32_t &value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == u'$';
    if (hex) ++i;
    const std::optional<std::uint64_t> magnitude = ReadMagnitude(text, i, hex);
    if (!magnitude) return false;
    const std::optional<std::int32_t> number = SignedFromMagnitude(*magnitude, negative, hex);
    if (!number) return false;
    value = *number;
    return true;
}

}  // namespace mervo
