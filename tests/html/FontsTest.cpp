// Fonts, font runs, run lookup, text fitting and the builder's font stack.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

// MulDiv computes a*b/c rounded to the nearest integer, with halves rounded away from zero:
// 16*10/12 = 13.33 gives 13, 10*3/4 = 7.5 gives 8 and -10*3/4 = -7.5 gives -8; a zero divisor
// answers -1, and 100000*100000 must not overflow the 32-bit inputs before the division.
TEST(MulDivTest, RoundsToNearest) {
    struct Case {
        std::int32_t a, b, c, expected;
    } cases[] = {{16, 10, 12, 13}, {20, 10, 12, 17}, {14, 12, 12, 14},
                 {10, 3, 4, 8},    {9, 3, 4, 7},     {-10, 3, 4, -8},
                 {1, 1, 2, 1},     {5, 5, 0, -1},    {100000, 100000, 100000, 100000}};
    for (const Case &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// Setting Fixed makes UpdateFont take the document's fixed face, and the size follows NormalSize;
// Assign copies NormalSize and the pitch flag from the source font.
TEST_F(LayoutTest, FontFollowsTheDocument) {
    TMyFont font;
    font.NormalSize = 24;
    font.Fixed = true;
    font.UpdateFont(doc, clRed);
    EXPECT_EQ(font.Name(), u"Courier New");
    EXPECT_EQ(font.Size(), 24);
    EXPECT_EQ(font.Color(), clRed);
    font.SetNormalSize(doc, 10);
    EXPECT_EQ(font.Size(), 10);
    TMyFont other;
    other.NormalSize = 8;
    font.Assign(other);
    EXPECT_EQ(font.NormalSize, 8);
    EXPECT_FALSE(font.Fixed);
}

// Runs share snapshots of the builder's font: one while the font stays the same, a new
// one after any change, even of a field written directly.
TEST_F(LayoutTest, SnapshotsAreSharedUntilTheFontChanges) {
    TMyFont font(fonts.Top());
    const TSharedFont first = font.Shared();
    EXPECT_EQ(font.Shared(), first);
    // Asking for an added style gives its own snapshot, cached beside the plain one, so repeating
    // either request returns the same pointer while the font itself stays unstyled.
    const TSharedFont bold = font.Shared(fsBold);
    EXPECT_EQ(bold->Style(), fsBold);
    EXPECT_EQ(font.Shared(fsBold), bold);
    EXPECT_EQ(font.Shared(), first);
    EXPECT_EQ(font.Style(), 0);  // the source keeps its style
    struct Change {
        const char *What;
        std::function<void(TMyFont &)> Apply;
    } changes[] = {
        {"colour", [](TMyFont &f) { f.SetColor(clRed); }},
        {"size", [](TMyFont &f) { f.SetSize(30); }},
        {"face", [](TMyFont &f) { f.SetName(u"Arial"); }},
        {"style", [](TMyFont &f) { f.SetStyle(fsItalic); }},
        {"normal size", [](TMyFont &f) { f.NormalSize = 7; }},
        {"pitch", [](TMyFont &f) { f.Fixed = !f.Fixed; }},
    };
    // Each change, including direct writes to the public NormalSize and Fixed fields, must produce
    // a new snapshot; the old snapshot must still match a copy of the font taken before the
    // change.
    for (const Change &change : changes) {
        const TSharedFont before = font.Shared();
        // A copy of the font before the change, so the old snapshot can be checked against the
        // state it was taken from.
        const TMyFont was(font);
        change.Apply(font);
        const TSharedFont after = font.Shared();
        EXPECT_NE(after, before) << change.What;
        EXPECT_TRUE(after->Matches(font, font.Style())) << change.What;
        EXPECT_TRUE(before->Matches(was, was.Style())) << change.What;  // snapshots never change
    }
}

// Every link pushes a font of its own; the fonts alike of one stack are one snapshot,
// with or without style added, until the stack starts on the next document.
TEST_F(LayoutTest, FontsAlikeOfOneStackShareOneSnapshot) {
    // Each call pushes a fresh font, colours it blue, takes its snapshot and pops it, so every
    // call builds a separate TMyFont whose snapshot the stack is expected to reuse.
    auto linkFont = [this](TFontStyles added) {
        fonts.Push();
        fonts.Top().SetColor(clBlue);
        TSharedFont snapshot = fonts.Top().Shared(added);
        fonts.Pop();
        return snapshot;
    };
    const TSharedFont first = linkFont(0), bold = linkFont(fsBold);
    EXPECT_EQ(linkFont(0), first);
    EXPECT_EQ(linkFont(fsBold), bold);
    EXPECT_NE(first, bold);
    EXPECT_EQ(first->Color(), clBlue);
    // Reset starts the stack on the document again and drops the pooled snapshots, so the same
    // link font now yields a different pointer.
    fonts.Reset(doc);
    EXPECT_NE(linkFont(0), first);
}

// With the fixture's metrics a 12-point font is 16 high with descent 3 and a 20-point font is 24
// high with descent 5; a run only sees a new size after SetFont is given a new snapshot.
TEST_F(LayoutTest, RunMetricsFollowFontChanges) {
    TMyFont font(fonts.Top());
    TFontObj run(font.Shared(), 0);
    EXPECT_EQ(run.TextHeight(), 16);
    EXPECT_EQ(run.LineHeight(), 16);
    EXPECT_EQ(run.Descent(), 3);
    font.SetSize(20);
    run.SetFont(font.Shared());
    EXPECT_EQ(run.TextHeight(), 24);
    EXPECT_EQ(run.Descent(), 5);
    // The copy keeps its own snapshot pointer, so later SetFont calls on the original leave it at
    // size 20.
    const TFontObj copy = run;
    EXPECT_EQ(copy.TextHeight(), 24);
    font.SetSize(8);
    run.SetFont(font.Shared());
    EXPECT_EQ(copy.TextHeight(), 24);  // copies are independent
    EXPECT_EQ(copy.Font->Size(), 20);
}

// A screen on which face, size and style each change a font's height; it counts the
// look-ups it is asked for.
class ShapeScreen final : public TextMeasurer {
  public:
    // Linear search over the fonts resolved so far: a request with the same shape reuses the
    // stored font, anything else creates a new one; every call counts as a look-up, even when it
    // is reused.
    MeasuredFont &Resolve(const FontSpec &Font) override {
        ++Lookups;
        for (auto &[requested, font] : Fonts_)
            if (requested.SameShape(Font)) return *font;
        Fonts_.emplace_back(Font, std::make_unique<ShapeFont>(Font));
        return *Fonts_.back().second;
    }
    int Lookups = 0;

  private:
    class ShapeFont final : public MeasuredFont {
      public:
        explicit ShapeFont(const FontSpec &Font) {
            // Height is Size + 10 * Style, plus 100 for the fixed face, so each change of size,
            // style or face gives a different height: plain 12-point is 12, bold at the same size
            // is expected to be 22.
            Metrics_.Height = Font.Size + 10 * Font.Style + (Font.Name == u"Courier New" ? 100 : 0);
            Metrics_.Ascent = Metrics_.Height;
        }
        // Every character is one unit wide.
        std::int32_t Width(const char16_t *, std::int32_t Count) override { return Count; }
    };
    // Owns each measured font; Resolve hands out references into it, so entries are never removed.
    std::vector<std::pair<FontSpec, std::unique_ptr<ShapeFont>>> Fonts_;
};

// A run keeps the font its measurer resolved: every change of face, size or style must
// reach its metrics, a colour change must not cost a look-up, and copies share it.
TEST(ResolvedFontTest, RunMetricsFollowEveryChangeOfShape) {
    ShapeScreen screen;
    // The document measures text through ShapeScreen, so each font resolution shows up in Lookups.
    TSectionList doc(DocumentHost{&screen, nullptr});
    doc.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
    FontStack fonts(doc);
    TMyFont font(fonts.Top());
    TFontObj run(font.Shared(), 0);
    EXPECT_EQ(run.TextHeight(), 12);
    struct Step {
        const char *What;
        std::function<void(TMyFont &)> Change;
        std::int32_t Height;
        bool LooksUp;
    } steps[] = {
        {"bold", [](TMyFont &f) { f.SetStyle(fsBold); }, 22, true},
        {"same style again", [](TMyFont &f) { f.SetStyle(fsBold); }, 22, false},
        {"colour", [](TMyFont &f) { f.SetColor(clRed); }, 22, false},
        {"size", [](TMyFont &f) { f.SetSize(20); }, 30, true},
        {"face", [](TMyFont &f) { f.SetName(u"Courier New"); }, 130, true},
        {"document fonts", [&doc](TMyFont &f) { f.UpdateFont(doc, clBlack); }, 22, true},
        {"normal size", [&doc](TMyFont &f) { f.SetNormalSize(doc, 24); }, 34, true},
        {"assigned", [&fonts](TMyFont &f) { f.Assign(fonts.Top()); }, 12, true},
    };
    // Steps run in order on one font, so each height depends on the earlier steps: size 20 while
    // bold gives 30, the fixed face then adds 100 for 130, and UpdateFont returns to the
    // proportional face at normal size 12, still bold, for 22.
    for (const Step &step : steps) {
        int before = screen.Lookups;
        step.Change(font);
        run.SetFont(font.Shared());
        EXPECT_EQ(run.TextHeight(), step.Height) << step.What;
        // Repeating the same style or changing only the colour must reuse the resolved font, while
        // every change of shape must cause at least one look-up.
        EXPECT_EQ(screen.Lookups > before, step.LooksUp) << step.What;
    }
    int before = screen.Lookups;
    // A font built from a run's snapshot carries its resolved font with it, so reading its metrics
    // asks the screen nothing.
    TMyFont copy(*run.Font);
    EXPECT_EQ(copy.Resolved().Metrics().Height, 12);
    EXPECT_EQ(screen.Lookups, before);
}

// Paragraphs and runs made from the same builder font look it up once between them.
TEST(ResolvedFontTest, RunsFromOneBuilderFontShareOneLookup) {
    ShapeScreen screen;
    TSectionList doc(DocumentHost{&screen, nullptr});
    doc.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
    FontStack fonts(doc);
    int before = screen.Lookups;
    // Three paragraphs each start from the builder's top font and then change back to it after
    // some text, which gives two runs per paragraph; all six runs share one resolution.
    for (int i = 0; i < 3; ++i) {
        TSection p(0, fonts.Top(), u"", TAlignment::Left, &fonts.State);
        p.AddText(u"text");
        p.ChangeFont(doc, fonts.Top(), fonts.State);
        EXPECT_EQ(p.Runs.Count(), 2);
        EXPECT_EQ(p.Runs.Last().TextHeight(), 12);
    }
    EXPECT_EQ(screen.Lookups, before + 1);
}

// A font change before any text replaces the font of the paragraph's first run instead of adding a
// run; after the four characters of "bold" the next change opens a run starting at 4.
TEST_F(LayoutTest, FontChangeBeforeAnyTextReusesTheRun) {
    auto p = NewPara();
    fonts.Push();
    fonts.Top().SetStyle(fsBold);
    p->ChangeFont(doc, fonts.Top(), fonts.State);
    EXPECT_EQ(p->Runs.Count(), 1);
    EXPECT_EQ(p->Runs.Last().Font->Style(), fsBold);
    p->AddText(u"bold");
    fonts.Pop();
    p->ChangeFont(doc, fonts.Top(), fonts.State);
    EXPECT_EQ(p->Runs.Count(), 2);
    EXPECT_EQ(p->Runs.Last().StartPos, 4);
}

// Positions: "a " covers 0-1, the link "link " 2-6, the italic text inside the link 7-13 and
// "after" starts at 14; a font change inside the link keeps its target and link colour, and the
// '=' change ends it.
TEST_F(LayoutTest, LinkSpansFontChangesAndEnds) {
    auto p = NewPara();
    p->AddText(u"a ");
    p->ChangeFontAndLink(u'>', doc, u"next.htm", fonts.Top(), fonts.State);
    p->AddText(u"link ");
    fonts.Push();
    fonts.Top().SetStyle(fsItalic);
    p->ChangeFont(doc, fonts.Top(), fonts.State);
    p->AddText(u"italic ");
    fonts.Pop();
    p->ChangeFontAndLink(u'=', doc, u"", fonts.Top(), fonts.State);
    p->AddText(u"after");
    TSection &para = Add(std::move(p));
    // UpdateFonts is called before the runs are inspected.
    para.UpdateFonts();
    ASSERT_EQ(para.Runs.Count(), 4);
    EXPECT_FALSE(para.Runs.RunAt(0).LinkTarget);
    EXPECT_EQ(*para.Runs.RunAt(3).LinkTarget, u"next.htm");
    EXPECT_EQ(*para.Runs.RunAt(8).LinkTarget, u"next.htm");
    EXPECT_EQ(para.Runs.RunAt(8).Font->Color(), clBlue);
    EXPECT_FALSE(para.Runs.RunAt(14).LinkTarget);
    EXPECT_EQ(para.Runs.RunAt(14).Font->Color(), clBlack);
}

// Links made while a document is built are pooled by target: anchors naming one target
// share it, other targets (an empty one too) stay apart.
TEST_F(LayoutTest, LinksToOneTargetShareOneBlock) {
    // Each round adds a four-letter link and a space, so the links start at 0, 5, 10 and 15 and
    // position 19 is the space after the last one.
    auto p = NewPara();
    const char16_t *targets[] = {u"a.htm", u"b.htm", u"a.htm", u""};
    for (const char16_t *target : targets) {
        p->ChangeFontAndLink(u'>', doc, target, fonts.Top(), fonts.State);
        p->AddText(u"link");
        p->ChangeFontAndLink(u'=', doc, u"", fonts.Top(), fonts.State);
        p->AddText(u" ");
    }
    TSection &para = Add(std::move(p));
    const TSharedLink &first = para.Runs.RunAt(0).LinkTarget, &other = para.Runs.RunAt(5).LinkTarget;
    const TSharedLink &again = para.Runs.RunAt(10).LinkTarget, &empty = para.Runs.RunAt(15).LinkTarget;
    EXPECT_EQ(*first, u"a.htm");
    EXPECT_EQ(*other, u"b.htm");
    EXPECT_TRUE(again.SameLink(first));
    EXPECT_FALSE(other.SameLink(first));
    // An empty target still gives a link block holding an empty string, unlike text outside any
    // link, whose LinkTarget is empty.
    ASSERT_TRUE(empty);
    EXPECT_TRUE((*empty).empty());
    EXPECT_FALSE(para.Runs.RunAt(19).LinkTarget);
}

// Runs start at 0, 5 and 9; RunLengthAt measures to the next start or to the given text length 20,
// so position 9 gives 11, and a position past the end gives a negative length: 20 - 40 = -20.
TEST_F(LayoutTest, RunLookup) {
    TFontList list;
    for (std::int32_t start : {0, 5, 9}) list.Add(TFontObj(TSharedFont::Make(TMyFont()), start));
    struct Case {
        std::int32_t pos, index, length;
    } cases[] = {{0, 0, 5}, {4, 0, 1}, {5, 1, 4}, {8, 1, 1}, {9, 2, 11}, {19, 2, 1}, {40, 2, -20}};
    for (const Case &c : cases) {
        std::int32_t index = -1;
        list.RunAt(c.pos, index);
        EXPECT_EQ(index, c.index) << c.pos;
        EXPECT_EQ(list.RunLengthAt(c.pos, 20), c.length) << c.pos;
    }
    std::int32_t overhang = -1;
    // FontAt returns the font of the run holding the position, here run 1 for position 6, and sets
    // the overhang to 0.
    EXPECT_EQ(&list.FontAt(6, overhang), list[1].Font.get());
    EXPECT_EQ(overhang, 0);
}

// Characters are 6 pixels wide, so a width of 35 holds 5 of them (30) but not 6 (36); a zero count
// or a negative width fits nothing.
TEST_F(LayoutTest, FittingCharactersIntoAWidth) {
    canvas.SetFont(fonts.Top().AsFontSpec());
    const char16_t *text = u"abcdef";
    struct Case {
        std::int32_t count, avail, fits;
    } cases[] = {{6, 5, 0}, {6, 6, 1}, {6, 35, 5}, {6, 36, 6}, {6, 1000, 6}, {0, 100, 0}, {6, -3, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(canvas.FitChars(text, c.count, c.avail), c.fits) << c.avail;
        // the generic bisection gives the same answers
        EXPECT_EQ(canvas.Canvas::FitChars(text, c.count, c.avail), c.fits) << c.avail;
    }
}

// SetFonts on the document must reach runs built earlier: plain text takes the new face and text
// colour, the link takes the link colour, and at size 10 the link run is 14 high, which also
// becomes the row height after layout.
TEST_F(LayoutTest, DocumentFontChangesReachEveryRun) {
    auto p = NewPara();
    p->AddText(u"plain ");
    p->ChangeFontAndLink(u'>', doc, u"x.htm", fonts.Top(), fonts.State);
    p->AddText(u"link");
    TSection &para = Add(std::move(p));
    doc.SetFonts(u"Arial", u"Courier New", 10, clGreen, clRed, clWhite);
    EXPECT_EQ(para.Runs.RunAt(0).Font->Name(), u"Arial");
    EXPECT_EQ(para.Runs.RunAt(0).Font->Color(), clGreen);
    EXPECT_EQ(para.Runs.RunAt(6).Font->Color(), clRed);
    EXPECT_EQ(para.Runs.RunAt(6).TextHeight(), 14);
    EXPECT_EQ(para.BaseFont->Size(), 10);
    Layout(500);
    EXPECT_EQ(para.Row(0).RowHeight, 14);
}

// The stack starts with the document font; Pop at depth 1 is ignored, so the bottom font survives,
// and pushes succeed up to a depth of 25.
TEST_F(LayoutTest, FontStackDepthIsBounded) {
    EXPECT_EQ(fonts.Depth(), 1);
    fonts.Pop();
    EXPECT_EQ(fonts.Depth(), 1);
    EXPECT_EQ(fonts.Top().Name(), u"Times New Roman");
    EXPECT_EQ(fonts.Top().NormalSize, 12);
    for (int i = 2; i <= 25; ++i) EXPECT_TRUE(fonts.Push());
    EXPECT_FALSE(fonts.Push());
    EXPECT_EQ(fonts.Depth(), 25);
}

// Markup sizes run from 1 to 7; a signed value is taken relative to 3, so "+1" is 4 and "-2" is 1,
// while anything out of range, such as "+5" (8) or "-3" (0), or any non-number answers 0.
TEST_F(LayoutTest, MarkupSizes) {
    struct Case {
        std::u16string text;
        std::int32_t size;
    } cases[] = {{u"1", 1},  {u"7", 7},  {u"8", 0},  {u"0", 0},  {u"+1", 4},  {u"+4", 7},
                 {u"+5", 0}, {u"-2", 1}, {u"-3", 0}, {u" 5", 5}, {u"big", 0}, {u"", 0}};
    for (const Case &c : cases) EXPECT_EQ(fonts.MarkupSizeOf(c.text), c.size);
    fonts.Push();
    // The same markup size maps to different normal sizes for proportional and fixed pitch (24 and
    // 20 for size 6); a refused size leaves the top font unchanged.
    EXPECT_TRUE(fonts.SetMarkupSize(doc, 6, TPitch::Proportional));
    EXPECT_EQ(fonts.Top().NormalSize, 24);
    EXPECT_EQ(fonts.Top().Size(), 24);
    EXPECT_TRUE(fonts.SetMarkupSize(doc, 6, TPitch::Fixed));
    EXPECT_EQ(fonts.Top().NormalSize, 20);
    EXPECT_FALSE(fonts.SetMarkupSize(doc, 9, TPitch::Proportional));
    EXPECT_EQ(fonts.Top().NormalSize, 20);
}

// Each successful PushBigger or PushSmaller pushes a font one markup step away from the top; the
// step fails, without pushing, below size 1 or when the current normal size is not one of the
// proportional sizes.
TEST_F(LayoutTest, LargerAndSmallerText) {
    EXPECT_TRUE(fonts.PushBigger(doc));
    EXPECT_EQ(fonts.Top().NormalSize, 14);
    EXPECT_TRUE(fonts.PushSmaller(doc));
    EXPECT_TRUE(fonts.PushSmaller(doc));
    EXPECT_TRUE(fonts.PushSmaller(doc));
    EXPECT_EQ(fonts.Top().NormalSize, 8);
    EXPECT_FALSE(fonts.PushSmaller(doc));  // size 1 is the smallest
    EXPECT_EQ(fonts.Depth(), 5);
    fonts.Top().SetNormalSize(doc, 11);  // not in the proportional row
    EXPECT_FALSE(fonts.PushBigger(doc));
    // A level-1 heading built from the top font is expected to be 24 at normal size and bold.
    TMyFont heading = FontStack::HeadingFont(doc, fonts.Top(), 1);
    EXPECT_EQ(heading.NormalSize, 24);
    EXPECT_EQ(heading.Style() & fsBold, fsBold);
    EXPECT_EQ(HeadingNormalSize(7), 12);
    EXPECT_EQ(NormalSizeOfMarkup(5, TPitch::Fixed), 15);
}

}  // namespace
}  // namespace mervo::test
