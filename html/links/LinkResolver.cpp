/*
 * Turns a link name taken from a document into the name of a local file. ResolveLinkName looks for
 * the answer in TNameLookupCache and otherwise asks ResolveLinkNameNow. ResolveLinkNameNow
 * normalises the name with ToLocalForm and joins it to the base's or the current file's directory.
 * It then tries the decoded form, MatchIgnoringCase and SwapHtmExtension in that order.
 * MatchIgnoringCase lists a directory through FindIgnoringCase only when a segment does not exist
 * as written, and those listings are kept in the same cache. LinkTargetBy splits off the anchor
 * and makes the rest absolute with ExpandFileName.
 */
#include "html/links/LinkResolver.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "text/TextConvert.h"

namespace mervo {

namespace fs = std::filesystem;

namespace {

// Uses the error_code overload, so a path the system cannot inspect gives false instead of
// throwing, and an empty path is false without any file system call.
bool Exists(const std::string &Path) {
    std::error_code ec;
    return !Path.empty() && fs::exists(fs::path(Path), ec);
}

bool IsDirectory(const std::string &Path) {
    std::error_code ec;
    return !Path.empty() && fs::is_directory(fs::path(Path), ec);
}

// A link name as a local path: trimmed; a "file:" URL's path decoded (Exact: that is
// the name, to be taken as it is), any other name with "\" read as "/".
struct TLocalForm {
    std::string Path;
    bool Exact = false;
};
TLocalForm ToLocalForm(const std::string &Name) {
    // Drops leading and trailing bytes up to 32, which are blanks and control characters; the
    // bytes of UTF-8 sequences are above 127 and stay.
    std::size_t b = 0, e = Name.size();
    while (b < e && static_cast<unsigned char>(Name[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(Name[e - 1]) <= 32) --e;
    std::string s = Name.substr(b, e - b);
    // FileUrlPath removes at least the five letters of "file:" from any URL it handles, so a
    // changed result marks a URL; a URL naming another host comes back unchanged and is read as a
    // plain name.
    if (std::string path = FileUrlPath(s); path != s) return {std::move(path), true};
    std::replace(s.begin(), s.end(), '\\', '/');
    return {std::move(s), false};
}

// The directory a base reference names, ending in "/". A base that names a document
// ("/docs/index.htm") counts by its directory, as a base reference does on the web.
std::string BaseDirectory(const std::string &Base) {
    // An empty base stays empty, and a base ending in "/" already names a directory.
    if (Base.empty() || Base.back() == '/') return Base;
    // An existing directory written without a final slash, such as "/docs", becomes "/docs/"
    // rather than being cut back to its parent.
    if (IsDirectory(Base)) return Base + "/";
    std::size_t slash = Base.rfind('/');
    return slash == std::string::npos ? std::string() : Base.substr(0, slash + 1);
}

int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

std::string FoldAscii(std::string S) {
    for (char &c : S)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return S;
}

// The entries of a directory by folded name, the first in byte order for each.
std::map<std::string, std::string> ListByFoldedName(const std::string &Directory) {
    std::map<std::string, std::string> byFolded;
    std::error_code ec;
    // An empty directory means the working directory; a directory that cannot be opened sets ec,
    // so the loop adds nothing and the listing is empty.
    fs::directory_iterator it(Directory.empty() ? fs::path(".") : fs::path(Directory), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        auto [at, added] = byFolded.emplace(FoldAscii(entry), entry);
        // Among names that differ only in case the byte-smaller one wins, whatever the listing
        // order: "README" (0x52) beats "readme" (0x72).
        if (!added && entry < at->second) at->second = entry;
    }
    return byFolded;
}

// The entry of Directory that equals Segment but for letter case (the first in byte
// order when several do), or empty.
std::string FindIgnoringCase(const std::string &Directory, const std::string &Segment,
                             TNameLookupCache *Lookups) {
    std::map<std::string, std::string> own;
    const std::map<std::string, std::string> *listing = &own;
    // With a cache, each directory is listed at most once, and a failed listing is stored as
    // empty; without one, the listing lives only for this call.
    if (Lookups) {
        auto found = Lookups->Listings.find(Directory);
        if (found == Lookups->Listings.end())
            found = Lookups->Listings.emplace(Directory, ListByFoldedName(Directory)).first;
        listing = &found->second;
    } else {
        own = ListByFoldedName(Directory);
    }
    const auto match = listing->find(FoldAscii(Segment));
    return match == listing->end() ? std::string() : match->second;
}

// Declared ahead because ResolveLinkName, outside this unnamed namespace, calls it before its
// definition.
std::string ResolveLinkNameNow(const std::string &Name, const std::string &Base,
                               const std::string &CurrentFile, TNameLookupCache *Lookups);

bool EndsWithIgnoringCase(const std::string &S, const std::string &Tail) {
    return S.size() >= Tail.size() && SameTextAscii(S.substr(S.size() - Tail.size()), Tail);
}

}  // namespace

std::string FileUrlPath(const std::string &Text) {
    // The scheme is compared without letter case, so "FILE:" counts too.
    if (LowerAscii(Text.substr(0, 5)) != "file:") return Text;
    std::string rest = Text.substr(5);
    if (rest.rfind("//", 0) == 0) {
        // An authority: empty or "localhost"; the path starts at the next "/".
        const std::size_t slash = rest.find('/', 2);
        const std::string host =
            LowerAscii(rest.substr(2, slash == std::string::npos ? rest.npos : slash - 2));
        if (slash == std::string::npos || (!host.empty() && host != "localhost")) return Text;
        rest = rest.substr(slash);
    }
    const std::size_t hash = rest.find('#');
    const std::string anchor = hash == std::string::npos ? std::string() : rest.substr(hash);
    return DecodePercentEscapes(rest.substr(0, hash)) + anchor;
}

std::string DecodePercentEscapes(const std::string &Name) {
    std::string out;
    out.reserve(Name.size());
    for (std::size_t i = 0; i < Name.size(); ++i) {
        // An escape needs two characters after "%"; "%4" at the end or "%zz" is copied as written,
        // and scanning resumes after the "%".
        if (Name[i] == '%' && i + 2 < Name.size()) {
            int hi = HexValue(Name[i + 1]), lo = HexValue(Name[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // "%20" gives 2 * 16 + 0 = 32, a space, and the index skips both digits.
                out.push_back(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(Name[i]);
    }
    return out;
}

std::string MatchIgnoringCase(const std::string &Path, TNameLookupCache *Lookups) {
    if (Path.empty()) return {};
    // An absolute path starts from "/" and a relative one from "", which FindIgnoringCase lists as
    // the working directory.
    const bool absolute = Path.front() == '/';
    std::string current = absolute ? "/" : "";
    std::size_t pos = absolute ? 1 : 0;
    while (pos <= Path.size()) {
        std::size_t slash = Path.find('/', pos);
        std::string segment = Path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        // When no "/" remains, pos moves past the end, which makes this the last segment.
        pos = slash == std::string::npos ? Path.size() + 1 : slash + 1;
        // Empty segments from "//" are dropped; "." and ".." are kept as written, with no lookup.
        if (segment.empty() || segment == "." || segment == "..") {
            if (!segment.empty()) current += segment + "/";
            continue;
        }
        std::string exact = current + segment;
        // A directory is listed only when the segment is missing as written: for
        // "/Site/pics/a.JPG" with "/site/Pics/a.jpg" on disk, "/", "/site/" and "/site/Pics/" are
        // listed in turn, each fixing one segment.
        if (!Exists(exact)) {
            const std::string match = FindIgnoringCase(current, segment, Lookups);
            // One segment without a match ends the search with an empty result.
            if (match.empty()) return {};
            exact = current + match;
        }
        current = exact;
        if (pos <= Path.size()) current += "/";
    }
    // A trailing "/" in Path leaves one on the result as well.
    return Exists(current) ? current : std::string();
}

std::string SwapHtmExtension(const std::string &Name) {
    if (EndsWithIgnoringCase(Name, ".html")) return Name.substr(0, Name.size() - 1);
    // ".htm" gains an "L" or an "l" to match the case of its last letter: "Index.HTM" gives
    // "Index.HTML".
    if (EndsWithIgnoringCase(Name, ".htm")) return Name + (Name.back() == 'M' ? "L" : "l");
    return {};
}

std::string ResolveLinkName(const std::string &Name, const std::string &Base, const std::string &CurrentFile,
                            TNameLookupCache *Lookups) {
    if (!Lookups) return ResolveLinkNameNow(Name, Base, CurrentFile, nullptr);
    std::string key = Name;
    // NUL bytes separate the parts, so Name "ab" with Base "c" and Name "a" with Base "bc" give
    // different keys.
    key.append(1, '\0').append(Base).append(1, '\0').append(CurrentFile);
    if (auto known = Lookups->Answers.find(key); known != Lookups->Answers.end()) return known->second;
    std::string answer = ResolveLinkNameNow(Name, Base, CurrentFile, Lookups);
    // Misses are stored too, so a broken link repeated on a page costs one lookup until the cache
    // is cleared.
    Lookups->Answers.emplace(std::move(key), answer);
    return answer;
}

namespace {

std::string ResolveLinkNameNow(const std::string &Name, const std::string &Base,
                               const std::string &CurrentFile, TNameLookupCache *Lookups) {
    const TLocalForm local = ToLocalForm(Name);
    std::string name = local.Path;
    // Only names not starting with "/" are joined; Base "DosPath", in any letter case, leaves them
    // relative to the working directory.
    if (!(name.size() > 0 && name.front() == '/') && !SameTextAscii(Base, std::string("DosPath"))) {
        std::string prefix;
        if (!Base.empty()) {
            prefix = BaseDirectory(ToLocalForm(Base).Path);
        } else {
            // Without a base, "/site/page.htm" gives "/site/"; a current file without "/" leaves
            // the name as written.
            std::size_t slash = CurrentFile.rfind('/');
            if (slash != std::string::npos) prefix = CurrentFile.substr(0, slash + 1);
        }
        name = prefix + name;
    }
    if (Exists(name)) return name;

    std::vector<std::string> forms{name};
    // A plain name may have been written with escapes; a URL's have been decoded.
    std::string decoded = local.Exact ? name : DecodePercentEscapes(name);
    // "/site/My%20Pic.png" adds "/site/My Pic.png"; a "file:" name was decoded once already, and
    // decoding it again could turn its "%25" into a "%".
    if (decoded != name) forms.push_back(decoded);
    for (std::size_t i = 1; i < forms.size(); ++i)
        if (Exists(forms[i])) return forms[i];
    // Every exact form is tried before any case-ignoring match, and every case match before the
    // extension twin.
    for (const std::string &form : forms)
        if (std::string match = MatchIgnoringCase(form, Lookups); !match.empty()) return match;
    for (const std::string &form : forms) {
        std::string twin = SwapHtmExtension(form);
        if (twin.empty()) continue;
        if (Exists(twin)) return twin;
        if (std::string match = MatchIgnoringCase(twin, Lookups); !match.empty()) return match;
    }
    // When nothing was found, the joined, undecoded name is returned.
    return name;
}

}  // namespace

TLinkTarget LinkTargetBy(const std::string &Link,
                         const std::function<std::string(const std::string &)> &ResolveName) {
    TLinkTarget target{Link, {}, {}};
    std::string name = Link;
    // Only the first "#" splits, so "a.htm#x#y" has the anchor "#x#y".
    if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
        target.Anchor = name.substr(hash);
        name.resize(hash);
    }
    // A link of only "#top" leaves File empty and never calls ResolveName; any other name is made
    // absolute against the working directory at this call.
    if (!name.empty()) target.File = ExpandFileName(ResolveName(name));
    return target;
}

TLinkTarget ResolveLinkTarget(const std::string &Link, const std::string &Base,
                              const std::string &CurrentFile, TNameLookupCache *Lookups) {
    // The lambda captures by reference, which holds because LinkTargetBy calls it before
    // returning.
    return LinkTargetBy(
        Link, [&](const std::string &name) { return ResolveLinkName(name, Base, CurrentFile, Lookups); });
}

std::string ExpandFileName(const std::string &Name) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(Name), ec);
    // On failure the name comes back as given.
    if (ec) return Name;
    // lexically_normal works on the text alone: "/a/b/../c.htm" gives "/a/c.htm" even if "b" is a
    // symlink.
    return p.lexically_normal().string();
}

bool IsLoadableFile(const std::string &Name) {
    std::error_code ec;
    return !Name.empty() && fs::is_regular_file(fs::path(Name), ec);
}

}  // namespace mervo
