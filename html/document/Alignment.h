#pragma once
// How boxes line up: the horizontal alignment of text rows and tables, the vertical
// alignment of a cell's content, where an inline object stands, and which floats a
// line break clears.
#include <cstdint>

namespace mervo {

// The numbers are those the dump prints.
enum class TAlignment : std::uint8_t { Left = 1, Center = 2, Right = 3 };

enum class TVerticalAlignment : std::uint8_t { Top, Middle, Bottom };

// Top, Middle and Bottom stand in the row; Left and Right float against the margins.
enum class TPlacement : std::uint8_t { Top, Middle, Bottom, Left, Right };

enum class TClearSide : std::uint8_t { None, Left, Right, Both };

// The number the dump and the tests print for a kind.
template <class Kind>
constexpr int KindNumber(Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace mervo
