// HTML colour values: the sixteen standard names, else hexadecimal RRGGBB.
#include "text/ColorFromString.h"

#include <string>

#include "text/IntegerText.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

struct TNamedColor {
    std::u16string_view Name;
    TColor Color;
};

// The sixteen names are stored in upper case and matched against the upper-cased input.
constexpr TNamedColor NamedColors[] = {
    {u"BLACK", RGBColor(0, 0, 0)},        {u"MAROON", RGBColor(128, 0, 0)},
    {u"GREEN", RGBColor(0, 128, 0)},      {u"OLIVE", RGBColor(128, 128, 0)},
    {u"NAVY", RGBColor(0, 0, 128)},       {u"PURPLE", RGBColor(128, 0, 128)},
    {u"TEAL", RGBColor(0, 128, 128)},     {u"GRAY", RGBColor(128, 128, 128)},
    {u"SILVER", RGBColor(192, 192, 192)}, {u"RED", RGBColor(255, 0, 0)},
    {u"LIME", RGBColor(0, 255, 0)},       {u"YELLOW", RGBColor(255, 255, 0)},
    {u"BLUE", RGBColor(0, 0, 255)},       {u"FUCHSIA", RGBColor(255, 0, 255)},
    {u"AQUA", RGBColor(0, 255, 255)},     {u"WHITE", RGBColor(255, 255, 255)},
};

}  // namespace

bool ColorFromString(std::u16string_view text, TColor &color) {
    if (text.empty()) return false;
    // Only the first 10 characters are upper-cased, so a longer text such as "redredredred" never
    // equals a name and falls through to the hexadecimal path.
    const std::u16string upper = UpperAscii(std::u16string(text.substr(0, 10)));
    for (const TNamedColor &named : NamedColors) {
        if (named.Name == upper) {
            color = named.Color;
            return true;
        }
    }
    // The leading "$" makes TextToInt read hexadecimal, and the first "#" anywhere is removed, so
    // "#FF8000" becomes "$FF8000".
    std::u16string hex = u"$";
    hex += text;
    std::size_t sharp = hex.find(u'#');
    if (sharp != std::u16string::npos) hex.erase(sharp, 1);
    std::int32_t value;
    // A failed conversion returns false before color is written.
    if (!TextToInt(hex, value)) return false;
    // Written RRGGBB, held with red in the low byte; a fourth byte is dropped.
    std::uint32_t rgb = std::uint32_t(value);
    // For $FF8000 the shifts give red 255, green 128 and blue 0.
    color = RGBColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    return true;
}

}  // namespace mervo
