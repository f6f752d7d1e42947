// List items with their bands and markers, spacers and rules.
#include <algorithm>

#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

// Keeps the ops of one kind in drawn order; tests index the result, so the order carries meaning.
std::vector<DrawOp> OpsOf(const std::vector<DrawOp> &Ops, DrawOp::Kind What) {
    std::vector<DrawOp> out;
    std::copy_if(Ops.begin(), Ops.end(), std::back_inserter(out),
                 [&](const DrawOp &op) { return op.What == What; });
    return out;
}

class ListTest : public LayoutTest {
  protected:
    // Adds an unordered item at Level holding Text and returns the section as stored in the
    // document.
    TSection &Item(std::int32_t Level, const std::u16string &Text) {
        auto item = std::make_unique<TUListItem>(Level, fonts.Top(), u"", &fonts.State);
        item->AddText(Text);
        return Add(std::move(item));
    }
};

// Each level indents 35 pixels more (35, 70, 105). Going back to level 1 returns to 35.
TEST_F(ListTest, NestedLevelsIndentAndClose) {
    TSection &a = Item(1, u"one");
    TSection &b = Item(2, u"two");
    TSection &c = Item(3, u"three");
    TSection &d = Item(1, u"back");
    Layout(400);
    EXPECT_EQ(a.Row(0).RowLeft, 35);
    EXPECT_EQ(b.Row(0).RowLeft, 70);
    EXPECT_EQ(c.Row(0).RowLeft, 105);
    EXPECT_EQ(d.Row(0).RowLeft, 35);
    // There is one left band per level opened. The level-1 band stays open with ID 1. The deeper
    // two are closed (ID 0) at YB 47: with 16-pixel rows, the items sit at Y 0, 16, 32 and 48.
    const auto &bands = doc.Indents.LeftBands();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].X, 35);
    EXPECT_EQ(bands[0].ID, 1);
    EXPECT_EQ(bands[1].X, 70);
    EXPECT_EQ(bands[2].X, 105);
    for (int i : {1, 2}) {
        EXPECT_EQ(bands[std::size_t(i)].ID, 0);
        EXPECT_EQ(bands[std::size_t(i)].YB, 47);  // closed at the fourth item's Y - 1
    }
    EXPECT_EQ(a.FirstLeft, 35);
    EXPECT_EQ(a.LevelIndent(), 35);
}

// Markers stand left of the item's margin. The level-1 bullet is an ellipse, and "12." ends 5
// pixels left of the level-2 margin at 70. The definition item draws no ellipse, so only one
// appears.
TEST_F(ListTest, BulletsAndNumbersStandLeftOfTheMargin) {
    Item(1, u"bullet");
    auto ordered = std::make_unique<TOListItem>(2, 12, fonts.Top(), u"");
    ordered->AddText(u"numbered");
    EXPECT_EQ(ordered->ItemKind, TItemKind::Ordered);
    EXPECT_EQ(ordered->ItemNumber, 12);
    Add(std::move(ordered));
    auto definition = std::make_unique<TDListItem>(1, fonts.Top(), u"");
    definition->AddText(u"term");
    Add(std::move(definition));
    Layout(400);
    Draw();
    auto ellipses = OpsOf(canvas.Ops, DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // centre (35 - 8, 16 - 16 / 2)
    EXPECT_EQ(ellipses[0].R.Left, 25);
    EXPECT_EQ(ellipses[0].R.Top, 6);
    EXPECT_EQ(ellipses[0].R.Right, 30);
    EXPECT_EQ(ellipses[0].R.Bottom, 11);
    EXPECT_EQ(ellipses[0].Pen, clNavy);  // level 1 on white
    EXPECT_TRUE(ellipses[0].Filled);
    auto texts = OpsOf(canvas.Ops, DrawOp::Text);
    auto number =
        std::find_if(texts.begin(), texts.end(), [](const DrawOp &op) { return op.Chars == u"12."; });
    ASSERT_NE(number, texts.end());
    EXPECT_EQ(number->R.Right, 70 - 5);
    EXPECT_EQ(number->R.Top, 32 - 3);  // the second row's base line
}

// Pen and fill depend on level and background: level 5 draws maroon like level 2. Navy and black
// backgrounds give an unfilled black outline.
TEST_F(ListTest, BulletColoursByLevelAndBackground) {
    struct Case {
        TColor background;
        std::int32_t level;
        TColor pen;
        bool filled;
    } cases[] = {{clWhite, 0, clRed, true},   {clWhite, 1, clNavy, true},   {clSilver, 2, clMaroon, true},
                 {clBtnFace, 3, clRed, true}, {clWhite, 5, clMaroon, true}, {clNavy, 1, clBlack, false},
                 {clBlack, 0, clBlack, false}};
    for (const Case &c : cases) {
        // Clearing the document in each case leaves exactly one item, so only one ellipse is
        // drawn.
        doc.Clear();
        doc.SetBackground(c.background);
        Item(c.level, u"x");
        Layout(400);
        Draw();
        auto ellipses = OpsOf(canvas.Ops, DrawOp::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0].Pen, c.pen) << c.level;
        EXPECT_EQ(ellipses[0].Filled, c.filled) << c.level;
    }
}

