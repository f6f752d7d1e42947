// Documents built from random sequences of the builder's calls, laid out at random
// widths: every character lands in exactly one row, positions are numbered in order,
// and a position's point leads back to the position.
#include <random>

#include "tests/html/LayoutFixture.h"

namespace mervo::test {
namespace {

// Fixture that fills doc with a random mix of sections, spacers, rules and inline content, lays it
// out, then checks rows, positions and hit-testing against each other. controls owns the test
// controls because AddControl receives only a raw pointer, so they must outlive the layout and
// drawing of each round.
class RandomDocumentTest : public LayoutTest {
  protected:
    using Pick = std::uniform_int_distribution<int>;

    // One of the paragraph kinds, at a random list level and alignment.
    std::unique_ptr<TSection> NewSection(std::mt19937 &Rng, Pick &pick, int step) {
        // Kinds 0, 1 and 2 give an unordered item, an ordered item and a preformatted section.
        // Kinds 3 and 4 both give a plain TSection, so plain paragraphs come up about twice as
        // often as each other kind.
        const int kind = pick(Rng) % 5;
        const int level = pick(Rng) % 4;
        std::unique_ptr<TSection> p;
        // Plain paragraphs get TAlignment(1 + pick % 3), the enum values 1 to 3. Ordered items
        // take the build step as their number.
        if (kind == 0)
            p = std::make_unique<TUListItem>(level, fonts.Top(), u"", &fonts.State);
        else if (kind == 1)
            p = std::make_unique<TOListItem>(level, step, fonts.Top(), u"", &fonts.State);
        else if (kind == 2)
            p = std::make_unique<TPreFormated>(level, fonts.Top(), u"", TAlignment::Left, &fonts.State);
        else
            p = std::make_unique<TSection>(level, fonts.Top(), u"", TAlignment(1 + pick(Rng) % 3),
                                           &fonts.State);
        // pick < 10 out of 0..99 gives about one section in ten a clear setting, split evenly
        // between "left" and "all".
        if (pick(Rng) < 10) p->SetClear(pick(Rng) < 50 ? u"left" : u"all");
        return p;
    }

    // Build calls this only with r in 5..7, after it has closed the open paragraph. Each value
    // adds one kind of block; THeadingSpace gets a level from 0 to 6.
    void AddBlock(std::mt19937 &Rng, Pick &pick, int r) {
        if (r == 5) doc.Add(std::make_unique<TParagraphSpace>());
        if (r == 6) doc.Add(std::make_unique<THeadingSpace>(pick(Rng) % 7));
        if (r == 7) doc.Add(std::make_unique<THorzLine>(nullptr, nullptr));
    }

    void ChangeFont(std::mt19937 &Rng, Pick &pick, TSection &p) {
        // Sets a size of 8..27 and a script shift of 0..2 on the shared top font, which later
        // sections also take up. About 30% of changes also pass '>' or '=' to ChangeFontAndLink.
        fonts.Top().SetSize(8 + pick(Rng) % 20);
        fonts.State.ScriptShift = std::uint8_t(pick(Rng) % 3);
        if (pick(Rng) < 30)
            p.ChangeFontAndLink(pick(Rng) < 50 ? u'>' : u'=', doc, u"l.htm", fonts.Top(), fonts.State);
        else
            p.ChangeFont(doc, fonts.Top(), fonts.State);
    }

    // Adds to the open paragraph: an image, a control, a font change, a line or text.
    void AddInline(std::mt19937 &Rng, Pick &pick, int r, TSection &p) {
        // Runs of spaces, a lone space, an inner space and a character outside the basic plane (a
        // surrogate pair) exercise space absorption, row breaks and pair handling.
        static const std::u16string words[] = {u"a",   u"word", u"  ",        u"longerword",
                                               u"x y", u" ",    u"\U0001F600"};
        // Build passes r in 8..99. Values 8..15 add an image (5..104 pixels a side, one of five
        // placements), 16..19 a control, 20..29 a font change, 30..32 EnsureLine, and the rest
        // text.
        if (r < 16) {
            const auto placement = TPlacement(pick(Rng) % 5);
            p.AddImage(std::make_unique<TestImage>(5 + pick(Rng), 5 + pick(Rng), placement));
        } else if (r < 20) {
            // Width 10..109, height 5..38 and a random flag.
            controls.push_back(
                std::make_unique<TestControl>(10 + pick(Rng), 5 + pick(Rng) / 3, pick(Rng) < 50));
            p.AddControl(controls.back().get());
        } else if (r < 30) {
            ChangeFont(Rng, pick, p);
        } else if (r < 33) {
            p.EnsureLine();
        } else {
            p.AddText(words[pick(Rng) % std::size(words)]);
        }
    }

