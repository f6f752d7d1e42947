// Speed of a found page's title and summary: a typical page of documentation (a head
// with scripts and styles, navigation, then the text), and every HTML page of a
// documentation set (default Python's, from the Debian package python3.11-doc), in
// memory and from their files. No threads, so two builds of the summary compare steadily.
//   MERVO_BENCH_CORPUS=DIR build/bin/bench_summary
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "search/PageSummary.h"

namespace {

using namespace mervo;

// An unset variable and an empty one both yield the fallback, so MERVO_BENCH_CORPUS="" still scans
// the default directory.
std::string Setting(const char *name, const char *fallback) {
    const char *value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A page as documentation generators write them: a head of some kilobytes, a navigation
// bar, then paragraphs of text.
std::string TypicalPage() {
    // The title holds a character reference, and the twelve stylesheet and script pairs below make
    // the head several kilobytes long, so the summary must get past a long head before it reaches
    // any text.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n  <head>\n    <meta charset=\"utf-8\" />\n"
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\" />\n"
        "    <title>os &#8212; Miscellaneous operating system interfaces</title>\n";
    for (int i = 0; i < 12; ++i)
        page += "    <link rel=\"stylesheet\" type=\"text/css\" href=\"../_static/sheet" + std::to_string(i) +
                ".css\" />\n    <script src=\"../_static/script" + std::to_string(i) + ".js\"></script>\n";
    page +=
        "    <style>\n      @media only screen {\n        table.full-width-table { width: 100%; }\n      }\n"
        "    </style>\n  </head>\n<body>\n<div class=\"related\" role=\"navigation\">\n  "
        "<h3>Navigation</h3>\n"
        "  <ul>\n";
    // Six navigation links, each with a title attribute and its own link text, sit between the
    // head and the first heading.
    for (const char *item : {"index", "modules", "next", "previous", "Python", "Documentation"})
        page += "    <li class=\"right\"><a href=\"../" + std::string(item) + ".html\" title=\"" + item +
                "\" accesskey=\"I\">" + item + "</a> |</li>\n";
    page += "  </ul>\n</div>\n<div class=\"body\" role=\"main\">\n<h1>Miscellaneous interfaces</h1>\n";
    // Forty identical paragraphs, each with an inline link wrapping a code element, make up the
    // body text.
    for (int i = 0; i < 40; ++i)
        page +=
            "<p>This module provides a portable way of using operating system dependent functionality. "
            "If you just want to read or write a file see <a class=\"reference internal\" "
            "href=\"functions.html#open\"><code class=\"xref\">open()</code></a>, and so on.</p>\n";
    return page + "</div>\n</body>\n</html>\n";
}

// Feeds the in-memory page to SummarizeFrom through a reader that copies at most room bytes from
// offset at and advances it, returning 0 once the page is used up. The offset is local, so each
// call starts again from the page's first byte.
TPageSummary SummaryOf(const std::string &page) {
    std::size_t at = 0;
    const TReadBytes read = [&](char *buffer, std::size_t room) -> std::ptrdiff_t {
        // page.size() - at never underflows: at only grows by n, and n is capped by what remains.
        const std::size_t n = std::min(room, page.size() - at);
        std::copy_n(page.data() + at, n, buffer);
        at += n;
        return std::ptrdiff_t(n);
    };
    return SummarizeFrom(read, page.size());
}

void BM_SummaryOfATypicalPage(benchmark::State &state) {
    // Built once outside the timed loop, so only the summary is measured; the bytes counter
    // reports the page's size, not a rate.
    const std::string page = TypicalPage();
    for (auto _ : state) benchmark::DoNotOptimize(SummaryOf(page));
    state.counters["bytes"] = double(page.size());
}
BENCHMARK(BM_SummaryOfATypicalPage);

// Collected once, on first call, and shared by BM_SummariesOfPages through Pages and by
// BM_SummariesOfFiles, so both walk the same files in the same order. An error opening the root or
// stepping the iterator ends the walk with what was found so far; a missing root gives an empty
// list, and both benchmarks then skip.
const std::vector<std::string> &Paths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> found;
        std::error_code error;
        const std::filesystem::path root = Setting("MERVO_BENCH_CORPUS", "/usr/share/doc/python3.11/html");
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".html") found.push_back(it->path());
        return found;
    }();
    return paths;
}

const std::vector<std::string> &Pages() {
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> read;
        for (const std::string &path : Paths()) {
            std::ifstream in(path, std::ios::binary);
            // Each page is sized to its file's length before the read, so the whole file is held
            // in memory and the timed loop touches no disk.
            std::string &page = read.emplace_back(std::size_t(std::filesystem::file_size(path)), '\0');
            in.read(page.data(), std::streamsize(page.size()));
        }
        return read;
    }();
    return pages;
}

void BM_SummariesOfPages(benchmark::State &state) {
    const std::vector<std::string> &pages = Pages();
    if (pages.empty()) {
        state.SkipWithError("no .html pages in MERVO_BENCH_CORPUS");
        return;
    }
    for (auto _ : state)
        for (const std::string &page : pages) benchmark::DoNotOptimize(SummaryOf(page));
    // Rates are counted in pages rather than bytes, since the pages differ widely in size.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(pages.size()));
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_SummariesOfPages)->Unit(benchmark::kMillisecond);

// The same pages as a search reads them, from their files (in the page cache).
void BM_SummariesOfFiles(benchmark::State &state) {
    const std::vector<std::string> &paths = Paths();
    if (paths.empty()) {
        state.SkipWithError("no .html pages in MERVO_BENCH_CORPUS");
        return;
    }
    for (auto _ : state)
        for (const std::string &path : paths) {
            // A fresh summary for each file, so no result carries over from the previous page.
            TPageSummary summary;
            benchmark::DoNotOptimize(ReadPageSummary(path, summary));
        }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(paths.size()));
    state.counters["pages"] = double(paths.size());
}
BENCHMARK(BM_SummariesOfFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
