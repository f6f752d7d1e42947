#pragma once
// Where MERVO keeps its own files (settings, bookmarks, message page, local targets).
#include <string>

namespace mervo {

// The directory of the running executable, or the directory named by the environment
// variable MERVO_HOME when it is set and not empty; always ending in "/".
std::string ProgramDirectory();

// The user's home directory (HOME, else the password database), ending without "/"
// unless it is the root. Stands in for the old default search directory.
std::string HomeDirectory();

// The file-name part of a path: everything after the last "/" or "\" (a location
// written on the old platform may still use "\").
std::string ExtractFileName(const std::string &path);
// The directory part including its last "/" or "\", or empty.
std::string ExtractFilePath(const std::string &path);

}  // namespace mervo
