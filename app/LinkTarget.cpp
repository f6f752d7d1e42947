/*
 * Interprets link and location text. Extension and program-link splitting are pure string work,
 * while IsProgramFile and the location functions consult the file system. LocationFileName tries
 * the name whole first, then without its "#anchor" through ResolveLinkName; LocationTarget and
 * HandOverText build on it.
 */
#include "app/LinkTarget.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "html/links/LinkResolver.h"
#include "text/TextConvert.h"

namespace mervo {

std::string LinkExtension(const std::string &SRC) {
    const std::size_t dot = SRC.rfind('.');
    if (dot == std::string::npos) return {};
    const std::size_t separator = SRC.find_last_of("/\\:");
    // A dot before the last separator belongs to a directory, so "dir.d/file" has no extension.
    if (separator != std::string::npos && separator > dot) return {};
    // At most ten characters are kept from the dot on, so "Page.HTML" gives ".html".
    return LowerAscii(SRC.substr(dot, 10));
}

TProgramLink SplitProgramLink(const std::string &SRC) {
    std::size_t cut = SRC.find(' ');
    // A "?" counts only when there is no blank, so "prog.exe a?b" splits into "prog.exe" and
    // "a?b".
    if (cut == std::string::npos) cut = SRC.find('?');
    if (cut == std::string::npos) return {SRC, {}};
    return {SRC.substr(0, cut), SRC.substr(cut + 1)};
}

std::vector<std::string> SplitParameters(const std::string &Text) {
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const std::size_t blank = Text.find(' ', pos);
        const std::size_t end = blank == std::string::npos ? Text.size() : blank;
        // Consecutive blanks would give zero-length pieces here; those are skipped.
        if (end > pos) pieces.push_back(Text.substr(pos, end - pos));
        pos = end + 1;
    }
    return pieces;
}

bool IsProgramFile(const std::string &FileName) {
    // The ".exe" test needs no existing file. Any other name must be an executable regular file
    // starting with the ELF header or with "#!".
    if (LinkExtension(FileName) == ".exe") return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FileName, ec)) return false;
    if (access(FileName.c_str(), X_OK) != 0) return false;
    char head[4] = {};
    std::ifstream in(FileName, std::ios::binary);
    in.read(head, sizeof head);
    const std::streamsize got = in.gcount();
    const bool elf = got == 4 && head[0] == '\x7f' && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
    const bool script = got >= 2 && head[0] == '#' && head[1] == '!';
    return elf || script;
}

std::string LocationFileName(const std::string &Text) {
    std::string name = Text;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (IsLoadableFile(name)) return name;
    std::string anchor;
    // A file whose own name holds "#" is taken whole above.
    if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
        anchor = name.substr(hash);
        name.resize(hash);
    }
    // Without a document to be relative to, a relative name stays relative to the
    // current directory.
    return ResolveLinkName(name, std::string(), std::string()) + anchor;
}

TLinkTarget LocationTarget(const std::string &Text) {
    return LinkTargetBy(Text, LocationFileName);
}

std::string HandOverText(const std::string &Argument) {
    const std::string upper = UpperAscii(Argument);
    if (upper == "MERVO" || upper == "MERVO RESULTS") return Argument;
    std::string slashed = Argument;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // The check uses the slashed copy, so "\dir\x" also counts as absolute and is returned as
    // written.
    if (slashed.empty() || slashed.front() == '/') return Argument;
    std::string file = LocationFileName(Argument);
    std::string anchor;
    if (!IsLoadableFile(file)) {
        // LocationFileName keeps the "#anchor" at the end as written.
        const std::size_t hash = slashed.find('#');
        if (hash == std::string::npos) return Argument;
        anchor = slashed.substr(hash);
        // The anchor is cut only when LocationFileName's result ends with exactly the anchor as
        // typed; the name before it must then load.
        if (file.size() < anchor.size() ||
            file.compare(file.size() - anchor.size(), anchor.size(), anchor) != 0)
            return Argument;
        file.resize(file.size() - anchor.size());
        if (!IsLoadableFile(file)) return Argument;
    }
    return ExpandFileName(file) + anchor;
}

}  // namespace mervo
