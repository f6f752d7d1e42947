/*
 * Reads and edits INI files while keeping every untouched line byte for byte. Each read loads the
 * file into a TContent of split lines, or uses the held copy. Lookups walk from the first matching
 * section header to the next header, parsing each line with Parse. Writers get a TContent from
 * Editable, change its lines and pass it to Store, which either rewrites the whole file through
 * ReplaceFileContent or, between Hold and Commit, only marks the held copy changed. Names match as
 * SameTextAscii compares them, and the first section or key of a name wins.
 */
#include "platform/IniFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/ColorText.h"
#include "platform/FileReplacement.h"
#include "platform/IntegerDigits.h"

namespace mervo {

namespace fs = std::filesystem;

namespace {

// One line of the file as read: its text without the line end, and the line end itself
// ("\n", "\r\n" or nothing for a last line without one), so untouched lines are written
// back byte for byte.
struct Line {
    std::string text;
    std::string end;
};

// Other covers blank lines and any line that has neither a closed bracket header nor a named '='.
enum class LineKind { Other, Section, Key };

struct Parsed {
    LineKind kind = LineKind::Other;
    std::string name;   // section or key name, trimmed
    std::string value;  // key value, trimmed
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string &s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A header needs '[' as its first non-blank character and a later ']'; text after the ']' is
// ignored, so "  [Main] x" names section "Main". Otherwise the first '=' with a non-blank name
// before it makes a key: " a = b=c " gives name "a" and value "b=c", and "[a=b", having no ']',
// reads as key "[a".
Parsed Parse(const std::string &text) {
    Parsed p;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && text[i] == '[') {
        std::size_t close = text.find(']', i + 1);
        if (close != std::string::npos) {
            p.kind = LineKind::Section;
            p.name = Trim(text.substr(i + 1, close - i - 1));
            return p;
        }
    }
    std::size_t eq = text.find('=');
    if (eq != std::string::npos) {
        std::string name = Trim(text.substr(0, eq));
        if (!name.empty()) {
            p.kind = LineKind::Key;
            p.name = std::move(name);
            p.value = Trim(text.substr(eq + 1));
        }
    }
    return p;
}

// The lines of a file's text. A UTF-8 byte order mark is no part of the first line (a
// section header there must still be found); it is kept apart and written back.
std::vector<Line> SplitLines(const std::string &data) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    // Empty data yields no lines at all; "a\r\nb" yields ("a", "\r\n") and ("b", "").
    while (pos < data.size()) {
        std::size_t nl = data.find('\n', pos);
        Line line;
        if (nl == std::string::npos) {
            line.text = data.substr(pos);
            pos = data.size();
        } else {
            line.text = data.substr(pos, nl - pos);
            line.end = "\n";
            pos = nl + 1;
        }
        // A '\r' before the '\n' moves into the line end. Without a '\n' it can only be the file's
        // last byte, and it is kept as end "\r".
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.end = line.end.empty() ? "\r" : "\r\n";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line end new lines get: the one the file already uses, else "\n". A lone "\r"
// (only ever at the very end of a file) is no line end: lines are split at "\n".
std::string LineEndOf(const std::vector<Line> &lines) {
    for (const Line &l : lines)
        if (l.end == "\n" || l.end == "\r\n") return l.end;
    return "\n";
}

// Ends a file's last line before another line follows it.
void EndLine(Line &line, const std::string &eol) {
    // A last line without an end gets the file's usual one. A lone "\r" becomes "\r\n", since a
    // line written after it would otherwise read back as part of it.
    if (line.end.empty())
        line.end = eol;
    else if (line.end == "\r")
        line.end = "\r\n";
}

// The index of the first header of `section`, or -1.
long FindSection(const std::vector<Line> &lines, const std::string &section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Parsed p = Parse(lines[i].text);
        // Returns the first match, so a later section of the same name is invisible to readers and
        // writers.
        if (p.kind == LineKind::Section && SameTextAscii(p.name, section)) return long(i);
    }
    return -1;
}

// One past the last line of the section whose header is at `header`.
std::size_t SectionEnd(const std::vector<Line> &lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && Parse(lines[i].text).kind != LineKind::Section) ++i;
    return i;
}

// A value or name may not break the line structure of the file.
std::string OneLine(const std::string &s) {
    std::string r = s;
    // Line breaks become spaces, so "a\nb" is stored as "a b".
    for (char &c : r)
        if (c == '\n' || c == '\r') c = ' ';
    return r;
}

}  // namespace

bool IsBlank(const std::string &text) {
    return text.compare(" ") <= 0;
}

