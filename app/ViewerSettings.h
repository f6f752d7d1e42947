#pragma once
// The values the main window keeps for a viewer control: what the settings file and the
// preferences set, and what the viewer takes when it is placed into its slot.
#include <string>

#include "app/SettingsKeys.h"
#include "platform/Color.h"

namespace mervo {

class THTMLViewer;

struct ViewerSettings {
    bool ViewImages = true;
    int ImageCacheCount = settings::kImageCacheCountOn;  // images kept by the cache; 0 turns the cache off
    std::string DefFontName = settings::FontName.Default;
    std::string DefPreFontName = settings::PreFontName.Default;
    int DefFontSize = settings::FontSize.Default;
    TColor DefFontColor = settings::FontColor.Default;
    TColor DefHotSpotColor = settings::LinkColor.Default;
    TColor DefBackground = settings::Background.Default;
    int HistoryMaxCount = 0;
};

// Gives a viewer these values (fonts, colours, images, cache and history size).
void ApplyViewerSettingsTo(THTMLViewer &Viewer, const ViewerSettings &Settings);

// The search engine defaults, section [MERVO] of the settings file.
struct TSearchDefaults {
    std::string Heading = settings::Heading.Default;
    std::string SubHeading = settings::SubHeading.Default;
    std::string StartCpt = settings::StartCpt.Default;
    std::string FileType = settings::FileType.Default;
    std::string Directory;  // the user's home directory unless the settings say otherwise
    std::string SrhBanner = settings::SrhBanner.Default;
    bool IncludeSub = settings::IncludeSub.Default;
    bool HideDir = settings::HideDir.Default;
    bool HideFT = settings::HideFT.Default;
    bool HideAdv = settings::HideAdv.Default;
    bool DIR_RO = settings::Dir_RO.Default;
    bool ConvertSymbol = settings::ConvertSymbol.Default;
    bool Snippets = settings::Snippets.Default;
};

}  // namespace mervo
