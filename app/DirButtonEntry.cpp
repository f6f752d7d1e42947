/*
 * Converts directory-button entries to and from their stored comma-separated value. Parsing splits
 * at every comma, unescapes the target and joins the middle parts back into the caption; writing
 * escapes only the target's commas.
 */
#include "app/DirButtonEntry.h"

#include <vector>

#include "platform/IniFile.h"

namespace mervo {

namespace {

std::vector<std::string> SplitAtCommas(const std::string &value) {
    // Starts with one empty part, so a value with n commas gives n+1 parts and "a,b" gives two,
    // too few for an entry.
    std::vector<std::string> parts(1);
    for (char c : value) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string ReplaceAll(std::string text, const std::string &from, const std::string &to) {
    // The next search starts past the inserted text, so a replacement that contains the pattern is
    // not matched again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::optional<TDirButtonEntry> ParseDirButtonValue(const std::string &Value) {
    if (IsBlank(Value)) return std::nullopt;
    const std::vector<std::string> parts = SplitAtCommas(Value);
    if (parts.size() < 3) return std::nullopt;
    TDirButtonEntry entry;
    entry.DirTarget = ReplaceAll(ReplaceAll(parts.front(), "%2C", ","), "%2c", ",");
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        if (i > 1) entry.DirCaption += ',';
        entry.DirCaption += parts[i];
    }
    // Only exactly "1" sets the flag; "0", "" or any other text leaves it false.
    entry.DirLocal = parts.back() == "1";
    return entry;
}

std::string DirButtonValue(const TDirButtonEntry &Entry) {
    return ReplaceAll(Entry.DirTarget, ",", "%2C") + "," + Entry.DirCaption + "," +
           (Entry.DirLocal ? "1" : "0");
}

std::string DirButtonFileName(const std::string &Target) {
    const std::size_t cut = Target.find_last_of("/\\:");
    return cut == std::string::npos ? Target : Target.substr(cut + 1);
}

}  // namespace mervo
