#pragma once
// Where MERVO keeps its own files (settings, bookmarks, message page, local targets).
#include <string>

namespace mervo {

// The directory named by the environment variable MERVO_HOME when it is set and not
// empty; else the directory of the running executable when this user can write there;
// else (an installed program, a CD-ROM) the user's configuration directory, seeded with
// the message page and its logo. Always ending in "/".
std::string ProgramDirectory();
// ProgramDirectory for an executable in ExecutableDir (ending in "/").
std::string ChooseProgramDirectory(const std::string &ExecutableDir, bool ExecutableDirWritable);

// The user's configuration directory for MERVO: $XDG_CONFIG_HOME/mervo/ when that
// variable holds an absolute path, else HOME/.config/mervo/.
std::string UserConfigDirectory(const char *XdgConfigHome, const std::string &Home);

// Creates Dir and copies MERVOMSG.HTM and MERVO.GIF from the directory From when Dir
// lacks them (the user's own copies are kept). False when Dir cannot be made.
bool SeedProgramDirectory(const std::string &From, const std::string &Dir);

// The user's home directory (HOME, else the password database), ending without "/"
// unless it is the root. Stands in for the old default search directory.
std::string HomeDirectory();

// The file-name part of a path: everything after the last "/" or "\" (a location
// written on the old platform may still use "\").
std::string ExtractFileName(const std::string &path);
// The directory part including its last "/" or "\", or empty.
std::string ExtractFilePath(const std::string &path);

}  // namespace mervo
