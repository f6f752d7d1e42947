// Selection with the mouse, auto-scroll, SelectAll, copy and find.
#include <QScrollBar>

#include "platform/Clipboard.h"
#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

// The helpers assume text starts at x = 10 with characters 6 pixels wide. CharX(i) lands one pixel
// inside character i, for example CharX(6) = 47, and RowY falls in the first row.
constexpr int RowY = 8;
constexpr int CharX(int i) {
    return 10 + 6 * i + 1;
}

class SelectionTest : public ViewerTest {
  protected:
    void LoadText(const std::string &Html) {
        Viewer->LoadFromFile(Write("text.htm", Html));
        Paint();
    }
    // A drag is one press, one move and one release, all with the left button; a drag to the same
    // point acts as a click.
    void Drag(int fromX, int fromY, int toX, int toY) {
        Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, fromX, fromY);
        Viewer->PanelMouseMove(Qt::LeftButton, Qt::NoModifier, toX, toY);
        Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, toX, toY);
    }
    // The selected text without the line break that ends a copied row.
    std::string Selected() {
        // An empty optional from SelectedText counts as no text, and the UTF-16 result is
        // converted to UTF-8 through QString.
        auto text = Viewer->Document.SelectedText();
        return WithoutRowEnd(text ? QString::fromStdU16String(*text).toStdString() : std::string());
    }
    static std::string WithoutRowEnd(std::string Text) {
        // Only a final "\r\n" is removed; text shorter than two characters, or ending in anything
        // else, is returned as is.
        if (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "\r\n") == 0) Text.resize(Text.size() - 2);
        return Text;
    }
};

// In "alpha beta gamma", characters 6 to 9 are "beta". Dragging right to left must still store
// SelB 6 and SelE 10, with the lower end first.
TEST_F(SelectionTest, DragSelectsTheSameTextInEitherDirection) {
    LoadText("alpha beta gamma");
    Drag(CharX(6), RowY, CharX(10), RowY);
    EXPECT_EQ(Selected(), "beta");
    Drag(CharX(10), RowY, CharX(6), RowY);
    EXPECT_EQ(Selected(), "beta");
    EXPECT_EQ(Viewer->Document.SelB, 6);
    EXPECT_EQ(Viewer->Document.SelE, 10);
}

// The clipboard lives on this test's stack, so it is uninstalled with SetClipboard(nullptr) before
// the test returns.
TEST_F(SelectionTest, DoubleClickSelectsOneWordAndOffersItAsThePrimarySelection) {
    MemoryClipboard clipboard;
    SetClipboard(&clipboard);
    // In "alpha beta_2, gamma", beta_2 spans characters 6 to 11 and gamma spans 14 to 18. The
    // cases hit a word's first, inner and last character, and the underscore and digit count as
    // word characters.
    LoadText("alpha beta_2, gamma");
    struct Case {
        int at;
        const char *word;
    };
    // Anywhere in a word, its first and last character included; never the punctuation.
    const Case cases[] = {{CharX(7), "beta_2"},
                          {CharX(6), "beta_2"},
                          {CharX(11), "beta_2"},
                          {CharX(0), "alpha"},
                          {CharX(16), "gamma"}};
    for (const Case &c : cases) {
        // The whole double click: press, release, double click, release.
        Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, c.at, RowY);
        Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, c.at, RowY);
        Viewer->PanelDoubleClick(Qt::LeftButton, c.at, RowY);
        // The move and release after the double click stay inside the word and must not change its
        // selection.
        Viewer->PanelMouseMove(Qt::LeftButton, Qt::NoModifier, c.at + 2, RowY);
        Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, c.at + 2, RowY);
        EXPECT_EQ(Selected(), c.word) << c.at;
        EXPECT_EQ(clipboard.SelectionText(), c.word) << c.at;
    }
    // A double click on blank space selects nothing.
    Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, CharX(12), RowY);
    Viewer->PanelDoubleClick(Qt::LeftButton, CharX(12) + 4, RowY);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(clipboard.Text(), "") << "the clipboard itself is only for Copy";
    SetClipboard(nullptr);
}

// Dragging over beta offers it as the primary selection; a later click, which leaves an empty
// document selection, must not take that offer back.
TEST_F(SelectionTest, ADraggedSelectionIsThePrimarySelection) {
    MemoryClipboard clipboard;
    SetClipboard(&clipboard);
    LoadText("alpha beta gamma");
    Drag(CharX(6), RowY, CharX(10), RowY);
    EXPECT_EQ(clipboard.SelectionText(), "beta");
    Drag(CharX(2), RowY, CharX(2), RowY);  // a click keeps what was offered
    EXPECT_EQ(clipboard.SelectionText(), "beta");
    SetClipboard(nullptr);
}

// A click at character 8 leaves SelB = SelE = 8. The next forward find starts there, so it skips
// the "word" at 0 and selects the one at 9.
TEST_F(SelectionTest, ClickLeavesAnEmptySelectionWhereTheNextFindStarts) {
    LoadText("word one word two word three");
    Drag(CharX(8), RowY, CharX(8), RowY);
    EXPECT_EQ(Viewer->Document.SelB, 8);
    EXPECT_EQ(Viewer->Document.SelE, 8);
    EXPECT_EQ(Viewer->SelEnd(), 8);
    ASSERT_TRUE(Viewer->FindString("word", false));
    EXPECT_EQ(Viewer->Document.SelB, 9);
}

