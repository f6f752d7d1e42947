/*
 * Finds where search words occur in a cell's text and keeps them as sorted, non-overlapping
 * ranges. For a text position, At reports whether it lies in a hit and how far the present run
 * reaches. Set leaves no hit current until SetCurrent picks one.
 */
#include "html/document/HitHighlights.h"

#include <algorithm>
#include <climits>

#include "html/document/TCell.h"

namespace mervo {

void THitHighlights::Set(std::vector<THitRange> Ranges) {
    Ranges_ = std::move(Ranges);
    Current_ = -1;
}

void THitHighlights::Clear() {
    Ranges_.clear();
    Current_ = -1;
}

void THitHighlights::SetCurrent(std::int32_t Index) {
    Current_ = Index >= 0 && Index < std::int32_t(Ranges_.size()) ? Index : -1;
}

// Ranges must be sorted and disjoint, as FindHits makes them. With one range {5,9}: P=3 gives
// false, Span 2; P=6 gives true, Span 3; P=9 gives false, Span INT_MAX.
bool THitHighlights::At(std::int32_t P, TColor &Behind, std::int32_t &Span) const {
    // The first hit that ends after P.
    auto it = std::upper_bound(Ranges_.begin(), Ranges_.end(), P,
                               [](std::int32_t p, const THitRange &r) { return p < r.End; });
    if (it == Ranges_.end()) {
        Span = INT_MAX;
        return false;
    }
    if (it->Begin > P) {
        Span = it->Begin - P;
        return false;
    }
    Span = it->End - P;
    Behind = it - Ranges_.begin() == Current_ ? kCurrentHitColor : kHitColor;
    return true;
}

std::vector<THitRange> FindHits(TCell &Cell, const std::vector<std::u16string> &Words, bool MatchCase) {
    std::vector<THitRange> hits;
    for (const std::u16string &word : Words) {
        if (word.empty()) continue;
        const auto length = std::int32_t(word.size());
        // Each search resumes after the previous match, so overlapping matches of one word are not
        // found; matches of different words may overlap.
        for (std::int32_t p = Cell.FindText(0, word, MatchCase); p >= 0;
             p = Cell.FindText(p + length, word, MatchCase))
            hits.push_back({p, p + length});
    }
    std::sort(hits.begin(), hits.end(),
              [](const THitRange &a, const THitRange &b) { return a.Begin < b.Begin; });
    std::vector<THitRange> merged;
    for (const THitRange &h : hits) {
        // A range starting before the last merged end joins it: {2,6} and {4,8} become {2,8},
        // while adjacent {2,6} and {6,9} stay apart.
        if (!merged.empty() && h.Begin < merged.back().End)
            merged.back().End = std::max(merged.back().End, h.End);
        else
            merged.push_back(h);
    }
    return merged;
}

}  // namespace mervo
