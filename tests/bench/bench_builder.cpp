// The builder's speed: a generated 10 MB document (paragraphs, lists, inline styles,
// links, a little preformatted text) parsed, and parsed and laid out, with the fixed
// metrics and with the Qt canvas. Bytes per second are reported as MB/s.
//
//   build/bin/bench_builder                       run the benchmarks
//   build/bin/bench_builder --write-document F    write the generated document to F
//                                                 (tests/bench/builder_vs_w3m.sh uses it)
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/qt/QtCanvas.h"

namespace {

using namespace mervo;

// Ten million bytes, counted in decimal. The generated text runs past this by up to one block,
// because the size is only checked before each block.
constexpr std::size_t DocumentBytes = std::size_t{10} * 1000 * 1000;

// A deterministic page of ordinary markup, at least Bytes long.
std::string GenerateDocument(std::size_t Bytes) {
    // Plain lowercase words with no markup characters, so each one can be appended without
    // escaping.
    static const char *const Words[] = {"the",     "viewer", "lays",  "out",     "documents", "from",
                                        "a",       "local",  "disk",  "and",     "finds",     "keywords",
                                        "in",      "their",  "text",  "quickly", "with",      "fonts",
                                        "colours", "rows",   "links", "network", "paragraph"};
    // The count comes from the array itself, so a word can be added without touching anything
    // else.
    constexpr std::size_t WordCount = sizeof Words / sizeof Words[0];
    std::string out = "<HTML><HEAD><TITLE>Generated document</TITLE></HEAD>\n<BODY BGCOLOR=#FFFFFF>\n";
    // The slack beyond Bytes is room for the last block, which can cross the target.
    out.reserve(Bytes + 4096);
    // The seed is fixed and the generator is a linear congruential one, so every run and every
    // --write-document call produces the same document byte for byte.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Returns 15 bits, from 0 to 32767.
        return (seed >> 16) & 0x7FFF;
    };
    auto sentence = [&](int words) {
        for (int i = 0; i < words; ++i) {
            const char *w = Words[next() % WordCount];
            // Cases 0 to 4 each have a chance of 1 in 16, so about 5 of every 16 words get markup
            // or an entity. The other 11 stay plain.
            switch (next() % 16) {
                case 0:
                    out += "<B>", out += w, out += "</B>";
                    break;
                case 1:
                    out += "<I>", out += w, out += "</I>";
                    break;
                case 2:
                    // Link targets range from page0.htm to page99.htm.
                    out += "<A HREF=\"page", out += std::to_string(next() % 100), out += ".htm\">", out += w,
                        out += "</A>";
                    break;
                case 3:
                    out += "<TT>", out += w, out += "</TT>";
                    break;
                case 4:
                    out += w, out += " &amp;";
                    break;
                default:
                    out += w;
                    break;
            }
            // A line break follows the 12th, 24th and so on word (i of 11, 23, ...), and a space
            // follows every other word.
            out += i % 12 == 11 ? "\n" : " ";
        }
        out += ".\n";
    };
    for (int block = 0; out.size() < Bytes; ++block) {
        // Each run of ten blocks holds one heading, one unordered list of 5 items, one ordered
        // list of 3 items, one preformatted block and six paragraphs (blocks 1, 2, 4, 5, 7 and 9).
        switch (block % 10) {
            case 0:
                out += "<H2>Section ", out += std::to_string(block), out += "</H2>\n";
                break;
            case 3:
                out += "<UL>\n";
                for (int i = 0; i < 5; ++i) out += "<LI>", sentence(8);
                out += "</UL>\n";
                break;
            case 6:
                out += "<OL START=3>\n";
                for (int i = 0; i < 3; ++i) out += "<LI>", sentence(6);
                out += "</OL>\n";
                break;
            case 8:
                out += "<PRE>\n  int x = 1;\n  return x + 2;\n</PRE>\n";
                break;
            default:
                out += "<P>";
                // Each paragraph has between 40 and 79 words.
                sentence(40 + int(next() % 40));
                break;
        }
    }
    out += "</BODY></HTML>\n";
    return out;
}

const std::string &Document() {
    // The static is built on the first call and then shared, so its generation falls outside every
    // timed loop.
    static const std::string document = GenerateDocument(DocumentBytes);
    return document;
}

enum class TCanvasKind { None, Fixed, Qt };

void ParseAndLayout(benchmark::State &state, TCanvasKind Kind) {
    const std::string &html = Document();
    // The measurers are static, so they are built on the first call whatever Kind is. That first
    // call comes after main has created the QGuiApplication.
    static FixedMetricsMeasurer fixedMeasurer;
    static QtMeasurer qtMeasurer;
    // The static_cast gives both branches of the conditional the common base type.
    TextMeasurer &screen = Kind == TCanvasKind::Qt ? static_cast<TextMeasurer &>(qtMeasurer) : fixedMeasurer;
    FixedMetricsCanvas fixedCanvas;
    QtCanvas qtCanvas(nullptr);
    Canvas &canvas = Kind == TCanvasKind::Qt ? static_cast<Canvas &>(qtCanvas) : fixedCanvas;
    THtmlBuilder builder;
    for (auto _ : state) {
        // A fresh document is made on each iteration, so every parse starts from empty.
        TSectionList document(DocumentHost{&screen});
        TNameList names;
        // Layout receives 800 as its width.
        builder.ParseBuffer(document, names, html.data(), html.size());
        if (Kind != TCanvasKind::None) {
            std::int32_t maxWidth = 0, curs = 0;
            benchmark::DoNotOptimize(document.Layout(canvas, 0, 800, maxWidth, curs));
        }
        // Clearing is left out of the timing. The document's destructor still runs while timing is
        // active, at the end of the loop body.
        state.PauseTiming();
        document.Clear();
        state.ResumeTiming();
    }
    // Three iterations of about 10 MB each are reported as roughly 30 MB.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(html.size()));
}

void BM_Parse(benchmark::State &state) {
    ParseAndLayout(state, TCanvasKind::None);
}
void BM_ParseLayoutFixedMetrics(benchmark::State &state) {
    ParseAndLayout(state, TCanvasKind::Fixed);
}
void BM_ParseLayoutQtCanvas(benchmark::State &state) {
    ParseAndLayout(state, TCanvasKind::Qt);
}

// Three iterations are fixed, because each one handles the whole 10 MB document.
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseLayoutFixedMetrics)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseLayoutQtCanvas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
    // Writing the document returns before Qt or the benchmark library is set up, so it needs no
    // display.
    if (argc == 3 && std::strcmp(argv[1], "--write-document") == 0) {
        std::FILE *f = std::fopen(argv[2], "wb");
        if (!f) {
            std::perror(argv[2]);
            return 1;
        }
        const std::string &html = Document();
        // Success requires that every byte was written and that fclose succeeded, because buffered
        // data can fail to reach the file only at close.
        const bool ok = std::fwrite(html.data(), 1, html.size(), f) == html.size();
        return std::fclose(f) == 0 && ok ? 0 : 1;
    }
    // The offscreen platform is chosen when the variable is unset or empty, which lets the
    // benchmark run without a display. It must be set before the QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the Qt canvas
    // QGuiApplication takes argc by reference and may remove the arguments it recognizes, so the
    // benchmark library only parses what is left.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