// Ignoring case, the find hits Cat at 0, cat at 4, CAT at 8 and cat at 16. The failed fifth search
// keeps 16 to 19, and an empty search text finds nothing.
TEST_F(SelectionTest, FindStepsThroughOccurrencesWithoutWrapping) {
    LoadText("Cat cat CAT dog cat");
    std::vector<std::int32_t> found;
    while (Viewer->FindString("cat", false)) found.push_back(Viewer->Document.SelB);
    EXPECT_EQ(found, (std::vector<std::int32_t>{0, 4, 8, 16}));
    // After the last one: false, and the selection stays on the last hit.
    EXPECT_EQ(Viewer->Document.SelB, 16);
    EXPECT_EQ(Viewer->Document.SelE, 19);
    EXPECT_FALSE(Viewer->FindString("", false));
}

// With case, only CAT at 8 matches, so the second search from there fails.
TEST_F(SelectionTest, FindHonoursLetterCase) {
    LoadText("Cat cat CAT");
    ASSERT_TRUE(Viewer->FindString("CAT", true));
    EXPECT_EQ(Viewer->Document.SelB, 8);
    EXPECT_FALSE(Viewer->FindString("CAT", true));
}

// The expected step puts the hit about half a window below the top: (y - height / 2) / 16, clamped
// to the bar range.
TEST_F(SelectionTest, FindBringsTheHitIntoViewAboutMidWindow) {
    LoadText(LongPage(200) + "<p>needle");
    ASSERT_TRUE(Viewer->FindString("needle", true));
    std::int32_t x = 0, y = 0;
    ASSERT_TRUE(Viewer->Document.PositionToPoint(Canvas, Viewer->Document.SelB, x, y));
    const std::int32_t expected =
        std::clamp((y - Viewer->height() / 2) / 16, 0, Viewer->VScrollBar()->maximum());
    EXPECT_EQ(Viewer->VScrollBar()->value(), expected);
    EXPECT_GE(y, Viewer->YOff());
    EXPECT_LT(y, Viewer->YOff() + Viewer->height());
}

// SelectAll may copy more than the three words, so only the first 16 characters are compared.
TEST_F(SelectionTest, CopyPutsTheSelectionOnTheClipboard) {
    TheClipboard().SetText("before");
    LoadText("alpha beta gamma");
    Viewer->CopyToClipboard();  // nothing selected: unchanged
    EXPECT_EQ(TheClipboard().Text(), "before");
    Drag(CharX(6), RowY, CharX(16), RowY);
    Viewer->CopyToClipboard();
    EXPECT_EQ(WithoutRowEnd(TheClipboard().Text()), "beta gamma");
    Viewer->SelectAll();
    Viewer->CopyToClipboard();
    EXPECT_EQ(TheClipboard().Text().substr(0, 16), "alpha beta gamma");
}

TEST_F(SelectionTest, NoSelectStopsDraggingButFindStillMarks) {
    LoadText("alpha beta gamma");
    Viewer->SetNoSelect(true);
    Drag(CharX(0), RowY, CharX(10), RowY);
    EXPECT_EQ(Selected(), "");
    Viewer->SelectAll();
    EXPECT_EQ(Selected(), "");
    ASSERT_TRUE(Viewer->FindString("gamma", false));
    EXPECT_EQ(Selected(), "gamma");
}

// Each case scrolls to 800 so there is room both ways, moves the pointer outside the panel and
// runs one auto-scroll pass. 20 pixels below gives 8 steps and 5 below gives 1; above works the
// same with a negative sign, and y = 0 already counts as above.
TEST_F(SelectionTest, AutoScrollSpeedDependsOnTheDistanceBeyondTheEdge) {
    LoadText("start " + LongPage(200));
    Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, CharX(0), RowY);
    struct Case {
        int Y;      // pointer relative to the panel
        int Steps;  // change of the vertical position in one pass
    };
    const int h = Viewer->height();
    for (const Case &c : {Case{h + 20, 8}, Case{h + 5, 1}, Case{-20, -8}, Case{-5, -1}, Case{0, -1}}) {
        Viewer->ScrollTo(800);
        Viewer->PanelMouseMove(Qt::LeftButton, Qt::NoModifier, CharX(3), c.Y);
        ASSERT_TRUE(Viewer->AutoScrolling());
        const int before = Viewer->VScrollBar()->value();
        ASSERT_TRUE(Viewer->AutoScrollStep());
        EXPECT_EQ(Viewer->VScrollBar()->value() - before, c.Steps) << c.Y;
        EXPECT_EQ(Viewer->YOff(), Viewer->VScrollBar()->value() * 16);
    }
    // Back inside: the pass ends the auto-scroll; the release ends it too.
    Viewer->PanelMouseMove(Qt::LeftButton, Qt::NoModifier, CharX(3), 20);
    EXPECT_FALSE(Viewer->AutoScrollStep());
    EXPECT_FALSE(Viewer->AutoScrolling());
    Viewer->PanelMouseMove(Qt::LeftButton, Qt::NoModifier, CharX(3), h + 30);
    Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, CharX(3), h + 30);
    EXPECT_FALSE(Viewer->AutoScrolling());
    // The drag ended below its start, so the selection is non-empty.
    EXPECT_GT(Viewer->Document.SelE, Viewer->Document.SelB);
}

}  // namespace
}  // namespace mervo::test
