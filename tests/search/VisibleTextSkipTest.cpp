// Skipping markup without making text: after Skip, a reader fed the rest of the document
// makes that rest's text exactly as a reader fed the whole would. Tricky markup is skipped
// whole and in pieces of a few bytes, so that every stop may fall on a piece's edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/VisibleText.h"
#include "text/TextConvert.h"

namespace mervo {
namespace {

struct TSkipCase {
    const char *Name;
    std::string Skipped;  // passed over with Skip
    std::string Rest;     // then fed
    std::string Text;     // the text the rest makes
    bool InText;          // whether the skip ends between tags
};

const std::vector<TSkipCase> kCases = {
    {"GreaterThanInAQuotedValue", "<a href=\"x>y\">", "tea", "tea", true},
    {"OtherQuoteInAQuotedValue", "<li class='a\"b'>", "tea", "tea", true},
    {"ValueRightAfterAValue", "<a b=\"x\"=\"y>z\">", "tea", "tea", true},
    {"QuoteNotAfterEqualsOpensNoValue", "<a \"x>", "y\">tea", "y\">tea", true},
    {"QuoteAfterANameOpensNoValue", "<a b=c \"x>", "y\">tea", "y\">tea", true},
    {"BlanksAroundTheEquals", "<a b =\n 'c>d'\n>", "tea", "tea", true},
    // Skipped content is no markup: read as markup, its quotes would swallow the rest.
    {"ScriptContentIsNoMarkup", "<script>if (a<b c='x) y();</script>", "tea", "tea", true},
    {"ScriptEndInOtherCase", "<SCRIPT type=\"t\">x</ScRiPt >", "tea", "tea", true},
    {"StyleTitleAndTextarea",
     "<style>p>a{content:'<b c=\"'}</style><title><i c=\"</title><textarea><i c=\"</textarea>", "tea", "tea",
     true},
    {"TagsInAComment", "<!-- <a href=\"> --> -->", "tea", "tea", true},
    {"DeclarationAndProcessingInstruction", "<!DOCTYPE html><?xml x?>", "tea", "tea", true},
    // Bytes that may start a tag wait for the next piece, and are made text with it.
    {"LessThanThatStartsNoTag", "a < b", " <1> tea", "< b <1> tea", true},
    {"NamesThatBeginLikeSkippedContent", "<s>a<sc>b<st>c<strong>d<te>e<ti x='>'>f<Span>g<Table>", "tea",
     "tea", true},
    {"EndsInsideAQuotedValue", "<a href=\"", "x>y\">tea", "tea", false},
    {"EndsRightAfterTheEquals", "<a b=", "\"x>y\">tea", "tea", false},
    {"EndsInTheBlanksAfterTheEquals", "<a b= ", " \"x>y\">tea", "tea", false},
    {"EndsAfterAnUnquotedValue", "<a b=c ", "\"x>y\">tea", "y\">tea", false},
    {"EndsInAComment", "<!--", " a > -->tea", "tea", false},
    {"EndsInAScript", "<script>a<b", "</script>tea", "tea", false},
    {"EndsInAnEndTag", "</a", "bc>tea", "tea", false},
};

class VisibleTextSkip : public ::testing::TestWithParam<TSkipCase> {};

TEST_P(VisibleTextSkip, TheRestMakesTheSameText) {
    const TSkipCase &c = GetParam();
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, c.Skipped.size()}) {
        TVisibleText reader;
        reader.Start(TVisibleText::TBytes::Utf8OrWindows1252, true);
        for (std::size_t at = 0; at < c.Skipped.size(); at += piece)
            reader.Skip(std::string_view(c.Skipped).substr(at, piece));
        // A name cut at the end waits for the rest, which tells what it is.
        if (!reader.Waiting()) {
            EXPECT_EQ(reader.InText(), c.InText) << "pieces of " << piece;
        }
        reader.Feed(c.Rest);
        reader.Finish();
        EXPECT_EQ(ToUtf8(reader.Text()), c.Text) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Markup, VisibleTextSkip, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mervo
