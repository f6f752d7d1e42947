#pragma once
// Text bound for a terminal: a file name may hold any byte but "/" and NUL, and a
// newline or an escape sequence in one must not split a result line or reach the
// terminal as a command.
#include <string>
#include <string_view>

namespace mervo::cli {

// The text with control characters written as C escapes, the way `ls -b` writes them:
// \a \b \t \n \v \f \r, a backslash as "\\", and any other control character
// (C0, DEL, C1) or byte that is not valid UTF-8 as a backslash and three octal digits.
// Printable UTF-8 passes unchanged.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace mervo::cli
