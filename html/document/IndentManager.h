#pragma once
// The left and right margins that floating images and list nesting impose on the rows
// beside them, as bands of document Y.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace mervo {

constexpr std::int32_t ListIndentStep = 35;  // pixels per list nesting level
constexpr std::int32_t FloatGap = 5;         // pixels between a float and the text beside it

// One margin band.
struct IndentRec {
    std::int32_t X = 0;   // left: indent from the cell's left edge; right: value <= 0 added to its right edge
    std::int32_t YT = 0;  // first document Y of the band (inclusive)
    std::int32_t YB = 0;  // last document Y of the band (inclusive)
    std::int32_t ID = 0;  // 0 a floating image's band, n >= 1 the band of list level n
};

class IndentManager {
  public:
    // Empties both sides.
    void Clear();
    // LfEdge := Lf, RtEdge := Rt, Level := 0.
    void Reset(std::int32_t Lf, std::int32_t Rt);

    // The largest X of the left bands covering Y (0 when none), plus LfEdge.
    std::int32_t LeftIndent(std::int32_t Y) const;
    // The smallest X of the right bands covering Y (0 when none), plus RtEdge.
    std::int32_t RightSide(std::int32_t Y) const;
    // The largest YB of the image bands of either side (0 when none).
    std::int32_t ImageBottom() const;
    // 1 + the largest YB of the left (CL) and right (CR) image bands, 0 for a side without.
    void ClearY(std::int32_t &CL, std::int32_t &CR) const;
    // 1 + the largest YB of the left bands reaching beyond the current level's indent; 1 when none.
    std::int32_t LevelBottom() const;
    // Opens bands for deeper levels at Y, or closes those above NewLevel at Y - 1.
    void SetLevel(std::int32_t Y, std::int32_t NewLevel);
    // Adds the band of a box Width x Height floating at the left (Left) or right margin at
    // Y, with the gap beside it; returns the box's left edge from the cell's left edge.
    std::int32_t PlaceFloat(std::int32_t Y, bool Left, std::int32_t Width, std::int32_t Height);

    // Moves every band DY pixels down, as if the layout that made them had started DY
    // lower; bands of list levels still open keep reaching below any document.
    void MoveBands(std::int32_t DY);

    // The left bands in the order they were added (none before the first).
    const std::vector<IndentRec> &LeftBands() const;

    // Bands are changed only through the operations above (the manager keeps running
    // maxima and a list of the bands that can still matter at increasing Y).
    std::int32_t Width = 0;      // the width the cell is laid out for
    std::int32_t ClipWidth = 0;  // preformatted text is clipped this far from the left edge
    std::int32_t Level = 0;
    std::int32_t LfEdge = 0;
    std::int32_t RtEdge = 0;

  private:
    // The bands that may still cover a Y >= PruneY_, as indexes: left ones in ascending
    // X, right ones in descending X, so the band deciding a margin is found from the
    // back. Queries below PruneY_ scan every band.
    struct Active {
        std::vector<std::int32_t> Index;
        std::size_t Seen = 0;  // bands of the side already entered
        std::size_t Dead = 0;  // entries found ending above PruneY_
    };
    // The bands of both sides. Most cells never get one (every table cell has a
    // manager), so they are made with the first band.
    struct Bands {
        std::vector<IndentRec> L;
        std::vector<IndentRec> R;
        Active ActiveL, ActiveR;
        std::vector<std::int32_t> OpenBands;  // index in L of the open band of each level 1..Level
        std::int32_t LeftImageYB = INT32_MIN, RightImageYB = INT32_MIN;  // largest YB of image bands
    };
    void Advance(std::int32_t Y) const;
    std::int32_t Scan(const std::vector<IndentRec> &Side, Active &A, std::int32_t Y) const;
    void AddBand(bool Left, const IndentRec &Band);
    void CloseLevels(std::int32_t Y, std::int32_t NewLevel);
    mutable std::int32_t PruneY_ = INT32_MIN;
    std::unique_ptr<Bands> Bands_;
};

}  // namespace mervo