    // Runs 120 steps. If no paragraph is open, or r < 5, a new section replaces the open one after
    // that one is added. For r of 5..7, the paragraph is closed and a block is added. Any other r
    // adds inline content. A block leaves p null, so the next step always opens a section,
    // whatever r is.
    void Build(std::mt19937 &Rng) {
        Pick pick(0, 99);
        std::unique_ptr<TSection> p;
        for (int step = 0; step < 120; ++step) {
            const int r = pick(Rng);
            if (!p || r < 5) {
                if (p) doc.Add(std::move(p));
                p = NewSection(Rng, pick, step);
            } else if (r < 8) {
                doc.Add(std::move(p));
                p.reset();
                AddBlock(Rng, pick, r);
            } else {
                AddInline(Rng, pick, r, *p);
            }
        }
        // Adds the last open paragraph so its content is laid out too.
        if (p) doc.Add(std::move(p));
    }

    // Every character of p lies in one row, and the point of each position leads back to it.
    void CheckParagraph(TSection &p, int round) {
        // next is where the following row must start; flow sums the rows' flow heights.
        std::int32_t next = 0, flow = 0;
        for (std::size_t i = 0; i < p.RowCount(); ++i) {
            const TRow row = p.Row(i);
            // Rows must tile the text: each starts where the previous ended and none is empty, so
            // no character is lost or counted twice.
            ASSERT_EQ(row.TextStart, next);
            ASSERT_GT(row.CharCount, 0);
            next += row.CharCount;
            flow += row.FlowHeight();
        }
        ASSERT_EQ(next, p.TextLength());
        // Floats or clearance can make SectionHeight larger than the rows' flow, but never
        // smaller.
        ASSERT_GE(p.SectionHeight, flow);
        for (std::int32_t c = 0; c < p.TextLength(); ++c) CheckPointOf(p, c, round);
    }

    // Turns character c into a point, hits the document one pixel inside it, and expects position
    // c back.
    void CheckPointOf(TSection &p, std::int32_t c, int round) {
        TInlineObj *image = p.Images().FindImage(c);
        // Floats are drawn beside rows rather than at their text position, so their point is not
        // checked.
        if (image && image->IsFloat()) return;
        std::int32_t x = 0, top = 0;
        ASSERT_TRUE(p.PositionToPoint(canvas, p.FirstPos + c, x, top));
        // above stays -1 unless some row contains c, so the assertion below also proves that c
        // lies in a row.
        std::int32_t above = -1;
        for (std::size_t i = 0; i < p.RowCount(); ++i) {
            const TRow r = p.Row(i);
            if (r.TextStart <= c && c < r.TextStart + r.CharCount) above = r.ExtraAbove;
        }
        ASSERT_GE(above, 0);
        // Adding the row's ExtraAbove moves the probe down to the text, below any raised objects;
        // the extra pixel lands inside the glyph instead of on its edge.
        std::int32_t hit = doc.PositionAt(canvas, x + 1, top + above + 1).Pos;
        // a point within a surrogate pair gives the position before or after the pair
        const auto at = [&](std::int32_t i) { return p.TextBuf[std::size_t(i)]; };
        // c is the low half of a pair when the unit before it is in D800–DBFF and c itself is in
        // DC00–DFFF. Hit-testing never returns the position between the two halves.
        const bool inPair =
            c > 0 && at(c - 1) >= 0xD800 && at(c - 1) < 0xDC00 && at(c) >= 0xDC00 && at(c) < 0xE000;
        if (inPair) {
            ASSERT_TRUE(hit == p.FirstPos + c - 1 || hit == p.FirstPos + c + 1) << "round " << round;
        } else if (hit != p.FirstPos + c) {
            // characters narrower than 3 pixels are hit in their right half
            ASSERT_LE(p.RangeWidth(canvas, c, 1), 2) << "round " << round;
        }
    }

    std::vector<std::unique_ptr<TestControl>> controls;
};

TEST_F(RandomDocumentTest, RowsPositionsAndPointsAgree) {
    // The fixed seed builds the same 60 documents on each run, so a reported round number can be
    // reproduced.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 60; ++round) {
        doc.Clear();
        controls.clear();
        fonts.Reset(doc);
        Build(rng);
        // Widths range from 20 to 619 pixels.
        std::int32_t width = 20 + std::int32_t(rng() % 600);
        Layout(width);
        std::int32_t expectedPos = 0, y = 0;
        // Sections must stack with no gap: each Top is the sum of the heights before it. Positions
        // run on from section to section, with only TSection adding text length; spacers and rules
        // take none.
        for (std::int32_t i = 0; i < doc.Count(); ++i) {
            TSectionBase &s = doc[i];
            ASSERT_EQ(s.FirstPos, expectedPos) << "round " << round << " section " << i;
            ASSERT_EQ(s.Top, y);
            y += s.SectionHeight;
            auto *p = dynamic_cast<TSection *>(&s);
            if (!p) continue;
            expectedPos += p->TextLength();
            CheckParagraph(*p, round);
            // An ASSERT inside a helper returns only from that helper; this stops the whole test
            // after such a failure.
            if (HasFatalFailure()) return;
        }
        // The curs that Layout returns must equal the number of positions counted over all
        // sections.
        ASSERT_EQ(curs, expectedPos);
        // Drawing and copying the whole document run on each random layout; their results are not
        // checked here.
        Draw();
        doc.SelB = 0;
        doc.SelE = curs;
        doc.SelectedText();
    }
}

}  // namespace
}  // namespace mervo::test
