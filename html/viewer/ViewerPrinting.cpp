// THTMLViewer: printing a copy of the document page by page.
#include <QPainter>
#include <QPrinter>
#include <fstream>
#include <memory>
#include <string>

#include "html/document/PrintPages.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/FileReplacement.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtDialogService.h"

namespace mervo {

namespace {

// The printing copy: the screen document's content with the printing flag, on white,
// starting at the top.
std::unique_ptr<TSectionList> PrintingCopy(const TSectionList &Document) {
    std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(Document);
    copy->Printing = true;
    copy->SetBackground(clWhite);
    return copy;
}

// The printable area in layout units; the width keeps 10 units free on either side.
TPageBox PageBoxOf(const QPrinter &Printer) {
    const std::int64_t ppi = kScreenPixelsPerInch;
    return TPageBox{std::int32_t(Printer.width() * ppi / Printer.logicalDpiX() - 20),
                    std::int32_t(Printer.height() * ppi / Printer.logicalDpiY())};
}

// Ends the job on every way out, so a failed print never leaves the printer busy.
struct EndJob {
    QPainter &Painter;
    ~EndJob() {
        if (Painter.isActive()) Painter.end();
    }
};

// True when the file ends as a whole PDF does; a disk that filled up while the printer
// wrote cuts off the end, which the printer does not report.
bool IsWholePdf(const std::string &File) {
    std::ifstream in(File, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    constexpr std::streamoff kTail = 16;
    if (size < kTail) return false;
    std::string tail(std::size_t(kTail), '\0');
    in.seekg(size - kTail);
    in.read(tail.data(), kTail);
    return in && tail.find("%%EOF") != std::string::npos;
}

// Gives the printer its output file back on every way out.
struct RestoreOutputFile {
    QPrinter &Printer;
    QString File;
    ~RestoreOutputFile() { Printer.setOutputFileName(File); }
};

}  // namespace

void THTMLViewer::Print(std::int32_t FromPage, std::int32_t ToPage) {
    Print(SharedPrinter(), FromPage, ToPage);
}

std::int32_t THTMLViewer::Print(QPrinter &Printer, std::int32_t FromPage, std::int32_t ToPage) {
    if (Processing_) return 0;
    const QString file = Printer.outputFileName();
    if (file.isEmpty()) return PrintJob(Printer, FromPage, ToPage);

    const std::string target = file.toStdString();
    TFileReplacement replacement(target);
    if (replacement.Failed()) ThrowFileError("Cannot print to file ", target, replacement.Error());
    const RestoreOutputFile restore{Printer, file};
    Printer.setOutputFileName(QString::fromStdString(replacement.TemporaryName()));
    const std::int32_t printed = PrintJob(Printer, FromPage, ToPage);
    if (printed == 0)
        throw ENothingToPrint("The document has no page from " + std::to_string(FromPage) + " on; " + target +
                              " was not written");
    if (!IsWholePdf(replacement.TemporaryName()))
        throw EInOutError("Cannot print to file " + target + " (it could not be written whole)");
    if (const int code = replacement.Commit()) ThrowFileError("Cannot print to file ", target, code);
    return printed;
}

std::int32_t THTMLViewer::PrintJob(QPrinter &Printer, std::int32_t FromPage, std::int32_t ToPage) {
    std::unique_ptr<TSectionList> copy = PrintingCopy(Document);
    // The job's name in the printer queue, and the title of a PDF.
    Printer.setDocName(QString::fromStdString(DocumentTitle_.empty() ? "MERVO" : DocumentTitle_));

    QPainter painter;
    if (!painter.begin(&Printer)) {
        const QString file = Printer.outputFileName();
        throw EInOutError(file.isEmpty() ? std::string("Cannot start printing")
                                         : "Cannot print to file " + file.toStdString());
    }
    EndJob endJob{painter};
    // One logical unit is one screen pixel: the text keeps its on-screen proportions.
    painter.scale(double(Printer.logicalDpiX()) / kScreenPixelsPerInch,
                  double(Printer.logicalDpiY()) / kScreenPixelsPerInch);
    const TPageBox box = PageBoxOf(Printer);
    QtCanvas paper(&painter);
    QtCanvas beside(nullptr);  // measures like paper, draws nothing

    std::int32_t maxWidth = 0, curs = 0;
    copy->Layout(paper, 0, box.Width, maxWidth, curs);
    const std::int32_t printed = PrintPages(*copy, paper, beside, box, TPageRange{FromPage, ToPage}, [&] {
        if (!Printer.newPage()) throw EInOutError("Cannot start a new page on the printer");
    });
    if (!painter.end()) throw EInOutError("Printing failed");
    return printed;
}

}  // namespace mervo
