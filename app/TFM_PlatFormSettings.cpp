// Reading the settings into the main window at start, Save Options, the view toggles
// that change what Save Options writes, and the viewer colours on the search page.
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "app/SettingsKeys.h"
#include "app/TBrowserViewer.h"
#include "app/TDirButtonBar.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"
#include "app/TSearchPage.h"
#include "platform/IniFile.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

void TFM_PlatForm::CenterOnScreen() {
    resize(kDesignWidth, kDesignHeight);
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TFM_PlatForm::SetIdleInterval(std::int64_t seconds) {
    // An interval of zero or less never ticks, as the idle timer never did.
    IdleMilliseconds_ = int(std::clamp<std::int64_t>(seconds * 1000, 0, INT_MAX));
    Timer1->setInterval(std::max(IdleMilliseconds_, 1));
    if (IdleMilliseconds_ <= 0) Timer1->stop();
}

void TFM_PlatForm::ShowBars() {
    PA_ToolBar->setVisible(MNU_ViewToolBar->isChecked());
    PA_Location->setVisible(MNU_ShowLocation->isChecked());
    PA_DIRBTN->setVisible(MNU_DirBtn->isChecked());
    PA_URL->setVisible(MNU_ShowURL->isChecked());
}

void TFM_PlatForm::ReadINISettings() {
    TIniFile ini(SettingsFilePath);
    ini.Hold();  // one read for all the values below
    // No file: centre the window in its designed size; every value below is then its
    // default, applied the same way.
    if (!ini.Exists()) CenterOnScreen();

    const std::string title = ReadSetting(ini, settings::RTitle);
    if (!IsBlank(title)) {
        ApplicationTitle = title;
        setWindowTitle(QString::fromStdString(title));
    }

    const int winState = ReadSetting(ini, settings::WinState);
    if (winState == settings::kWinStateNormal) {
        const int top = ReadSetting(ini, settings::Top, y());
        const int left = ReadSetting(ini, settings::Left, x());
        const int h = ReadSetting(ini, settings::Height, height());
        const int w = ReadSetting(ini, settings::Width, width());
        move(left, top);
        resize(w, h);
    }

    MNU_ViewToolBar->setChecked(ReadSetting(ini, settings::ToolBar));
    MNU_ShowLocation->setChecked(ReadSetting(ini, settings::Location));
    MNU_DirBtn->setChecked(ReadSetting(ini, settings::DirButton));
    MNU_ShowURL->setChecked(ReadSetting(ini, settings::StatusBar));
    ShowBars();

    MNU_AutoSave->setChecked(ReadSetting(ini, settings::AutoSave));
    MNU_ImgCache->setChecked(ReadSetting(ini, settings::ImgCache));
    MNU_DisplayImg->setChecked(ReadSetting(ini, settings::DisplayImg));
    MNU_AutoRefresh->setChecked(ReadSetting(ini, settings::AutoRefresh));
    HTMLViewer1Settings.ViewImages = MNU_DisplayImg->isChecked();
    HTMLViewer1Settings.ImageCacheCount = MNU_ImgCache->isChecked() ? settings::kImageCacheCountOn : 0;

    MNU_MenuBar->setChecked(ReadSetting(ini, settings::MenuBar));
    if (!MNU_MenuBar->isChecked())
        for (QMenu *m : TopLevelMenus()) m->menuAction()->setVisible(false);

    if (winState == settings::kWinStateMinimized)
        setWindowState(Qt::WindowMinimized);
    else if (winState == settings::kWinStateMaximized)
        setWindowState(Qt::WindowMaximized);

    LoadHome = ReadSetting(ini, settings::LoadHome, LoadHome);
    ShowVUNO = ReadSetting(ini, settings::ShowVUNO, ShowVUNO);
    HomePage = ReadSetting(ini, settings::HomePage, HomePage);
    GoBack = ReadSetting(ini, settings::GoBack, GoBack);
    SetIdleInterval(ReadSetting(ini, settings::IdleSec, IdleMilliseconds_ / 1000));

    ViewerSettings &v = HTMLViewer1Settings;
    v.DefFontName = ReadSetting(ini, settings::FontName, v.DefFontName);
    v.DefPreFontName = ReadSetting(ini, settings::PreFontName, v.DefPreFontName);
    v.DefFontSize = ReadSetting(ini, settings::FontSize, v.DefFontSize);
    v.DefFontColor = ReadSetting(ini, settings::FontColor, v.DefFontColor);
    v.DefHotSpotColor = ReadSetting(ini, settings::LinkColor, v.DefHotSpotColor);
    v.DefBackground = ReadSetting(ini, settings::Background, v.DefBackground);
    ApplyViewerSettingsTo(*HTMLViewer1, HTMLViewer1Settings);

    ApplyViewerColors();
    SearchPage->ReadSearchDefaults();
    SearchPage->RefreshPathCombo();
    SearchPage->ApplySearchDefaults();

    // The menus of the document commands, bookmarks and helpers. The Bookmark menu is a
    // top-level menu and follows the menu bar like the others: "MenuBar=0" hides every
    // top-level menu.
    MNU_Option->menuAction()->setVisible(MNU_MenuBar->isChecked());
    MNU_BookMark->menuAction()->setVisible(MNU_MenuBar->isChecked());
    for (QAction *a : {MNU_Open, MNU_SAVE, MNU_ExportASCII, MNU_CloseFile, MNU_Print, MNU_PrintSetup,
                       BAR_Print, MNU_Helper, MNU_SrhDef, MNU_PATHLIST})
        a->setVisible(true);
    BT_Open->setVisible(true);
    BT_Edit->setVisible(true);
    BT_EXIT->setVisible(true);
    UpdateMenuBarVisibility();
}

void TFM_PlatForm::MNU_SaveOptClick() {
    TIniFile ini(SettingsFilePath);
    ini.Hold();
    const Qt::WindowStates state = windowState();
    const int winState = (state & Qt::WindowMinimized)   ? settings::kWinStateMinimized
                         : (state & Qt::WindowMaximized) ? settings::kWinStateMaximized
                                                         : settings::kWinStateNormal;
    WriteSetting(ini, settings::Top, y());
    WriteSetting(ini, settings::Left, x());
    WriteSetting(ini, settings::Height, height());
    WriteSetting(ini, settings::Width, width());
    WriteSetting(ini, settings::WinState, winState);
    WriteSetting(ini, settings::ToolBar, MNU_ViewToolBar->isChecked());
    WriteSetting(ini, settings::Location, MNU_ShowLocation->isChecked());
    WriteSetting(ini, settings::DirButton, MNU_DirBtn->isChecked());
    WriteSetting(ini, settings::MenuBar, MNU_MenuBar->isChecked());
    WriteSetting(ini, settings::StatusBar, MNU_ShowURL->isChecked());
    WriteSetting(ini, settings::AutoSave, MNU_AutoSave->isChecked());
    WriteSetting(ini, settings::ImgCache, MNU_ImgCache->isChecked());
    WriteSetting(ini, settings::DisplayImg, MNU_DisplayImg->isChecked());
    WriteSetting(ini, settings::AutoRefresh, MNU_AutoRefresh->isChecked());
    SaveSettings(ini);
}

void TFM_PlatForm::MNU_ShowDirClick() {
    // The ticks of auto refresh and auto save are only read elsewhere.
    ShowBars();
}

void TFM_PlatForm::MNU_MenuBarClick() {
    // Hiding the menu bar leaves the Options menu where it is, so it can come back.
    // Showing it shows Options too: after a start with the menus hidden, Options was
    // hidden as well, and nothing else could bring it back.
    const bool optionVisible = MNU_Option->menuAction()->isVisible();
    for (QMenu *m : TopLevelMenus()) m->menuAction()->setVisible(MNU_MenuBar->isChecked());
    MNU_Option->menuAction()->setVisible(optionVisible || MNU_MenuBar->isChecked());
    UpdateMenuBarVisibility();
}

void TFM_PlatForm::MNU_DisplayImgClick() {
    HTMLViewer1Settings.ViewImages = MNU_DisplayImg->isChecked();
    HTMLViewer1->SetViewImages(HTMLViewer1Settings.ViewImages);
}

void TFM_PlatForm::MNU_ImgCacheClick() {
    HTMLViewer1Settings.ImageCacheCount = MNU_ImgCache->isChecked() ? settings::kImageCacheCountOn : 0;
    HTMLViewer1->SetImageCacheCount(HTMLViewer1Settings.ImageCacheCount);
}

void TFM_PlatForm::ApplyViewerColors() {
    const ViewerSettings &v = HTMLViewer1Settings;
    QPalette pal = NB_MAIN->palette();
    pal.setColor(QPalette::Window, ToQColor(v.DefBackground));
    NB_MAIN->setPalette(pal);
    NB_MAIN->setAutoFillBackground(true);
    SearchPage->ApplyViewerColors(v);
}

}  // namespace mervo
