// The scanner's content test against a plain reference search, file by file: the
// needles, the letter case, And or Or, the search kernel, the events and the sizes of
// the reads all come from the input. Whatever the reads cut, the answer must be the
// reference's.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "search/ContentMatcher.h"
#include "search/NeedleSearch.h"

namespace {

using namespace mervo;

// Hands out the content in reads of the sizes the input chose, as a pipe or a slow
// disk might; never more than asked for.
class TMemoryReader : public TFileReader {
  public:
    TMemoryReader(std::string_view content, std::vector<std::size_t> sizes)
        : Content_(content), Sizes_(std::move(sizes)) {}
    bool Open(int, const std::string &, const std::string &) override {
        At_ = 0;
        Turn_ = 0;
        return true;
    }
    std::ptrdiff_t Read(char *buffer, std::size_t size) override {
        std::size_t n = Sizes_[Turn_++ % Sizes_.size()];
        n = std::min({n, size, Content_.size() - At_});
        std::copy_n(Content_.data() + At_, n, buffer);
        At_ += n;
        return std::ptrdiff_t(n);
    }
    void Close() override {}

  private:
    std::string_view Content_;
    std::vector<std::size_t> Sizes_;
    std::size_t At_ = 0, Turn_ = 0;
};

char FoldAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string Folded(std::string_view s) {
    std::string out(s);
    for (char &c : out) c = FoldAscii(c);
    return out;
}

// The reference: a needle (cut at its first zero byte) is found when it occurs anywhere
// in the content; an empty one never is.
bool ReferenceFound(const std::vector<std::string> &needles, std::string_view content, bool caseSense,
                    TSearchType type) {
    const std::string text = caseSense ? std::string(content) : Folded(content);
    bool any = false, all = true;
    for (const std::string &n : needles) {
        std::string needle = n.substr(0, n.find('\0'));
        if (!caseSense) needle = Folded(needle);
        const bool found = !needle.empty() && text.find(needle) != std::string::npos;
        any = any || found;
        all = all && found;
    }
    return type == st_Or ? any : all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t flags = data[0], readPattern = data[1], count = std::uint8_t(1 + data[2] % 5);
    std::size_t at = 3;
    std::vector<std::string> needles;
    for (int i = 0; i < count && at < size; ++i) {
        const std::size_t wanted = data[at++] % 48;
        const std::size_t length = std::min(wanted, size - at);
        needles.emplace_back(reinterpret_cast<const char *>(data + at), length);
        at += length;
    }
    if (needles.empty()) return 0;
    const std::string_view content(reinterpret_cast<const char *>(data + at), size - at);

    const bool caseSense = flags & 1;
    const TSearchType type = (flags & 2) ? st_And : st_Or;
    static const TSearchKernel kKernels[] = {TSearchKernel::Best, TSearchKernel::Sse2, TSearchKernel::Scalar,
                                             TSearchKernel::Best};
    SelectSearchKernel(kKernels[(flags >> 2) & 3]);
    static const std::size_t kSizes[] = {1, 2, 3, 5, 16, 63, 4096, TContentMatcher::kBlockSize};
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 4; ++i)
        sizes.push_back(kSizes[(readPattern >> (2 * i)) & 3 ? (readPattern >> i) & 7 : 7]);

    TMemoryReader reader(content, sizes);
    TNeedleSet set(needles, caseSense);
    TContentMatcher matcher(set, type, reader);
    const TBeforeBufferScanEvent before = [](const std::string &, std::string_view, std::string_view,
                                             std::int32_t, bool) {};
    if (flags & 16) matcher.OnBeforeBufferScan = &before;
    const std::int64_t knownSize = (flags & 32) ? std::int64_t(content.size()) : -1;
    const TScanFileResult got = matcher.ScanFile(-1, "f", "f", knownSize);
    const bool expected = ReferenceFound(needles, content, caseSense, type);
    if ((got == TScanFileResult::Found) != expected || got == TScanFileResult::ReadError) std::abort();
    return 0;
}
