// Arbitrary file names and titles through the results page and back: a file of that
// name is made, listed on a results page under that title, the page read by the HTML
// reader as the viewer reads it and its links resolved as a click resolves them. The
// page keeps its four links whatever the title holds (tags, comments, quotes), and the
// file's links open exactly that file, whatever the name holds (anchors, escapes,
// references, quotes, line ends, bytes of no UTF-8). Input: NAME, a zero byte, TITLE.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "html/links/LinkResolver.h"
#include "html/reader/THtmlReader.h"
#include "search/ResultsPage.h"
#include "search/ScanSink.h"
#include "text/TextConvert.h"

namespace {

using namespace mervo;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string Folder() {
    static const std::string root = [] {
        const char *base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/mervo-fuzz-results-XXXXXX";
        return std::string(::mkdtemp(pattern.data())) + "/";
    }();
    return root;
}

// The HREF values of the page's links, as the reader hands them to the viewer.
std::vector<std::string> LinksOf(const std::vector<std::string> &Page) {
    std::vector<std::string> links;
    THtmlReader reader;
    reader.OpenStrings(Page);
    try {
        reader.NextChar();
        for (std::size_t steps = 0; steps < 100000; ++steps) {
            reader.NextSymbol();
            if (reader.Sym == syEof) break;
            if (reader.Sym != syA) continue;
            for (const TAttribute &attribute : reader.Attributes)
                if (attribute.Symbol == syHref) links.push_back(ToUtf8(attribute.Text));
        }
    } catch (const EParseError &) {
        Check(false);  // a results page is always well formed
    }
    return links;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t zero = bytes.find('\0');
    const std::string name = bytes.substr(0, zero);
    // A name the file system takes: one path segment, not "." or "..".
    if (name.empty() || name.size() > 200 || name.find('/') != std::string::npos || name == "." ||
        name == "..")
        return 0;
    const std::string path = Folder() + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    ::close(fd);

    TPageSummary summary;
    summary.Title = zero == std::string::npos ? "T" : bytes.substr(zero + 1);
    TSummaryMap summaries;
    summaries.emplace(path, summary);
    TResultsPageInput input;
    input.KeywordText = name;
    input.Summaries = &summaries;
    const std::vector<std::string> page = BuildResultsPage({path + " "}, input);

    const std::vector<std::string> links = LinksOf(page);
    // "New Search" twice, and the file's title and name.
    Check(links.size() == 4);
    for (std::size_t i = 1; i < 3; ++i) Check(ResolveLinkName(links[i], "", "") == path);
    ::unlink(path.c_str());
    return 0;
}
