// Layout speed: a large document (tens of thousands of paragraphs) laid out with the
// fixed-metrics canvas and with the Qt canvas; bytes processed are characters of text.
// Also the bad inputs that must stay linear: deep list nesting and one huge word.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <string>

#include "html/blocks/BlockSections.h"
#include "html/blocks/TListItems.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/FontStack.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/qt/QtCanvas.h"

using namespace mervo;

namespace {

// Each word carries its own trailing space, so the joined text always has break points between
// words.
const std::u16string Words[] = {u"the ",  u"layout ",   u"engine ", u"breaks ", u"text ",    u"into ",
                                u"rows ", u"for ",      u"every ",  u"width ",  u"of ",      u"window ",
                                u"and ",  u"measures ", u"each ",   u"word ",   u"quickly ", u"a "};

// A document of Paragraphs paragraphs of about 400 characters with bold words, links,
// list items, spacers and rules; returns the number of characters.
std::int64_t Build(TSectionList &Doc, int Paragraphs) {
    // Fonts are set on Doc before the FontStack is built from it.
    Doc.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
    FontStack fonts(Doc);
    std::int64_t chars = 0;
    unsigned seed = 1;
    for (int i = 0; i < Paragraphs; ++i) {
        std::unique_ptr<TSection> p;
        // Every tenth paragraph (i of 7, 17, ...) is an unordered list item at level 1, 2 or 3,
        // taken from i % 3. The others are sections, and every fifth section (i of 0, 5, ...) is
        // centered.
        if (i % 10 == 7)
            p = std::make_unique<TUListItem>(1 + i % 3, fonts.Top(), u"", &fonts.State);
        else
            p = std::make_unique<TSection>(0, fonts.Top(), u"",
                                           i % 5 == 0 ? TAlignment::Center : TAlignment::Left, &fonts.State);
        for (int w = 0; w < 60; ++w) {
            // This is the same linear congruential step as the builder benchmark, without a mask.
            // Unsigned arithmetic wraps modulo 2^32.
            seed = seed * 1103515245 + 12345;
            const std::u16string &word = Words[(seed >> 16) % std::size(Words)];
            // The word positions are 5, 22, 39 and 56, giving four bold words per paragraph. Pop
            // restores the previous font, and the second ChangeFont hands that font back to the
            // paragraph.
            if (w % 17 == 5) {
                fonts.Push();
                fonts.Top().SetStyle(fsBold);
                p->ChangeFont(Doc, fonts.Top(), fonts.State);
                p->AddText(word);
                fonts.Pop();
                p->ChangeFont(Doc, fonts.Top(), fonts.State);
            } else if (w % 23 == 11) {
                p->ChangeFontAndLink(u'>', Doc, u"target.htm", fonts.Top(), fonts.State);
                p->AddText(word);
                p->ChangeFontAndLink(u'=', Doc, u"", fonts.Top(), fonts.State);
            } else {
                p->AddText(word);
            }
        }
        // The length is read before the move, because p no longer owns the section afterwards.
        chars += p->TextLength();
        Doc.Add(std::move(p));
        // A spacer follows every 4th paragraph and a rule follows every 50th. Neither adds to
        // chars.
        if (i % 4 == 3) Doc.Add(std::make_unique<TParagraphSpace>());
        if (i % 50 == 49) Doc.Add(std::make_unique<THorzLine>(nullptr, nullptr));
    }
    return chars;
}

void LayoutLarge(benchmark::State &State, TextMeasurer &Screen, Canvas &C) {
    TSectionList doc(DocumentHost{&Screen});
    // The document is built once, outside the timed loop, so only layout is measured.
    std::int64_t chars = Build(doc, int(State.range(0)));
    std::int32_t width = 700;
    for (auto _ : State) {
        std::int32_t maxWidth = 0, curs = 0;
        benchmark::DoNotOptimize(doc.Layout(C, 0, width, maxWidth, curs));
        // The width alternates between 700 and 701, so no two consecutive layouts ask for the same
        // width.
        width = width == 700 ? 701 : 700;
    }
    // The figure counts characters of text, not bytes of UTF-16 or of markup.
    State.SetBytesProcessed(State.iterations() * chars);
}

void BM_LayoutFixedMetrics(benchmark::State &State) {
    FixedMetricsMeasurer measurer;
    FixedMetricsCanvas canvas;
    LayoutLarge(State, measurer, canvas);
}
// The argument is the number of paragraphs.
BENCHMARK(BM_LayoutFixedMetrics)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LayoutQtCanvas(benchmark::State &State) {
    QtMeasurer measurer;
    QtCanvas canvas(nullptr);
    LayoutLarge(State, measurer, canvas);
}
BENCHMARK(BM_LayoutQtCanvas)->Arg(20000)->Unit(benchmark::kMillisecond);

// Painting one screenful from the middle of the large document into an image.
void BM_DrawQtCanvas(benchmark::State &State) {
    QtMeasurer measurer;
    TSectionList doc(DocumentHost{&measurer});
    Build(doc, 20000);
    QImage image(800, 600, QImage::Format_RGB32);
    QtCanvas measuring(nullptr);
    std::int32_t maxWidth = 0, curs = 0;
    // One untimed layout at width 700 gives the total height that is used to choose the starting
    // offset.
    std::int32_t height = doc.Layout(measuring, 0, 700, maxWidth, curs);
    PaintContext paint;
    // Half the laid-out height starts the screenful in the middle of the document.
    paint.YOff = height / 2;
    doc.MarkControlsUnplaced();
    for (auto _ : State) {
        // A new painter is made on each iteration, so each timed draw begins and ends a full paint
        // on the image.
        QPainter painter(&image);
        QtCanvas canvas(&painter);
        doc.Draw(canvas, paint, TRect{0, 0, 800, 600}, 1300, 10, 0);
    }
}
BENCHMARK(BM_DrawQtCanvas)->Unit(benchmark::kMillisecond);

// Bad input: list levels nested State.range(0) deep, one item per level.
void BM_DeepNesting(benchmark::State &State) {
    // This document has no host, so only the fixed-metrics canvas lays it out.
    TSectionList doc;
    FontStack fonts(doc);
    // Item n sits at level n, so each item is one level deeper than the one before it.
    for (int level = 1; level <= State.range(0); ++level) {
        auto item = std::make_unique<TUListItem>(level, fonts.Top(), u"", &fonts.State);
        item->AddText(u"item text");
        doc.Add(std::move(item));
    }
    FixedMetricsCanvas canvas;
    for (auto _ : State) {
        std::int32_t maxWidth = 0, curs = 0;
        benchmark::DoNotOptimize(doc.Layout(canvas, 0, 700, maxWidth, curs));
    }
    // The nesting depth is recorded so that Complexity() can fit a curve across the three runs.
    State.SetComplexityN(State.range(0));
}
// With a multiplier of 4, the runs are at depths of 1000, 4000 and 16000.
BENCHMARK(BM_DeepNesting)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Bad input: a single word of State.range(0) characters.
void BM_HugeWord(benchmark::State &State) {
    QtMeasurer measurer;
    TSectionList doc(DocumentHost{&measurer});
    FontStack fonts(doc);
    auto p = std::make_unique<TSection>(0, fonts.Top(), u"", TAlignment::Left);
    // The word is a single run of 'w' with no space, so it offers no break point anywhere along
    // its length.
    p->AddText(std::u16string(std::size_t(State.range(0)), u'w'));
    doc.Add(std::move(p));
    QtCanvas canvas(nullptr);
    for (auto _ : State) {
        std::int32_t maxWidth = 0, curs = 0;
        benchmark::DoNotOptimize(doc.Layout(canvas, 0, 700, maxWidth, curs));
    }
    State.SetBytesProcessed(State.iterations() * State.range(0));
    State.SetComplexityN(State.range(0));
}
// The runs are at 25000, 100000 and 400000 characters.
BENCHMARK(BM_HugeWord)->RangeMultiplier(4)->Range(25000, 400000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    // Unlike the builder benchmark, this check keeps an empty value, because getenv returns
    // non-null for a variable that is set but empty.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
