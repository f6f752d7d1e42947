/*
 * Converts text between UTF-16 and UTF-8 through QString, and folds or compares letter case for
 * the ASCII letters only. One pair of templates serves both the char and the char16_t overloads.
 */
#include "html/viewer/ViewerText.h"

#include <QString>

namespace mervo {

std::string ToUtf8(const std::u16string &Text) {
    return QString::fromStdU16String(Text).toStdString();
}

std::u16string FromUtf8(const std::string &Text) {
    return QString::fromStdString(Text).toStdU16String();
}

namespace {

template <typename Char>
Char UpperChar(Char C) {
    // Only 'a' to 'z' change, so any non-ASCII character or UTF-8 byte passes through as it is,
    // and SameTextAscii("É", "é") is false.
    return (C >= 'a' && C <= 'z') ? Char(C - 'a' + 'A') : C;
}

template <typename String>
bool SameText(const String &A, const String &B) {
    // Strings of different lengths fail at once, before any character is compared.
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (UpperChar(A[i]) != UpperChar(B[i])) return false;
    return true;
}

}  // namespace

std::u16string UpperAscii(std::u16string Text) {
    for (char16_t &c : Text) c = UpperChar(c);
    return Text;
}

std::string UpperAscii(std::string Text) {
    for (char &c : Text) c = UpperChar(c);
    return Text;
}

bool SameTextAscii(const std::u16string &A, const std::u16string &B) {
    return SameText(A, B);
}
bool SameTextAscii(const std::string &A, const std::string &B) {
    return SameText(A, B);
}

}  // namespace mervo
