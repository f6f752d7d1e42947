#pragma once
// The string-to-integer conversion that attribute numbers and colour values use.
#include <cstdint>
#include <string_view>

namespace mervo {

/// Converts text of the form [blanks][+|-](decimal digits | "$" hexadecimal digits) to
/// a 32-bit number and returns true; false when anything else is present, no digit is
/// there, or a decimal value is out of range (hexadecimal takes up to 32 bits, so
/// "$FFFFFFFF" is -1).
bool TextToInt(std::u16string_view text, std::int32_t &value);

}  // namespace mervo
