#pragma once
// Where a document is being painted: how far the view has scrolled and, while printing,
// where the page being drawn ends. It belongs to the painting, not to the document: the
// viewer holds the screen's, each print run one of its own, and every draw is handed it.
#include <cstdint>

namespace mervo {

struct PaintContext {
    std::int32_t YOff = 0;  // document Y at the top of the view
    // Document Y where the page being drawn ends; drawing moves it up to the top of a
    // row that would be cut, so that the next page starts with that row.
    std::int32_t PageBottom = 0;
};

}  // namespace mervo
