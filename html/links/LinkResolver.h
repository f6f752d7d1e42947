#pragma once
// Turning link targets into file names on this platform, and the file checks a load
// makes. Link targets come from documents written on other systems: "\" separators,
// "file://" prefixes, %XX escapes, names in another letter case, ".htm" for ".html".
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace mervo {

// What the file system answered while one document was built: directory listings for
// the letter-case fallback and the names resolved, found or missing. A page with
// thousands of pictures whose names do not exist as written then costs one listing a
// directory instead of one a picture. Cleared for every document.
class TNameLookupCache {
  public:
    void Clear() {
        Listings.clear();
        Answers.clear();
    }
    // A directory's entries by their ASCII-folded name; each holds the entry that sorts
    // first among those that differ only in letter case.
    std::unordered_map<std::string, std::map<std::string, std::string>> Listings;
    // ResolveLinkName's answers by name, base and current file.
    std::unordered_map<std::string, std::string> Answers;
};

// The file a link target names. Blanks and control characters are trimmed, a leading
// "file://" is dropped and "\" is read as "/"; letter case is kept. An absolute name
// stays; a relative one is joined to the directory Base names (unless Base is
// "DosPath", which leaves it relative) or, without Base, to CurrentFile's directory.
// When that file does not exist, its %XX-decoded form, a match ignoring letter case
// segment by segment and the ".htm"/".html" twin are tried in that order; the first
// that exists wins, else the joined name is returned.
// With Lookups, the answers and listings it holds are used and added to.
std::string ResolveLinkName(const std::string &Name, const std::string &Base, const std::string &CurrentFile,
                            TNameLookupCache *Lookups = nullptr);

// A link resolved once, where it is clicked: what the document wrote and the file it
// names, so that the viewer and the shell never look the name up again.
struct TLinkTarget {
    std::string Link;    // as written in the document
    std::string File;    // the full name of the file it names; empty for an anchor alone
    std::string Anchor;  // "#name" when the link has one, else empty
    bool operator==(const TLinkTarget &) const = default;
};

// Link with its "#anchor" apart and the rest turned into a file name by ResolveName,
// made full; an anchor alone names no file.
TLinkTarget LinkTargetBy(const std::string &Link,
                         const std::function<std::string(const std::string &)> &ResolveName);
// Resolves Link as ResolveLinkName does, without its "#anchor", and makes the name full.
TLinkTarget ResolveLinkTarget(const std::string &Link, const std::string &Base,
                              const std::string &CurrentFile, TNameLookupCache *Lookups = nullptr);

// The path of a "file:" URL ("file:///a/b.htm", "file://localhost/a/b.htm",
// "file:/a/b.htm"; any letter case), its %XX escapes decoded and its "#anchor" kept;
// any other text unchanged. A link written as such a URL names exactly that
// path: its escapes are decoded once, and "\\" in it is no "/".
std::string FileUrlPath(const std::string &Text);

// %XX escapes decoded; malformed escapes are kept as written.
std::string DecodePercentEscapes(const std::string &Name);
// An existing path that equals Path except for ASCII letter case, segment by segment;
// empty when there is none. With Lookups, a directory is listed once.
std::string MatchIgnoringCase(const std::string &Path, TNameLookupCache *Lookups = nullptr);
// Name with ".htm" for a final ".html" or the reverse (letter case of the rest kept);
// empty when the name ends in neither.
std::string SwapHtmExtension(const std::string &Name);

// Name made absolute against the working directory, "." and ".." removed.
std::string ExpandFileName(const std::string &Name);
// True for an existing regular file (a directory, FIFO or device is never loaded).
bool IsLoadableFile(const std::string &Name);

}  // namespace mervo
