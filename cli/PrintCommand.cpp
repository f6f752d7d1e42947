// mervo-cli print: prints a page into a PDF file the way the program prints it (a copy
// of the document laid out for the page width, page breaks between lines).
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <charconv>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/OffscreenApplication.h"
#include "html/viewer/THTMLViewer.h"

namespace mervo::cli {

namespace {

const char *const kUsage = "FILE --pdf OUT.pdf [--from N] [--to N] [--page-size A4|Letter]   (all pages, A4)";

struct PrintOptions {
    std::string File;
    std::string Pdf;
    int FromPage = 1;
    int ToPage = INT_MAX;
    QPageSize::PageSizeId PageSize = QPageSize::A4;
};

bool ParsePage(const std::string &Text, int &Out) {
    const char *end = Text.data() + Text.size();
    auto [ptr, ec] = std::from_chars(Text.data(), end, Out);
    return ec == std::errc() && ptr == end && Out >= 1;
}

// Empty string when the arguments are good, else what is wrong with them.
std::string ParseArguments(const std::vector<std::string> &Args, PrintOptions &O) {
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string &a = Args[i];
        const bool hasValue = i + 1 < Args.size();
        if (a == "--pdf" && hasValue) {
            O.Pdf = Args[++i];
        } else if (a == "--from" && hasValue) {
            if (!ParsePage(Args[++i], O.FromPage)) return "bad page number '" + Args[i] + "'";
        } else if (a == "--to" && hasValue) {
            if (!ParsePage(Args[++i], O.ToPage)) return "bad page number '" + Args[i] + "'";
        } else if (a == "--page-size" && hasValue) {
            const std::string &size = Args[++i];
            if (size == "A4")
                O.PageSize = QPageSize::A4;
            else if (size == "Letter")
                O.PageSize = QPageSize::Letter;
            else
                return "bad page size '" + size + "' (A4 or Letter)";
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return "unknown or incomplete option '" + a + "'";
        } else if (O.File.empty()) {
            O.File = a;
        } else {
            return "more than one FILE";
        }
    }
    if (O.File.empty()) return "no FILE";
    if (O.Pdf.empty()) return "no --pdf OUT.pdf";
    if (O.FromPage > O.ToPage) return "--from is after --to";
    return {};
}

int RunPrint(const std::vector<std::string> &Args) {
    PrintOptions options;
    if (std::string problem = ParseArguments(Args, options); !problem.empty()) {
        std::fprintf(stderr, "mervo-cli print: %s\nusage: mervo-cli print %s\n", problem.c_str(), kUsage);
        return 2;
    }
    std::unique_ptr<QApplication> app = StartOffscreenApplication<QApplication>();

    THTMLViewer viewer;
    viewer.setAttribute(Qt::WA_DontShowOnScreen);
    viewer.resize(800, 600);
    try {
        viewer.LoadFromFile(options.File);
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "mervo-cli print: %s\n", e.what());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mervo-cli print: %s: %s (page printed as far as read)\n", options.File.c_str(),
                     e.what());
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(options.Pdf));
    printer.setPageSize(QPageSize(options.PageSize));
    try {
        const int pages = viewer.Print(printer, options.FromPage, options.ToPage);
        std::printf("%d page%s\n", pages, pages == 1 ? "" : "s");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mervo-cli print: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

MERVO_CLI_COMMAND("print", kUsage, RunPrint);

}  // namespace mervo::cli
