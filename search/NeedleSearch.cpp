/*
 * Finds which of a set of byte strings (needles) occur in a buffer, optionally folding ASCII
 * letter case. Needles are searched in passes of up to kGroupSize. Group fills a TGroup with a
 * pass's live needles, runs a vector kernel over the part of the buffer that whole vectors cover,
 * then a scalar loop over the rest. Kernels only filter positions by each needle's first and last
 * byte; TryAt confirms a position with Verify, and Hit retires a found needle, after which the
 * kernel is set up again. FindAll, Contains and FindFirst all go through Group, and selectedKernel
 * is shared by every search.
 */
#include "search/NeedleSearch.h"

#include <algorithm>
#include <cstring>

#include "text/TextConvert.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MERVO_X86_KERNELS 1
#endif

namespace mervo {

namespace {

using Needle = TNeedleSet::Needle;

// ASCII upper-casing table: only a-z change.
struct TFoldTable {
    unsigned char map[256];
    constexpr TFoldTable() : map() {
        for (int i = 0; i < 256; ++i) map[i] = (unsigned char)UpperAscii(char(i));
    }
};
// Add folds needles through this table and Verify folds data bytes through it, so both sides
// compare in one form.
constexpr TFoldTable kFold;

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Needles looked for in one pass; more are handled in further passes.
constexpr std::size_t kGroupSize = 4;

// The caller has already checked that the needle fits before the end of the data. In the
// case-insensitive branch, each data byte is folded and compared with the needle bytes folded in
// Add.
bool Verify(const Needle &n, const char *at, bool caseSense) {
    if (caseSense) return std::memcmp(at, n.text.data(), n.text.size()) == 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(at);
    for (std::size_t j = 0; j < n.folded.size(); ++j)
        if (kFold.map[p[j]] != (unsigned char)n.folded[j]) return false;
    return true;
}

// The needles of one pass that are still being looked for.
struct TGroup {
    // act and id are parallel arrays: slot k holds a needle and its index in Needles_. Only the
    // first count slots are live.
    const Needle *act[kGroupSize];
    std::size_t id[kGroupSize];
    std::size_t count = 0;
    std::size_t maxLen = 0;
    std::size_t newly = 0;
    std::size_t at = 0;                  // where the last needle found begins
    std::vector<char> *found = nullptr;  // null: none is marked
    bool stopAtFirst = false;
    bool caseSense = false;

    // Marks slot k found and moves the last active needle into it; true when the pass
    // is over.
    bool Hit(std::size_t k, std::size_t p) {
        // Swap-remove keeps the live slots contiguous: with count 3 and a hit in slot 0, slot 2
        // moves into slot 0 and count drops to 2.
        if (found) (*found)[id[k]] = 1;
        at = p;
        ++newly;
        --count;
        act[k] = act[count];
        id[k] = id[count];
        return stopAtFirst || count == 0;
    }
    // Checks every active needle at position p; true when the pass is over.
    bool TryAt(const char *data, std::size_t len, std::size_t p) {
        const unsigned char c = (unsigned char)data[p];
        for (std::size_t k = 0; k < count; ++k) {
            const Needle &n = *act[k];
            // The cheap filters come first (bounds, then the masked first and last byte); the full
            // Verify runs only when they pass.
            if (p + n.text.size() > len || (c | n.firstMask) != n.first ||
                ((unsigned char)data[p + n.text.size() - 1] | n.lastMask) != n.last ||
                !Verify(n, data + p, caseSense))
                continue;
            if (Hit(k, p)) return true;
            --k;  // the needle moved into slot k has not been tried here yet
        }
        return false;
    }
    // Checks the starting positions p + bit for the bits of m; true when the pass is over.
    bool TryBits(const char *data, std::size_t len, std::size_t p, std::uint64_t m) {
        while (m != 0) {
            // Bit b stands for starting position p + b. The lowest bits are taken first, so with
            // stopAtFirst the hit is the earliest position in this pass.
            if (TryAt(data, len, p + unsigned(__builtin_ctzll(m)))) return true;
            m &= m - 1;
        }
        return false;
    }
};

// The vector kernels compare, for a run of starting positions at once, the first and
// last bytes with every active needle's, and look closer only where both agree for
// some needle. They advance p and return true when the pass is over.
#ifdef MERVO_X86_KERNELS
bool ScanSse2(TGroup &g, const char *data, std::size_t len, std::size_t &p) {
    __m128i F[kGroupSize], L[kGroupSize], MF[kGroupSize], ML[kGroupSize];
    std::size_t lastOff[kGroupSize];
    std::size_t active = g.count;
    for (std::size_t k = 0; k < active; ++k) {
        F[k] = _mm_set1_epi8(char(g.act[k]->first));
        L[k] = _mm_set1_epi8(char(g.act[k]->last));
        MF[k] = _mm_set1_epi8(char(g.act[k]->firstMask));
        ML[k] = _mm_set1_epi8(char(g.act[k]->lastMask));
        lastOff[k] = g.act[k]->text.size() - 1;
    }
    constexpr std::size_t kVector = sizeof(__m128i);
    // The last-byte load starts at most maxLen - 1 past p and reads 16 bytes. With len 100 and
    // maxLen 5 the loop runs for p up to 80, so starts 96 to 99 are left to the scalar loop.
    while (p + g.maxLen - 1 + kVector <= len) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p));
        __m128i any = _mm_setzero_si128();
        for (std::size_t k = 0; k < active; ++k) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p + lastOff[k]));
            // A lane is set when some live needle's first byte matches at p + i and its last byte
            // matches lastOff further on. A set lane only means the position is worth verifying.
            any = _mm_or_si128(any, _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(v, MF[k]), F[k]),
                                                  _mm_cmpeq_epi8(_mm_or_si128(w, ML[k]), L[k])));
        }
        const unsigned m = unsigned(_mm_movemask_epi8(any));
        if (m != 0) {
            if (g.TryBits(data, len, p, m)) return true;
            // A needle was retired, so the precomputed vectors are stale. TryBits has already
            // tried every flagged position of this block with the remaining needles, so skipping
            // the block loses nothing.
            if (g.count != active) {
                p += kVector;
                return false;  // the needles changed: the caller sets up again
            }
        }
        p += kVector;
    }
    return false;
}

