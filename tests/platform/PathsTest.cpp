#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Paths.h"
#include "tests/support/TempFiles.h"

namespace mervo {
namespace {

TEST(ProgramDirectory, IsTheExecutablesDirectoryWithoutMervoHome) {
    const char *old = getenv("MERVO_HOME");
    std::string saved = old ? old : "";
    unsetenv("MERVO_HOME");
    std::string dir = ProgramDirectory();
    EXPECT_EQ(dir, std::string(MERVO_BINARY_DIR) + "/bin/");
    setenv("MERVO_HOME", "", 1);
    EXPECT_EQ(ProgramDirectory(), dir) << "an empty MERVO_HOME counts as unset";
    if (old)
        setenv("MERVO_HOME", saved.c_str(), 1);
    else
        unsetenv("MERVO_HOME");
}

TEST(ProgramDirectory, FollowsMervoHomeAndEndsInASlash) {
    {
        test::ScopedMervoHome home("/tmp/some/where");
        EXPECT_EQ(ProgramDirectory(), "/tmp/some/where/");
    }
    test::ScopedMervoHome home("/tmp/x/");
    EXPECT_EQ(ProgramDirectory(), "/tmp/x/");
}

TEST(ProgramDirectory, ARelativeMervoHomeIsTakenFromTheStartingDirectory) {
    const std::filesystem::path start = std::filesystem::current_path();
    test::ScopedMervoHome home("./mervo-data/sub/..");
    EXPECT_EQ(ProgramDirectory(), (start / "mervo-data").string() + "/");
}

TEST(PathParts, SplitAtTheLastSlashOrBackslash) {
    struct Case {
        const char *path, *dir, *name;
    } cases[] = {
        {"/a/b/c.htm", "/a/b/", "c.htm"},
        {"c.htm", "", "c.htm"},
        {"/a/b/", "/a/b/", ""},
        {"C:\\DOCS\\A.HTM", "C:\\DOCS\\", "A.HTM"},
        {"", "", ""},
        {"docs/x\\y.htm", "docs/x\\", "y.htm"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

TEST(HomeDirectory, IsNeverEmpty) {
    EXPECT_FALSE(HomeDirectory().empty());
}

}  // namespace
}  // namespace mervo
