#include "app/HelperSettings.h"

#include <QLineEdit>

#include "app/TFM_Helpers.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

constexpr const char *kHelpers = "Helpers";

void SaveProgram(TIniFile &ini, const char *section, const QLineEdit *edit) {
    const std::string program = edit->text().toStdString();
    if (IsBlank(program))
        ini.EraseSection(section);
    else
        ini.WriteString(section, "Program", program);
}

}  // namespace

void LoadHelperSettings(TFM_Helpers &Dialog, const std::string &SettingsFile) {
    const TIniFile ini(SettingsFile);
    if (!ini.Exists()) return;
    Dialog.ED_Editor->setText(QString::fromStdString(ini.ReadString("Editor", "Program", "")));
    Dialog.ED_WEB->setText(QString::fromStdString(ini.ReadString("WebBrowser", "Program", "")));
    Dialog.SetPairs(ini.ReadSectionValues(kHelpers));
}

void SaveHelperSettings(const TFM_Helpers &Dialog, const std::string &SettingsFile) {
    TIniFile ini(SettingsFile);
    ini.EraseSection(kHelpers);
    for (const auto &[extension, application] : Dialog.Pairs())
        ini.WriteString(kHelpers, extension, application);
    SaveProgram(ini, "Editor", Dialog.ED_Editor);
    SaveProgram(ini, "WebBrowser", Dialog.ED_WEB);
}

}  // namespace mervo