// SetPlain removes the bullet, and CreateCopy carries the flag over to the copied item.
TEST_F(ListTest, PlainListHasNoBulletNorItsCopy) {
    auto item = std::make_unique<TUListItem>(1, fonts.Top(), u"");
    item->SetPlain(true);
    item->AddText(u"plain");
    Add(std::move(item));
    Layout(400);
    Draw();
    EXPECT_TRUE(OpsOf(canvas.Ops, DrawOp::Ellipse).empty());
    auto copy = TSectionList::CreateCopy(doc);
    auto &copied = dynamic_cast<TUListItem &>((*copy)[0]);
    EXPECT_TRUE(copied.Plain());
}

// The 50-pixel-high left float inside the item makes its height 51 rather than the 16 of its one
// text row.
TEST_F(ListTest, ItemExtendsBelowAFloatReachingBeyondItsLevel) {
    auto item = std::make_unique<TUListItem>(1, fonts.Top(), u"");
    item->AddImage(std::make_unique<TestImage>(30, 50, TPlacement::Left));
    item->AddText(u"x");
    TSection &first = Add(std::move(item));
    Layout(400);
    // the float's band reaches to 35 + 35 > 35 and ends at Y 50
    EXPECT_EQ(first.SectionHeight, 51);
}

struct HeightCase {
    std::int32_t fontSize;
    std::int32_t paragraph, heading1, heading6, rule;
};

class SpacerHeightTest : public LayoutTest, public ::testing::WithParamInterface<HeightCase> {};

