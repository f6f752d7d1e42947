#pragma once
// File masks of the kind "*.htm;*.txt", matched the way the original file system did:
// without regard to ASCII letter case, "*.*" matching every name, and a mask whose
// extension has exactly three characters also matching longer extensions that begin
// with them, so "*.htm" finds "a.html".
#include <string>
#include <string_view>
#include <vector>

namespace mervo {

class TFileMask {
  public:
    explicit TFileMask(std::string_view mask);

    // True when the file name (no directory part) matches this mask.
    bool Matches(std::string_view name) const;
    const std::string &Text() const { return Mask_; }

  private:
    std::string Mask_;
    // The mask's part before and after its last ".", used by the three-character rule.
    std::string Base_, Ext_;
    bool ShortExtension_ = false;
};

// Splits FileSpecs at ";" from the left; blanks around each mask are dropped and empty
// masks are left out.
std::vector<TFileMask> SplitFileSpecs(std::string_view fileSpecs);

// Wildcard match of "*" (any run) and "?" (one character), ASCII case folded.
bool WildcardMatch(std::string_view pattern, std::string_view text);

}  // namespace mervo
