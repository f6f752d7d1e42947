// The layout dump of a small document holding every kind of section and object.
#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

TEST_F(LayoutTest, DumpOfEverySectionKind) {
    TestControl control(30, 10);
    doc.Add(std::make_unique<THeadingSpace>(1));
    auto p = NewPara(TAlignment::Center);
    p->AddText(u"Say \"hi\" ");
    p->AddImage(std::make_unique<TestImage>(12, 12));
    p->AddControl(&control);
    p->AddText(u" \u00e9\U0001F600");
    doc.Add(std::move(p));
    doc.Add(std::make_unique<TParagraphSpace>());
    auto item = std::make_unique<TOListItem>(1, 2, fonts.Top(), u"");
    item->AddText(u"item");
    doc.Add(std::move(item));
    std::u16string_view width = u"50%";
    doc.Add(std::make_unique<THorzLine>(nullptr, &width));
    auto pre = std::make_unique<TPreFormated>(0, fonts.Top(), u"", TAlignment::Left);
    pre->AddText(u"a\\b");
    doc.Add(std::move(pre));
    Layout(300);
    // 13 characters (the emoji is two UTF-16 units) + 12 + 30 = 120 pixels, centred in 300
    EXPECT_EQ(Dump(),
              "TSectionList height=98 positions=22\n"
              "  THeadingSpace top=0 height=16\n"
              "  TSection top=16 height=16 first=0 count=15 level=0 align=2\n"
              "    row top=16 left=90 height=16 above=0 below=0 chars=15 "
              "\"Say \\\"hi\\\" {img}{ctl} \xC3\xA9\xF0\x9F\x98\x80\"\n"
              "    img left=144 top=18 width=12 height=12 placement=bottom\n"
              "    ctl pos=10 width=30 height=10\n"
              "  TParagraphSpace top=32 height=14\n"
              "  TOListItem top=46 height=16 first=15 count=4 level=1 align=1\n"
              "    row top=46 left=35 height=16 above=0 below=0 chars=4 \"item\"\n"
              "  THorzLine top=62 height=20 size=2 width=50%\n"
              "  TPreFormated top=82 height=16 first=19 count=3 level=0 align=1\n"
              "    row top=82 left=0 height=16 above=0 below=0 chars=3 \"a\\\\b\"\n");
}

// DumpQuote writes the placeholder units as {img} and {ctl}, escapes tab, quote and backslash,
// shows other control units as \xNN, and writes a lone surrogate as the UTF-8 replacement
// character.
TEST(DumpQuoteTest, EscapesAndNamesPlaceholders) {
    const std::u16string text =
        u"a\x04"
        u"b\x02"
        u"c\t\x01\"\\";
    EXPECT_EQ(DumpQuote(text.data(), std::int32_t(text.size())), "\"a{img}b{ctl}c\\t\\x01\\\"\\\\\"");
    const char16_t lone[] = {u'x', 0xD800, u'y'};
    EXPECT_EQ(DumpQuote(lone, 3), "\"x\xef\xbf\xbdy\"");
}

}  // namespace
}  // namespace mervo::test
