/*
 * Builds a client-side image map from AREA tags and answers which target a point of the picture
 * leads to. AddArea reads a tag's attributes in order, with later ones overriding earlier ones,
 * turns COORDS into numbers with ParseCoords, and turns shape and numbers into a TAreaRegion that
 * it appends. GetTarget scans Areas in that same order, and Dump writes each area's shape,
 * bounding box and target.
 */
#include "html/map/TMapItem.h"

#include <optional>

#include "html/document/LayoutDump.h"
#include "text/IntegerText.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Longer pieces are cut before parsing, so only the first 15 characters of a long run of digits
// are read.
constexpr std::size_t MaxPieceLength = 15;

enum class TAreaShape { Rectangle, Circle, Polygon };

// The shape a SHAPE value names by its first four letters; others keep Current.
TAreaShape ShapeNamed(std::u16string_view Value, TAreaShape Current) {
    // Four lowercased letters decide: "circle", "CIRC" and "polygon" all match, while "rect",
    // "default" or an unknown value keep the shape chosen so far.
    const std::u16string head = LowerAscii(Value.substr(0, 4));
    if (head == u"circ") return TAreaShape::Circle;
    if (head == u"poly") return TAreaShape::Polygon;
    return Current;
}

std::optional<TAreaRegion> RegionOf(TAreaShape Shape, const std::vector<std::int32_t> &C) {
    switch (Shape) {
        case TAreaShape::Rectangle:
            // The right and bottom coordinates are inside the area.
            if (C.size() < 4) return std::nullopt;
            // COORDS "10,20,30,40" covers pixels 10 to 30 and 20 to 40, so the exclusive right and
            // bottom become 31 and 41; int64 keeps 2147483647 + 1 from overflowing, and extra
            // numbers are ignored.
            return TAreaRegion::Rectangle(C[0], C[1], std::int64_t(C[2]) + 1, std::int64_t(C[3]) + 1);
        case TAreaShape::Circle: {
            if (C.size() < 3) return std::nullopt;
            const std::int64_t x = C[0], y = C[1], r = C[2];
            // Centre and radius become the enclosing box: "50,50,10" gives 40,40 to 61,61, an
            // ellipse over the pixels 40 to 60 on each axis.
            return TAreaRegion::Ellipse(x - r, y - r, x + r + 1, y + r + 1);
        }
        case TAreaShape::Polygon:
            // Six numbers make three vertices, the fewest a polygon needs.
            if (C.size() < 6) return std::nullopt;
            return TAreaRegion::Polygon(C);
    }
    return std::nullopt;
}

const char *ShapeName(TAreaRegion::TShape Shape) {
    switch (Shape) {
        case TAreaRegion::TShape::Ellipse:
            return "circle";
        case TAreaRegion::TShape::Polygon:
            return "poly";
        default:
            return "rect";
    }
}

}  // namespace

std::vector<std::int32_t> TMapItem::ParseCoords(std::u16string_view Text) {
    std::vector<std::int32_t> numbers;
    std::size_t start = 0;
    // After a trailing comma start equals Text.size(), and the empty piece found there ends
    // reading.
    while (numbers.size() < MaxCoords && start <= Text.size()) {
        std::size_t comma = Text.find(u',', start);
        if (comma == std::u16string_view::npos) comma = Text.size();
        const std::u16string_view piece = Text.substr(start, comma - start);
        // An empty piece ends the whole list: "1,2,,4" gives [1, 2].
        if (piece.empty()) break;
        std::int32_t n = 0;
        // A piece that TextToInt rejects still takes its place: "1,x,3" gives [1, 0, 3].
        if (!TextToInt(piece.substr(0, MaxPieceLength), n)) n = 0;
        numbers.push_back(n);
        start = comma + 1;
    }
    return numbers;
}

void TMapItem::AddArea(const TAttributeList &Attributes) {
    std::u16string target;
    TAreaShape shape = TAreaShape::Rectangle;
    std::vector<std::int32_t> coords;
    for (const TAttribute &a : Attributes) {
        switch (a.Symbol) {
            case syHref:
                target = a.Text;
                break;
            // NOHREF clears a target set before it, but an HREF after it sets one again.
            case syNohref:
                target.clear();
                break;
            case syCoords:
                coords = ParseCoords(a.Text);
                break;
            case syShape:
                shape = ShapeNamed(a.Text, shape);
                break;
            default:
                break;
        }
    }
    // The area is kept only when its shape got enough numbers; its target may be empty.
    if (std::optional<TAreaRegion> region = RegionOf(shape, coords))
        Areas.push_back(TArea{std::move(target), *region});
}

bool TMapItem::GetTarget(std::int32_t X, std::int32_t Y, std::u16string &Target) const {
    for (const TArea &area : Areas) {
        if (area.Region.Contains(X, Y)) {
            Target = area.Target;
            // The search stops at the first area that holds the point, even when that area's
            // target is empty, so later areas are never consulted.
            return !Target.empty();
        }
    }
    return false;
}

void TMapItem::Dump(DumpWriter &Writer) const {
    Writer.Begin("map name=").Append(ToUtf8(MapName)).End();
    Writer.Indent();
    for (const TArea &area : Areas) {
        const TAreaRegion &r = area.Region;
        Writer.Begin("area shape=").Append(ShapeName(r.Shape()));
        Writer.Field("left", r.Left())
            .Field("top", r.Top())
            .Field("right", r.Right())
            .Field("bottom", r.Bottom());
        Writer.Quoted(area.Target.data(), std::int32_t(area.Target.size())).End();
    }
    Writer.Outdent();
}

}  // namespace mervo
