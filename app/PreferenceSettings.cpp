#include "app/PreferenceSettings.h"

#include "app/TFM_HomePage.h"
#include "app/ViewerSettings.h"
#include "platform/IniFile.h"

namespace mervo {

void SaveViewerDefaults(const std::string &SettingsFile, const ViewerSettings &Values) {
    constexpr const char *S = "HTMLViewer1";
    TIniFile ini(SettingsFile);
    ini.WriteString(S, "FontName", Values.DefFontName);
    ini.WriteString(S, "PreFontName", Values.DefPreFontName);
    ini.WriteColor(S, "FontColor", Values.DefFontColor);
    ini.WriteInteger(S, "FontSize", Values.DefFontSize);
    ini.WriteColor(S, "LinkColor", Values.DefHotSpotColor);
    ini.WriteColor(S, "Background", Values.DefBackground);
}

void SaveHomePageSettings(const std::string &SettingsFile, const THomePageSettings &Values) {
    constexpr const char *S = "StartUp";
    TIniFile ini(SettingsFile);
    ini.WriteBool(S, "LoadHome", Values.LoadHome);
    ini.WriteBool(S, "ShowVUNO", Values.ShowVUNO);
    ini.WriteString(S, "HOMEPAGE", Values.HomePage);
    ini.WriteBool(S, "GoBack", Values.GoBack);
    ini.WriteInteger(S, "IdleSec", Values.IdleSec);
}

}  // namespace mervo
