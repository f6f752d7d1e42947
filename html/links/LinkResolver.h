#pragma once
// Turning link targets into file names on this platform, and the file checks a load
// makes. Link targets come from documents written on other systems: "\" separators,
// "file://" prefixes, %XX escapes, names in another letter case, ".htm" for ".html".
#include <string>

namespace mervo {

// The file a link target names. Blanks and control characters are trimmed, a leading
// "file://" is dropped and "\" is read as "/"; letter case is kept. An absolute name
// stays; a relative one is joined to the directory Base names (unless Base is
// "DosPath", which leaves it relative) or, without Base, to CurrentFile's directory.
// When that file does not exist, its %XX-decoded form, a match ignoring letter case
// segment by segment and the ".htm"/".html" twin are tried in that order; the first
// that exists wins, else the joined name is returned.
std::string ResolveLinkName(const std::string &Name, const std::string &Base, const std::string &CurrentFile);

// %XX escapes decoded; malformed escapes are kept as written.
std::string DecodePercentEscapes(const std::string &Name);
// An existing path that equals Path except for ASCII letter case, segment by segment;
// empty when there is none.
std::string MatchIgnoringCase(const std::string &Path);
// Name with ".htm" for a final ".html" or the reverse (letter case of the rest kept);
// empty when the name ends in neither.
std::string SwapHtmExtension(const std::string &Name);

// Name made absolute against the working directory, "." and ".." removed.
std::string ExpandFileName(const std::string &Name);
// True for an existing regular file (a directory, FIFO or device is never loaded).
bool IsLoadableFile(const std::string &Name);

}  // namespace mervo
