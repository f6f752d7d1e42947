#pragma once
// The services behind the helper applications: the helper for a file extension, read
// from the settings file at every call; starting a program with one parameter and
// reporting a failed start; the tool button's hint for a program.
#include <string>

namespace mervo {

// The helper entry that saves a linked file instead of starting a program.
inline constexpr const char *kSaveToDisk = "(Save to disk)";

// The [Helpers] value for Extension (without its "."; letter case ignored), empty when
// the settings file, the section or the key is missing, or the extension is empty.
std::string FindHelperApplication(const std::string &SettingsFile, const std::string &Extension);

// Starts Program detached with Parameter as its one argument (no argument when the
// parameter is empty). A program that cannot be found is reported as Program + " not
// found", any other failure as "Cannot execute, system error". True when started.
bool LaunchProgram(const std::string &Program, const std::string &Parameter);

// The tool button's hint for a program: its file name without directory, lower-cased,
// four characters removed from its first "." on, the first letter upper-cased
// ("/usr/bin/NOTEPAD.EXE" gives "Notepad").
std::string ToolButtonHint(const std::string &Program);

}  // namespace mervo
