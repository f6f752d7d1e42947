#include "search/SnippetFinder.h"

#include <algorithm>

#include "search/ResultsPage.h"
#include "search/SearchKeywords.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

// Text kept at most per document: a page this long has long since given its snippets
// or holds none worth the memory.
constexpr std::size_t kMostText = std::size_t{4} * 1024 * 1024;

bool IsTextBlank(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\t';
}

std::u16string WithBlanksRunTogether(std::u16string_view text) {
    std::u16string out;
    bool blank = false;
    for (char16_t c : text) {
        if (IsTextBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

TSnippetWords SnippetWordsOf(std::string_view KeywordText, bool Phrase, bool CaseSense) {
    std::vector<std::string> pieces;
    if (Phrase)
        pieces.emplace_back(KeywordText);
    else
        SplitText(KeywordText, pieces, ' ');
    TSnippetWords words;
    words.CaseSense = CaseSense;
    for (const std::string &piece : pieces) {
        std::u16string word = WithBlanksRunTogether(DecodeCharacterReferences(FromUtf8(piece)));
        if (!word.empty() && std::find(words.Words.begin(), words.Words.end(), word) == words.Words.end())
            words.Words.push_back(std::move(word));
    }
    return words;
}

TSnippetFinder::TSnippetFinder(TSnippetWords Words) : words_(std::move(Words)) {
    // The longest first, so that of two words starting at one place the whole is marked.
    std::stable_sort(words_.Words.begin(), words_.Words.end(),
                     [](const std::u16string &a, const std::u16string &b) { return a.size() > b.size(); });
    if (!words_.CaseSense)
        for (std::u16string &w : words_.Words) w = LowerAscii(w);
    for (const std::u16string &w : words_.Words) longest_ = std::max(longest_, w.size());
}

void TSnippetFinder::Start(bool FromDocumentStart) {
    fromStart_ = FromDocumentStart;
    started_ = false;
    searchedTo_ = 0;
    hits_.clear();
}

void TSnippetFinder::Feed(std::string_view Bytes) {
    if (!started_) {
        started_ = true;
        // A page that names a charset other than UTF-8 is read in windows-1252 as the
        // reader reads it; otherwise bytes that are no UTF-8 read as windows-1252 one by one.
        TVisibleText::TBytes kind = TVisibleText::TBytes::Utf8OrWindows1252;
        if (fromStart_) {
            const std::string charset = FindMetaCharset(Bytes);
            if (!charset.empty() && !SameTextAscii(charset, "utf-8") && !SameTextAscii(charset, "utf8"))
                kind = TVisibleText::TBytes::Windows1252;
        }
        text_.Start(kind, fromStart_);
    }
    if (words_.Words.empty() || text_.Text().size() >= kMostText) return;
    text_.Feed(Bytes);
    const std::size_t size = text_.Text().size();
    if (size >= longest_) FindHits(size - longest_ + 1);
}

bool TSnippetFinder::Enough() {
    if (words_.Words.empty() || text_.Text().size() >= kMostText) return true;
    return Windows(searchedTo_, false).size() == kMostSnippets;
}

std::vector<TSnippet> TSnippetFinder::Finish() {
    std::vector<TSnippet> snippets;
    if (words_.Words.empty() || !started_) return snippets;
    text_.Finish();
    FindHits(text_.Text().size());
    for (const TWindow &w : Windows(text_.Text().size(), true)) snippets.push_back(MakeSnippet(w));
    return snippets;
}

std::size_t TSnippetFinder::MatchAt(const std::u16string &text, std::size_t at) const {
    const char16_t c = words_.CaseSense ? text[at] : LowerAscii(text[at]);
    for (const std::u16string &w : words_.Words) {
        if (w[0] != c || text.size() - at < w.size()) continue;
        std::size_t k = 1;
        if (words_.CaseSense)
            while (k < w.size() && text[at + k] == w[k]) ++k;
        else
            while (k < w.size() && LowerAscii(text[at + k]) == w[k]) ++k;
        if (k == w.size()) return k;
    }
    return 0;
}

void TSnippetFinder::FindHits(std::size_t upTo) {
    const std::u16string &text = text_.Text();
    std::size_t at = searchedTo_;
    while (at < upTo) {
        if (const std::size_t n = MatchAt(text, at)) {
            hits_.emplace_back(at, at + n);
            at += n;
        } else {
            ++at;
        }
    }
    searchedTo_ = std::max(searchedTo_, at);
}

std::vector<TSnippetFinder::TWindow> TSnippetFinder::Windows(std::size_t limit, bool final) const {
    const std::u16string &text = text_.Text();
    std::vector<TWindow> windows;
    std::size_t next = 0;
    while (windows.size() < kMostSnippets && next < hits_.size()) {
        const auto [begin, end] = hits_[next];
        // A little of the text before the hit, from the start of a word.
        std::size_t from = begin > kLeadLength ? begin - kLeadLength : 0;
        if (from > 0 && !IsTextBlank(text[from - 1]))
            for (std::size_t p = from; p < begin; ++p)
                if (IsTextBlank(text[p])) {
                    from = p + 1;
                    break;
                }
        std::size_t to = from + kSnippetLength;
        // Not final: the text and the hits up to the snippet's end must be known.
        if (!final && to + 1 > limit) break;
        to = std::min(to, text.size());
        if (to < text.size() && !IsTextBlank(text[to]))
            for (std::size_t p = to; p > end; --p)
                if (IsTextBlank(text[p - 1])) {
                    to = p - 1;
                    break;
                }
        to = std::max(to, end);
        while (next < hits_.size() && hits_[next].first < to) to = std::max(to, hits_[next++].second);
        windows.push_back({from, to});
    }
    return windows;
}

TSnippet TSnippetFinder::MakeSnippet(const TWindow &w) const {
    const std::u16string &text = text_.Text();
    std::size_t from = w.From, to = w.To;
    while (from < to && IsTextBlank(text[from])) ++from;
    while (to > from && IsTextBlank(text[to - 1])) --to;
    TSnippet s;
    s.Text = text.substr(from, to - from);
    std::replace(s.Text.begin(), s.Text.end(), u'\n', u' ');
    for (const auto &[b, e] : hits_)
        if (b >= from && e <= to) s.Hits.emplace_back(b - from, e - from);
    const std::size_t firstText = text.find_first_not_of(u" \n");
    s.CutBefore = firstText < from || !fromStart_;
    s.CutAfter = text.find_first_not_of(u" \n", to) != std::u16string::npos;
    return s;
}

std::string SnippetHtml(const TSnippet &Snippet) {
    std::string html = Snippet.CutBefore ? "... " : "";
    std::size_t at = 0;
    const std::u16string_view text = Snippet.Text;
    for (const auto &[b, e] : Snippet.Hits) {
        html += EscapeHtml(ToUtf8(text.substr(at, b - at)));
        html += "<B>" + EscapeHtml(ToUtf8(text.substr(b, e - b))) + "</B>";
        at = e;
    }
    html += EscapeHtml(ToUtf8(text.substr(at)));
    if (Snippet.CutAfter) html += " ...";
    return html;
}

}  // namespace mervo
