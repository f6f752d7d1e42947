#pragma once
// One entry of the directory-button bar and its form in the settings file: the value of
// key "Button" + index in [Directory] is target, ",", caption, ",", then "1" when the
// target is a file name in the program directory, else "0".
#include <array>
#include <optional>
#include <string>

namespace mervo {

struct TDirButtonEntry {
    std::string DirCaption;
    std::string DirTarget;
    bool DirLocal = false;  // DirTarget is a file name in the program directory

    bool operator==(const TDirButtonEntry &) const = default;
};

constexpr int kDirButtonCount = 7;
using TDirButtonTable = std::array<TDirButtonEntry, kDirButtonCount>;

// The entry a stored value gives. The first comma-separated part is the target (its
// "%2C" read as ","), the last the flag, and the parts between, joined with ",", the
// caption, so a caption may hold commas. Nothing for a blank value or fewer than three
// parts.
std::optional<TDirButtonEntry> ParseDirButtonValue(const std::string &Value);

// The stored value of an entry; a target's commas are written as "%2C".
std::string DirButtonValue(const TDirButtonEntry &Entry);

// The file-name part of a target: what follows its last "/", "\" or ":".
std::string DirButtonFileName(const std::string &Target);

}  // namespace mervo
