/*
 * Gives callers typed access to the settings table by passing each key's section, name and default
 * straight to the matching TIniFile read or write, so callers name a TSetting constant instead of
 * spelling section and key strings. The one-argument readers fall back to the key's table default.
 * The overloads that take a current value fall back to that value instead. SaveSettings commits
 * what the writers stored and turns a failed commit into a message box.
 */
#include "app/SettingsKeys.h"

#include "html/viewer/EInOutError.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"

namespace mervo {

bool SaveSettings(TIniFile &ini) {
    // A successful commit returns at once with no dialog. Only a failure builds the message, from
    // the file's name and the error TIniFile last recorded.
    if (ini.Commit()) return true;
    Dialogs().ShowMessage(MessageKind::Error,
                          FileErrorText("Cannot write file: ", ini.FileName(), ini.LastError()),
                          MessageButtons::Ok);
    return false;
}

bool ReadSetting(const TIniFile &ini, const TFlagSetting &setting) {
    return ini.ReadBool(setting.Section, setting.Key, setting.Default);
}

std::int32_t ReadSetting(const TIniFile &ini, const TIntegerSetting &setting) {
    return ini.ReadInteger(setting.Section, setting.Key, setting.Default);
}

std::string ReadSetting(const TIniFile &ini, const TTextSetting &setting) {
    return ini.ReadString(setting.Section, setting.Key, setting.Default);
}

// setting.Default is not consulted here: a missing Top key leaves a current value of 200 at 200
// instead of resetting it to the table's 85.
bool ReadSetting(const TIniFile &ini, const TFlagSetting &setting, bool current) {
    return ini.ReadBool(setting.Section, setting.Key, current);
}

std::int32_t ReadSetting(const TIniFile &ini, const TIntegerSetting &setting, std::int32_t current) {
    return ini.ReadInteger(setting.Section, setting.Key, current);
}

std::string ReadSetting(const TIniFile &ini, const TTextSetting &setting, const std::string &current) {
    return ini.ReadString(setting.Section, setting.Key, current);
}

TColor ReadSetting(const TIniFile &ini, const TColorSetting &setting, TColor current) {
    return ini.ReadColor(setting.Section, setting.Key, current);
}

bool WriteSetting(TIniFile &ini, const TFlagSetting &setting, bool value) {
    return ini.WriteBool(setting.Section, setting.Key, value);
}

bool WriteSetting(TIniFile &ini, const TIntegerSetting &setting, std::int32_t value) {
    return ini.WriteInteger(setting.Section, setting.Key, value);
}

bool WriteSetting(TIniFile &ini, const TTextSetting &setting, const std::string &value) {
    return ini.WriteString(setting.Section, setting.Key, value);
}

bool WriteSetting(TIniFile &ini, const TColorSetting &setting, TColor value) {
    return ini.WriteColor(setting.Section, setting.Key, value);
}

namespace settings {

// The index is appended as is, with no padding, so index 3 gives "Button3".
std::string DirButtonKey(int index) {
    return "Button" + std::to_string(index);
}

}  // namespace settings

}  // namespace mervo
