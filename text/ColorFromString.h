#pragma once
// HTML colour values: one of sixteen names or hexadecimal RRGGBB.
#include <string_view>

#include "platform/Color.h"

namespace mervo {

/// Converts a colour attribute value ("red", "#FF0000", "ff0000") to a TColor and returns
/// true; returns false, leaving color alone, for an empty or unconvertible value.
/// Names are compared without regard to case; otherwise the first "#" is ignored and the
/// rest read as a hexadecimal RRGGBB number ("#F00" is the number F00: green 15).
bool ColorFromString(std::u16string_view text, TColor &color);

}  // namespace mervo
