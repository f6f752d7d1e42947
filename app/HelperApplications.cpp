#include "app/HelperApplications.h"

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
            break;
    }
    Dialogs().ShowMessage(MessageKind::Error, "Cannot execute, system error", MessageButtons::Ok);
    return false;
}

std::string ToolButtonHint(const std::string &Program) {
    std::string hint = LowerAscii(ExtractFileName(Program));
    if (const std::size_t dot = hint.find('.'); dot != std::string::npos) hint.erase(dot, 4);
    if (!hint.empty()) hint[0] = UpperAscii(hint[0]);
    return hint;
}

}  // namespace mervo
