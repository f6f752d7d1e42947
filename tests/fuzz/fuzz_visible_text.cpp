// Skimming against reading, on any bytes: a reader skims the document in pieces (sizes
// from the input); wherever it stands at a tag between tags with nothing waiting, a run
// may start there, so a reader made there (AtTagInText) and fed the rest must make the
// text that a reader fed the whole document makes after that place, but for blanks and
// line ends before its first character. And a jump: readers started at a place in the
// middle (from the input), where the bytes before open no comment nor skipped content,
// stand as the reader of the whole document wherever they agree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "search/SkimJump.h"
#include "search/VisibleText.h"

namespace {

using namespace mervo;

std::u16string_view WithoutLeadingBlanks(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\n')) text.remove_prefix(1);
    return text;
}

// The text a reader fed the whole document makes after byte `at`.
std::u16string TextAfter(TVisibleText::TBytes kind, std::string_view document, std::size_t at) {
    TVisibleText whole;
    whole.Start(kind, true);
    whole.Feed(document.substr(0, at));
    // What the bytes so far hold back is made text only with the bytes after them.
    if (whole.Waiting()) return {};
    const std::size_t before = whole.Text().size();
    whole.Feed(document.substr(at));
    whole.Finish();
    return whole.Text().substr(before);
}

void CheckPlace(TVisibleText::TBytes kind, std::string_view document, std::size_t at,
                const TVisibleText &skim) {
    TVisibleText fresh = skim.AtTagInText(skim.SkippedLetters());
    fresh.Feed(document.substr(at));
    fresh.Finish();
    const std::u16string expected = TextAfter(kind, document, at);
    if (expected.empty() && at > 0) return;
    if (WithoutLeadingBlanks(fresh.Text()) != WithoutLeadingBlanks(expected)) std::abort();
}

void CheckJump(TVisibleText::TBytes kind, std::string_view document, std::size_t from) {
    const std::string_view before = document.substr(0, from);
    if (FindCommentOrSkippedContent(document.substr(0, from + kLongestCommentOrSkippedContentStart)) !=
        std::string_view::npos)
        return;
    TVisibleText known;
    known.Start(kind, true);
    TVisibleText agreed;
    const std::size_t at = AgreeOnReader(document.substr(from), known, PossiblePlaces(before, known), agreed);
    if (at == std::string_view::npos) return;
    TVisibleText whole = known;
    whole.Skip(document.substr(0, from + at));
    if (!whole.Waiting() && !agreed.ReadsOnAlike(whole)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    static const std::size_t kPieces[] = {1, 2, 3, 7, 16, 64, 300, 4096};
    const std::size_t piece = kPieces[data[0] & 7];
    const auto kind =
        (data[0] & 8) ? TVisibleText::TBytes::Windows1252 : TVisibleText::TBytes::Utf8OrWindows1252;
    const std::string_view document(reinterpret_cast<const char *>(data + 1), size - 1);

    TVisibleText skim;
    skim.Start(kind, true);
    for (std::size_t at = 0; at < document.size(); at += piece) {
        if (document[at] == '<' && skim.InText() && !skim.Waiting()) CheckPlace(kind, document, at, skim);
        skim.Skip(document.substr(at, piece));
    }
    if (!document.empty()) CheckJump(kind, document, (std::size_t(data[0]) * 131) % document.size());
    return 0;
}
