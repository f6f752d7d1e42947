// Arbitrary bytes through the document builder, then a layout, a dump and a paint with
// the fixed-metrics canvas. Nothing may crash, hang or leak; every anchor name must
// point at a live section (the viewer reads its Top to scroll there).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/builder/THtmlBuilder.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"
#include "html/form/ThtmlForm.h"
#include "html/reader/EParseError.h"
#include "platform/FixedMetricsCanvas.h"

namespace {

using namespace mervo;

// The first byte chooses the source, the width, whether pictures are shown and how
// many bytes of a buffer are decoded at a time (few: every symbol crosses pieces).
struct TOptions {
    bool Lines = false;
    bool ShowImages = false;
    std::int32_t Width = 600;
    std::size_t PieceBytes = TCharacterSource::DefaultPieceBytes;
};

TOptions ReadOptions(const std::uint8_t *&data, std::size_t &size) {
    TOptions options;
    if (size == 0) return options;
    const std::uint8_t b = *data++;
    --size;
    options.Lines = b & 1;
    options.ShowImages = b & 2;
    static const std::int32_t Widths[] = {600, 1, 40, 200, 1000, 0, 5000, 320};
    options.Width = Widths[(b >> 2) & 7];
    static const std::size_t Pieces[] = {TCharacterSource::DefaultPieceBytes, 1, 2, 3, 7, 16, 64, 256};
    options.PieceBytes = Pieces[(b >> 5) & 7];
    return options;
}

std::vector<std::string> SplitLines(const std::uint8_t *data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(char(data[i]));
    }
    return lines;
}

// Works the forms (reset, submit) and asks for the link under a grid of points, which
// runs the image maps' hit tests; then prints a copy, whose controls are outlines.
void UseFormsMapsAndCopy(TSectionList &Document, Canvas &ACanvas, std::int32_t Width, std::int32_t Height) {
    Document.OnFormSubmit = [](const std::u16string &, const std::u16string &, std::vector<std::u16string>) {
    };
    for (auto &form : Document.FormList) {
        auto &f = static_cast<ThtmlForm &>(*form);
        f.ResetAll();
        f.Submit(u"x=y");
    }
    std::u16string url;
    for (std::int32_t y = 0; y < Height && y < 4000; y += 13)
        for (std::int32_t x = 0; x < Width && x < 1000; x += 11) (void)Document.UrlAt(ACanvas, x, y, url);
    std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(Document);
    copy->Printing = true;
    std::int32_t maxWidth = 0, curs = 0;
    const std::int32_t height = copy->Layout(ACanvas, 0, Width, maxWidth, curs);
    PaintContext paint;
    copy->Draw(ACanvas, paint, TRect{0, 0, Width, height < 2000 ? height : 2000}, Width, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const TOptions options = ReadOptions(data, size);

    TSectionList document;
    document.ShowImages = options.ShowImages;
    TNameList names;
    THtmlBuilder builder;
    builder.SetPieceBytes(options.PieceBytes);
    try {
        if (options.Lines)
            builder.ParseStrings(document, names, SplitLines(data, size));
        else
            builder.ParseBuffer(document, names, data, size);
    } catch (const EParseError &) {
        // An unterminated comment: the document keeps what came before it.
    }

    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
    const std::int32_t height = document.Layout(canvas, 0, options.Width, maxWidth, curs);
    for (const auto &entry : names) {
        volatile std::int32_t top = entry.second ? entry.second->Top : 0;  // ASan checks the section is alive
        (void)top;
    }
    (void)DumpLayout(document);
    PaintContext paint;
    document.Draw(canvas, paint, TRect{0, 0, options.Width, height < 2000 ? height : 2000}, options.Width, 0,
                  0);
    UseFormsMapsAndCopy(document, canvas, options.Width, height);
    (void)builder.Title.size();
    document.Clear();
    return 0;
}
