// Removing tags from lines of HTML for summaries.
#include <gtest/gtest.h>

#include <string>

#include "search/StripTags.h"

namespace mervo {
namespace {

// The cases show that some tags leave one blank and others leave nothing. In "<h1>Head</h1>Text"
// the opening tag vanishes and the closing one becomes the blank in "Head Text". A stray ">"
// outside any tag is dropped, so "</a> > done" leaves two blanks before "done".
TEST(StripTagsFromLine, KeepsTextAndEntitiesAndMarksBreaksWithBlanks) {
    const struct {
        const char *line, *expected;
    } cases[] = {
        {"<h1>Head</h1>Text", "Head Text"},
        {"one<BR>two<p>three", "one two three"},
        {"a &amp; b", "a &amp; b"},
        {"<a href=\"x\">link</a> > done", "link  done"},
        {"</H2></H3>x", "  x"},
        {"", ""},
    };
    for (const auto &c : cases) {
        std::string line = c.line;
        bool inTag = false;
        StripTagsFromLine(line, inTag);
        EXPECT_EQ(line, c.expected) << c.line;
        EXPECT_FALSE(inTag) << c.line;
    }
}

// The tag's state carries from one call to the next in inTag: the first line ends inside the img
// tag, so its tail is cut, and the second line loses everything up to its ">".
TEST(StripTagsFromLine, ATagRunningOverLinesIsRemovedWhole) {
    bool inTag = false;
    std::string first = "before <img src=\"a.gif\"";
    std::string second = "alt=\"x\"> after";
    StripTagsFromLine(first, inTag);
    EXPECT_EQ(first, "before ");
    EXPECT_TRUE(inTag);
    StripTagsFromLine(second, inTag);
    EXPECT_EQ(second, " after");
    EXPECT_FALSE(inTag);
}

// Matching ignores case, so "aA" goes first and leaves "xaby". That makes a new "ab", so one pass
// is not enough and only a second pass gives "xy".
TEST(ReplaceAllNoCase, RepeatsUntilNoOccurrenceIsLeft) {
    std::string text = "xaAbby";
    ReplaceAllNoCase(text, "ab", "");
    EXPECT_EQ(text, "xy");
}

}  // namespace
}  // namespace mervo
