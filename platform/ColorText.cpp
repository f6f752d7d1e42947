/*
 * Converts colours to and from the settings file's text. One table maps identifiers to values in
 * both directions, and a colour without an identifier is written as "$" and hex digits. Reading
 * tries the identifiers first, then the settings file's integer parser, and checks the result
 * against the colour range.
 */
#include "platform/ColorText.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/AsciiCase.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

struct ColorIdent {
    TColor color;
    const char *name;
};

// The sixteen standard colours and the twenty-one system colours.
constexpr std::array<ColorIdent, 37> kIdents{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
}};

constexpr TColor kLowestColor = -21;
constexpr TColor kHighestColor = 0x02FFFFFF;  // palette-relative flag and 24 bits of colour

}  // namespace

std::string ColorToIdent(TColor color) {
    for (const ColorIdent &c : kIdents)
        if (c.color == color) return c.name;
    return {};
}

std::optional<TColor> IdentToColor(const std::string &ident) {
    for (const ColorIdent &c : kIdents)
        if (SameTextAscii(ident, c.name)) return c.color;
    return std::nullopt;
}

std::string ColorToString(TColor color) {
    std::string ident = ColorToIdent(color);
    if (!ident.empty()) return ident;
    char text[16];
    // The bit pattern is printed as eight zero-padded hex digits, so 0x123456 becomes "$00123456".
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(color));
    return text;
}

std::optional<TColor> StringToColor(const std::string &text) {
    if (auto c = IdentToColor(text)) return c;
    std::optional<std::int32_t> n = ParseIniInteger(text);
    // A number outside -21 to kHighestColor is refused rather than clamped, and so is any text the
    // integer parser rejects.
    if (!n || *n < kLowestColor || *n > kHighestColor) return std::nullopt;
    return TColor(*n);
}

}  // namespace mervo
