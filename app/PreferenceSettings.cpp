/*
 * Writes the two preference dialogs' values to the settings file. Each function opens its own file
 * object, calls Hold, writes its keys in a fixed order and finishes with one SaveSettings call.
 */
#include "app/PreferenceSettings.h"

#include "app/SettingsKeys.h"
#include "app/TFM_HomePage.h"
#include "app/ViewerSettings.h"
#include "platform/IniFile.h"

namespace mervo {

void SaveViewerDefaults(const std::string &SettingsFile, const ViewerSettings &Values) {
    TIniFile ini(SettingsFile);
    ini.Hold();
    WriteSetting(ini, settings::FontName, Values.DefFontName);
    WriteSetting(ini, settings::PreFontName, Values.DefPreFontName);
    WriteSetting(ini, settings::FontColor, Values.DefFontColor);
    WriteSetting(ini, settings::FontSize, Values.DefFontSize);
    // The DefHotSpotColor field is stored under the LinkColor key.
    WriteSetting(ini, settings::LinkColor, Values.DefHotSpotColor);
    WriteSetting(ini, settings::Background, Values.DefBackground);
    SaveSettings(ini);
}

void SaveHomePageSettings(const std::string &SettingsFile, const THomePageSettings &Values) {
    TIniFile ini(SettingsFile);
    ini.Hold();
    WriteSetting(ini, settings::LoadHome, Values.LoadHome);
    WriteSetting(ini, settings::ShowVUNO, Values.ShowVUNO);
    WriteSetting(ini, settings::HomePage, Values.HomePage);
    WriteSetting(ini, settings::GoBack, Values.GoBack);
    WriteSetting(ini, settings::IdleSec, Values.IdleSec);
    SaveSettings(ini);
}

}  // namespace mervo
