// The two viewers of the main window: the browser viewer HTMLViewer1 with its events,
// and the read-only message viewer HTML_MSG on the search page.
#include <QLayout>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"

namespace mervo {

void TFM_PlatForm::BuildViewers() {
    HTMLViewer1 = new TBrowserViewer(PA_Viewer);
    HTMLViewer1->setObjectName("HTMLViewer1");
    PA_Viewer->layout()->addWidget(HTMLViewer1);
    HTMLViewer1->OnHotSpotClick = [this](THTMLViewer &Sender, const std::string &SRC, bool &Handled) {
        HTMLViewer1HotSpotClick(Sender, SRC, Handled);
    };
    HTMLViewer1->OnHotSpotCovered = [this](THTMLViewer &Sender, const std::string &SRC) {
        HTMLViewer1HotSpotCovered(Sender, SRC);
    };
    HTMLViewer1->OnHistoryChange = [this](THTMLViewer &Sender) { HTMLViewer1HistoryChange(Sender); };
    HTMLViewer1->OnProcessing = [this](THTMLViewer &Sender, bool ProcessingOn) {
        HTMLViewer1Processing(Sender, ProcessingOn);
    };

    // A message area: no selection and no events.
    HTML_MSG = new THTMLViewer(PA_MSG);
    HTML_MSG->setObjectName("HTML_MSG");
    HTML_MSG->SetNoSelect(true);
    PA_MSG->layout()->addWidget(HTML_MSG);

    ApplyViewerSettings();
}

void TFM_PlatForm::ApplyViewerSettings() {
    ApplyViewerSettingsTo(*HTMLViewer1, HTMLViewer1Settings);
    ApplyViewerSettingsTo(*HTML_MSG, HTML_MSGSettings);
}

void TFM_PlatForm::LoadMessagePage() {
    const std::string page = ProgramDirectory + "MERVOMSG.HTM";
    std::error_code ec;
    if (!std::filesystem::exists(page, ec)) return;
    try {
        HTML_MSG->LoadFromFile(page);
    } catch (const std::exception &) {
        // A message page that cannot be read leaves the message area as it was.
    }
}

}  // namespace mervo
