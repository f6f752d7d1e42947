// Jumping over a stretch of a page: where a comment or skipped content may open, which
// places a reader may stand at after a stretch, and readers that agree on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/SkimJump.h"

namespace mervo {
namespace {

using TPlace = TVisibleText::TPlace;

TEST(FindCommentOrSkippedContent, FindsEachOpeningAtEveryOffset) {
    // Names and bytes that begin alike come before: none of them opens anything.
    const std::string decoys = "<strong><span><st><ti><te><sc><!-x<!>< script<Table>";
    for (const std::string opening : {"<!--", "<script>", "<STYLE ", "<TextArea>", "<tItLe>"})
        for (std::size_t offset = 0; offset < 40; ++offset) {
            const std::string bytes = decoys + std::string(offset, 'x') + opening + "<script>";
            EXPECT_EQ(FindCommentOrSkippedContent(bytes), decoys.size() + offset)
                << opening << " at " << offset;
        }
}

TEST(FindCommentOrSkippedContent, NoneInDecoysOrAtTheEnd) {
    for (const std::string bytes : {"", "<", "<s", "<!-", "<sc", "<strong><span>", "<Te", "<titl"})
        EXPECT_EQ(FindCommentOrSkippedContent(bytes), std::string_view::npos) << bytes;
    // Cut short by the end: "<scrip" opens nothing yet.
    EXPECT_EQ(FindCommentOrSkippedContent(std::string(40, 'x') + "<scrip"), std::string_view::npos);
}

struct TPlacesCase {
    const char *Name;
    std::string Bytes;
    TPlace Known;  // where the reader stands at the start of the bytes
    std::vector<TPlace> Expected;
};

class PossiblePlacesCases : public ::testing::TestWithParam<TPlacesCase> {};

TEST_P(PossiblePlacesCases, KeepsEveryPlaceTheReaderMayStandAt) {
    const TPlacesCase &c = GetParam();
    const TVisibleText known = TVisibleText().AssumedAt(c.Known);
    EXPECT_EQ(PossiblePlaces(c.Bytes, known), c.Expected);
}

const std::vector<TPlace> kTextOrTag = {TPlace::Text, TPlace::Tag, TPlace::TagAfterEquals};
std::vector<TPlace> With(std::vector<TPlace> places, TPlace more) {
    places.push_back(more);
    return places;
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, PossiblePlacesCases,
    ::testing::Values(TPlacesCase{"NoQuotes", "<p>some text</p>", TPlace::Text, kTextOrTag},
                      TPlacesCase{"ValuesClosed", "<a href=\"x\" title='y'>", TPlace::Text, kTextOrTag},
                      TPlacesCase{"ADoubleQuotedValueOpens", "<a href= \"x", TPlace::Text,
                                  With(kTextOrTag, TPlace::DoubleQuoted)},
                      TPlacesCase{"ASingleQuotedValueOpens", "<a href='x", TPlace::Text,
                                  With(kTextOrTag, TPlace::SingleQuoted)},
                      TPlacesCase{"AnApostropheInText", "<p>don't", TPlace::Text, kTextOrTag},
                      TPlacesCase{"OnlyBlanksBeforeAQuote", "  \"x", TPlace::Text,
                                  With(kTextOrTag, TPlace::DoubleQuoted)},
                      // The value opened before the stretch, which holds no quote of its kind.
                      TPlacesCase{"StillInTheValueKnown", "x>y", TPlace::DoubleQuoted,
                                  With(kTextOrTag, TPlace::DoubleQuoted)},
                      TPlacesCase{"TheValueKnownCloses", "x\">y", TPlace::DoubleQuoted, kTextOrTag}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(AgreeOnReader, ReadersAgreeAfterTheFirstTagAndStandAsTheWholeReaderDoes) {
    const std::string page =
        "<p class=\"a\">one <a href=\"b.htm\" title='c > d'>two</a> three <b>four</b> five";
    // Started anywhere, the readers that agree stand as a reader of the whole page; they
    // agree unless started in the last tag.
    std::size_t agreements = 0;
    for (std::size_t from = 0; from < page.size(); ++from) {
        TVisibleText whole;
        whole.Start(TVisibleText::TBytes::Utf8OrWindows1252, true);
        whole.Skip(std::string_view(page).substr(0, from));
        TVisibleText agreed;
        const std::string_view rest = std::string_view(page).substr(from);
        const std::size_t at =
            AgreeOnReader(rest, whole, PossiblePlaces(page.substr(0, from), TVisibleText()), agreed);
        if (at == std::string_view::npos) continue;
        whole.Skip(rest.substr(0, at));
        EXPECT_TRUE(agreed.ReadsOnAlike(whole)) << "from " << from;
        ++agreements;
    }
    EXPECT_GE(agreements, page.find("<b>"));
}

TEST(AgreeOnReader, NoAgreementInAValueThatStaysOpen) {
    TVisibleText agreed;
    EXPECT_EQ(AgreeOnReader("x y z", TVisibleText(), {TPlace::Text, TPlace::DoubleQuoted}, agreed),
              std::string_view::npos);
}

}  // namespace
}  // namespace mervo
