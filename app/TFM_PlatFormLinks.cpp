// A clicked link goes, in a fixed order, to the page toggle, the web browser, the file
// rules of the link dispatcher (a helper application or the disk, the sound player, a
// program), and else to the viewer's own link action. And the link under the mouse in
// the status bar.
#include <QAction>
#include <QLineEdit>

#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TSearchHits.h"
#include "html/links/LinkResolver.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/Clipboard.h"
#include "platform/Paths.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

}  // namespace

void TFM_PlatForm::HTMLViewer1HotSpotClick(THTMLViewer &Sender, const TLinkTarget &Link, bool &Handled) {
    const std::string &SRC = Link.Link;
    // The page toggle; the link itself leads nowhere, so the rules go on.
    const bool toggle = UpperAscii(SRC) == "MERVO";
    if (toggle) BT_SearchClick();

    if (IsWebAddress(SRC)) {
        Links_.OpenWebAddress(SRC);
        Handled = true;
        return;
    }

    const std::string extension = LinkExtension(SRC);
    if (extension == ".htm" || extension == ".html") {
        ED_Location->setText(Q(SRC));
        // A document opened from the results page shows where the words are.
        HTMLViewer1->SetHitWordsForNextLoad(Hits_->WordsForLinkFrom(Sender));
    }

    // Full names: a started program never gets a name that could read as an option.
    const TLinkDispatcher::TNameResolver resolve = [&Sender](const std::string &name) {
        return ExpandFileName(Sender.ResolveFileName(name));
    };
    const TLinkDispatcher::TOutcome outcome = Links_.Dispatch(Link, resolve);
    if (outcome == TLinkDispatcher::TOutcome::Declined) {
        Handled = true;  // everything stays as it was
        return;
    }
    Handled = outcome == TLinkDispatcher::TOutcome::Handled;
    if (outcome == TLinkDispatcher::TOutcome::Missing && !toggle) {
        // The viewer would do nothing; the user learns why.
        Handled = true;
        SetStatusText("Can't locate file: " + Link.File);
    }
    ED_Location->setText(Q(SRC));
}

void TFM_PlatForm::HTMLViewer1HotSpotCovered(THTMLViewer &Sender, const std::string &SRC) {
    (void)Sender;
    const std::string status = " " + SRC;
    SetStatusText(status);
    EDIT_Clipboard->setText(Q(SRC));
    // The target also shows beside the pointer after the desktop's tooltip delay.
    HTMLViewer1->PaintPanel()->setToolTip(Q(SRC));
    POP_CopyLink->setVisible(status.compare(" ") > 0);
}

void TFM_PlatForm::POP_CopyLinkClick() {
    EDIT_Clipboard->selectAll();
    TheClipboard().SetText(EDIT_Clipboard->text().toStdString());
}

void TFM_PlatForm::Copy1Click() {
    HTMLViewer1->CopyToClipboard();
}

}  // namespace mervo
