#pragma once
// A client-side image map (MAP): its name and its areas in the order written. The
// first area holding a point decides the point's target, so an area without target
// written first makes its part of the picture dead.
#include <cstdint>
#include <string>
#include <vector>

#include "html/document/DocumentHooks.h"
#include "html/map/TAreaRegion.h"

namespace mervo {

class TAttributeList;

class TMapItem : public TMapBase {
  public:
    // How many COORDS numbers an area reads at most.
    static constexpr std::size_t MaxCoords = 51;

    struct TArea {
        std::u16string Target;  // empty for NOHREF or an area without HREF
        TAreaRegion Region;
    };

    // Adds the area one AREA tag describes (HREF, NOHREF, COORDS, SHAPE); nothing when
    // its shape has too few numbers.
    void AddArea(const TAttributeList &Attributes);
    bool GetTarget(std::int32_t X, std::int32_t Y, std::u16string &Target) const override;
    // "map name=NAME", then a line per area: shape, bounding box and target.
    void Dump(DumpWriter &Writer) const override;

    // The numbers of a COORDS value: pieces between commas, each cut to 15 characters;
    // a piece that is not a number counts 0; reading ends at an empty piece or after
    // MaxCoords numbers.
    static std::vector<std::int32_t> ParseCoords(std::u16string_view Text);

    std::vector<TArea> Areas;
};

}  // namespace mervo
