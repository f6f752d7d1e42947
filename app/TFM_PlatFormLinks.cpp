// The link dispatch: a clicked link goes, in a fixed order, to the page toggle, the web
// browser, a helper application or the disk, the sound player, a program, and else to
// the viewer's own link action. And the link under the mouse in the status bar.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/CopyFileStamped.h"
#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "app/SettingsKeys.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "html/links/LinkResolver.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/Clipboard.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "platform/SoundPlayer.h"
#include "platform/qt/WaitCursor.h"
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
        OpenWebAddress(SRC);
        Handled = true;
        return;
    }

    const std::string extension = LinkExtension(SRC);
    if (extension == ".htm" || extension == ".html") {
        ED_Location->setText(Q(SRC));
        // A document opened from the results page shows where the words are.
        const bool fromResults = ResultsOnView_ && Sender.CurrentFile().empty();
        HTMLViewer1->SetHitWordsForNextLoad(fromResults ? LastSearchHits : THitWords{});
    }

    // Full names: a started program never gets a name that could read as an option.
    const TNameResolver resolve = [&Sender](const std::string &name) {
        return ExpandFileName(Sender.ResolveFileName(name));
    };
    const TLinkOutcome outcome = DispatchFileLink(Link, resolve);
    if (outcome == TLinkOutcome::Declined) {
        Handled = true;  // everything stays as it was
        return;
    }
    Handled = outcome == TLinkOutcome::Handled;
    if (outcome == TLinkOutcome::Missing && !toggle) {
        // The viewer would do nothing; the user learns why.
        Handled = true;
        SetStatusText("Can't locate file: " + Link.File);
    }
    ED_Location->setText(Q(SRC));
}

TFM_PlatForm::TLinkOutcome TFM_PlatForm::DispatchFileLink(const TLinkTarget &Link,
                                                          const TNameResolver &ResolveProgram) {
    // The kind of file the link names, its anchor aside ("doc.pdf#page=2" is a PDF).
    const std::string extension = LinkExtension(Link.Link.substr(0, Link.Link.size() - Link.Anchor.size()));
    const std::string &target = Link.File;
    std::error_code ec;
    // Read afresh at every click: a changed helper table takes effect at once.
    const std::string helper = HelperForFile(SettingsFilePath, extension, target);
    if (!IsBlank(helper)) {
        if (!std::filesystem::exists(target, ec)) return TLinkOutcome::Missing;
        if (helper == kSaveToDisk) {
            if (!SaveLinkedFile(target)) return TLinkOutcome::Declined;
        } else {
            LaunchProgram(helper, target);
        }
        return TLinkOutcome::Handled;
    }

    if (extension == ".wav") {
        if (!std::filesystem::exists(target, ec)) return TLinkOutcome::Missing;
        PlaySoundFile(target);
        return TLinkOutcome::Handled;
    }

    // A program link with parameters names another file than the whole link does.
    const TProgramLink link = SplitProgramLink(Link.Link);
    const bool sameName = Link.Anchor.empty() && link.Address == Link.Link;
    const std::string program = sameName ? Link.File : ResolveProgram(link.Address);
    if (IsProgramFile(program)) {
        // The parameter text reaches the program as arguments, never through a shell; a
        // failed start is not reported.
        Launcher().Start(program, SplitParameters(link.Parameters));
        return TLinkOutcome::Handled;
    }

    // An anchor in the shown document, or a file the viewer follows itself.
    if (Link.File.empty() || std::filesystem::exists(Link.File, ec)) return TLinkOutcome::NotHandled;
    return TLinkOutcome::Missing;
}

void TFM_PlatForm::OpenWebAddress(const std::string &Address) {
    // Without a web browser the address goes nowhere; the location edit is not changed.
    const std::string browser = WebBrowserProgram(SettingsFilePath);
    if (!IsBlank(browser)) LaunchProgram(browser, Address);
}

bool TFM_PlatForm::SaveLinkedFile(const std::string &target) {
    FileDialogRequest request;
    request.filter = "All Files|*.*";
    request.fileName = ExtractFileName(target);
    std::error_code ec;
    request.initialDir = std::filesystem::current_path(ec).string();
    const std::optional<std::string> chosen = Dialogs().SaveFile(request);
    if (!chosen) return true;  // cancelled: nothing is copied
    if (std::filesystem::exists(*chosen, ec) &&
        Dialogs().ShowMessage(MessageKind::Warning, "File already exists, overwrite?",
                              MessageButtons::YesNo) != MessageResult::Yes)
        return false;
    try {
        WaitCursor wait;
        CopyFileStamped(target, *chosen);
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    return true;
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
