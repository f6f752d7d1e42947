#pragma once
// The text form of colours in the settings file: a colour identifier such as "clNavy"
// or "clBtnFace" when the colour has one, otherwise "$" and eight hexadecimal digits.
// One fixed list of identifiers serves both directions.
#include <optional>
#include <string>

#include "platform/Color.h"

namespace mervo {

// "clRed" for clRed, "$00123456" for a colour without an identifier.
std::string ColorToString(TColor color);
// Reads an identifier (any letter case) or an integer in the settings' number forms
// within the colour range (-21 to $02FFFFFF); anything else gives no value.
std::optional<TColor> StringToColor(const std::string &text);

// The identifier of a colour, or empty when it has none.
std::string ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(const std::string &ident);

}  // namespace mervo