std::optional<std::int32_t> ParseIniInteger(const std::string &text) {
    const std::string_view view(text);
    std::size_t i = 0;
    bool negative = false;
    // Only one leading sign is taken, and only '-' makes the number negative.
    if (i < view.size() && (view[i] == '-' || view[i] == '+')) negative = view[i++] == '-';
    bool hex = false;
    if (i < view.size() && view[i] == '$') {
        hex = true;
        ++i;
    } else if (view.substr(i, 2) == "0x" || view.substr(i, 2) == "0X") {
        hex = true;
        i += 2;
    }
    const std::optional<std::uint64_t> magnitude = ReadMagnitude(view, i, hex);
    if (!magnitude) return std::nullopt;
    return SignedFromMagnitude(*magnitude, negative, hex);
}

// The file as read: its lines, whether it could be opened, and whether a byte order mark came
// before the text.
struct TIniFile::TContent {
    std::vector<Line> Lines;
    bool Exists = false;
    bool ByteOrderMark = false;
};

TIniFile::TIniFile(std::string fileName) : FileName_(std::move(fileName)) {}

std::shared_ptr<const TIniFile::TContent> TIniFile::Load() const {
    // While a copy is held, reads see it, including writes not yet committed.
    if (Held_) return Held_;
    auto content = std::make_shared<TContent>();
    std::ifstream in(FileName_, std::ios::binary);
    // A file that cannot be opened reads as empty with Exists false; EraseSection and DeleteKey
    // then leave it alone.
    content->Exists = bool(in);
    if (!in) return content;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content->ByteOrderMark = data.starts_with(kByteOrderMark);
    if (content->ByteOrderMark) data.erase(0, kByteOrderMark.size());
    content->Lines = SplitLines(data);
    return content;
}

bool TIniFile::WriteContent(const TContent &Content) {
    std::string data(Content.ByteOrderMark ? kByteOrderMark : std::string_view());
    // Rebuilds the file from the kept text and line ends, so unchanged lines come back exactly as
    // they were read.
    for (const Line &l : Content.Lines) data += l.text + l.end;
    LastError_ = ReplaceFileContent(FileName_, data);
    return LastError_ == 0;
}

TIniFile::TContent &TIniFile::Editable(TContent &Scratch) {
    // While held, edits go straight into the held copy. Otherwise a fresh copy of the file goes
    // into the caller's scratch, which Store then writes at once.
    if (Held_) return *Held_;
    Scratch = *Load();
    return Scratch;
}

bool TIniFile::Store(const TContent &Content) {
    // Content is the held copy only when Editable returned it, so the address decides between
    // writing now and leaving the write to Commit.
    if (&Content != Held_.get()) return WriteContent(Content);
    // Marked existing so that later EraseSection and DeleteKey calls on the held copy are not
    // skipped.
    Held_->Exists = true;
    HeldChanged_ = true;
    return true;
}

void TIniFile::Hold() {
    // Dropped first, since Load would otherwise return the old held copy instead of reading the
    // file again.
    Held_.reset();
    Held_ = std::make_shared<TContent>(*Load());
    HeldChanged_ = false;
}

bool TIniFile::Commit() {
    if (!Held_ || !HeldChanged_) return true;
    // A failed write leaves HeldChanged_ true, so a later Commit tries again.
    HeldChanged_ = !WriteContent(*Held_);
    return !HeldChanged_;
}

bool TIniFile::Exists() const {
    // Asks the file system, not the held copy, so held writes not yet committed do not make it
    // true.
    std::error_code ec;
    return fs::exists(FileName_, ec);
}

std::optional<std::string> TIniFile::FindValue(const std::string &section, const std::string &key) const {
    const std::shared_ptr<const TContent> content = Load();
    const std::vector<Line> &lines = content->Lines;
    long header = FindSection(lines, section);
    if (header < 0) return std::nullopt;
    std::size_t end = SectionEnd(lines, std::size_t(header));
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i) {
        Parsed p = Parse(lines[i].text);
        // The first key of that name within the section wins.
        if (p.kind == LineKind::Key && SameTextAscii(p.name, key)) return p.value;
    }
    return std::nullopt;
}

std::string TIniFile::ReadString(const std::string &section, const std::string &key,
                                 const std::string &def) const {
    std::optional<std::string> v = FindValue(section, key);
    return v ? *v : def;
}

std::int32_t TIniFile::ReadInteger(const std::string &section, const std::string &key,
                                   std::int32_t def) const {
    std::optional<std::string> v = FindValue(section, key);
    if (!v) return def;
    std::optional<std::int32_t> n = ParseIniInteger(*v);
    // A value that does not parse gives the default, just as a missing one does.
    return n ? *n : def;
}

