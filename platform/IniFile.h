#pragma once
// The settings file: a text file of "[Section]" lines and "key=value" lines. Unless it
// is held, every call opens the file, does its work and releases it again; nothing is
// cached, so a value changed by hand is seen by the next command that reads it. A held
// file is read once, and what is written to it goes to the disk in one write.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace mervo {

// True for a text that is empty or compares less than or equal to a single blank in
// byte order (how the settings decide that a value is "not set").
bool IsBlank(const std::string &text);

// Reads an integer the way the settings file stores it: decimal with an optional sign,
// or hexadecimal after "0x" (any case) or "$". Anything else, or a value that does not
// fit into 32 bits, gives no value.
std::optional<std::int32_t> ParseIniInteger(const std::string &text);

class TIniFile {
  public:
    explicit TIniFile(std::string fileName);

    const std::string &FileName() const { return FileName_; }
    bool Exists() const;

    // Section and key names are compared without regard to ASCII letter case. A missing
    // file, section or key gives the default. Blanks around names and values are ignored.
    std::string ReadString(const std::string &section, const std::string &key, const std::string &def) const;
    std::int32_t ReadInteger(const std::string &section, const std::string &key, std::int32_t def) const;
    bool ReadBool(const std::string &section, const std::string &key, bool def) const;
    // A blank value leaves `current`; a value that is neither a colour identifier nor a
    // number in the colour range also leaves it (a damaged file must not stop the start).
    TColor ReadColor(const std::string &section, const std::string &key, TColor current) const;
    // The key names of a section in file order (each name once, as first written).
    std::vector<std::string> ReadSection(const std::string &section) const;
    // The key and value pairs of a section in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string &section) const;
    bool SectionExists(const std::string &section) const;

    // Writing creates the file, the section and the key as needed and leaves every other
    // line as it was. Every write replaces the whole file in one step (see
    // FileReplacement.h), so a failed write leaves the old file as it was. Returns false
    // when the file cannot be written (always true while held: Commit tells).
    bool WriteString(const std::string &section, const std::string &key, const std::string &value);
    bool WriteInteger(const std::string &section, const std::string &key, std::int32_t value);
    bool WriteBool(const std::string &section, const std::string &key, bool value);
    bool WriteColor(const std::string &section, const std::string &key, TColor value);
    // Removes the section's header and all its lines. A missing section is no error.
    bool EraseSection(const std::string &section);
    // Removes one key. A missing key is no error.
    bool DeleteKey(const std::string &section, const std::string &key);

    // Reads the file now; every later read and write of this object works on that copy
    // until Commit. Many reads cost one, and many writes become one.
    void Hold();
    // Writes the held copy, when a write changed it, as one whole file and goes on
    // holding. False when it cannot be written; the file then stays as it was.
    bool Commit();
    // The errno of the last failed write, or 0.
    int LastError() const { return LastError_; }

  private:
    struct TContent;  // the file's lines as read, and whether it exists
    // The held copy, or the file as it is now.
    std::shared_ptr<const TContent> Load() const;
    // Writes Content as the whole file; false, with LastError_ set, when it cannot.
    bool WriteContent(const TContent &Content);
    // What a write changes: the held copy itself, or the file as read now into Scratch.
    TContent &Editable(TContent &Scratch);
    // Writes Content as the whole file, or marks the held copy (Content is then it) as
    // changed.
    bool Store(const TContent &Content);
    std::optional<std::string> FindValue(const std::string &section, const std::string &key) const;

    std::string FileName_;
    std::shared_ptr<TContent> Held_;
    bool HeldChanged_ = false;
    int LastError_ = 0;
};

}  // namespace mervo
