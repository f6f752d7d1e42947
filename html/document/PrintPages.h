#pragma once
// The page loop of printing: a document laid out for the page width is drawn page by
// page, each page ending where the sections' page-bottom rules put it (a line of text
// or a table that does not fit moves to the next page).
#include <cstdint>
#include <functional>

#include "platform/Canvas.h"

namespace mervo {

class TSectionList;

// The printable box of one sheet in layout units (screen pixels).
struct TPageBox {
    std::int32_t Width = 0;   // the width the document is laid out for
    std::int32_t Height = 0;  // the height of one page
};

// The pages to print, numbered from 1.
struct TPageRange {
    std::int32_t FromPage = 1;
    std::int32_t ToPage = 999;
};

// Draws pages Range.FromPage to Range.ToPage of Document, which must be a printing copy
// (Printing set) laid out for Box.Width. Pages before FromPage are drawn on Beside, a
// surface that puts nothing on paper, so that every page starts where it would in a full
// print; the others on Paper. NewSheet is called between two printed pages. Stops after
// the last page that holds content. Returns the number of pages drawn on Paper.
std::int32_t PrintPages(TSectionList &Document, Canvas &Paper, Canvas &Beside, const TPageBox &Box,
                        const TPageRange &Range, const std::function<void()> &NewSheet);

}  // namespace mervo
