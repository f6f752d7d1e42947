#include "html/document/PrintPages.h"

#include <algorithm>

#include "html/document/TSectionList.h"

namespace mervo {

namespace {

// The document Y below which nothing is drawn: the bottom of the last section other
// than the blank space that follows paragraphs and headings (or an empty paragraph). Space alone never makes
// a page of its own.
std::int32_t InkBottom(const TSectionList &Document) {
    std::int32_t top = 0, bottom = 0;
    for (std::int32_t i = 0; i < Document.Count(); ++i) {
        const TSectionBase &section = Document[i];
        const bool blank = section.IsBlankSpace();
        const std::int32_t extent = std::max(section.SectionHeight, section.DrawHeight);
        if (!blank && extent > 0) bottom = std::max(bottom, top + extent);
        top += section.SectionHeight;
    }
    return bottom;
}

}  // namespace

std::int32_t PrintPages(TSectionList &Document, Canvas &Paper, Canvas &Beside, const TPageBox &Box,
                        const TPageRange &Range, const std::function<void()> &NewSheet) {
    // The page's clip rectangle in paper units; drawing starts 10 units in from the left.
    const TRect page{10, 1, Box.Width, Box.Height};
    const std::int32_t inkBottom = InkBottom(Document);
    std::int32_t printed = 0;
    std::int32_t top = 0;  // the document Y at the top of the current page
    bool done = false;
    // The print run's own view of the document, page by page.
    PaintContext paint;
    for (std::int32_t pageNo = 1; pageNo <= Range.ToPage && !done; ++pageNo) {
        std::int32_t sectionTop = 0, index = 0;
        done = Document.LineTopAt(top + Box.Height, sectionTop, index) == nullptr;
        const bool onPaper = pageNo >= Range.FromPage;
        // Draw also records in PageBottom where this page ends (a line that does not
        // fit lowers it to the line's top).
        Document.Draw(onPaper ? Paper : Beside, paint, page, Box.Width, 10, 0);
        if (onPaper) ++printed;
        top = paint.PageBottom + 1;
        if (top >= inkBottom) done = true;
        if (!done && onPaper && pageNo < Range.ToPage) NewSheet();
        paint.YOff = top;
    }
    return printed;
}

}  // namespace mervo
