#include "search/SnippetRun.h"

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The characters a word may begin with, as the text has them: most characters begin none,
// and are passed over without trying the words.
class TFirstCharacters {
  public:
    explicit TFirstCharacters(const TSnippetWords &words) : CaseSense_(words.CaseSense) {
        for (const std::u16string &w : words.Words) {
            if (w[0] < 128)
                Ascii_[w[0]] = true;
            else
                BeyondAscii_ = true;
            Add(w[0]);
            // The words are lower case when case does not count.
            if (!CaseSense_ && w[0] >= u'a' && w[0] <= u'z') Add(char16_t(w[0] - u'a' + u'A'));
        }
    }

    // The first place in [at, upTo) where such a character stands; upTo when none does.
    std::size_t Next(const std::u16string &text, std::size_t at, std::size_t upTo) const {
#ifdef __SSE2__
        // A few characters are looked for eight at a time.
        if (Count_ > 0 && Count_ <= kVectorChars) {
            __m128i wanted[kVectorChars];
            for (std::size_t i = 0; i < kVectorChars; ++i)
                wanted[i] = _mm_set1_epi16(short(Chars_[i % Count_]));
            for (; at + 8 <= upTo; at += 8) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
                __m128i any = _mm_cmpeq_epi16(v, wanted[0]);
                for (std::size_t i = 1; i < kVectorChars; ++i)
                    any = _mm_or_si128(any, _mm_cmpeq_epi16(v, wanted[i]));
                if (const int mask = _mm_movemask_epi8(any))
                    return at + std::size_t(__builtin_ctz(unsigned(mask))) / 2;
            }
        }
#endif
        for (; at < upTo; ++at) {
            const char16_t c = CaseSense_ ? text[at] : LowerAscii(text[at]);
            if (c < 128 ? Ascii_[c] : BeyondAscii_) return at;
        }
        return upTo;
    }

  private:
    static constexpr std::size_t kVectorChars = 4;
    void Add(char16_t c) {
        const auto kept = Chars_.begin() + std::ptrdiff_t(std::min(Count_, kVectorChars));
        if (std::find(Chars_.begin(), kept, c) != kept) return;
        if (Count_ < kVectorChars) Chars_[Count_] = c;
        ++Count_;
    }
    bool CaseSense_;
    std::array<bool, 128> Ascii_{};
    bool BeyondAscii_ = false;
    std::array<char16_t, kVectorChars> Chars_{};
    std::size_t Count_ = 0;  // distinct characters, beyond kVectorChars too
};

}  // namespace

void TSnippetRun::Start(const TVisibleText &Reader, std::size_t Pos, bool AtDocumentStart,
                        bool DocumentFromStart) {
    Reader_ = Reader;
    Reader_.ClearText();
    Pos_ = Pos;
    FromDocumentStart_ = AtDocumentStart;
    DocumentFromStart_ = DocumentFromStart;
    LeadKnown_ = AtDocumentStart;
    Finished_ = false;
    SearchedTo_ = NextHit_ = 0;
    Hits_.clear();
}

void TSnippetRun::Convert(std::string_view Document, std::size_t To, const TSnippetWords &Words) {
    if (To <= Pos_) return;
    Reader_.Feed(Document.substr(Pos_, To - Pos_));
    Pos_ = To;
    // A hit may begin in the last characters and go on in bytes not read yet.
    const std::size_t longest = Words.Words.front().size();
    const std::size_t size = Reader_.Text().size();
    if (size >= longest) FindHits(size - longest + 1, Words);
}

void TSnippetRun::FinishText(const TSnippetWords &Words) {
    Reader_.Finish();
    Finished_ = true;
    FindHits(Reader_.Text().size(), Words);
}

void TSnippetRun::FindHits(std::size_t upTo, const TSnippetWords &Words) {
    const std::u16string &text = Reader_.Text();
    const TFirstCharacters firsts(Words);
    std::size_t at = SearchedTo_;
    while ((at = firsts.Next(text, at, upTo)) < upTo) {
        if (const std::size_t n = MatchAt(text, at, Words)) {
            Hits_.emplace_back(at, at + n);
            at += n;
        } else {
            ++at;
        }
    }
    SearchedTo_ = std::max(SearchedTo_, std::min(at, upTo));
}

bool TSnippetRun::HitsFound(const TSnippetWords &Words) const {
    if (Finished_) return true;
    // Bytes held back in text (a reference cut short, say) are no text yet.
    if (Reader_.InText() && Reader_.Waiting()) return false;
    const std::u16string &text = Reader_.Text();
    for (std::size_t at = SearchedTo_; at < text.size(); ++at)
        for (const std::u16string &w : Words.Words) {
            const std::size_t n = std::min(w.size(), text.size() - at);
            std::size_t k = 0;
            while (k < n && (Words.CaseSense ? text[at + k] : LowerAscii(text[at + k])) == w[k]) ++k;
            if (k == n) return false;
        }
    return true;
}

TSnippetRun::TNeed TSnippetRun::TakeSnippets(std::vector<TSnippet> &Out, std::size_t Most) {
    const std::u16string &text = Reader_.Text();
    while (Out.size() < Most) {
        if (NextHit_ == Hits_.size()) return TNeed::Nothing;
        // The text before a window's first hit, and the character before that, must be
        // the document's: a run that starts in its middle may lack one blank at its start.
        if (!LeadKnown_ && Hits_[NextHit_].first <= TSnippetFinder::kLeadLength) return TNeed::LeadText;
        std::size_t next = NextHit_;
        TWindow window{};
        if (!WindowAt(next, window)) return TNeed::Text;
        // Whether the document's text goes on after the snippet.
        if (!Finished_ && text.find_first_not_of(u" \n", window.To) == std::u16string::npos)
            return TNeed::Text;
        Out.push_back(MakeSnippet(window));
        NextHit_ = next;
        LeadKnown_ = true;
    }
    return TNeed::Nothing;
}

bool TSnippetRun::WindowAt(std::size_t &next, TWindow &window) const {
    const std::u16string &text = Reader_.Text();
    const auto [begin, end] = Hits_[next];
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
    if (!Finished_ && to + 1 > SearchedTo_) return false;
    to = std::min(to, text.size());
    if (to < text.size() && !IsTextBlank(text[to]))
        for (std::size_t p = to; p > end; --p)
            if (IsTextBlank(text[p - 1])) {
                to = p - 1;
                break;
            }
    to = std::max(to, end);
    std::size_t n = next;
    while (n < Hits_.size() && Hits_[n].first < to) to = std::max(to, Hits_[n++].second);
    if (!Finished_ && to > SearchedTo_) return false;
    next = n;
    window = {from, to};
    return true;
}

TSnippet TSnippetRun::MakeSnippet(const TWindow &window) const {
    const std::u16string &text = Reader_.Text();
    std::size_t from = window.From, to = window.To;
    while (from < to && IsTextBlank(text[from])) ++from;
    while (to > from && IsTextBlank(text[to - 1])) --to;
    TSnippet s;
    s.Text = text.substr(from, to - from);
    std::replace(s.Text.begin(), s.Text.end(), u'\n', u' ');
    for (const auto &[b, e] : Hits_)
        if (b >= from && e <= to) s.Hits.emplace_back(b - from, e - from);
    // Text of the document before a run that starts in its middle.
    const std::size_t firstText = text.find_first_not_of(u" \n");
    s.CutBefore = !FromDocumentStart_ || firstText < from || !DocumentFromStart_;
    s.CutAfter = text.find_first_not_of(u" \n", to) != std::u16string::npos;
    return s;
}

}  // namespace mervo
