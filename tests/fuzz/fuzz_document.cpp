// Arbitrary HTML through the builder, then everything the viewer asks of a document on
// the fixed-metrics canvas: layout, drawing strip by strip down the whole page, hit
// tests, find, the selection's copy, and the print copy laid out and drawn as a printer
// would. Nothing may crash, hang, leak or overflow.
#include <algorithm>
#include <cstdint>
#include <string>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/reader/EParseError.h"
#include "platform/FixedMetricsCanvas.h"

namespace {

using namespace mervo;

// The first two bytes: width, a find option, hit-test points and the selection.
struct TOptions {
    std::int32_t Width = 600;
    bool MatchCase = false;
    std::uint8_t Seed = 0;
};

TOptions ReadOptions(const std::uint8_t *&data, std::size_t &size) {
    TOptions options;
    if (size < 2) return options;
    static const std::int32_t kWidths[] = {600, 1, 40, 200, 1000, 0, 5000, 320};
    options.Width = kWidths[data[0] & 7];
    options.MatchCase = data[0] & 8;
    options.Seed = data[1];
    data += 2;
    size -= 2;
    return options;
}

// Draws the page in strips of a screen's height, as scrolling through it would, but
// never more than a few hundred strips.
void DrawEveryStrip(TSectionList &document, Canvas &canvas, std::int32_t width, std::int32_t height) {
    constexpr std::int32_t kStrip = 600;
    const std::int32_t step = std::max<std::int32_t>(kStrip, height / 200);
    PaintContext paint;
    for (std::int32_t top = 0; top >= 0 && top < height; top += step) {
        paint.YOff = top;
        document.MarkControlsUnplaced();
        document.Draw(canvas, paint, TRect{0, 0, width, kStrip}, width, 0, 0);
        if (top > height - step) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const TOptions options = ReadOptions(data, size);

    TSectionList document;
    TNameList names;
    THtmlBuilder builder;
    try {
        builder.ParseBuffer(document, names, data, size);
    } catch (const EParseError &) {
        // An unterminated comment: the document keeps what came before it.
    }

    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
    const std::int32_t height = document.Layout(canvas, 0, options.Width, maxWidth, curs);
    if (height < 0 || curs < 0) __builtin_trap();
    DrawEveryStrip(document, canvas, options.Width, height);

    // Hit tests at points spread over the page and just outside it.
    std::u16string url;
    for (int i = 0; i < 16; ++i) {
        const std::int32_t x = (options.Seed * (i + 1) * 37) % (options.Width + 20) - 10;
        const std::int32_t y = std::int32_t((std::int64_t(height) + 20) * i / 15) - 10;
        (void)document.UrlAt(canvas, x, y, url);
        const std::int32_t pos = document.PositionAt(canvas, x, y).Pos;
        std::int32_t px = 0, py = 0;
        if (pos >= 0) (void)document.PositionToPoint(canvas, pos, px, py);
        std::int32_t sectionTop = 0, index = 0;
        (void)document.LineTopAt(y, sectionTop, index);
    }

    // Find: a few characters of the page's own text from the input, from the start and
    // again after each hit, a bounded number of times.
    if (size > 4) {
        std::u16string needle;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, size); ++i)
            needle += char16_t(data[(options.Seed + i) % size]);
        std::int32_t from = 0;
        for (int i = 0; i < 50 && from >= 0; ++i) {
            const std::int32_t at = document.FindText(from, needle, options.MatchCase);
            if (at >= 0 && at < from) __builtin_trap();
            from = at < 0 ? -1 : at + 1;
        }
    }

    // Copy: a selection from one place to another, and all of it.
    document.SelB = options.Seed;
    document.SelE = options.Seed * 97 + 1;
    (void)document.SelectedText();
    document.SelB = 0;
    document.SelE = 1 << 30;
    (void)document.SelectedText();

    // The print copy: laid out and drawn as a printer would, then freed.
    {
        std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(document);
        copy->Printing = true;
        std::int32_t copyMax = 0, copyCurs = 0;
        const std::int32_t copyHeight = copy->Layout(canvas, 0, options.Width, copyMax, copyCurs);
        DrawEveryStrip(*copy, canvas, options.Width, copyHeight);
    }
    document.Clear();
    return 0;
}
