#pragma once
// Letter case folding of names, tags and keys: only the ASCII letters fold, as the
// program has always compared them. It stands on the ground floor, so the settings file
// and the engine fold alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace mervo {

// ASCII letters upper- or lower-cased, everything else unchanged.
constexpr char UpperAscii(char C) {
    return C >= 'a' && C <= 'z' ? char(C - 'a' + 'A') : C;
}
constexpr char16_t UpperAscii(char16_t C) {
    return C >= u'a' && C <= u'z' ? char16_t(C - u'a' + u'A') : C;
}
constexpr char LowerAscii(char C) {
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}
constexpr char16_t LowerAscii(char16_t C) {
    return C >= u'A' && C <= u'Z' ? char16_t(C - u'A' + u'a') : C;
}
inline std::u16string UpperAscii(std::u16string_view Text) {
    std::u16string upper(Text);
    for (char16_t &c : upper) c = UpperAscii(c);
    return upper;
}
inline std::string UpperAscii(std::string Text) {
    for (char &c : Text) c = UpperAscii(c);
    return Text;
}
inline std::u16string LowerAscii(std::u16string_view Text) {
    std::u16string lower(Text);
    for (char16_t &c : lower) c = LowerAscii(c);
    return lower;
}
inline std::string LowerAscii(std::string Text) {
    for (char &c : Text) c = LowerAscii(c);
    return Text;
}
namespace detail {
template <typename View>
constexpr bool SameTextAscii(View A, View B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (UpperAscii(A[i]) != UpperAscii(B[i])) return false;
    return true;
}
}  // namespace detail

// Equal when only ASCII letter case differs.
constexpr bool SameTextAscii(std::u16string_view A, std::u16string_view B) {
    return detail::SameTextAscii(A, B);
}
constexpr bool SameTextAscii(std::string_view A, std::string_view B) {
    return detail::SameTextAscii(A, B);
}

}  // namespace mervo
