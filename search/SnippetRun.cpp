#include "search/SnippetRun.h"

#include <algorithm>

#include "search/SnippetFinder.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The length of the first word (the longest first) at text[at], or 0.
std::size_t MatchAt(const std::u16string &text, std::size_t at, const TSnippetWords &words) {
    const char16_t c = words.CaseSense ? text[at] : LowerAscii(text[at]);
    for (const std::u16string &w : words.Words) {
        if (w[0] != c || text.size() - at < w.size()) continue;
        std::size_t k = 1;
        if (words.CaseSense)
            while (k < w.size() && text[at + k] == w[k]) ++k;
        else
            while (k < w.size() && LowerAscii(text[at + k]) == w[k]) ++k;
        if (k == w.size()) return k;
    }
    return 0;
}

}  // namespace

void TSnippetRun::Start(const TVisibleText &Reader, std::size_t Pos, bool AtDocumentStart,
                        bool DocumentFromStart) {
    reader_ = Reader;
    reader_.ClearText();
    pos_ = Pos;
    fromDocumentStart_ = AtDocumentStart;
    documentFromStart_ = DocumentFromStart;
    leadKnown_ = AtDocumentStart;
    finished_ = false;
    searchedTo_ = nextHit_ = 0;
    hits_.clear();
}

void TSnippetRun::Convert(std::string_view Document, std::size_t To, const TSnippetWords &Words) {
    if (To <= pos_) return;
    reader_.Feed(Document.substr(pos_, To - pos_));
    pos_ = To;
    // A hit may begin in the last characters and go on in bytes not read yet.
    const std::size_t longest = Words.Words.front().size();
    const std::size_t size = reader_.Text().size();
    if (size >= longest) FindHits(size - longest + 1, Words);
}

void TSnippetRun::FinishText(const TSnippetWords &Words) {
    reader_.Finish();
    finished_ = true;
    FindHits(reader_.Text().size(), Words);
}

void TSnippetRun::FindHits(std::size_t upTo, const TSnippetWords &Words) {
    const std::u16string &text = reader_.Text();
    std::size_t at = searchedTo_;
    while (at < upTo) {
        if (const std::size_t n = MatchAt(text, at, Words)) {
            hits_.emplace_back(at, at + n);
            at += n;
        } else {
            ++at;
        }
    }
    searchedTo_ = std::max(searchedTo_, at);
}

bool TSnippetRun::HitsFound(const TSnippetWords &Words) const {
    if (finished_) return true;
    // Bytes held back in text (a reference cut short, say) are no text yet.
    if (reader_.InText() && reader_.Waiting()) return false;
    const std::u16string &text = reader_.Text();
    for (std::size_t at = searchedTo_; at < text.size(); ++at)
        for (const std::u16string &w : Words.Words) {
            const std::size_t n = std::min(w.size(), text.size() - at);
            std::size_t k = 0;
            while (k < n && (Words.CaseSense ? text[at + k] : LowerAscii(text[at + k])) == w[k]) ++k;
            if (k == n) return false;
        }
    return true;
}

TSnippetRun::TNeed TSnippetRun::TakeSnippets(std::vector<TSnippet> &Out, std::size_t Most) {
    const std::u16string &text = reader_.Text();
    while (Out.size() < Most) {
        if (nextHit_ == hits_.size()) return TNeed::Nothing;
        // The text before a window's first hit, and the character before that, must be
        // the document's: a run that starts in its middle may lack one blank at its start.
        if (!leadKnown_ && hits_[nextHit_].first <= TSnippetFinder::kLeadLength) return TNeed::LeadText;
        std::size_t next = nextHit_;
        TWindow window{};
        if (!WindowAt(next, window)) return TNeed::Text;
        // Whether the document's text goes on after the snippet.
        if (!finished_ && text.find_first_not_of(u" \n", window.To) == std::u16string::npos)
            return TNeed::Text;
        Out.push_back(MakeSnippet(window));
        nextHit_ = next;
        leadKnown_ = true;
    }
    return TNeed::Nothing;
}

bool TSnippetRun::WindowAt(std::size_t &next, TWindow &window) const {
    const std::u16string &text = reader_.Text();
    const auto [begin, end] = hits_[next];
    // A little of the text before the hit, from the start of a word.
    std::size_t from = begin > TSnippetFinder::kLeadLength ? begin - TSnippetFinder::kLeadLength : 0;
    if (from > 0 && !IsTextBlank(text[from - 1]))
        for (std::size_t p = from; p < begin; ++p)
            if (IsTextBlank(text[p])) {
                from = p + 1;
                break;
            }
    std::size_t to = from + TSnippetFinder::kSnippetLength;
    // Not finished: the text and the hits up to the snippet's end must be known.
    if (!finished_ && to + 1 > searchedTo_) return false;
    to = std::min(to, text.size());
    if (to < text.size() && !IsTextBlank(text[to]))
        for (std::size_t p = to; p > end; --p)
            if (IsTextBlank(text[p - 1])) {
                to = p - 1;
                break;
            }
    to = std::max(to, end);
    std::size_t n = next;
    while (n < hits_.size() && hits_[n].first < to) to = std::max(to, hits_[n++].second);
    if (!finished_ && to > searchedTo_) return false;
    next = n;
    window = {from, to};
    return true;
}

TSnippet TSnippetRun::MakeSnippet(const TWindow &window) const {
    const std::u16string &text = reader_.Text();
    std::size_t from = window.From, to = window.To;
    while (from < to && IsTextBlank(text[from])) ++from;
    while (to > from && IsTextBlank(text[to - 1])) --to;
    TSnippet s;
    s.Text = text.substr(from, to - from);
    std::replace(s.Text.begin(), s.Text.end(), u'\n', u' ');
    for (const auto &[b, e] : hits_)
        if (b >= from && e <= to) s.Hits.emplace_back(b - from, e - from);
    // Text of the document before a run that starts in its middle.
    const std::size_t firstText = text.find_first_not_of(u" \n");
    s.CutBefore = !fromDocumentStart_ || firstText < from || !documentFromStart_;
    s.CutAfter = text.find_first_not_of(u" \n", to) != std::u16string::npos;
    return s;
}

}  // namespace mervo