__attribute__((target("avx2"))) bool ScanAvx2(TGroup &g, const char *data, std::size_t len, std::size_t &p) {
    __m256i F[kGroupSize], L[kGroupSize], MF[kGroupSize], ML[kGroupSize];
    std::size_t lastOff[kGroupSize];
    std::size_t active = g.count;
    for (std::size_t k = 0; k < active; ++k) {
        F[k] = _mm256_set1_epi8(char(g.act[k]->first));
        L[k] = _mm256_set1_epi8(char(g.act[k]->last));
        MF[k] = _mm256_set1_epi8(char(g.act[k]->firstMask));
        ML[k] = _mm256_set1_epi8(char(g.act[k]->lastMask));
        lastOff[k] = g.act[k]->text.size() - 1;
    }
    // Two vectors a round while the text lasts, then one.
    constexpr std::size_t kVector = sizeof(__m256i);
    while (p + g.maxLen - 1 + 2 * kVector <= len) {
        const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p));
        const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p + kVector));
        __m256i any0 = _mm256_setzero_si256(), any1 = _mm256_setzero_si256();
        for (std::size_t k = 0; k < active; ++k) {
            const char *at = data + p + lastOff[k];
            const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
            const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + kVector));
            any0 =
                _mm256_or_si256(any0, _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(v0, MF[k]), F[k]),
                                                       _mm256_cmpeq_epi8(_mm256_or_si256(w0, ML[k]), L[k])));
            any1 =
                _mm256_or_si256(any1, _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(v1, MF[k]), F[k]),
                                                       _mm256_cmpeq_epi8(_mm256_or_si256(w1, ML[k]), L[k])));
        }
        const __m256i any = _mm256_or_si256(any0, any1);
        if (!_mm256_testz_si256(any, any)) {
            // Bits 0 to 31 come from any0 and stand for positions p to p + 31; bits 32 to 63 come
            // from any1 and stand for positions p + 32 to p + 63.
            const std::uint64_t m = std::uint64_t(unsigned(_mm256_movemask_epi8(any0))) |
                                    (std::uint64_t(unsigned(_mm256_movemask_epi8(any1))) << 32);
            if (g.TryBits(data, len, p, m)) return true;
            if (g.count != active) {
                p += 2 * kVector;
                return false;
            }
        }
        p += 2 * kVector;
    }
    while (p + g.maxLen - 1 + kVector <= len) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p));
        __m256i any = _mm256_setzero_si256();
        for (std::size_t k = 0; k < active; ++k) {
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p + lastOff[k]));
            any = _mm256_or_si256(any, _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(v, MF[k]), F[k]),
                                                        _mm256_cmpeq_epi8(_mm256_or_si256(w, ML[k]), L[k])));
        }
        const unsigned m = unsigned(_mm256_movemask_epi8(any));
        if (m != 0) {
            if (g.TryBits(data, len, p, m)) return true;
            if (g.count != active) {
                p += kVector;
                return false;
            }
        }
        p += kVector;
    }
    return false;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// Scalar turns the kernels off, Best allows AVX2 where the CPU has it, and any other value uses
// SSE2 on x86 builds.
TSearchKernel selectedKernel = TSearchKernel::Best;

}  // namespace

void SelectSearchKernel(TSearchKernel kernel) {
    selectedKernel = kernel;
}

TNeedleSet::TNeedleSet(const std::vector<std::string> &strings, bool caseSense) : CaseSense_(caseSense) {
    Needles_.reserve(strings.size());
    for (std::size_t k = 0; k < strings.size(); ++k) Add(strings[k], k);
}

