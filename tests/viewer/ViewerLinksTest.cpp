// The viewer resolves link targets against its BASE or its file.
#include <filesystem>

#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

TEST_F(ViewerTest, ViewerResolvesAgainstItsBaseOrFile) {
    std::filesystem::create_directories(Dir.File("sub"));
    WriteFileText(Dir.File("sub/t.htm"), "x");
    Viewer->LoadFromFile(Write("a.htm", "<title>A</title>x"));
    // A backslash separator and a different letter case still resolve to the existing sub/t.htm,
    // against the directory of a.htm.
    EXPECT_EQ(Viewer->ResolveFileName("sub\\T.htm"), Dir.File("sub/t.htm"));
    Viewer->LoadFromFile(Write("b.htm", "<base href=\"" + Dir.File("sub/") + "\">x"));
    // With a BASE set, names resolve against the BASE directory instead of the file's directory.
    EXPECT_EQ(Viewer->ResolveFileName("t.htm"), Dir.File("sub/t.htm"));
    Viewer->LoadFromFile(Write("c.htm", "<base href=\"DosPath\">x"));
    // A BASE that is no usable directory leaves the name exactly as given.
    EXPECT_EQ(Viewer->ResolveFileName("sub/t.htm"), "sub/t.htm");
}

}  // namespace
}  // namespace mervo::test
