#pragma once
// The values the main window keeps for a viewer control: what the settings file and the
// preferences set, and what the viewer takes when it is placed into its slot.
#include <string>

#include "platform/Color.h"

namespace mervo {

class THTMLViewer;

struct ViewerSettings {
    bool ViewImages = true;
    int ImageCacheCount = 5;  // images kept by the cache; 0 turns the cache off
    std::string DefFontName = "Times New Roman";
    std::string DefPreFontName = "Courier New";
    int DefFontSize = 12;
    TColor DefFontColor = clBtnText;
    TColor DefHotSpotColor = clBlue;
    TColor DefBackground = clBtnFace;
    int HistoryMaxCount = 0;
};

// Gives a viewer these values (fonts, colours, images, cache and history size).
void ApplyViewerSettingsTo(THTMLViewer &Viewer, const ViewerSettings &Settings);

// The search engine defaults, section [MERVO] of the settings file.
struct TSearchDefaults {
    std::string Heading = "MERVO HyperText Information Retrieval System";
    std::string SubHeading =
        "You may change the default headings by goto OPTIONS | Search Engine Preferences.";
    std::string StartCpt = "Start";
    std::string FileType = "*.htm";
    std::string Directory;  // the user's home directory unless the settings say otherwise
    std::string SrhBanner =
        "<H4><IMG SRC=MERVO.GIF>You can change the color of screen by goto OPTIONS | Viewer Perferences. "
        "You may display your own message and logo here by goto OPTIONS | Search Engine Preferences.</H4>";
    bool IncludeSub = true;
    bool HideDir = false;
    bool HideFT = false;
    bool HideAdv = false;
    bool DIR_RO = false;
    bool ConvertSymbol = true;
};

}  // namespace mervo
