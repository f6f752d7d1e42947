#pragma once
// Points and rectangles in pixels. Rectangles are half-open: Right and Bottom lie
// just outside, as the drawing calls of the canvas expect.
#include <cstdint>

namespace mervo {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Width() const { return Right - Left; }
    constexpr std::int32_t Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

}  // namespace mervo
