// Speed of the snippet finder alone, in memory: every HTML page of a documentation set
// (default Python's, from the Debian package python3.11-doc) as the scanner hands a
// found page over, its first block, with a common word. No disk, no threads, so the
// figures are steady enough to compare two builds of the finder.
//   MERVO_BENCH_CORPUS=DIR MERVO_BENCH_WORD=WORD build/bin/bench_snippets
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "search/ContentMatcher.h"
#include "search/SnippetFinder.h"

namespace {

using namespace mervo;

std::string Setting(const char *name, const char *fallback) {
    const char *value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The pages of the corpus, each cut to the block the scanner reads first.
const std::vector<std::string> &Pages() {
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> read;
        std::error_code error;
        const std::filesystem::path root = Setting("MERVO_BENCH_CORPUS", "/usr/share/doc/python3.11/html");
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".html") continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            bytes.resize(std::min(bytes.size(), TContentMatcher::kBlockSize));
            read.push_back(std::move(bytes));
        }
        return read;
    }();
    return pages;
}

void BM_SnippetsOfPages(benchmark::State &state) {
    const std::vector<std::string> &pages = Pages();
    if (pages.empty()) {
        state.SkipWithError("no .html pages in MERVO_BENCH_CORPUS");
        return;
    }
    const std::string word = Setting("MERVO_BENCH_WORD", "python");
    TSnippetFinder finder(SnippetWordsOf(word, false, false));
    std::size_t bytes = 0;
    for (const std::string &page : pages) bytes += page.size();
    for (auto _ : state)
        for (const std::string &page : pages) {
            finder.Start(true);
            benchmark::DoNotOptimize(finder.FinishWith(page));
        }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_SnippetsOfPages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
