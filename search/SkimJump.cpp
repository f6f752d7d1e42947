#include "search/SkimJump.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#define MERVO_AVX2_KERNEL 1
#endif

#include "text/TextConvert.h"

namespace mervo {

namespace {

// Readers compare their state this often: most agree at the end of the first tag.
constexpr std::size_t kAgreementStep = 64;

// The reader enters a comment at "<!--" and skipped content at these start tags
// (VisibleText.cpp). A longer name that begins alike is taken for one too, which only
// costs a jump.
constexpr std::array<std::string_view, 5> kOpenings = {"<!--", "<SCRIPT", "<STYLE", "<TEXTAREA", "<TITLE"};
static_assert(
    std::max_element(kOpenings.begin(), kOpenings.end(), [](std::string_view a, std::string_view b) {
        return a.size() < b.size();
    })->size() == kLongestCommentOrSkippedContentStart);

bool OpensAt(std::string_view bytes, std::size_t at) {
    return std::any_of(kOpenings.begin(), kOpenings.end(), [&](std::string_view opening) {
        return bytes.size() - at >= opening.size() &&
               SameTextAscii(bytes.substr(at, opening.size()), opening);
    });
}

// Whether the three bytes at `at` begin an opening: "<!-", "<SC", "<ST", "<TE" or "<TI".
bool MayOpenAt(std::string_view bytes, std::size_t at) {
    if (bytes[at] != '<' || bytes.size() - at < 3) return false;
    const char first = UpperAscii(bytes[at + 1]), second = UpperAscii(bytes[at + 2]);
    if (first == '!') return second == '-';
    if (first == 'S') return second == 'C' || second == 'T';
    return first == 'T' && (second == 'E' || second == 'I');
}

// Whether the quote at bytes[at] may open a value: "=" is the last thing before it other
// than blanks (as the reader takes them), or nothing but blanks is before it.
bool MayOpenValue(std::string_view bytes, std::size_t at) {
    while (at > 0 && IsBlankByte(bytes[at - 1])) --at;
    return at == 0 || bytes[at - 1] == '=';
}

#ifdef MERVO_AVX2_KERNEL
// As the 16-byte loop below, 32 bytes at a time: a jump passes over tens of kilobytes of
// markup, where nearly every block holds a "<".
__attribute__((target("avx2"))) inline __m256i Is32(__m256i v, char c) {
    return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"))) std::size_t FindOpeningAvx2(std::string_view bytes, std::size_t &at) {
    const __m256i lower = _mm256_set1_epi8(0x20);
    for (; at + 34 <= bytes.size(); at += 32) {
        const char *p = bytes.data() + at;
        const auto open = unsigned(
            _mm256_movemask_epi8(Is32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), '<')));
        if (open == 0) continue;
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 1));
        const __m256i b2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 2));
        const __m256i l1 = _mm256_or_si256(b1, lower), l2 = _mm256_or_si256(b2, lower);
        const __m256i comment = _mm256_and_si256(Is32(b1, '!'), Is32(b2, '-'));
        const __m256i s = _mm256_and_si256(Is32(l1, 's'), _mm256_or_si256(Is32(l2, 'c'), Is32(l2, 't')));
        const __m256i t = _mm256_and_si256(Is32(l1, 't'), _mm256_or_si256(Is32(l2, 'e'), Is32(l2, 'i')));
        for (unsigned marks =
                 open & unsigned(_mm256_movemask_epi8(_mm256_or_si256(comment, _mm256_or_si256(s, t))));
             marks != 0; marks &= marks - 1) {
            const std::size_t mark = at + std::size_t(__builtin_ctz(marks));
            if (OpensAt(bytes, mark)) return mark;
        }
    }
    return std::string_view::npos;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

