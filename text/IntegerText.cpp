// Attribute numbers follow the conversion the original platform used for them:
// blanks, a sign, then decimal digits or "$" and hexadecimal digits, nothing after.
#include "text/IntegerText.h"

namespace mervo {

bool TextToInt(std::u16string_view text, std::int32_t &value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    if (i < text.size() && text[i] == u'$') {
        for (++i; i < text.size(); ++i, ++digits) {
            char16_t c = text[i];
            int d;
            if (c >= u'0' && c <= u'9') {
                d = c - u'0';
            } else if (c >= u'A' && c <= u'F') {
                d = c - u'A' + 10;
            } else if (c >= u'a' && c <= u'f') {
                d = c - u'a' + 10;
            } else {
                return false;
            }
            magnitude = magnitude * 16 + std::uint64_t(d);
            if (magnitude > 0xFFFFFFFFULL) return false;
        }
        if (digits == 0) return false;
        // Hexadecimal fills all 32 bits: $FFFFFFFF is -1.
        std::uint32_t bits = std::uint32_t(magnitude);
        if (negative) bits = 0u - bits;
        value = std::int32_t(bits);
        return true;
    }
    for (; i < text.size(); ++i, ++digits) {
        char16_t c = text[i];
        if (c < u'0' || c > u'9') return false;
        magnitude = magnitude * 10 + std::uint64_t(c - u'0');
        if (magnitude > 2147483648ULL) return false;
    }
    if (digits == 0) return false;
    if (!negative && magnitude > 2147483647ULL) return false;
    value = negative ? std::int32_t(-std::int64_t(magnitude)) : std::int32_t(magnitude);
    return true;
}

}  // namespace mervo
