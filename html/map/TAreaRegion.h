#pragma once
// The region of one image-map area, in picture pixels: a rectangle, the ellipse
// inscribed in a rectangle, or a polygon filled with the winding rule. A pixel belongs
// to a region when its centre lies inside, as a filled shape covers it on screen.
#include <cstdint>
#include <vector>

namespace mervo {

class TAreaRegion {
  public:
    enum class TShape { Rectangle, Ellipse, Polygon };

    // The pixels from (Left, Top) up to but not including (Right, Bottom); corners given
    // the wrong way round are swapped.
    static TAreaRegion Rectangle(std::int64_t Left, std::int64_t Top, std::int64_t Right,
                                 std::int64_t Bottom);
    // The ellipse inscribed in that rectangle.
    static TAreaRegion Ellipse(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom);
    // The polygon through Points (x0, y0, x1, y1 ...; an odd last number is ignored).
    static TAreaRegion Polygon(const std::vector<std::int32_t> &Points);

    // Whether the pixel (X, Y) belongs to the region.
    bool Contains(std::int32_t X, std::int32_t Y) const;
    TShape Shape() const { return Shape_; }
    // The bounding box; Right and Bottom lie outside.
    std::int64_t Left() const { return Left_; }
    std::int64_t Top() const { return Top_; }
    std::int64_t Right() const { return Right_; }
    std::int64_t Bottom() const { return Bottom_; }

  private:
    struct TPoint {
        std::int64_t X, Y;
    };
    TAreaRegion(TShape Shape, std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom);
    bool EllipseContains(std::int32_t X, std::int32_t Y) const;
    // Non-zero winding number of the polygon around the pixel's centre.
    bool PolygonContains(std::int32_t X, std::int32_t Y) const;

    TShape Shape_;
    std::int64_t Left_ = 0, Top_ = 0, Right_ = 0, Bottom_ = 0;  // bounding box, right and bottom outside
    std::vector<TPoint> Points_;
};

}  // namespace mervo
