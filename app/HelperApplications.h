#pragma once
// The services behind the helper applications: the helper for a file extension, read
// from the settings file at every call; starting a program with one parameter and
// reporting a failed start; the tool button's hint for a program.
#include <string>

namespace mervo {

// The helper entry that saves a linked file instead of starting a program.
inline constexpr const char *kSaveToDisk = "(Save to disk)";

// The desktop's opener: the helper for files without one of their own, and the web
// browser when none is named.
inline constexpr const char *kDesktopOpener = "xdg-open";

// The [Helpers] value for Extension (without its "."; letter case ignored), empty when
// the settings file, the section or the key is missing, or the extension is empty.
std::string FindHelperApplication(const std::string &SettingsFile, const std::string &Extension);

// The helper for a linked file with Extension (with its ".", as LinkExtension gives it):
// the [Helpers] entry; without one, the desktop's opener for an existing regular file
// that MERVO neither shows (".htm", ".html") nor plays (".wav") itself and that is no
// program; else empty.
std::string HelperForFile(const std::string &SettingsFile, const std::string &Extension,
                          const std::string &Target);

// True for an address the web browser program takes: one beginning "http" (any letter
// case, secure addresses included) or "mailto:".
bool IsWebAddress(const std::string &Address);

// The [WebBrowser] program: the desktop's opener when the settings file or the key is
// absent; an empty value means none (an empty result).
std::string WebBrowserProgram(const std::string &SettingsFile);

// Starts Program detached with Parameter as its one argument (no argument when the
// parameter is empty). A program that cannot be found is reported as Program + " not
// found", any other failure as "Cannot execute, system error". True when started.
bool LaunchProgram(const std::string &Program, const std::string &Parameter);

// The tool button's hint for a program: its file name without directory, lower-cased,
// four characters removed from its first "." on, the first letter upper-cased
// ("/usr/bin/NOTEPAD.EXE" gives "Notepad").
std::string ToolButtonHint(const std::string &Program);

}  // namespace mervo
