// Turning link targets into file names.
#include <gtest/gtest.h>

#include <filesystem>

#include "html/links/LinkResolver.h"
#include "tests/support/TempFiles.h"

namespace mervo::test {
namespace {

class LinkResolverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(Dir.File("docs/Sub"));
        for (const char *name : {"docs/page.htm", "docs/Sub/Other.HTM", "docs/two words.htm",
                                 "docs/long.html", "docs/short.htm", "docs/Sub/Mixed Case.htm"})
            WriteFileText(Dir.File(name), "x");
    }
    TempDir Dir;
};

TEST_F(LinkResolverTest, TargetsBecomeFileNames) {
    const std::string docs = Dir.File("docs/");
    const std::string current = docs + "index.htm";
    struct Case {
        const char *Name;
        std::string Base;
        std::string Expected;
    };
    const Case cases[] = {
        {"page.htm", "", docs + "page.htm"},                               // relative to CurrentFile
        {"  page.htm\t", "", docs + "page.htm"},                           // trimmed
        {"Sub\\Other.HTM", "", docs + "Sub/Other.HTM"},                    // backslashes
        {"sub/other.htm", "", docs + "Sub/Other.HTM"},                     // other letter case on disk
        {"two%20words.htm", "", docs + "two words.htm"},                   // %20
        {"sub/mixed%20case.htm", "", docs + "Sub/Mixed Case.htm"},         // both
        {"long.htm", "", docs + "long.html"},                              // .htm for .html
        {"short.html", "", docs + "short.htm"},                            // and the reverse
        {"missing.htm", "", docs + "missing.htm"},                         // nothing exists: as joined
        {"Other.HTM", docs + "Sub/", docs + "Sub/Other.HTM"},              // Base directory
        {"Other.HTM", docs + "Sub", docs + "Sub/Other.HTM"},               // Base naming a directory
        {"Other.HTM", docs + "Sub/index.htm", docs + "Sub/Other.HTM"},     // Base naming a document
        {"Other.HTM", "file://" + docs + "Sub/", docs + "Sub/Other.HTM"},  // Base as a URL
        {"rel/x.htm", "DosPath", "rel/x.htm"},                             // DosPath: stays relative
        {"RELATIVE.HTM", "dospath", "RELATIVE.HTM"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveLinkName(c.Name, c.Base, current), c.Expected) << c.Name << " base " << c.Base;
    // Kept answers and listings give the same names.
    TNameLookupCache lookups;
    for (int round = 0; round < 2; ++round)
        for (const Case &c : cases)
            EXPECT_EQ(ResolveLinkName(c.Name, c.Base, current, &lookups), c.Expected) << c.Name << " kept";
}

// Thousands of pictures whose names are missing: each folder is listed once for the
// whole document, and a name found missing stays missing until the lookups are cleared.
TEST_F(LinkResolverTest, KeptLookupsListEachFolderOnceAndRememberMissingNames) {
    const std::string current = Dir.File("docs/index.htm");
    TNameLookupCache lookups;
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(ResolveLinkName("sub/Missing" + std::to_string(i) + ".gif", "", current, &lookups),
                  Dir.File("docs/sub/Missing") + std::to_string(i) + ".gif");
    EXPECT_EQ(lookups.Listings.size(), 2u);  // docs/ (where "sub" is "Sub") and docs/Sub/
    EXPECT_EQ(lookups.Answers.size(), 2000u);

    WriteFileText(Dir.File("docs/Sub/missing0.GIF"), "x");
    EXPECT_EQ(ResolveLinkName("sub/Missing0.gif", "", current, &lookups), Dir.File("docs/sub/Missing0.gif"));
    lookups.Clear();
    EXPECT_EQ(ResolveLinkName("sub/Missing0.gif", "", current, &lookups), Dir.File("docs/Sub/missing0.GIF"));
}

TEST_F(LinkResolverTest, AbsoluteNamesAndFileUrlsStay) {
    const std::string page = Dir.File("docs/page.htm");
    EXPECT_EQ(ResolveLinkName(page, "", "/elsewhere/x.htm"), page);
    EXPECT_EQ(ResolveLinkName("file://" + page, "", "/elsewhere/x.htm"), page);
    EXPECT_EQ(ResolveLinkName("FILE://" + page, "/base/", ""), page);
    // Letter case is never changed when nothing matches.
    EXPECT_EQ(ResolveLinkName("/No/Such/File.HTM", "", ""), "/No/Such/File.HTM");
}

TEST(LinkHelpers, PercentEscapesAndExtensionTwins) {
    EXPECT_EQ(DecodePercentEscapes("a%20b%2Fc"), "a b/c");
    EXPECT_EQ(DecodePercentEscapes("100%"), "100%");
    EXPECT_EQ(DecodePercentEscapes("%zz%4"), "%zz%4");
    EXPECT_EQ(SwapHtmExtension("a.html"), "a.htm");
    EXPECT_EQ(SwapHtmExtension("A.HTM"), "A.HTML");
    EXPECT_EQ(SwapHtmExtension("a.htm"), "a.html");
    EXPECT_EQ(SwapHtmExtension("a.txt"), "");
}

}  // namespace
}  // namespace mervo::test
