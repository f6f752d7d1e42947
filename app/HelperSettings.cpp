/*
 * Moves the helper dialog's values between the dialog and the settings file. Loading fills the two
 * program fields and the pair list from one file object. Saving rewrites [Helpers], writes or
 * removes both program sections, then calls SaveSettings once at the end.
 */
#include "app/HelperSettings.h"

#include <QLineEdit>

#include "app/SettingsKeys.h"
#include "app/TFM_Helpers.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

using settings::kHelpers;

void SaveProgram(TIniFile &ini, const TTextSetting &setting, const QLineEdit *edit) {
    const std::string program = edit->text().toStdString();
    // A blank field removes the whole section, not just its key, so no empty Program entry is left
    // behind.
    if (IsBlank(program))
        ini.EraseSection(setting.Section);
    else
        WriteSetting(ini, setting, program);
}

}  // namespace

void LoadHelperSettings(TFM_Helpers &Dialog, const std::string &SettingsFile) {
    TIniFile ini(SettingsFile);
    // Returning here leaves the dialog exactly as it was.
    if (!ini.Exists()) return;
    ini.Hold();
    Dialog.ED_Editor->setText(QString::fromStdString(ReadSetting(ini, settings::EditorProgram)));
    Dialog.ED_WEB->setText(QString::fromStdString(ReadSetting(ini, settings::WebBrowserProgram)));
    Dialog.SetPairs(ini.ReadSectionValues(kHelpers));
}

void SaveHelperSettings(const TFM_Helpers &Dialog, const std::string &SettingsFile) {
    TIniFile ini(SettingsFile);
    ini.Hold();
    // Erasing first makes extensions deleted in the dialog vanish from the file. Writing in list
    // order lets a later duplicate extension overwrite an earlier one.
    ini.EraseSection(kHelpers);
    for (const auto &[extension, application] : Dialog.Pairs())
        ini.WriteString(kHelpers, extension, application);
    SaveProgram(ini, settings::EditorProgram, Dialog.ED_Editor);
    SaveProgram(ini, settings::WebBrowserProgram, Dialog.ED_WEB);
    SaveSettings(ini);
}

}  // namespace mervo
