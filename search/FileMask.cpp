/*
 * Matches file names against masks. WildcardMatch handles "*" and "?" and backtracks only to the
 * most recent star. TFileMask adds the ".*" rule and the three-character extension rule on top of
 * it, and SplitFileSpecs turns a ";" list into masks, keeping their order.
 */
#include "search/FileMask.h"

#include "text/TextConvert.h"

namespace mervo {

bool WildcardMatch(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0;
    size_t starP = std::string_view::npos, starT = 0;
    // On a mismatch the last star takes one more character and matching resumes just past it. With
    // "*.htm" and "a.htm" the star first takes "", fails on "a", then takes "a" and the rest
    // matches.
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || UpperAscii(pattern[p]) == UpperAscii(text[t]))) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            // Let the last star swallow one more character and retry from there.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A mask with an extension of this many letters also finds longer extensions that begin
// with them: "*.htm" finds ".html".
constexpr std::size_t kShortExtensionLength = 3;

TFileMask::TFileMask(std::string_view mask) : Mask_(mask) {
    size_t dot = Mask_.rfind('.');
    if (dot != std::string::npos) {
        Base_ = Mask_.substr(0, dot);
        Ext_ = Mask_.substr(dot + 1);
        // "*.htm" gives Base_ "*", Ext_ "htm" and the rule; "*.h*" and "*.html" do not get the
        // rule.
        ShortExtension_ = Ext_.size() == kShortExtensionLength && Ext_.find('*') == std::string::npos;
    }
}

bool TFileMask::Matches(std::string_view name) const {
    if (WildcardMatch(Mask_, name)) return true;
    // "x.*" also finds "x" without any extension, so "*.*" finds every name.
    if (Mask_.size() >= 2 && Mask_.compare(Mask_.size() - 2, 2, ".*") == 0 &&
        WildcardMatch(std::string_view(Mask_).substr(0, Mask_.size() - 2), name))
        return true;
    if (ShortExtension_) {
        size_t dot = name.rfind('.');
        // Extensions of three characters or fewer were already judged by the plain match. For
        // "a.html" the base "a" meets "*", and "htm" meets "htm".
        if (dot == std::string_view::npos || name.size() - dot - 1 <= kShortExtensionLength) return false;
        return WildcardMatch(Base_, name.substr(0, dot)) &&
               WildcardMatch(Ext_, name.substr(dot + 1, kShortExtensionLength));
    }
    return false;
}

std::vector<TFileMask> SplitFileSpecs(std::string_view fileSpecs) {
    std::vector<TFileMask> masks;
    // " *.htm ; ;*.txt" yields "*.htm" and "*.txt"; blank pieces, including one after a trailing
    // ";", are dropped.
    while (true) {
        size_t semi = fileSpecs.find(';');
        std::string_view piece = fileSpecs.substr(0, semi);
        size_t first = piece.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            size_t last = piece.find_last_not_of(" \t");
            masks.emplace_back(piece.substr(first, last - first + 1));
        }
        if (semi == std::string_view::npos) break;
        fileSpecs.remove_prefix(semi + 1);
    }
    return masks;
}

}  // namespace mervo
