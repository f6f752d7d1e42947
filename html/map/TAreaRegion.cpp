#include "html/map/TAreaRegion.h"

#include <algorithm>
#include <utility>

namespace mervo {

namespace {

// Pictures are at most 32767 pixels wide; vertices far beyond that are pulled in so
// the edge arithmetic below cannot overflow.
constexpr std::int64_t FarCoordinate = std::int64_t(1) << 24;

std::int64_t Clamped(std::int32_t V) {
    return std::clamp<std::int64_t>(V, -FarCoordinate, FarCoordinate);
}

}  // namespace

TAreaRegion::TAreaRegion(TShape Shape, std::int64_t Left, std::int64_t Top, std::int64_t Right,
                         std::int64_t Bottom)
    : Shape_(Shape) {
    if (Left > Right) std::swap(Left, Right);
    if (Top > Bottom) std::swap(Top, Bottom);
    Left_ = Left;
    Top_ = Top;
    Right_ = Right;
    Bottom_ = Bottom;
}

TAreaRegion TAreaRegion::Rectangle(std::int64_t Left, std::int64_t Top, std::int64_t Right,
                                   std::int64_t Bottom) {
    return TAreaRegion(TShape::Rectangle, Left, Top, Right, Bottom);
}

TAreaRegion TAreaRegion::Ellipse(std::int64_t Left, std::int64_t Top, std::int64_t Right,
                                 std::int64_t Bottom) {
    return TAreaRegion(TShape::Ellipse, Left, Top, Right, Bottom);
}

TAreaRegion TAreaRegion::Polygon(const std::vector<std::int32_t> &Points) {
    TAreaRegion region(TShape::Polygon, 0, 0, 0, 0);
    for (std::size_t i = 0; i + 1 < Points.size(); i += 2)
        region.Points_.push_back({Clamped(Points[i]), Clamped(Points[i + 1])});
    if (!region.Points_.empty()) {
        auto [minX, maxX] = std::minmax_element(region.Points_.begin(), region.Points_.end(),
                                                [](const TPoint &a, const TPoint &b) { return a.X < b.X; });
        auto [minY, maxY] = std::minmax_element(region.Points_.begin(), region.Points_.end(),
                                                [](const TPoint &a, const TPoint &b) { return a.Y < b.Y; });
        region.Left_ = minX->X;
        region.Right_ = maxX->X;
        region.Top_ = minY->Y;
        region.Bottom_ = maxY->Y;
    }
    return region;
}

bool TAreaRegion::Contains(std::int32_t X, std::int32_t Y) const {
    if (X < Left_ || X >= Right_ || Y < Top_ || Y >= Bottom_) return false;
    switch (Shape_) {
        case TShape::Rectangle:
            return true;
        case TShape::Ellipse:
            return EllipseContains(X, Y);
        case TShape::Polygon:
            return PolygonContains(X, Y);
    }
    return false;
}

bool TAreaRegion::EllipseContains(std::int32_t X, std::int32_t Y) const {
    // In doubled coordinates the pixel centre and the ellipse's centre are integers:
    // (2x + 1 - (l + r))^2 / (r - l)^2 + (2y + 1 - (t + b))^2 / (b - t)^2 <= 1.
    const long double dx = 2.0L * X + 1 - (Left_ + Right_);
    const long double dy = 2.0L * Y + 1 - (Top_ + Bottom_);
    const long double w = static_cast<long double>(Right_ - Left_);
    const long double h = static_cast<long double>(Bottom_ - Top_);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

bool TAreaRegion::PolygonContains(std::int32_t X, std::int32_t Y) const {
    // The pixel centre (X + 0.5, Y + 0.5), doubled so that all arithmetic stays exact.
    const std::int64_t px = 2 * std::int64_t(X) + 1, py = 2 * std::int64_t(Y) + 1;
    std::int64_t winding = 0;
    const std::size_t n = Points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint a{2 * Points_[i].X, 2 * Points_[i].Y};
        const TPoint b{2 * Points_[(i + 1) % n].X, 2 * Points_[(i + 1) % n].Y};
        // Which side of the edge a -> b the centre lies on; the centre is never on a
        // horizontal line through a vertex, since vertices have even doubled coordinates.
        const std::int64_t side = (b.X - a.X) * (py - a.Y) - (px - a.X) * (b.Y - a.Y);
        if (a.Y <= py) {
            if (b.Y > py && side > 0) ++winding;
        } else if (b.Y <= py && side < 0) {
            --winding;
        }
    }
    return winding != 0;
}

}  // namespace mervo
