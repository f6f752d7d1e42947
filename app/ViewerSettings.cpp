/*
 * Copies a ViewerSettings into a THTMLViewer through its setters, converting both font names from
 * UTF-8 with FromUtf8 and passing sizes, colours, counts and the images flag unchanged.
 */
#include "app/ViewerSettings.h"

#include "html/viewer/THTMLViewer.h"
#include "text/TextConvert.h"

namespace mervo {

void ApplyViewerSettingsTo(THTMLViewer &Viewer, const ViewerSettings &Settings) {
    Viewer.SetDefFontName(FromUtf8(Settings.DefFontName));
    Viewer.SetDefPreFontName(FromUtf8(Settings.DefPreFontName));
    Viewer.SetDefFontSize(Settings.DefFontSize);
    Viewer.SetDefFontColor(Settings.DefFontColor);
    Viewer.SetDefHotSpotColor(Settings.DefHotSpotColor);
    Viewer.SetDefBackground(Settings.DefBackground);
    Viewer.SetViewImages(Settings.ViewImages);
    Viewer.SetImageCacheCount(Settings.ImageCacheCount);
    Viewer.SetHistoryMaxCount(Settings.HistoryMaxCount);
}

}  // namespace mervo
