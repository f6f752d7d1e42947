// Images as the builder places them: inline and floating, with the pictures off (the
// place-holder with its ALT text) and on.
#include <gtest/gtest.h>

#include "BuiltDocument.h"
#include "html/image/TImageObj.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"

namespace mervo::test {
namespace {

// Three paragraphs: two inline pictures, the second inside a link; a picture floated left with ALT
// text; and one floated right inside PRE with neither ALT nor link.
const char *const Html =
    "<P>a <IMG SRC=x.gif ALT=\"Alt one\"> b <A HREF=t.htm><IMG SRC=y.gif></A> c"
    "<P><IMG SRC=z.gif ALIGN=left ALT=\"Float alt\">text beside"
    "<PRE>p<IMG SRC=w.gif ALIGN=right>q</PRE>";

TEST(BuilderImages, ImagesOffShowPlaceHoldersWithAltText) {
    TBuiltDocument built;
    // Pictures stay off for the whole test, including the Draw below, so the text drawn for the
    // pictures is the ALT text of the place-holders.
    built.Document.ShowImages = false;
    built.Parse(Html);
    // At width 300 the right float, 32 wide, sits at left 268. Placed below its row at top 109, it
    // ends at 141, which sets the list's height in the dump.
    built.Layout(300);
    EXPECT_EQ(built.Dump(),
              "TSectionList height=141 positions=24\n"
              "  TSection top=0 height=0 first=0 count=0 level=0 align=1\n"
              "  TParagraphSpace top=0 height=14\n"
              "  TSection top=14 height=37 first=0 count=9 level=0 align=1\n"
              "    row top=14 left=0 height=16 above=21 below=0 chars=9 \"a {img} b {img} c\"\n"
              "    img left=12 top=15 width=80 height=34 placement=bottom\n"
              "    img left=110 top=15 width=34 height=34 placement=bottom\n"
              "  TParagraphSpace top=51 height=14\n"
              "  TSection top=65 height=16 first=9 count=12 level=0 align=1\n"
              "    row top=65 left=97 height=16 above=0 below=0 chars=12 \"{img}text beside\"\n"
              "    img left=0 top=65 width=92 height=34 placement=left\n"
              "  TParagraphSpace top=81 height=14\n"
              "  TPreFormated top=95 height=14 first=21 count=3 level=0 align=1\n"
              "    row top=95 left=97 height=14 above=0 below=0 chars=3 \"p{img}q\"\n"
              "    img left=268 top=109 width=32 height=32 placement=right\n"
              "  TParagraphSpace top=109 height=14\n");
    // The place-holders: framed with ALT text or a link, 32 x 32 without.
    const auto &inline0 =
        dynamic_cast<const TImageObj &>(dynamic_cast<const TSection &>(built.Document[2]).Images()[0]);
    // The indexes follow the dump: 0 is the empty opening section, the odd entries are paragraph
    // gaps, and 2, 4 and 6 hold the three paragraphs.
    const auto &linked =
        dynamic_cast<const TImageObj &>(dynamic_cast<const TSection &>(built.Document[2]).Images()[1]);
    const auto &floating =
        dynamic_cast<const TImageObj &>(dynamic_cast<const TSection &>(built.Document[4]).Images()[0]);
    const auto &inPre =
        dynamic_cast<const TImageObj &>(dynamic_cast<const TSection &>(built.Document[6]).Images()[0]);
    EXPECT_TRUE(inline0.Framed);
    EXPECT_TRUE(linked.Framed);
    // The left float takes the row's left edge, so its row of text starts at 97, past the 92-wide
    // place-holder.
    EXPECT_TRUE(floating.IsFloat());
    EXPECT_EQ(floating.Placement, TPlacement::Left);
    EXPECT_EQ(inPre.Placement, TPlacement::Right);
    EXPECT_FALSE(inPre.Framed);
    EXPECT_EQ(inPre.BoxHeight, 32);

    FixedMetricsCanvas canvas;
    PaintContext paint;
    // Only the text operations are kept from the canvas log, and each ALT string must have been
    // drawn whole as one operation.
    built.Document.Draw(canvas, paint, TRect{0, 0, 300, 400}, 300, 0, 0);
    std::vector<std::u16string> texts;
    for (const DrawOp &op : canvas.Ops)
        if (op.What == DrawOp::Text) texts.push_back(op.Chars);
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"Alt one"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"Float alt"), texts.end());
}

}  // namespace
}  // namespace mervo::test
