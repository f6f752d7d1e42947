// Loading files, string lists and buffers; anchors; missing and unreadable files.
#include <sys/stat.h>

#include <QScrollBar>
#include <fstream>

#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

TEST_F(ViewerTest, LoadingAFileTakesTitleAndExpandedName) {
    const std::string file = Write("page.htm", "<title>The Title</title><base href=\"/x/\">Hello");
    // The "./" in the path is expanded away, so CurrentFile equals the plain full name. The BASE
    // href is kept exactly as written.
    Viewer->LoadFromFile(Dir.Path() + "./page.htm");
    EXPECT_EQ(Viewer->CurrentFile(), file);
    EXPECT_EQ(Viewer->DocumentTitle(), "The Title");
    EXPECT_EQ(Viewer->Base(), "/x/");
    EXPECT_GT(Viewer->MaxVertical(), 0);
    EXPECT_FALSE(Viewer->Processing());
}

TEST_F(ViewerTest, AnchorAfterTheNameScrollsThereInAnyLetterCase) {
    const std::string file = Write("long.htm", LongPage(80));
    // The text after '#' names the anchor in any letter case. NameList holds it as P40.
    for (const char *anchor : {"#P40", "#p40", "#P40"}) {
        Viewer->LoadFromFile(file + anchor);
        TSectionBase *target = Viewer->NameList.Find(u"P40");
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Viewer->YOff(), target->Top) << anchor;
        // The scroll bar counts 16-pixel steps, so its value is Top / 16.
        EXPECT_EQ(Viewer->VScrollBar()->value(), target->Top / 16) << anchor;
    }
    EXPECT_TRUE(Viewer->PositionTo("p2"));
    EXPECT_EQ(Viewer->YOff(), Viewer->NameList.Find(u"P2")->Top);
    // Neither an unknown anchor nor an empty name scrolls, and both return false.
    EXPECT_FALSE(Viewer->PositionTo("#nowhere"));
    EXPECT_FALSE(Viewer->PositionTo(""));
}

TEST_F(ViewerTest, ReloadingTheSameFileKeepsTheVerticalPosition) {
    const std::string file = Write("long.htm", LongPage(80));
    Viewer->LoadFromFile(file);
    Viewer->ScrollTo(400);
    // Reloading the same file keeps the offset 400, which is scroll bar step 400 / 16 = 25.
    Viewer->LoadFromFile(file);
    EXPECT_EQ(Viewer->YOff(), 400);
    EXPECT_EQ(Viewer->VScrollBar()->value(), 25);
    // Another file starts at the top.
    Viewer->LoadFromFile(Write("other.htm", LongPage(80)));
    EXPECT_EQ(Viewer->YOff(), 0);
    EXPECT_EQ(Viewer->VScrollBar()->value(), 0);
}

TEST_F(ViewerTest, AnotherFileWithAnUnknownAnchorStartsAtTheTop) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(80)));
    Viewer->ScrollTo(400);
    // The anchor is unknown and the file is different, so the view does not keep a.htm's offset of
    // 400.
    Viewer->LoadFromFile(Write("b.htm", LongPage(80)) + "#nosuchanchor");
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("b.htm"));
    EXPECT_EQ(Viewer->YOff(), 0);
}

TEST_F(ViewerTest, MissingFileRaisesAndLeavesTheDocument) {
    Viewer->LoadFromFile(Write("a.htm", "<title>A</title>Some text"));
    const std::int32_t sections = Viewer->Document.Count();
    const std::string missing = Dir.File("missing.htm");
    try {
        // The anchor is cut off before the file is looked up: the error names only missing.htm.
        Viewer->LoadFromFile(missing + "#top");
        FAIL() << "no error raised";
    } catch (const EInOutError &e) {
        EXPECT_EQ(std::string(e.what()), "Can't locate file: " + missing);
    }
    // The failed load leaves the old document, its title and its file name as they were, leaves
    // Processing off and leaves no override cursor set.
    EXPECT_EQ(Viewer->Document.Count(), sections);
    EXPECT_EQ(Viewer->DocumentTitle(), "A");
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("a.htm"));
    EXPECT_FALSE(Viewer->Processing());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ViewerTest, DirectoriesFifosAndBinaryFilesNeitherHangNorCrash) {
    Viewer->LoadFromFile(Write("a.htm", "text"));
    const std::string fifo = Dir.File("pipe.htm");
    // A named pipe with an .htm name. Reading it blindly would block, so the load must refuse it,
    // just as it refuses the directory.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &name : {Dir.Path(), fifo}) {
        EXPECT_THROW(Viewer->LoadFromFile(name), EInOutError) << name;
        EXPECT_EQ(Viewer->CurrentFile(), Dir.File("a.htm"));
    }
    std::string binary;
    // 70000 bytes with varied values, written under an .htm name. The load succeeds and painting
    // must also get through it.
    for (int i = 0; i < 70000; ++i) binary.push_back(char((i * 7919) % 256));
    const std::string bin = Write("data.htm", binary);
    Viewer->LoadFromFile(bin);  // the reader absorbs what it cannot read as HTML
    EXPECT_EQ(Viewer->CurrentFile(), bin);
    Paint();
}

