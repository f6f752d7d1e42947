// mervo-cli render: shows a page in a viewer of the given size, off screen, and writes
// what the viewer paints to a PNG file: the first screen, or the whole page with --full.
#include <QApplication>
#include <QImage>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/OffscreenApplication.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/Coordinates.h"
#include "text/TextConvert.h"

namespace mervo::cli {

namespace {

const char *const kUsage =
    "FILE --out PNG [--width N] [--height N | --full] [--match-case] [--highlight WORD...]   (default 800 x "
    "600)";

// A taller image than this is cut (about 64 MB of pixels at 800 wide).
constexpr int kMaxFullHeight = 20000;
constexpr int kMaxSide = 20000;

struct RenderOptions {
    std::string File;
    std::string Out;
    int Width = 800;
    int Height = 600;
    bool HeightGiven = false;
    bool Full = false;
    THitWords Hits;  // marked, and the view opened at the first
};

bool ParseSide(const std::string &Text, int &Out) {
    const char *end = Text.data() + Text.size();
    auto [ptr, ec] = std::from_chars(Text.data(), end, Out);
    return ec == std::errc() && ptr == end && Out >= 16 && Out <= kMaxSide;
}

// Reads one option at Args[i] (moving i past its values); false when Args[i] is none
// of them. Problem receives what is wrong with a value.
bool ParseOption(const std::vector<std::string> &Args, std::size_t &i, RenderOptions &O,
                 std::string &Problem) {
    const std::string &a = Args[i];
    const bool hasValue = i + 1 < Args.size();
    if (a == "--out" && hasValue) {
        O.Out = Args[++i];
    } else if (a == "--width" && hasValue) {
        if (!ParseSide(Args[++i], O.Width)) Problem = "bad width '" + Args[i] + "' (16 to 20000)";
    } else if (a == "--height" && hasValue) {
        if (!ParseSide(Args[++i], O.Height)) Problem = "bad height '" + Args[i] + "' (16 to 20000)";
        O.HeightGiven = true;
    } else if (a == "--full") {
        O.Full = true;
    } else if (a == "--match-case") {
        O.Hits.MatchCase = true;
    } else if (a == "--highlight") {
        // The words run up to the next option.
        while (i + 1 < Args.size() && !(Args[i + 1].size() > 1 && Args[i + 1][0] == '-'))
            O.Hits.Words.push_back(FromUtf8(Args[++i]));
        if (O.Hits.Words.empty()) Problem = "--highlight needs a WORD";
    } else {
        return false;
    }
    return true;
}

// Empty string when the arguments are good, else what is wrong with them.
std::string ParseArguments(const std::vector<std::string> &Args, RenderOptions &O) {
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string &a = Args[i];
        std::string problem;
        if (ParseOption(Args, i, O, problem)) {
            if (!problem.empty()) return problem;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return "unknown or incomplete option '" + a + "'";
        } else if (O.File.empty()) {
            O.File = a;
        } else {
            return "more than one FILE";
        }
    }
    if (O.File.empty()) return "no FILE";
    if (O.Out.empty()) return "no --out PNG";
    if (O.Full && O.HeightGiven) return "--height and --full exclude each other";
    return {};
}

int RunRender(const std::vector<std::string> &Args) {
    RenderOptions options;
    if (std::string problem = ParseArguments(Args, options); !problem.empty()) {
        std::fprintf(stderr, "mervo-cli render: %s\nusage: mervo-cli render %s\n", problem.c_str(), kUsage);
        return 2;
    }
    std::unique_ptr<QApplication> app = StartOffscreenApplication<QApplication>();

    THTMLViewer viewer;
    viewer.setAttribute(Qt::WA_DontShowOnScreen);
    viewer.resize(options.Width, options.Height);
    viewer.show();
    QApplication::processEvents();
    try {
        viewer.SetHitWordsForNextLoad(options.Hits);
        viewer.LoadFromFile(options.File);
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "mervo-cli render: %s\n", e.what());
        return 1;
    } catch (const std::exception &e) {
        // The reader stopped early; what it built is shown all the same.
        std::fprintf(stderr, "mervo-cli render: %s: %s (page shown as far as read)\n", options.File.c_str(),
                     e.what());
    }
    if (viewer.Document.HeightCut)
        std::fprintf(stderr, "mervo-cli render: the page is cut at %d pixels\n", int(MaxDocumentCoordinate));
    if (options.Full) {
        // Tall enough that the whole page fits and no vertical bar is needed.
        int height = viewer.MaxVertical() + 3;
        if (height > kMaxFullHeight) {
            std::fprintf(stderr, "mervo-cli render: page is %d pixels tall; cut to %d\n", height,
                         kMaxFullHeight);
            height = kMaxFullHeight;
        }
        viewer.resize(options.Width, std::max(height, 16));
    }
    QApplication::processEvents();

    QImage image(viewer.size(), QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "mervo-cli render: cannot make an image of %d x %d\n", viewer.width(),
                     viewer.height());
        return 1;
    }
    viewer.render(&image);
    if (!image.save(QString::fromStdString(options.Out), "PNG")) {
        std::fprintf(stderr, "mervo-cli render: cannot write %s\n", options.Out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

MERVO_CLI_COMMAND("render", kUsage, RunRender);

}  // namespace mervo::cli