bool TIniFile::ReadBool(const std::string &section, const std::string &key, bool def) const {
    // Any non-zero integer reads as true; a value that does not parse gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

TColor TIniFile::ReadColor(const std::string &section, const std::string &key, TColor current) const {
    std::string text = ReadString(section, key, "");
    // Keeps current when the text is blank as IsBlank judges it, or when StringToColor does not
    // accept it.
    if (IsBlank(text)) return current;
    std::optional<TColor> c = StringToColor(text);
    return c ? *c : current;
}

std::vector<std::string> TIniFile::ReadSection(const std::string &section) const {
    std::vector<std::string> keys;
    for (auto &kv : ReadSectionValues(section)) keys.push_back(std::move(kv.first));
    return keys;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(
    const std::string &section) const {
    std::vector<std::pair<std::string, std::string>> result;
    const std::shared_ptr<const TContent> content = Load();
    const std::vector<Line> &lines = content->Lines;
    long header = FindSection(lines, section);
    if (header < 0) return result;
    std::size_t end = SectionEnd(lines, std::size_t(header));
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i) {
        Parsed p = Parse(lines[i].text);
        if (p.kind != LineKind::Key) continue;
        bool seen = false;
        // Scans the keys already collected, so the result keeps the order of first appearance.
        for (const auto &kv : result) seen = seen || SameTextAscii(kv.first, p.name);
        // A repeated key reads as its first occurrence, as FindValue does.
        if (!seen) result.emplace_back(std::move(p.name), std::move(p.value));
    }
    return result;
}

bool TIniFile::SectionExists(const std::string &section) const {
    return FindSection(Load()->Lines, section) >= 0;
}

bool TIniFile::WriteString(const std::string &section, const std::string &key, const std::string &value) {
    const std::string cleanSection = OneLine(section), cleanKey = OneLine(key), cleanValue = OneLine(value);
    TContent scratch;
    TContent &content = Editable(scratch);
    std::vector<Line> &lines = content.Lines;
    const std::string eol = LineEndOf(lines);
    long header = FindSection(lines, cleanSection);
    if (header < 0) {
        if (!lines.empty()) EndLine(lines.back(), eol);
        // The last line is ended first, and a blank line separates the new section from non-blank
        // text above it; an empty file starts directly with the header.
        if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back({"", eol});
        lines.push_back({"[" + cleanSection + "]", eol});
        lines.push_back({cleanKey + "=" + cleanValue, eol});
        return Store(content);
    }
    std::size_t end = SectionEnd(lines, std::size_t(header));
    std::size_t last = std::size_t(header);
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i) {
        Parsed p = Parse(lines[i].text);
        if (p.kind == LineKind::Key && SameTextAscii(p.name, cleanKey)) {
            // Keep the key as the file spells it; only the value changes.
            lines[i].text = lines[i].text.substr(0, lines[i].text.find('=') + 1) + cleanValue;
            return Store(content);
        }
        // last starts at the header, so in a section of only blank lines the new key goes right
        // after the header.
        if (!Trim(lines[i].text).empty()) last = i;
    }
    // A new key goes after the section's last non-blank line, before any blank separator.
    EndLine(lines[last], eol);
    lines.insert(lines.begin() + long(last) + 1, Line{cleanKey + "=" + cleanValue, eol});
    return Store(content);
}

bool TIniFile::WriteInteger(const std::string &section, const std::string &key, std::int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(const std::string &section, const std::string &key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::WriteColor(const std::string &section, const std::string &key, TColor value) {
    return WriteString(section, key, ColorToString(value));
}

bool TIniFile::EraseSection(const std::string &section) {
    TContent scratch;
    TContent &content = Editable(scratch);
    std::vector<Line> &lines = content.Lines;
    // A file that could not be read has nothing to erase, and no empty file is created.
    if (!content.Exists) return true;
    bool changed = false;
    // Every section of that name goes, so no older duplicate takes its place.
    for (long header = FindSection(lines, section); header >= 0; header = FindSection(lines, section)) {
        std::size_t end = SectionEnd(lines, std::size_t(header));
        // Removes the header and every line up to the next header, including blank lines before
        // that header.
        lines.erase(lines.begin() + header, lines.begin() + long(end));
        changed = true;
    }
    return changed ? Store(content) : true;
}

bool TIniFile::DeleteKey(const std::string &section, const std::string &key) {
    TContent scratch;
    TContent &content = Editable(scratch);
    std::vector<Line> &lines = content.Lines;
    if (!content.Exists) return true;
    long header = FindSection(lines, section);
    if (header < 0) return true;
    std::size_t end = SectionEnd(lines, std::size_t(header));
    for (std::size_t i = std::size_t(header) + 1; i < end; ++i) {
        Parsed p = Parse(lines[i].text);
        if (p.kind == LineKind::Key && SameTextAscii(p.name, key)) {
            // Only the first key of that name is removed; a duplicate after it then becomes the
            // one readers see.
            lines.erase(lines.begin() + long(i));
            return Store(content);
        }
    }
    // A missing key counts as success and writes nothing.
    return true;
}

}  // namespace mervo
