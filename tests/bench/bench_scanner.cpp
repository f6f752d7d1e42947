// Speed of the file scanner: the substring search per kernel on one block, and whole
// scans of a generated tree (warm page cache). Run: build/bin/bench_scanner
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "search/ContentMatcher.h"
#include "search/NeedleSearch.h"
#include "search/TFileScan.h"

namespace {

using namespace mervo;

// HTML-like text: words of a few letters, tags, blanks and line ends.
std::string SampleText(std::size_t size, unsigned seed) {
    static const char *words[] = {"the",   "<p>",    "module", "function", "returns", "</a>",
                                  "class", "object", "value",  "<code>",   "list",    "\n"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size) {
        text += words[rng() % (sizeof words / sizeof *words)];
        text += ' ';
    }
    text.resize(size);
    return text;
}

void BM_NeedleSearch(benchmark::State &state) {
    const auto kernel = TSearchKernel(state.range(0));
    const bool caseSense = state.range(1) != 0;
    const std::size_t count = std::size_t(state.range(2));
    const std::string block = SampleText(TContentMatcher::kBlockSize, 1);
    std::vector<std::string> strings = {"zebrafish", "quagga", "xylophone", "wombat"};
    strings.resize(count);
    TNeedleSet set(strings, caseSense);
    std::vector<std::size_t> wanted;
    for (std::size_t i = 0; i < count; ++i) wanted.push_back(i);
    std::vector<char> found(count);
    SelectSearchKernel(kernel);
    for (auto _ : state) {
        std::fill(found.begin(), found.end(), 0);
        benchmark::DoNotOptimize(set.FindAll(block.data(), block.size(), wanted, found, false));
    }
    SelectSearchKernel(TSearchKernel::Best);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(block.size()));
}
// Arguments: kernel (0 best, 1 SSE2, 2 scalar), case-sensitive, number of strings.
BENCHMARK(BM_NeedleSearch)
    ->ArgNames({"kernel", "case", "strings"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 2})
    ->Args({0, 0, 4})
    ->Args({0, 1, 2})
    ->Args({1, 0, 2})
    ->Args({2, 0, 2});

// A tree of 400 files of 8 to 120 KiB in 20 folders, made once.
const std::string &SampleTree() {
    static const std::string root = [] {
        const std::string dir =
            (std::filesystem::temp_directory_path() / ("mervo-bench-scan-" + std::to_string(::getpid())))
                .string();
        std::mt19937 rng(7);
        for (int d = 0; d < 20; ++d) {
            const std::string sub = dir + "/part" + std::to_string(d);
            std::filesystem::create_directories(sub);
            for (int f = 0; f < 20; ++f) {
                std::string text = SampleText(8192 + rng() % (112 * 1024), unsigned(d * 100 + f));
                if (f % 5 == 0) text += " lambda ";
                std::ofstream(sub + "/page" + std::to_string(f) + ".html", std::ios::binary) << text;
            }
        }
        std::atexit([] { std::filesystem::remove_all(SampleTree()); });
        return dir;
    }();
    return root;
}

void BM_ScanTree(benchmark::State &state) {
    TFileScan scan;
    scan.Directory = SampleTree();
    scan.FileSpecs = "*.htm";
    if (state.range(0) >= 1) scan.SearchStrings = {"lambda", "generator"};
    scan.SearchType = state.range(0) == 2 ? st_And : st_Or;
    for (auto _ : state) {
        scan.SetStartScan(true);
        benchmark::DoNotOptimize(scan.Results().size());
    }
}
// Argument: 0 names only, 1 two words with OR, 2 two words with AND.
BENCHMARK(BM_ScanTree)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
