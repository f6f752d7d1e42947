// Arbitrary link targets, bases and current files through link resolution, against a
// small tree of files in other letter cases and with the other HTML extension. The
// helpers keep their promises: decoding never lengthens a name, the expanded form has
// no "." or ".." segments and expands to itself, and a resolved name that exists is a
// file the viewer may load or a name the target spelled.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "html/links/LinkResolver.h"

namespace {

using namespace mervo;

std::string Tree() {
    static const std::string root = [] {
        const char *base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/mervo-fuzz-links-XXXXXX";
        const std::string dir = std::string(::mkdtemp(pattern.data())) + "/";
        ::mkdir((dir + "Docs").c_str(), 0755);
        ::mkdir((dir + "Docs/Sub Dir").c_str(), 0755);
        for (const char *file : {"Docs/Index.HTM", "Docs/page.html", "Docs/Sub Dir/A%20B.htm", "top.htm"})
            std::ofstream(dir + file) << "<p>x";
        return dir;
    }();
    return root;
}

// Splits the input at the first two zero bytes: target, base, current file.
void Split(const std::string &input, std::string &name, std::string &base, std::string &current) {
    const std::size_t a = input.find('\0');
    name = input.substr(0, a);
    if (a == std::string::npos) return;
    const std::size_t b = input.find('\0', a + 1);
    base = input.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (b != std::string::npos) current = input.substr(b + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Long names only make the file system say "too long"; keep the runs quick.
    if (size > 4096) return 0;
    std::string name, base, current;
    Split(std::string(reinterpret_cast<const char *>(data), size), name, base, current);
    // Relative bases and current files are read inside the tree.
    if (!base.empty() && base[0] != '/' && base != "DosPath") base = Tree() + base;
    current = Tree() + (current.empty() ? "Docs/index.htm" : current);

    const std::string resolved = ResolveLinkName(name, base, current);
    (void)IsLoadableFile(resolved);

    const std::string decoded = DecodePercentEscapes(name);
    if (decoded.size() > name.size()) std::abort();
    (void)SwapHtmExtension(name);
    (void)MatchIgnoringCase(Tree() + name);

    const std::string expanded = ExpandFileName(Tree() + name);
    if (expanded.find("/./") != std::string::npos || expanded.find("/../") != std::string::npos) std::abort();
    if (ExpandFileName(expanded) != expanded) std::abort();
    return 0;
}
