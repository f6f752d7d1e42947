// The viewer on a large page: load and layout of a generated 10 MB file, and one repaint
// of the whole window at the top, the middle and the end of it (scrolling never lays
// out again, and a repaint draws only what is visible). And form pages that once took
// quadratic time, with their growth fitted (the "BigO" lines must not say N^2).
// Run: build/bin/bench_viewer
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"

namespace {

using namespace mervo;

// About Bytes of the markup an ordinary page holds: headings, paragraphs with links and
// inline styles, lists, preformatted lines, rules.
std::string GeneratePage(std::size_t Bytes) {
    std::string page = "<HTML><HEAD><TITLE>Large page</TITLE></HEAD><BODY BGCOLOR=\"#FFFFF0\">\n";
    for (int section = 0; page.size() < Bytes; ++section) {
        const std::string n = std::to_string(section);
        page += "<H2><A NAME=s" + n + ">Section " + n + "</A></H2>\n";
        page +=
            "<P>The quick brown fox jumps over the lazy dog. <B>Bold text</B>, <I>italic text</I> and "
            "<A HREF=\"chapter" +
            n + ".htm#part\">a link to chapter " + n +
            "</A> follow one another, with a long run of ordinary words that wraps over several "
            "lines of the window so that line breaking has work to do on every paragraph.\n";
        page += "<UL><LI>first item<LI>second item<LI><FONT COLOR=red SIZE=+1>third</FONT></UL>\n";
        page += "<PRE>  preformatted  line " + n + "\n  and another</PRE><HR>\n";
    }
    return page + "</BODY></HTML>\n";
}

struct LargePage {
    LargePage() {
        File = (std::filesystem::temp_directory_path() / "mervo-bench-viewer.htm").string();
        std::ofstream(File, std::ios::binary) << GeneratePage(std::size_t(10) * 1024 * 1024);
        Viewer = std::make_unique<THTMLViewer>();
        Viewer->resize(1000, 800);
        Viewer->show();
        QApplication::processEvents();
    }
    ~LargePage() { std::filesystem::remove(File); }
    std::string File;
    std::unique_ptr<THTMLViewer> Viewer;
};

// Made on first use and freed by main while the application still exists: a widget
// outliving the QApplication crashes the process on its way out.
std::unique_ptr<LargePage> TheLargePage;

LargePage &Page() {
    if (!TheLargePage) TheLargePage = std::make_unique<LargePage>();
    return *TheLargePage;
}

void BM_LoadAndLayout(benchmark::State &State) {
    LargePage &page = Page();
    for (auto _ : State) {
        page.Viewer->Clear();
        page.Viewer->LoadFromFile(page.File);
    }
    State.counters["height_px"] = page.Viewer->MaxVertical();
    State.counters["MB/s"] = benchmark::Counter(double(std::filesystem::file_size(page.File)) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadAndLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

// Arg: where the view is, in per mille of the page height.
void BM_FullRepaint(benchmark::State &State) {
    LargePage &page = Page();
    if (page.Viewer->Document.Count() == 0) page.Viewer->LoadFromFile(page.File);
    page.Viewer->ScrollTo(std::int32_t(std::int64_t(page.Viewer->MaxVertical()) * State.range(0) / 1000));
    for (auto _ : State) page.Viewer->PaintPanel()->repaint();
    State.counters["y"] = page.Viewer->YOff();
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// N check boxes in one paragraph: lines are fitted by asking for the control at every
// position.
std::string CheckBoxPage(std::int64_t N) {
    std::string page = "<FORM><P>";
    for (std::int64_t i = 0; i < N; ++i) page += "<INPUT TYPE=checkbox NAME=c" + std::to_string(i) + ">x ";
    return page + "</FORM>";
}

// One SELECT MULTIPLE whose N options are all selected.
std::string SelectedOptionsPage(std::int64_t N) {
    std::string page = "<FORM><SELECT MULTIPLE SIZE=5 NAME=s>";
    for (std::int64_t i = 0; i < N; ++i) page += "<OPTION SELECTED>option " + std::to_string(i);
    return page + "</SELECT></FORM>";
}

void LoadFormPage(benchmark::State &State, std::string (*Page)(std::int64_t)) {
    const std::string page = Page(State.range(0));
    THTMLViewer viewer;
    viewer.resize(1000, 800);
    for (auto _ : State) {
        viewer.LoadFromBuffer(page.data(), std::int32_t(page.size()));
        // The window's event loop would deliver what the new controls posted; left
        // queued, every control destroyed by the next load searches the whole queue.
        QApplication::processEvents();
    }
    State.SetComplexityN(State.range(0));
}

void BM_CheckBoxesInOneParagraph(benchmark::State &State) {
    LoadFormPage(State, CheckBoxPage);
}
BENCHMARK(BM_CheckBoxesInOneParagraph)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SelectedOptionsInOneList(benchmark::State &State) {
    LoadFormPage(State, SelectedOptionsPage);
}
BENCHMARK(BM_SelectedOptionsInOneList)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheLargePage.reset();
    return 0;
}
