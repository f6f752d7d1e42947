#include "app/TLinkDispatcher.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/CopyFileStamped.h"
#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "platform/SoundPlayer.h"
#include "platform/qt/WaitCursor.h"
#include "text/TextConvert.h"

namespace mervo {

TLinkDispatcher::TOutcome TLinkDispatcher::Dispatch(const TLinkTarget &Link,
                                                    const TNameResolver &ResolveProgram) const {
    // The kind of file the link names, its anchor aside ("doc.pdf#page=2" is a PDF).
    const std::string extension = LinkExtension(Link.Link.substr(0, Link.Link.size() - Link.Anchor.size()));
    const std::string &target = Link.File;
    std::error_code ec;
    const std::string helper = HelperForFile(SettingsFilePath_, extension, target);
    if (!IsBlank(helper)) {
        if (!std::filesystem::exists(target, ec)) return TOutcome::Missing;
        if (helper == kSaveToDisk) {
            if (!SaveLinkedFile(target)) return TOutcome::Declined;
        } else {
            LaunchProgram(helper, target);
        }
        return TOutcome::Handled;
    }

    if (extension == ".wav") {
        if (!std::filesystem::exists(target, ec)) return TOutcome::Missing;
        PlaySoundFile(target);
        return TOutcome::Handled;
    }

    // A program link with parameters names another file than the whole link does.
    const TProgramLink link = SplitProgramLink(Link.Link);
    const bool sameName = Link.Anchor.empty() && link.Address == Link.Link;
    const std::string program = sameName ? Link.File : ResolveProgram(link.Address);
    if (IsProgramFile(program)) {
        // The parameter text reaches the program as arguments, never through a shell; a
        // failed start is not reported.
        Launcher().Start(program, SplitParameters(link.Parameters));
        return TOutcome::Handled;
    }

    // An anchor in the shown document, or a file the viewer follows itself.
    if (Link.File.empty() || std::filesystem::exists(Link.File, ec)) return TOutcome::NotHandled;
    return TOutcome::Missing;
}

void TLinkDispatcher::OpenWebAddress(const std::string &Address) const {
    // Without a web browser the address goes nowhere.
    const std::string browser = WebBrowserProgram(SettingsFilePath_);
    if (!IsBlank(browser)) LaunchProgram(browser, Address);
}

bool TLinkDispatcher::SaveLinkedFile(const std::string &Target) {
    FileDialogRequest request;
    request.filter = "All Files|*.*";
    request.fileName = ExtractFileName(Target);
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
        CopyFileStamped(Target, *chosen);
    } catch (const std::exception &error) {
        Dialogs().ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
    }
    return true;
}

}  // namespace mervo
