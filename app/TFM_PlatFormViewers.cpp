// The browser viewer HTMLViewer1 with its events. The search page makes its own
// message viewer.
#include <QLayout>

#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"

namespace mervo {

// Puts the viewer into PA_Viewer's existing layout and routes its click, hover, history and
// processing events to this form's handlers of the same names.
void TFM_PlatForm::BuildViewers() {
    HTMLViewer1 = new TBrowserViewer(PA_Viewer);
    HTMLViewer1->setObjectName("HTMLViewer1");
    PA_Viewer->layout()->addWidget(HTMLViewer1);
    HTMLViewer1->OnHotSpotClick = [this](THTMLViewer &Sender, const TLinkTarget &Link, bool &Handled) {
        HTMLViewer1HotSpotClick(Sender, Link, Handled);
    };
    HTMLViewer1->OnHotSpotCovered = [this](THTMLViewer &Sender, const std::string &SRC) {
        HTMLViewer1HotSpotCovered(Sender, SRC);
    };
    HTMLViewer1->OnHistoryChange = [this](THTMLViewer &Sender) { HTMLViewer1HistoryChange(Sender); };
    HTMLViewer1->OnProcessing = [this](THTMLViewer &Sender, bool ProcessingOn) {
        HTMLViewer1Processing(Sender, ProcessingOn);
    };

    // Runs last, once HTMLViewer1 exists, because ApplyViewerSettings dereferences it.
    ApplyViewerSettings();
}

void TFM_PlatForm::ApplyViewerSettings() {
    ApplyViewerSettingsTo(*HTMLViewer1, HTMLViewer1Settings);
}

}  // namespace mervo
