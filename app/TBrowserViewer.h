#pragma once
// The browser page's viewer. The viewer's Clear empties the view but keeps CurrentFile
// (its history still needs the name); the shell wants to know that no document is shown
// any more, so Back can show the closed document again and the tool button, Reload and
// Home see an empty window.
#include <string>

#include "html/viewer/THTMLViewer.h"

namespace mervo {

class TBrowserViewer final : public THTMLViewer {
    Q_OBJECT

  public:
    using THTMLViewer::THTMLViewer;

    void Clear() override;
    // The full name of the document on show: CurrentFile, or empty when none is shown
    // (after a page made from lines, or after Clear until a document is loaded again).
    std::string ShownFile() const;

  private:
    bool Cleared_ = false;
};

}  // namespace mervo
