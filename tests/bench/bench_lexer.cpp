// Lexing throughput: a large generated page lexed to the end, from a memory buffer
// (decoding included) and from a string list. Run: build/bin/bench_lexer
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "html/reader/THtmlReader.h"

namespace {

using namespace mervo;

// About 8 MB of the markup a collection page holds: headings, paragraphs with links
// and inline styles, entities, a table, a form field and comments.
std::string GeneratePage(std::size_t targetBytes) {
    // Every line in the page ends with CRLF, which the string-list benchmark relies on when it
    // splits lines.
    std::string page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML><HEAD><TITLE>Generated "
        "page</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=black LINK=#0000FF>\r\n";
    // The size is checked before each section, so the page exceeds the target by up to one
    // section.
    for (int section = 0; page.size() < targetBytes; ++section) {
        std::string n = std::to_string(section);
        page += "<H2 ALIGN=center>Section " + n + " &mdash; caf&eacute; &amp; co.</H2>\r\n";
        page += "<!-- section " + n + " starts here -->\r\n";
        page +=
            "<P ALIGN=left>The quick brown fox jumps over the lazy dog. <B>Bold text</B>, <I>italic "
            "text</I> and <A HREF=\"chapter" +
            n + ".htm#part\">a link to chapter " + n +
            "</A> follow one another.\r\nA second line of the same paragraph, with &lt;markup&gt; "
            "written as entities, &#233;, &#x263A; and a long run of ordinary words that the "
            "lexer delivers in chunks of text.\r\n";
        page +=
            "<TABLE BORDER=1 CELLPADDING=4 WIDTH=\"90%\"><TR><TD WIDTH=50% VALIGN=top>cell one</TD>"
            "<TD BGCOLOR=#C0C0C0>cell two</TD></TR></TABLE>\r\n";
        page += "<UL><LI>first item<LI>second item<LI><FONT COLOR=red SIZE=+1>third</FONT></UL>\r\n";
        page += "<FORM ACTION=\"find\"><INPUT TYPE=text NAME=q SIZE=30 VALUE=\"search\"></FORM><HR>\r\n";
    }
    page += "</BODY></HTML>\r\n";
    return page;
}

const std::string &Page() {
    // 8 << 20 is 8,388,608 bytes. The static generates the page once, outside any timed loop.
    static const std::string page = GeneratePage(8 << 20);
    return page;
}

std::size_t LexToEnd(THtmlReader &reader) {
    std::size_t symbols = 0;
    // NextChar loads the first character before NextSymbol reads a symbol.
    reader.NextChar();
    // The symbol count is returned so that DoNotOptimize keeps the whole loop.
    for (reader.NextSymbol(); reader.Sym != syEof; reader.NextSymbol()) ++symbols;
    return symbols;
}

void BM_LexBuffer(benchmark::State &state) {
    const std::string &page = Page();
    THtmlReader reader;
    for (auto _ : state) {
        // Reopening the buffer on each iteration starts the lexer again from the first byte.
        reader.OpenBuffer(page.data(), page.size());
        benchmark::DoNotOptimize(LexToEnd(reader));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
}
BENCHMARK(BM_LexBuffer)->Unit(benchmark::kMillisecond);

void BM_LexStringList(benchmark::State &state) {
    const std::string &page = Page();
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // Splitting on CRLF leaves lines without line ends. Because the page ends with CRLF, the last
    // split reaches exactly page.size(), so no empty line is added.
    while (start < page.size()) {
        std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) end = page.size();
        // Each byte becomes one UTF-16 unit. The page is pure ASCII, so the text is unchanged.
        lines.emplace_back(page.begin() + std::ptrdiff_t(start), page.begin() + std::ptrdiff_t(end));
        start = end + 2;
    }
    THtmlReader reader;
    for (auto _ : state) {
        reader.OpenStrings(lines);
        benchmark::DoNotOptimize(LexToEnd(reader));
    }
    // The count uses the full page size, line ends included, so both lexer benchmarks report
    // against the same figure.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
}
BENCHMARK(BM_LexStringList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
