#pragma once
// The helper dialog and the settings file: [Helpers] (one key per extension), [Editor]
// Program (the tool button) and [WebBrowser] Program.
#include <string>

namespace mervo {

class TFM_Helpers;

// Fills the dialog from the settings file; without the file it starts empty.
void LoadHelperSettings(TFM_Helpers &Dialog, const std::string &SettingsFile);
// Writes the confirmed dialog: [Helpers] rewritten pair by pair in list order (a later
// pair with the same extension wins); [Editor] and [WebBrowser] written, or removed when
// their field is blank.
void SaveHelperSettings(const TFM_Helpers &Dialog, const std::string &SettingsFile);

}  // namespace mervo
