/*
 * Tests how the program directory is chosen: from MERVO_HOME when it is set and not empty,
 * otherwise the executable's bin folder, and the user's configuration folder when the installed
 * folder is not writable. Tests that change MERVO_HOME or XDG_CONFIG_HOME save the old values
 * first and put them back at the end. The last tests cover the configuration folder and splitting
 * a path into folder and name at the last slash or backslash.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Paths.h"
#include "tests/support/TempFiles.h"

namespace mervo {
namespace {

TEST(ProgramDirectory, IsTheExecutablesDirectoryWithoutMervoHome) {
    // The old value is copied into a string before unsetenv, since the pointer getenv returned may
    // not stay valid once the environment changes.
    const char *old = getenv("MERVO_HOME");
    std::string saved = old ? old : "";
    unsetenv("MERVO_HOME");
    std::string dir = ProgramDirectory();
    // The expected folder is the bin folder under MERVO_BINARY_DIR, with a trailing slash.
    EXPECT_EQ(dir, std::string(MERVO_BINARY_DIR) + "/bin/");
    setenv("MERVO_HOME", "", 1);
    EXPECT_EQ(ProgramDirectory(), dir) << "an empty MERVO_HOME counts as unset";
    // A previously set value comes back. Otherwise the variable is removed again, although the
    // test left it set to empty.
    if (old)
        setenv("MERVO_HOME", saved.c_str(), 1);
    else
        unsetenv("MERVO_HOME");
}

TEST(ProgramDirectory, FollowsMervoHomeAndEndsInASlash) {
    {
        // A home without a trailing slash gets one. One that already ends in a slash, as below, is
        // not doubled.
        test::ScopedMervoHome home("/tmp/some/where");
        EXPECT_EQ(ProgramDirectory(), "/tmp/some/where/");
    }
    test::ScopedMervoHome home("/tmp/x/");
    EXPECT_EQ(ProgramDirectory(), "/tmp/x/");
}

TEST(ProgramDirectory, ARelativeMervoHomeIsTakenFromTheStartingDirectory) {
    const std::filesystem::path start = std::filesystem::current_path();
    // The relative value is resolved against the current directory, and "./" and "sub/.." are
    // removed. For example, start/./mervo-data/sub/.. becomes start/mervo-data/.
    test::ScopedMervoHome home("./mervo-data/sub/..");
    EXPECT_EQ(ProgramDirectory(), (start / "mervo-data").string() + "/");
}

TEST(ProgramDirectory, AnUnwritableProgramFolderGivesTheUsersConfigurationFolder) {
    // installed holds the two files that get copied to the user folder, and config becomes
    // XDG_CONFIG_HOME.
    test::TempDir installed, config;
    test::WriteFileText(installed.File("MERVOMSG.HTM"), "<p>message");
    test::WriteFileText(installed.File("MERVO.GIF"), "GIF89a");
    const char *oldHome = getenv("MERVO_HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const char *oldConfig = getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    unsetenv("MERVO_HOME");
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);

    const std::string user = config.File("mervo") + "/";
    // The second argument tells whether the installed folder is writable. When it is true, the
    // installed folder comes back unchanged. When it is false, config/mervo/ comes back and the
    // two files are copied into it.
    EXPECT_EQ(ChooseProgramDirectory(installed.Path(), true), installed.Path());
    EXPECT_EQ(ChooseProgramDirectory(installed.Path(), false), user);
    EXPECT_EQ(test::ReadFileText(user + "MERVOMSG.HTM"), "<p>message") << "seeded";
    EXPECT_EQ(test::ReadFileText(user + "MERVO.GIF"), "GIF89a");
    // The user's own message page is kept.
    test::WriteFileText(user + "MERVOMSG.HTM", "<p>mine");
    // Choosing again does not overwrite a file the user folder already has.
    ChooseProgramDirectory(installed.Path(), false);
    EXPECT_EQ(test::ReadFileText(user + "MERVOMSG.HTM"), "<p>mine");
    {
        test::ScopedMervoHome home("/tmp/chosen");
        EXPECT_EQ(ChooseProgramDirectory(installed.Path(), false), "/tmp/chosen/") << "MERVO_HOME wins";
    }

    // MERVO_HOME is restored only when it had a value, while XDG_CONFIG_HOME is either restored or
    // removed.
    if (oldHome) setenv("MERVO_HOME", savedHome.c_str(), 1);
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(ProgramDirectory, TheUsersConfigurationFolderFollowsXdgConfigHome) {
    // A trailing slash is not doubled. A null, empty or relative XDG_CONFIG_HOME falls back to the
    // home folder's .config/mervo/.
    EXPECT_EQ(UserConfigDirectory("/cfg", "/home/u"), "/cfg/mervo/");
    EXPECT_EQ(UserConfigDirectory("/cfg/", "/home/u"), "/cfg/mervo/");
    EXPECT_EQ(UserConfigDirectory(nullptr, "/home/u"), "/home/u/.config/mervo/");
    EXPECT_EQ(UserConfigDirectory("", "/home/u"), "/home/u/.config/mervo/");
    EXPECT_EQ(UserConfigDirectory("relative", "/home/u"), "/home/u/.config/mervo/")
        << "only a full path counts";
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
    // The folder part keeps its separator, so folder plus name gives back the path. With mixed
    // separators the split is at whichever comes last, and a path ending in a separator has an
    // empty name.
    for (const Case &c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

TEST(HomeDirectory, IsNeverEmpty) {
    // Only non-emptiness is checked, because the value depends on the environment.
    EXPECT_FALSE(HomeDirectory().empty());
}

}  // namespace
}  // namespace mervo