TNeedleSet::TNeedleSet(const std::vector<std::string> &keywords,
                       const std::vector<std::vector<std::string>> &forms, bool caseSense)
    : CaseSense_(caseSense) {
    for (std::size_t k = 0; k < keywords.size(); ++k) {
        Add(keywords[k], k);
        if (k < forms.size())
            for (const std::string &form : forms[k]) Add(form, k);
    }
}

void TNeedleSet::Add(const std::string &s, std::size_t keyword) {
    Needle n;
    // A needle ends at its first NUL byte: "ab\0c" is searched as "ab". An empty needle stays in
    // the set, but Group never looks for it.
    n.text = s.substr(0, s.find('\0'));
    n.folded = n.text;
    if (!CaseSense_)
        for (char &c : n.folded) c = char(kFold.map[(unsigned char)c]);
    if (!n.text.empty()) {
        auto filterByte = [&](unsigned char c, unsigned char &value, unsigned char &mask) {
            // For a case-insensitive letter the mask is 0x20, so ORing a data byte with it maps
            // both 'A' and 'a' to 'a'. All other bytes get mask 0 and must match exactly.
            mask = (!CaseSense_ && IsAsciiLetter(c)) ? 0x20 : 0;
            value = c | mask;
        };
        filterByte((unsigned char)n.text.front(), n.first, n.firstMask);
        filterByte((unsigned char)n.text.back(), n.last, n.lastMask);
    }
    Needles_.push_back(std::move(n));
    // KeywordOf_ parallels Needles_, so a form and its keyword share one keyword index.
    KeywordOf_.push_back(keyword);
}

std::size_t TNeedleSet::Group(const char *data, std::size_t len, const std::size_t *ids, std::size_t count,
                              std::vector<char> *found, bool stopAtFirst, std::size_t *at) const {
    TGroup g;
    g.found = found;
    g.stopAtFirst = stopAtFirst;
    g.caseSense = CaseSense_;
    // Needles that are already found, empty, or longer than the buffer are left out of the pass.
    for (std::size_t k = 0; k < count && g.count < kGroupSize; ++k) {
        const Needle &n = Needles_[ids[k]];
        if ((found && (*found)[ids[k]]) || n.text.empty() || n.text.size() > len) continue;
        g.act[g.count] = &n;
        g.id[g.count++] = ids[k];
        g.maxLen = std::max(g.maxLen, n.text.size());
    }
    std::size_t p = 0;
    bool over = false;
#ifdef MERVO_X86_KERNELS
    // A kernel returns early when a needle is found, so it is set up again for the rest;
    // it returns with the same needles when it reaches the end of its range.
    const bool avx2 = kHasAvx2 && selectedKernel == TSearchKernel::Best;
    while (!over && g.count > 0 && selectedKernel != TSearchKernel::Scalar) {
        const std::size_t active = g.count;
        over = avx2 ? ScanAvx2(g, data, len, p) : ScanSse2(g, data, len, p);
        // When the count is unchanged, the kernel has reached its last whole vector, and the
        // scalar loop below continues from the p it reached.
        if (g.count == active) break;
    }
#endif
    for (; !over && g.count > 0 && p < len; ++p) over = g.TryAt(data, len, p);
    // at is written only when something was found, so callers keep their own default otherwise.
    if (at && g.newly > 0) *at = g.at;
    return g.newly;
}

std::size_t TNeedleSet::FindAll(const char *data, std::size_t len, const std::vector<std::size_t> &wanted,
                                std::vector<char> &found, bool stopAtFirst) const {
    std::size_t newly = 0;
    // found is indexed by needle index, so a needle marked earlier is skipped in later groups and
    // later calls. With stopAtFirst, the groups after the first hit are not searched.
    for (std::size_t start = 0; start < wanted.size(); start += kGroupSize) {
        const std::size_t count = std::min(kGroupSize, wanted.size() - start);
        newly += Group(data, len, wanted.data() + start, count, &found, stopAtFirst);
        if (stopAtFirst && newly > 0) break;
    }
    return newly;
}

bool TNeedleSet::Contains(std::size_t i, const char *data, std::size_t len) const {
    return Group(data, len, &i, 1, nullptr, true) > 0;
}

std::size_t TNeedleSet::FindFirst(const char *data, std::size_t len) const {
    // The result stays len when no needle occurs.
    std::size_t first = len, longest = 0;
    for (const Needle &n : Needles_) longest = std::max(longest, n.text.size());
    std::size_t ids[kGroupSize];
    for (std::size_t start = 0; start < Needles_.size(); start += kGroupSize) {
        const std::size_t count = std::min(kGroupSize, Needles_.size() - start);
        for (std::size_t k = 0; k < count; ++k) ids[k] = start + k;
        // A later group need only look before the first place found so far.
        const std::size_t upTo = first == len ? len : std::min(len, first + longest - 1);
        std::size_t at = 0;
        if (Group(data, upTo, ids, count, nullptr, true, &at) > 0) first = std::min(first, at);
    }
    return first;
}

}  // namespace mervo
