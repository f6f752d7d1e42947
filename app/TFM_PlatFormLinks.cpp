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

void TFM_PlatForm::HTMLViewer1HotSpotClick(THTMLViewer &Sender, const std::string &SRC, bool &Handled) {
    // The page toggle; the link itself leads nowhere, so the rules go on.
    if (UpperAscii(SRC) == "MERVO") BT_SearchClick();

    // Remote links belong to the web browser; without one the click does nothing.
    if (LowerAscii(SRC).rfind("http", 0) == 0) {
        const std::string browser = ReadSetting(TIniFile(SettingsFilePath), settings::WebBrowserProgram);
        if (!IsBlank(browser)) LaunchProgram(browser, SRC);
        Handled = true;
        return;
    }

    const std::string extension = LinkExtension(SRC);
    if (extension == ".htm" || extension == ".html") ED_Location->setText(Q(SRC));

    // Read afresh at every click: a changed helper table takes effect at once.
    const std::string helper =
        FindHelperApplication(SettingsFilePath, extension.empty() ? "" : extension.substr(1));
    // Full names: a started program never gets a name that could read as an option.
    const std::string target = ExpandFileName(Sender.ResolveFileName(SRC));
    if (!IsBlank(helper)) {
        Handled = true;
        if (helper == kSaveToDisk) {
            if (!SaveLinkedFile(target)) return;  // declined: everything stays as it was
        } else {
            LaunchProgram(helper, target);
        }
        ED_Location->setText(Q(SRC));
        return;
    }

    if (extension == ".wav") {
        Handled = true;
        PlaySoundFile(target);
        ED_Location->setText(Q(SRC));
        return;
    }

    const TProgramLink link = SplitProgramLink(SRC);
    const std::string program = ExpandFileName(Sender.ResolveFileName(link.Address));
    if (IsProgramFile(program)) {
        Handled = true;
        // The parameter text reaches the program as arguments, never through a shell; a
        // failed start is not reported.
        Launcher().Start(program, SplitParameters(link.Parameters));
    }

    ED_Location->setText(Q(SRC));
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
