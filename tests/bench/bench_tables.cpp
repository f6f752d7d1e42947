// The speed of tables, with the fixed metrics:
//   - a generated 2 MB page of tables nested three deep, parsed and laid out, and laid
//     out again (the viewer's relayout), reported as MB/s of page;
//   - one table of N rows laid out, N from 5000 to 80000: the time per row stays the
//     same (Google Benchmark's complexity fit reports O(N)) once the rows no longer fit
//     the processor's caches.
//
//   build/bin/bench_tables
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "platform/FixedMetricsCanvas.h"

namespace {

using namespace mervo;

constexpr std::size_t PageBytes = std::size_t{2} * 1000 * 1000;

// Blocks of an outer table of 3 x 3 cells; every cell holds a paragraph and a table of
// 2 x 2 cells, whose first cell holds a third, small table with a row span.
std::string GenerateNestedTables(std::size_t Bytes) {
    std::string out = "<HTML><BODY BGCOLOR=#FFFFFF>\n";
    out.reserve(Bytes + 8192);
    const std::string inner =
        "<TABLE BORDER=1 CELLPADDING=1><TR><TD ROWSPAN=2>span</TD><TD>x</TD></TR><TR><TD>y</TD></TR></TABLE>";
    for (int block = 0; out.size() < Bytes; ++block) {
        out += "<H2>Block " + std::to_string(block) + "</H2>\n";
        out += "<TABLE BORDER=2 WIDTH=100% BGCOLOR=#E0E8FF><CAPTION>Table " + std::to_string(block) +
               "</CAPTION>\n";
        for (int r = 0; r < 3; ++r) {
            out += "<TR>";
            for (int c = 0; c < 3; ++c) {
                out += "<TD WIDTH=33%>Cell text with a few words in row " + std::to_string(r) + " column " +
                       std::to_string(c) + ".\n";
                out +=
                    "<TABLE BORDER=1><TR><TD>" + inner + "</TD><TD>second cell of the middle table</TD></TR>";
                out += "<TR><TD COLSPAN=2>a cell across both columns</TD></TR></TABLE></TD>\n";
            }
            out += "</TR>\n";
        }
        out += "</TABLE>\n<P>Text between the tables keeps the page readable.\n";
    }
    out += "</BODY></HTML>\n";
    return out;
}

struct Page {
    TSectionList Document;
    TNameList Names;
    THtmlBuilder Builder;
    FixedMetricsCanvas Canvas;

    void Parse(const std::string &Html) {
        Document.Clear();
        Names.Clear();
        Document.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
        Builder.ParseBuffer(Document, Names, Html.data(), Html.size());
    }
    std::int32_t Layout(std::int32_t Width) {
        std::int32_t maxWidth = 0, curs = 0;
        return Document.Layout(Canvas, 0, Width, maxWidth, curs);
    }
};

const std::string &NestedPage() {
    static const std::string page = GenerateNestedTables(PageBytes);
    return page;
}

void BM_NestedTablesParseAndLayout(benchmark::State &State) {
    const std::string &html = NestedPage();
    Page page;
    for (auto _ : State) {
        page.Parse(html);
        benchmark::DoNotOptimize(page.Layout(800));
    }
    State.SetBytesProcessed(std::int64_t(State.iterations()) * std::int64_t(html.size()));
}
BENCHMARK(BM_NestedTablesParseAndLayout)->Unit(benchmark::kMillisecond);

void BM_NestedTablesRelayout(benchmark::State &State) {
    const std::string &html = NestedPage();
    Page page;
    page.Parse(html);
    std::int32_t width = 800;
    for (auto _ : State) {
        width = width == 800 ? 640 : 800;  // a new width each time, as when the window is resized
        benchmark::DoNotOptimize(page.Layout(width));
    }
    State.SetBytesProcessed(std::int64_t(State.iterations()) * std::int64_t(html.size()));
}
BENCHMARK(BM_NestedTablesRelayout)->Unit(benchmark::kMillisecond);

void BM_TableRows(benchmark::State &State) {
    const std::int64_t rows = State.range(0);
    std::string html = "<TABLE BORDER=1>";
    for (std::int64_t i = 0; i < rows; ++i)
        html += "<TR><TD>row " + std::to_string(i) +
                "</TD><TD>some text in the second column</TD><TD ALIGN=right>" + std::to_string(i * 7) +
                "</TD></TR>\n";
    html += "</TABLE>";
    Page page;
    page.Parse(html);
    std::int32_t width = 600;
    for (auto _ : State) {
        width = width == 600 ? 500 : 600;
        benchmark::DoNotOptimize(page.Layout(width));
    }
    State.SetComplexityN(rows);
    State.SetItemsProcessed(State.iterations() * rows);
}
BENCHMARK(BM_TableRows)
    ->RangeMultiplier(2)
    ->Range(5000, 80000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
