// Image maps: which area of a map a picture point falls into, and what COORDS and
// SHAPE make of an AREA tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/map/TMapItem.h"
#include "text/TAttribute.h"

namespace mervo::test {
namespace {

// One AREA tag as written in markup.
struct TAreaTag {
    std::u16string Shape;  // empty: no SHAPE attribute
    std::u16string Coords;
    std::u16string Href;  // empty: NOHREF
};

// SHAPE is left out when empty, so the map falls back to its default shape; COORDS is always
// added, and an empty Href becomes NOHREF, which makes an area that takes clicks but has no
// target.
TAttributeList AreaAttributes(const TAreaTag &Tag) {
    TAttributeList list;
    if (!Tag.Shape.empty()) list.Add({syShape, 0, Tag.Shape});
    list.Add({syCoords, 0, Tag.Coords});
    if (Tag.Href.empty())
        list.Add({syNohref, 0, u""});
    else
        list.Add({syHref, 0, Tag.Href});
    return list;
}

struct TPointCase {
    const char *Name;
    std::vector<TAreaTag> Areas;
    std::int32_t X, Y;
    bool Found;
    std::u16string Target;
};

class MapPoints : public ::testing::TestWithParam<TPointCase> {};

// The target starts as "unchanged" and is checked only when a point is found, so a miss makes no
// claim about it.
TEST_P(MapPoints, FirstAreaHoldingThePointDecides) {
    const TPointCase &c = GetParam();
    TMapItem map;
    for (const TAreaTag &tag : c.Areas) map.AddArea(AreaAttributes(tag));
    std::u16string target = u"unchanged";
    EXPECT_EQ(map.GetTarget(c.X, c.Y, target), c.Found);
    if (c.Found) {
        EXPECT_EQ(target, c.Target);
    }
}

// The two squares overlap on 10-19 in both directions; point (15,15) lies in both, point (25,25)
// only in the second.
const std::vector<TAreaTag> Overlap = {{u"", u"0,0,19,19", u"a.htm"}, {u"", u"10,10,29,29", u"b.htm"}};
const std::vector<TAreaTag> DeadOverlap = {{u"", u"0,0,19,19", u""}, {u"", u"10,10,29,29", u"b.htm"}};
// The triangle's hypotenuse runs from (20,0) to (0,20), so (12,12) with x + y = 24 lies beyond it.
const std::vector<TAreaTag> Triangle = {{u"poly", u"0,0,20,0,0,20", u"t.htm"}};
// A five-pointed star drawn in one stroke: its centre is wound twice and stays inside.
const std::vector<TAreaTag> Star = {{u"POLYGON", u"50,0,79,90,2,35,97,35,21,90", u"s.htm"}};
// Centre (50,50), radius 10: (60,50) lies on the edge and counts, (61,50) does not, and (41,41) is
// about 12.7 from the centre, inside the bounding box but outside the circle.
const std::vector<TAreaTag> Circle = {{u"circle", u"50,50,10", u"c.htm"}};

// Each case's Name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Areas, MapPoints,
    ::testing::Values(
        // Rectangles hold their right and bottom coordinates.
        TPointCase{"RectCorner", {{u"", u"0,0,9,9", u"r.htm"}}, 9, 9, true, u"r.htm"},
        TPointCase{"RectOrigin", {{u"rect", u"0,0,9,9", u"r.htm"}}, 0, 0, true, u"r.htm"},
        TPointCase{"RectOutside", {{u"", u"0,0,9,9", u"r.htm"}}, 10, 10, false, u""},
        TPointCase{"RectCornersSwapped", {{u"", u"9,9,0,0", u"r.htm"}}, 5, 5, true, u"r.htm"},
        // Only the first four letters of SHAPE count, in any case.
        TPointCase{"CircleCentre", Circle, 50, 50, true, u"c.htm"},
        TPointCase{"CircleEdgeInside", Circle, 60, 50, true, u"c.htm"},
        TPointCase{"CircleEdgeLeft", Circle, 40, 50, true, u"c.htm"},
        TPointCase{"CircleBeyondEdge", Circle, 61, 50, false, u""},
        TPointCase{"CircleBoxCorner", Circle, 41, 41, false, u""},
        TPointCase{"CircWord", {{u"CIRCUS", u"5,5,3", u"c.htm"}}, 5, 5, true, u"c.htm"},
        TPointCase{"UnknownShapeIsRect", {{u"square", u"0,0,9,9", u"r.htm"}}, 9, 0, true, u"r.htm"},
        TPointCase{"TriangleInside", Triangle, 2, 2, true, u"t.htm"},
        TPointCase{"TriangleBeyondDiagonal", Triangle, 12, 12, false, u""},
        TPointCase{"StarPoint", Star, 50, 5, true, u"s.htm"},
        TPointCase{"StarCentreWoundTwice", Star, 50, 50, true, u"s.htm"},
        TPointCase{"StarBetweenPoints", Star, 10, 80, false, u""},
        // Overlaps: the area written first wins, also when it has no target.
        TPointCase{"OverlapFirstWins", Overlap, 15, 15, true, u"a.htm"},
        TPointCase{"OverlapSecondOnly", Overlap, 25, 25, true, u"b.htm"},
        TPointCase{"NohrefFirstMakesOverlapDead", DeadOverlap, 15, 15, false, u""},
        TPointCase{"NohrefLeavesRestAlive", DeadOverlap, 25, 25, true, u"b.htm"},
        // Areas with too few numbers are dropped, so they take no clicks.
        TPointCase{"EmptyPieceEndsCoords",
                   {{u"", u"10,,20,30", u"x.htm"}, {u"", u"0,0,99,99", u"y.htm"}},
                   10,
                   10,
                   true,
                   u"y.htm"},
        TPointCase{"PolygonOfTwoPoints", {{u"poly", u"0,0,10,0,10", u"x.htm"}}, 5, 0, false, u""}),
    [](const ::testing::TestParamInfo<TPointCase> &info) { return std::string(info.param.Name); });

struct TCoordsCase {
    std::u16string Text;
    std::vector<std::int32_t> Numbers;
};

class CoordsText : public ::testing::TestWithParam<TCoordsCase> {};

// Pieces are split on commas and read as 32-bit numbers: "$10" reads as hexadecimal 16, an
// unreadable piece reads as 0, and an empty piece stops the reading, so "10,,20,30" gives only 10.
TEST_P(CoordsText, ReadsNumbersUpToAnEmptyPiece) {
    EXPECT_EQ(TMapItem::ParseCoords(GetParam().Text), GetParam().Numbers);
}

// Cutting "0000000000000012345" to 15 characters leaves "000000000000001", which is 1; eleven
// nines do not fit 32 bits and read as 0.
INSTANTIATE_TEST_SUITE_P(Pieces, CoordsText,
                         ::testing::Values(TCoordsCase{u"1,2,3,4", {1, 2, 3, 4}},
                                           TCoordsCase{u" 1, 2,-3,$10", {1, 2, -3, 16}},
                                           TCoordsCase{u"1,x,3", {1, 0, 3}}, TCoordsCase{u"10,,20,30", {10}},
                                           TCoordsCase{u"5,6,", {5, 6}}, TCoordsCase{u"", {}},
                                           // Pieces are cut to 15 characters.
                                           TCoordsCase{u"0000000000000012345", {1}},
                                           TCoordsCase{u"99999999999", {0}}));

// Sixty pieces are offered; reading stops once MaxCoords numbers have been taken.
TEST(CoordsText, StopsAfterFiftyOneNumbers) {
    std::u16string text;
    for (int i = 0; i < 60; ++i) text += u"1,";
    EXPECT_EQ(TMapItem::ParseCoords(text).size(), TMapItem::MaxCoords);
}

// Attributes are applied in order: the last COORDS is read afresh instead of being appended to the
// first, and HREF after NOHREF sets the target again.
TEST(MapAreas, LaterAttributesOverrideEarlierOnes) {
    TMapItem map;
    TAttributeList list;
    list.Add({syShape, 0, u"circle"});
    list.Add({syHref, 0, u"first.htm"});
    list.Add({syCoords, 0, u"1,2"});
    list.Add({syNohref, 0, u""});
    list.Add({syHref, 0, u"last.htm"});
    list.Add({syCoords, 0, u"5,5,5"});  // read afresh: three numbers, enough for a circle
    map.AddArea(list);
    ASSERT_EQ(map.Areas.size(), 1u);
    EXPECT_EQ(map.Areas[0].Target, u"last.htm");
    EXPECT_EQ(map.Areas[0].Region.Shape(), TAreaRegion::TShape::Ellipse);
}

}  // namespace
}  // namespace mervo::test
