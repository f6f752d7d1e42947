// The snippet finder on any bytes: the keywords, case, phrase mode, the sizes of the
// pieces the bytes arrive in and of the finder's jumps come from the input. Fed whole or
// in pieces, its last piece with the end or not, a document gives the same snippets;
// every snippet's marks lie inside its text, in order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "search/SnippetFinder.h"

namespace {

using namespace mervo;

// LastWithEnd: the last piece comes with the end, as the scanner gives a file it has read whole.
std::vector<TSnippet> SnippetsOf(const TSnippetWords &Words, std::string_view Document, std::size_t Piece,
                                 TSnippetJumps Jumps = {}, bool LastWithEnd = true) {
    TSnippetFinder finder(Words, Jumps);
    finder.Start(true);
    std::size_t at = 0;
    for (; at + Piece < Document.size(); at += Piece) finder.Feed(Document.substr(at, Piece));
    if (!LastWithEnd) {
        finder.Feed(Document.substr(at));
        return finder.Finish();
    }
    return finder.FinishWith(Document.substr(at));
}

void CheckMarks(const std::vector<TSnippet> &Snippets) {
    if (Snippets.size() > TSnippetFinder::kMostSnippets) std::abort();
    for (const TSnippet &s : Snippets) {
        std::size_t last = 0;
        for (const auto &[begin, end] : s.Hits) {
            if (begin < last || begin >= end || end > s.Text.size()) std::abort();
            last = end;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) return 0;
    static const char *const kKeywords[] = {"tea", "Tea",   "caf\xC3\xA9", "\xC3\xA9", "green tea",
                                            "a",   "&amp;", "script",      "x y z",    "\xE4\xB8\xAD"};
    static const std::size_t kPieces[] = {1, 2, 3, 7, 16, 300, 4096, 65536};
    const std::uint8_t choice = data[0], pieces = data[1];
    const std::string_view keywords = kKeywords[choice % 10];
    const bool phrase = (choice >> 4) & 1, caseSense = (choice >> 5) & 1;
    const std::string_view document(reinterpret_cast<const char *>(data + 2), size - 2);

    const TSnippetWords words = SnippetWordsOf(keywords, phrase, caseSense);
    const std::vector<TSnippet> whole = SnippetsOf(words, document, document.size() + 1, {}, false);
    CheckMarks(whole);
    if (SnippetsOf(words, document, kPieces[pieces & 7], {}, false) != whole) std::abort();
    // With short jumps, so that small inputs have them, whole and in pieces (the jumps'
    // readers are checked against the whole reader in fuzz_visible_text). Jumps are not
    // compared with no jumps here: they move where runs start, and a word whose letters
    // lie on both sides of such a place with markup between is found only by a run that
    // makes text on both sides.
    const TSnippetJumps jumps{std::size_t{64} << (pieces >> 6), std::size_t{32} << (pieces >> 6)};
    const std::vector<TSnippet> jumping = SnippetsOf(words, document, document.size() + 1, jumps, false);
    CheckMarks(jumping);
    if (SnippetsOf(words, document, kPieces[(pieces >> 3) & 7], jumps) != jumping) std::abort();
    return 0;
}
