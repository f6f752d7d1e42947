#pragma once
// The digit loop and sign rule shared by the settings file's numbers and the numbers in
// HTML attributes: decimal, or hexadecimal that fills all 32 bits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mervo {

/// The value of `c` as a digit in base 10, or base 16 when `hex`; -1 when it is none.
constexpr int DigitValue(char32_t c, bool hex) {
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    if (hex && c >= U'a' && c <= U'f') return int(c - U'a') + 10;
    if (hex && c >= U'A' && c <= U'F') return int(c - U'A') + 10;
    return -1;
}

/// The magnitude of the digits from `text[start]` to the end, or nothing when there is
/// no digit, a character is not a digit, or the value passes 32 bits.
template <class Char>
constexpr std::optional<std::uint64_t> ReadMagnitude(std::basic_string_view<Char> text, std::size_t start,
                                                     bool hex) {
    if (start >= text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int digit = DigitValue(char32_t(text[i]), hex);
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + std::uint64_t(digit);
        if (value > 0xFFFFFFFFULL) return std::nullopt;
    }
    return value;
}

/// The signed 32-bit number for a magnitude and its sign. Hexadecimal is the 32-bit
/// pattern ($FFFFFFFF is -1, a minus sign negates the pattern); decimal must lie in the
/// range of a 32-bit integer.
constexpr std::optional<std::int32_t> SignedFromMagnitude(std::uint64_t magnitude, bool negative, bool hex) {
    if (hex) {
        std::uint32_t bits = std::uint32_t(magnitude);
        if (negative) bits = 0U - bits;
        return std::int32_t(bits);
    }
    if (negative) {
        if (magnitude > 0x80000000ULL) return std::nullopt;
        return std::int32_t(-std::int64_t(magnitude));
    }
    if (magnitude > 0x7FFFFFFFULL) return std::nullopt;
    return std::int32_t(magnitude);
}

}  // namespace mervo
