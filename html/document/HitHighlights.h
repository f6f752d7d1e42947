#pragma once
// The places of searched words in a document, drawn with a colour behind the text the
// way the selection is drawn. Positions are the document's text positions, so the marks
// stay right through every new layout.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace mervo {

class TCell;

struct THitRange {
    std::int32_t Begin = 0, End = 0;  // [Begin, End) in document positions
    bool operator==(const THitRange &) const = default;
};

class THitHighlights {
  public:
    // Behind every hit, and behind the current one.
    static constexpr TColor kHitColor = clYellow;
    static constexpr TColor kCurrentHitColor = 0x0080FF;  // orange

    bool Empty() const { return Ranges_.empty(); }
    // Ranges in document order, not overlapping; no hit is current.
    void Set(std::vector<THitRange> Ranges);
    void Clear();
    const std::vector<THitRange> &Ranges() const { return Ranges_; }
    // The hit shown as the current one (-1: none); a value out of range means none.
    std::int32_t Current() const { return Current_; }
    void SetCurrent(std::int32_t Index);

    // Whether position P lies in a hit and the colour behind it; Span receives how many
    // positions from P on share that answer (up to the next hit's start or this one's end).
    bool At(std::int32_t P, TColor &Behind, std::int32_t &Span) const;

  private:
    std::vector<THitRange> Ranges_;
    std::int32_t Current_ = -1;
};

// Every place in the cell's text where one of the words occurs, letter case folded in
// ASCII unless MatchCase, as Find compares. Where two hits overlap they become one.
std::vector<THitRange> FindHits(TCell &Cell, const std::vector<std::u16string> &Words, bool MatchCase);

}  // namespace mervo
