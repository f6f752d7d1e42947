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

// The page size a --page-size value names; false for any other value.
bool ParsePageSize(const std::string &Text, QPageSize::PageSizeId &Out) {
    if (Text == "A4")
        Out = QPageSize::A4;
    else if (Text == "Letter")
        Out = QPageSize::Letter;
    else
        return false;
    return true;
}

// Reads the value of the option at Args[i] (moving i to it); empty when it is good,
// else what is wrong with it.
std::string ParseOptionValue(const std::vector<std::string> &Args, std::size_t &i, PrintOptions &O) {
    const std::string &option = Args[i];
    const std::string &value = Args[++i];
    if (option == "--pdf") {
        O.Pdf = value;
    } else if (option == "--from" || option == "--to") {
        if (!ParsePage(value, option == "--from" ? O.FromPage : O.ToPage))
            return "bad page number '" + value + "'";
    } else if (!ParsePageSize(value, O.PageSize)) {
        return "bad page size '" + value + "' (A4 or Letter)";
    }
    return {};
}

bool TakesValue(const std::string &Arg) {
    return Arg == "--pdf" || Arg == "--from" || Arg == "--to" || Arg == "--page-size";
}

// Empty string when the arguments are good, else what is wrong with them.
std::string ParseArguments(const std::vector<std::string> &Args, PrintOptions &O) {
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string &a = Args[i];
        if (TakesValue(a) && i + 1 < Args.size()) {
            if (std::string problem = ParseOptionValue(Args, i, O); !problem.empty()) return problem;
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
    } catch (const ENothingToPrint &e) {
        // A range past the last page is a wrong request, like a wrong argument.
        std::fprintf(stderr, "mervo-cli print: %s\n", e.what());
        return 2;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mervo-cli print: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

MERVO_CLI_COMMAND("print", kUsage, RunPrint);

}  // namespace mervo::cli