// Spacer heights are set as soon as the sections are added, before Layout. The document height is
// their sum, and they take no positions (curs stays 0).
TEST_P(SpacerHeightTest, FollowTheBaseSize) {
    const HeightCase &c = GetParam();
    doc.SetFonts(u"Times New Roman", u"Courier New", c.fontSize, clBlack, clBlue, clWhite);
    auto &p = Add(std::make_unique<TParagraphSpace>());
    auto &h1 = Add(std::make_unique<THeadingSpace>(1));
    auto &h6 = Add(std::make_unique<THeadingSpace>(6));
    auto &rule = Add(std::make_unique<THorzLine>(nullptr, nullptr));
    EXPECT_EQ(p.SectionHeight, c.paragraph);
    EXPECT_EQ(h1.SectionHeight, c.heading1);
    EXPECT_EQ(h6.SectionHeight, c.heading6);
    EXPECT_EQ(rule.SectionHeight, c.rule);
    EXPECT_EQ(Layout(300), c.paragraph + c.heading1 + c.heading6 + c.rule);
    EXPECT_EQ(curs, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpacerHeightTest,
                         ::testing::Values(HeightCase{12, 14, 16, 4, 20}, HeightCase{10, 12, 13, 3, 17}));

// Heading level 9 still gets a height. SetFonts recomputes it from the new base size, from 8 to 16
// at size 24.
TEST_F(LayoutTest, SpacerHeightsFollowFontUpdates) {
    auto &h = Add(std::make_unique<THeadingSpace>(9));
    EXPECT_EQ(h.SectionHeight, 8);
    doc.SetFonts(u"Times New Roman", u"Courier New", 24, clBlack, clBlue, clWhite);
    EXPECT_EQ(h.SectionHeight, 16);
}

// Sizes 0 and 25 fall back to 2, while 20 is kept; a non-numeric size also gives 2. Widths of 0,
// -5 and above 100% give -1, though 150% still sets RulePercent. Surrounding spaces in " 7 " are
// accepted.
TEST(RuleAttributeTest, SizeAndWidth) {
    struct Case {
        const char16_t *size, *width;
        std::int32_t ruleSize, ruleWidth;
        bool percent;
    } cases[] = {
        {u"0", nullptr, 2, -1, false},    {u"25", nullptr, 2, -1, false}, {u"20", nullptr, 20, -1, false},
        {u"x", u"0", 2, -1, false},       {nullptr, u"50%", 2, 50, true}, {nullptr, u"150%", 2, -1, true},
        {nullptr, u"700", 2, 700, false}, {nullptr, u"-5", 2, -1, false}, {u" 7 ", u"100%", 7, 100, true}};
    for (const Case &c : cases) {
        // A null pointer means the attribute is absent. The empty view only gives the pointer
        // something to point at when the attribute is present.
        std::u16string_view size = c.size ? c.size : u"", width = c.width ? c.width : u"";
        THorzLine rule(c.size ? &size : nullptr, c.width ? &width : nullptr);
        EXPECT_EQ(rule.RuleSize, c.ruleSize);
        EXPECT_EQ(rule.RuleWidth, c.ruleWidth);
        EXPECT_EQ(rule.RulePercent, c.percent);
    }
}

struct RuleDrawCase {
    const char16_t *width;
    std::int32_t left, right;
};

class RuleDrawTest : public LayoutTest, public ::testing::WithParamInterface<RuleDrawCase> {};

TEST_P(RuleDrawTest, HorizontalExtent) {
    std::u16string_view width = GetParam().width ? GetParam().width : u"";
    Add(std::make_unique<THorzLine>(nullptr, GetParam().width ? &width : nullptr));
    Layout(600);
    Draw();
    auto lines = OpsOf(canvas.Ops, DrawOp::Line);
    // The rule is drawn as four lines; the indexes below follow the order in the existing comment.
    ASSERT_EQ(lines.size(), 4u);
    // up the left edge, across the top, down the right edge, back along the bottom
    EXPECT_EQ(lines[0].R.Left, GetParam().left);
    EXPECT_EQ(lines[1].R.Right, GetParam().right);
    EXPECT_EQ(lines[1].R.Top, 9);  // (20 - 2) / 2
    EXPECT_EQ(lines[2].R.Bottom, 11);
    EXPECT_EQ(lines[0].Pen, clBtnShadow);
    EXPECT_EQ(lines[2].Pen, clSilver);  // on a white page
}

// On a 600-pixel page, the default rule spans 10..590 and 150% is treated the same. 50% is 300
// pixels centred at 150..450. 700 pixels centres to -50..650, past both edges. 200 pixels centres
// to 200..400.
INSTANTIATE_TEST_SUITE_P(Widths, RuleDrawTest,
                         ::testing::Values(RuleDrawCase{nullptr, 10, 590}, RuleDrawCase{u"50%", 150, 450},
                                           RuleDrawCase{u"150%", 10, 590}, RuleDrawCase{u"700", -50, 650},
                                           RuleDrawCase{u"200", 200, 400}));

// The rule starts at 115: the float's 100 pixels, a 5-pixel gap and the 10-pixel margin. On a
// silver page the lower lines use clBtnHighlight instead of clSilver.
TEST_F(LayoutTest, RuleBesideAFloatStartsRightOfIt) {
    auto p = NewPara();
    p->AddImage(std::make_unique<TestImage>(100, 60, TPlacement::Left));
    p->AddText(u"x");
    Add(std::move(p));
    Add(std::make_unique<THorzLine>(nullptr, nullptr));
    doc.SetBackground(clSilver);
    Layout(600);
    Draw();
    auto lines = OpsOf(canvas.Ops, DrawOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].R.Left, 105 + 10);
    EXPECT_EQ(lines[2].Pen, clBtnHighlight);  // not a white page
}

}  // namespace
}  // namespace mervo::test
