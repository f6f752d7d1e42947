#pragma once
// What the two preference dialogs write to the settings file: the browser viewer's
// fonts and colours in [HTMLViewer1], the first page and the idle return in [StartUp].
#include <string>

namespace mervo {

struct ViewerSettings;
struct THomePageSettings;

// FontName, PreFontName, FontColor, FontSize, LinkColor and Background, colours in
// their text form.
void SaveViewerDefaults(const std::string &SettingsFile, const ViewerSettings &Values);
// LoadHome, ShowVUNO, HomePage, GoBack and IdleSec.
void SaveHomePageSettings(const std::string &SettingsFile, const THomePageSettings &Values);

}  // namespace mervo
