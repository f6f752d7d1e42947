// File masks: case-insensitive, "*.*" for every name, and the three-character
// extension rule that lets "*.htm" find "a.html".
#include <gtest/gtest.h>

#include "search/FileMask.h"

namespace mervo {
namespace {

struct MaskCase {
    const char *mask;
    const char *name;
    bool matches;
};

TEST(FileMask, MatchesLikeTheOriginalFileSystem) {
    const MaskCase cases[] = {
        {"*.*", "index.htm", true},
        {"*.*", "README", true},  // "*.*" also finds names without a dot
        {"*.*", ".hidden", true},
        {"*", "anything.at.all", true},
        {"*.htm", "a.htm", true},
        {"*.htm", "a.HTM", true},  // letter case does not matter
        {"*.HTM", "a.htm", true},
        {"*.htm", "a.html", true},  // three-character extension finds longer ones
        {"*.htm", "a.htmx", true},
        {"*.htm", "a.ht", false},
        {"*.htm", "a.txt", false},
        {"*.htm", "a.htm.bak", false},  // the name's last extension counts
        {"*.html", "a.htm", false},
        {"*.html", "a.html", true},
        {"*.ht?", "a.htm", true},
        {"*.ht?", "a.html", true},
        {"*.txt", "notes.txt", true},
        {"a?c.txt", "abc.txt", true},
        {"a?c.txt", "ac.txt", false},
        {"chap*.htm", "chapter1.htm", true},
        {"chap*.htm", "intro.htm", false},
        {"x.*", "x", true},
        {"x.*", "x.doc", true},
        {"x.*", "y.doc", false},
        {"*.tx", "a.txt", false},     // only a three-character extension reaches further
        {"é*.htm", "Éa.htm", false},  // only ASCII letters are folded
    };
    for (const MaskCase &c : cases)
        EXPECT_EQ(TFileMask(c.mask).Matches(c.name), c.matches) << c.mask << " vs " << c.name;
}

TEST(FileMask, FileSpecsSplitAtSemicolonsInOrder) {
    const auto masks = SplitFileSpecs("*.htm; *.txt;;  readme ;");
    ASSERT_EQ(masks.size(), 3u);
    EXPECT_EQ(masks[0].Text(), "*.htm");
    EXPECT_EQ(masks[1].Text(), "*.txt");
    EXPECT_EQ(masks[2].Text(), "readme");
    EXPECT_TRUE(SplitFileSpecs("").empty());
}

}  // namespace
}  // namespace mervo
