// A found page's title and summary, of any bytes read in reads of any size (the first
// byte chooses it): the same however the reads come, and text the results page can
// hold: UTF-8 without control characters, no blank at either end, the summary at most
// kSummaryLength characters.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "search/PageSummary.h"
#include "text/TextDecoder.h"

namespace {

using namespace mervo;

std::size_t CheckedCharacters(std::string_view text) {
    bool nonAscii = false;
    if (!IsValidUtf8(text, nonAscii)) std::abort();
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) std::abort();
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = (unsigned char)text[i];
        // C0 controls, DEL, and C1 controls (U+0080 to U+009F: C2 80 to C2 9F).
        if (b < 0x20 || b == 0x7F) std::abort();
        if (b == 0xC2 && i + 1 < text.size() && (unsigned char)text[i + 1] <= 0x9F) std::abort();
        if ((b & 0xC0) != 0x80) ++characters;
    }
    return characters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    static const std::size_t kReads[] = {1, 3, 64, 1000, 8192};
    const std::size_t most = kReads[data[0] % 5];
    const std::string_view page(reinterpret_cast<const char *>(data + 1), size - 1);

    const TPageSummary whole = SummarizeBytes(page);
    std::size_t at = 0;
    const TReadBytes read = [&](char *buffer, std::size_t room) {
        const std::size_t n = std::min({room, most, page.size() - at});
        std::copy_n(page.data() + at, n, buffer);
        at += n;
        return std::ptrdiff_t(n);
    };
    const TPageSummary pieces = SummarizeFrom(read, page.size());
    if (pieces.Title != whole.Title || pieces.Summary != whole.Summary) std::abort();
    if (CheckedCharacters(whole.Summary) > kSummaryLength) std::abort();
    if (CheckedCharacters(whole.Title) == 0) std::abort();
    return 0;
}
