/*
 * Picks and starts helper programs. The extension lookup opens the settings file anew on every
 * call, HelperForFile falls back from that entry to the desktop opener, and LaunchProgram turns
 * the launcher's result into true or an error dialog.
 */
#include "app/HelperApplications.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/LinkTarget.h"
#include "app/SettingsKeys.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramLauncher.h"
#include "text/TextConvert.h"

namespace mervo {

std::string FindHelperApplication(const std::string &SettingsFile, const std::string &Extension) {
    if (Extension.empty()) return {};
    const TIniFile ini(SettingsFile);
    if (!ini.Exists()) return {};
    return ini.ReadString(settings::kHelpers, Extension, "");
}

std::string HelperForFile(const std::string &SettingsFile, const std::string &Extension,
                          const std::string &Target) {
    // LinkExtension's leading "." is dropped before the lookup, so ".pdf" is looked up under key
    // "pdf".
    const std::string own = FindHelperApplication(SettingsFile, Extension.empty() ? "" : Extension.substr(1));
    if (!IsBlank(own)) return own;
    // Without their own [Helpers] entry, these extensions are never handed to the desktop opener.
    if (Extension == ".htm" || Extension == ".html" || Extension == ".wav") return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Target, ec)) return {};
    // The opener would run a program it is given; programs have their own rule.
    if (IsProgramFile(Target)) return {};
    return kDesktopOpener;
}

bool IsWebAddress(const std::string &Address) {
    // Only the first seven characters are compared, which is enough for "mailto:". "http" is a
    // prefix test, so "https" matches as well.
    const std::string lower = LowerAscii(Address.substr(0, 7));
    return lower.rfind("http", 0) == 0 || lower == "mailto:";
}

std::string WebBrowserProgram(const std::string &SettingsFile) {
    // Only a missing key means "the desktop's opener"; an empty value means none.
    return ReadSetting(TIniFile(SettingsFile), settings::WebBrowserProgram, std::string(kDesktopOpener));
}

bool LaunchProgram(const std::string &Program, const std::string &Parameter) {
    std::vector<std::string> arguments;
    if (!Parameter.empty()) arguments.push_back(Parameter);
    switch (Launcher().Start(Program, arguments)) {
        case LaunchResult::Started:
            return true;
        case LaunchResult::NotFound:
            Dialogs().ShowMessage(MessageKind::Error, Program + " not found", MessageButtons::Ok);
            return false;
        case LaunchResult::Failed:
            // A failed start falls through to the generic system-error message below.
            break;
    }
    Dialogs().ShowMessage(MessageKind::Error, "Cannot execute, system error", MessageButtons::Ok);
    return false;
}

std::string ToolButtonHint(const std::string &Program) {
    std::string hint = LowerAscii(ExtractFileName(Program));
    // Erases the dot and up to three characters after it: "notepad.exe" becomes "notepad", while
    // "a.tar.gz" becomes "a.gz".
    if (const std::size_t dot = hint.find('.'); dot != std::string::npos) hint.erase(dot, 4);
    if (!hint.empty()) hint[0] = UpperAscii(hint[0]);
    return hint;
}

}  // namespace mervo
