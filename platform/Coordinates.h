#pragma once
// Document coordinates are 32-bit. A page taller, or a row wider, than
// MaxDocumentCoordinate pixels is cut there, so that no sum of heights or widths can
// wrap around to a negative or small number.
#include <algorithm>
#include <cstdint>

namespace mervo {

constexpr std::int32_t MaxDocumentCoordinate = 1 << 30;

// a + b, held within -MaxDocumentCoordinate and MaxDocumentCoordinate.
constexpr std::int32_t AddCoordinates(std::int64_t a, std::int64_t b) {
    return std::int32_t(std::clamp<std::int64_t>(a + b, -MaxDocumentCoordinate, MaxDocumentCoordinate));
}

// a * b, held the same way.
constexpr std::int32_t MultiplyCoordinates(std::int64_t a, std::int64_t b) {
    return std::int32_t(std::clamp<std::int64_t>(a * b, -MaxDocumentCoordinate, MaxDocumentCoordinate));
}

}  // namespace mervo