std::size_t FindCommentOrSkippedContent(std::string_view Bytes) {
    std::size_t at = 0;
#ifdef MERVO_AVX2_KERNEL
    if (kHasAvx2)
        if (const std::size_t found = FindOpeningAvx2(Bytes, at); found != std::string_view::npos)
            return found;
#endif
#ifdef __SSE2__
    // Three bytes at a time: "<", then "!-", "sc", "st", "te" or "ti" in either case.
    const __m128i lower = _mm_set1_epi8(0x20);
    const auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    for (; at + 18 <= Bytes.size(); at += 16) {
        const auto *p = reinterpret_cast<const __m128i *>(Bytes.data() + at);
        const __m128i b0 = _mm_loadu_si128(p);
        const int open = _mm_movemask_epi8(is(b0, '<'));
        if (open == 0) continue;
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes.data() + at + 1));
        const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes.data() + at + 2));
        const __m128i l1 = _mm_or_si128(b1, lower), l2 = _mm_or_si128(b2, lower);
        const __m128i comment = _mm_and_si128(is(b1, '!'), is(b2, '-'));
        const __m128i s = _mm_and_si128(is(l1, 's'), _mm_or_si128(is(l2, 'c'), is(l2, 't')));
        const __m128i t = _mm_and_si128(is(l1, 't'), _mm_or_si128(is(l2, 'e'), is(l2, 'i')));
        for (int marks = open & _mm_movemask_epi8(_mm_or_si128(comment, _mm_or_si128(s, t))); marks != 0;
             marks &= marks - 1) {
            const std::size_t mark = at + std::size_t(__builtin_ctz(unsigned(marks)));
            if (OpensAt(Bytes, mark)) return mark;
        }
    }
#endif
    for (; at < Bytes.size(); ++at)
        if (MayOpenAt(Bytes, at) && OpensAt(Bytes, at)) return at;
    return std::string_view::npos;
}

std::vector<TVisibleText::TPlace> PossiblePlaces(std::string_view Bytes, const TVisibleText &Known) {
    using TPlace = TVisibleText::TPlace;
    std::vector<TPlace> places = {TPlace::Text, TPlace::Tag, TPlace::TagAfterEquals};
    for (const TPlace quoted : {TPlace::DoubleQuoted, TPlace::SingleQuoted}) {
        // In a value, the value's quote is the last of its kind: one that cannot have
        // opened a value closes none either.
        const void *last = ::memrchr(Bytes.data(), quoted == TPlace::DoubleQuoted ? '"' : '\'', Bytes.size());
        const bool possible =
            last == nullptr
                ? Known.ReadsOnAlike(Known.AssumedAt(quoted))
                : MayOpenValue(Bytes, std::size_t(static_cast<const char *>(last) - Bytes.data()));
        if (possible) places.push_back(quoted);
    }
    return places;
}

bool IsQuotedPlace(TVisibleText::TPlace Place) {
    return Place == TVisibleText::TPlace::DoubleQuoted || Place == TVisibleText::TPlace::SingleQuoted;
}

std::size_t AgreeOnReader(std::string_view Bytes, const TVisibleText &Like,
                          const std::vector<TVisibleText::TPlace> &Places, TVisibleText &Out) {
    std::vector<TVisibleText> readers;
    readers.reserve(Places.size());
    for (const TVisibleText::TPlace place : Places) readers.push_back(Like.AssumedAt(place));
    for (std::size_t at = 0; at < Bytes.size();) {
        const std::string_view step = Bytes.substr(at, kAgreementStep);
        for (TVisibleText &reader : readers) reader.Skip(step);
        at += step.size();
        // Readers that stand alike read on alike: the first of them is kept.
        for (std::size_t i = readers.size(); i-- > 1;)
            if (std::any_of(readers.begin(), readers.begin() + std::ptrdiff_t(i),
                            [&](const TVisibleText &r) { return r.ReadsOnAlike(readers[i]); }))
                readers.erase(readers.begin() + std::ptrdiff_t(i));
        if (readers.size() == 1 && !readers.front().Waiting()) {
            Out = std::move(readers.front());
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace mervo
