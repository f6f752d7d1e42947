#pragma once
// The view state a document is painted with: where the viewer has scrolled to, the
// surface its form controls are placed on, and, while printing, the page's bottom.
// It belongs to the painting, not to the document's content or layout: a copy for
// printing is laid out afresh but painted with a context of its own.
#include <cstdint>

namespace mervo {

class ControlHost;  // the viewer's paint surface; form controls are placed on it

struct PaintContext {
    std::int32_t YOff = 0;              // document Y at the top of the view
    bool ControlsMoved = false;         // scrolled since form controls were last placed
    ControlHost *PaintPanel = nullptr;  // not owned
    std::int32_t PageBottom = 0;        // document Y where the page being drawn ends
};

}  // namespace mervo
