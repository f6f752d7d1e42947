#include "app/TBrowserViewer.h"

namespace mervo {

void TBrowserViewer::Clear() {
    if (Processing()) return;
    THTMLViewer::Clear();
    Cleared_ = true;
}

std::string TBrowserViewer::ShownFile() const {
    // Any later load fills the document again; an empty document after Clear is the
    // cleared one.
    if (Cleared_ && Document.Count() == 0) return {};
    return CurrentFile();
}

}  // namespace mervo
