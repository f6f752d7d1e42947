// MAP and AREA as the builder reads them, and clicks on a picture that uses the map.
#include <gtest/gtest.h>

#include "BuiltDocument.h"
#include "html/image/TImageObj.h"
#include "html/map/TMapItem.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"

namespace mervo::test {
namespace {

const TMapItem &MapAt(const TBuiltDocument &Built, std::size_t I) {
    return dynamic_cast<const TMapItem &>(*Built.Document.MapList.at(I));
}

TEST(BuilderMaps, AreasAmidTextAndMarkupAreAllKept) {
    TBuiltDocument built;
    built.Parse(
        "<P>before<MAP NAME=\"nav\">skipped <AREA COORDS=\"0,0,9,9\" HREF=a.htm> <B>bold</B>"
        "<AREA SHAPE=circle COORDS=\"5,5,5\" HREF=b.htm><P>more<AREA SHAPE=poly COORDS=\"0,0,9,0,0,9\" "
        "NOHREF>"
        "<AREA COORDS=\"1,2\"></MAP>after");
    ASSERT_EQ(built.Document.MapList.size(), 1u);
    const TMapItem &map = MapAt(built, 0);
    EXPECT_EQ(map.MapName, u"NAV");
    // The last AREA has too few numbers.
    ASSERT_EQ(map.Areas.size(), 3u);
    EXPECT_EQ(map.Areas[0].Target, u"a.htm");
    EXPECT_EQ(map.Areas[1].Target, u"b.htm");
    EXPECT_EQ(map.Areas[2].Target, u"");
    // The text inside the map is dropped, the text around it stays.
    EXPECT_EQ(built.Describe().find("skipped"), std::string::npos);
    EXPECT_EQ(built.Describe().find("bold"), std::string::npos);
    EXPECT_NE(built.Describe().find("beforeafter"), std::string::npos);
}

TEST(BuilderMaps, MapsKeepTheOrderOfTheirEndTagsAndAnUnclosedOneIsDropped) {
    TBuiltDocument built;
    built.Parse(
        "<MAP NAME=one></MAP><MAP><AREA COORDS=\"0,0,1,1\"></MAP><PRE>x<MAP NAME=open><AREA "
        "COORDS=\"0,0,1,1\">");
    ASSERT_EQ(built.Document.MapList.size(), 2u);
    EXPECT_EQ(MapAt(built, 0).MapName, u"ONE");
    EXPECT_EQ(MapAt(built, 1).MapName, u"");
    EXPECT_EQ(MapAt(built, 1).Areas.size(), 1u);
}

// The picture place-holder (32 x 32) stands at the left of the first row.
struct TClickCase {
    const char *Name;
    std::string Html;
    std::int32_t X, Y;  // picture pixel
    bool Found;
    std::u16string Target;
};

class MapClicks : public ::testing::TestWithParam<TClickCase> {};

TEST_P(MapClicks, TargetOfAPointOnThePicture) {
    const TClickCase &c = GetParam();
    TBuiltDocument built;
    built.Parse(c.Html);
    built.Layout();
    FixedMetricsCanvas canvas;
    PaintContext paint;
    built.Document.Draw(canvas, paint, TRect{0, 0, 600, 400}, 600, 0, 0);
    const TImageObj *image = nullptr;
    for (std::int32_t i = 0; i < built.Document.Count() && !image; ++i)
        if (const auto *p = dynamic_cast<const TSection *>(&built.Document[i]); p && p->Images().Count() > 0)
            image = dynamic_cast<const TImageObj *>(&p->Images()[0]);
    ASSERT_NE(image, nullptr);
    std::u16string url;
    EXPECT_EQ(built.Document.UrlAt(canvas, image->DrawLeft + c.X, image->DrawTop + c.Y, url), c.Found);
    if (c.Found) {
        EXPECT_EQ(url, c.Target);
    }
}

const std::string Map =
    "<MAP NAME=m><AREA COORDS=\"0,0,9,9\" HREF=left.htm><AREA COORDS=\"10,0,19,9\" NOHREF></MAP>";

INSTANTIATE_TEST_SUITE_P(
    Pictures, MapClicks,
    ::testing::Values(
        TClickCase{"ClientMapArea",
                   "<IMG SRC=x.gif USEMAP=#M><MAP NAME=m><AREA COORDS=\"0,0,9,9\" HREF=a.htm></MAP>", 9, 9,
                   true, u"a.htm"},
        // The map decides alone: the link around the picture is not used.
        TClickCase{"ClientMapOutsideAreas",
                   "<A HREF=link.htm><IMG SRC=x.gif USEMAP=\"#m\"></A><MAP NAME=m></MAP>", 20, 20, false,
                   u""},
        TClickCase{"ClientMapNohref", "<P><IMG SRC=x.gif USEMAP=#m>" + Map, 15, 5, false, u""},
        TClickCase{"ServerMap", "<A HREF=map.htm><IMG SRC=x.gif ISMAP></A>", 12, 24, true, u"map.htm?12,24"},
        // A map that does not exist, or was left open, leaves the link in charge.
        TClickCase{"MissingMapUsesLink", "<A HREF=link.htm><IMG SRC=x.gif USEMAP=#other></A>", 1, 1, true,
                   u"link.htm"},
        TClickCase{
            "UnclosedMapUsesLink",
            "<A HREF=link.htm><IMG SRC=x.gif USEMAP=#open></A><MAP NAME=open><AREA COORDS=\"0,0,31,31\" "
            "HREF=a.htm>",
            1, 1, true, u"link.htm"}),
    [](const ::testing::TestParamInfo<TClickCase> &info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mervo::test