TEST_F(ViewerTest, AFileWhoseNameHoldsAHashIsLoadedWhole) {
    // The file really has '#' in its name, and the load opens it whole without cutting an anchor
    // from the name.
    const std::string file = Write("a#b.htm", "<title>hash</title>x");
    Viewer->LoadFromFile(file);
    EXPECT_EQ(Viewer->DocumentTitle(), "hash");
}

TEST_F(ViewerTest, StringsAndBuffersLoadWithoutAFileName) {
    Viewer->LoadFromFile(Write("a.htm", LongPage(80)));
    Viewer->ScrollTo(300);
    // Loading from strings clears the file name and starts at the top, even though a.htm was
    // scrolled to 300.
    Viewer->LoadStrings({"<title>Generated</title>", "<a name=x>line</a>"});
    EXPECT_EQ(Viewer->CurrentFile(), "");
    EXPECT_EQ(Viewer->DocumentTitle(), "Generated");
    EXPECT_EQ(Viewer->YOff(), 0);
    EXPECT_NE(Viewer->NameList.Find(u"X"), nullptr);

    const std::string html = "<title>Buffer</title>preview text";
    Viewer->LoadFromBuffer(html.data(), std::int32_t(html.size()));
    EXPECT_EQ(Viewer->DocumentTitle(), "Buffer");
    // A null buffer with a nonzero length loads an empty page, with no title and no positions.
    Viewer->LoadFromBuffer(nullptr, 12);  // nothing to read: an empty page
    EXPECT_EQ(Viewer->DocumentTitle(), "");
    EXPECT_EQ(Viewer->Document.PosCount, 0);
}

TEST_F(ViewerTest, ParseErrorOfAStringListStillShowsWhatWasBuilt) {
    // The comment is never closed, so the load throws. What was built before the error (the title
    // and the sections) is kept, and Processing ends.
    EXPECT_ANY_THROW(Viewer->LoadStrings({"<title>T</title>before<!-- never closed"}));
    EXPECT_EQ(Viewer->DocumentTitle(), "T");
    EXPECT_GT(Viewer->Document.Count(), 0);
    EXPECT_FALSE(Viewer->Processing());
}

TEST_F(ViewerTest, ClearEmptiesButKeepsTheFileName) {
    const std::string file = Write("long.htm", LongPage(80));
    Viewer->LoadFromFile(file);
    Viewer->ScrollTo(500);
    // Clear empties the document, anchors, scroll range and selection anchor (-1) but keeps
    // CurrentFile.
    Viewer->Clear();
    EXPECT_EQ(Viewer->Document.Count(), 0);
    EXPECT_EQ(Viewer->DocumentTitle(), "");
    EXPECT_EQ(Viewer->CurrentFile(), file);
    EXPECT_EQ(Viewer->VScrollBar()->maximum(), 0);
    EXPECT_FALSE(Viewer->VScrollBar()->isVisible());
    EXPECT_EQ(Viewer->SelAnchor(), -1);
    EXPECT_EQ(Viewer->NameList.Count(), 0u);
}

TEST_F(ViewerTest, LoadingAgainAndClearingDoNotGrowTheDocumentsRoom) {
    // The nested table adds storage beyond plain text, so a load that reused storage badly would
    // show up in BytesHeld.
    const std::string file =
        Write("tables.htm", LongPage(40) + "<table><tr><td>a<td><table><tr><td>b</table></table>");
    Viewer->LoadFromFile(file);
    const std::size_t held = Viewer->Document.Store().BytesHeld();
    EXPECT_GT(held, 0u);
    for (int i = 0; i < 3; ++i) {
        Viewer->LoadFromFile(file);
        // Each reload of the same file holds the same number of bytes, not more.
        EXPECT_EQ(Viewer->Document.Store().BytesHeld(), held);
    }
    Viewer->Clear();
    EXPECT_EQ(Viewer->Document.Store().BytesHeld(), 0u);
}

TEST_F(ViewerTest, LoadsAreRefusedWhileProcessing) {
    const std::string a = Write("a.htm", "<title>A</title>a");
    const std::string b = Write("b.htm", "<title>B</title>b");
    Viewer->LoadFromFile(a);
    // A handler that tries to load while the layout of a load runs is ignored.
    Viewer->OnProcessing = [&](THTMLViewer &v, bool on) {
        if (on) {
            EXPECT_TRUE(v.Processing());
            v.LoadFromFile(b);
            v.Clear();
        }
    };
    Viewer->LoadFromFile(a);
    EXPECT_EQ(Viewer->DocumentTitle(), "A");
    EXPECT_GT(Viewer->Document.Count(), 0);
}

}  // namespace
}  // namespace mervo::test
