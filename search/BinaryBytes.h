#pragma once
// Files that hold no text: a found program, picture or archive gets neither a summary nor
// snippets, whose bytes would be no characters a page can show.
#include <cstddef>
#include <string_view>

namespace mervo {

// Bytes at the start of a file that tell whether it holds text.
inline constexpr std::size_t kBinaryTestLength = std::size_t{8} * 1024;

// A NUL byte stands among the first kBinaryTestLength of FirstBytes, and they do not begin
// with a UTF-16 byte-order mark (a page in UTF-16 holds NUL bytes as text does).
bool HoldsBinaryBytes(std::string_view FirstBytes);

}  // namespace mervo
