// Reading the settings into the main window at start, Save Options, the view toggles
// that change what Save Options writes, and the viewer colours on the search page.
#include <QGroupBox>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "app/TBrowserViewer.h"
#include "app/TDirButtonBar.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"
#include "platform/IniFile.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

namespace {

constexpr const char *kWindows = "Windows";
constexpr const char *kViewer = "HTMLViewer1";
constexpr const char *kStartUp = "StartUp";

// A panel takes the viewer's background and text colour and font name; its labels and
// fields follow the panel's font.
void ApplyColorsTo(QWidget *panel, const ViewerSettings &v) {
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, ToQColor(v.DefBackground));
    pal.setColor(QPalette::WindowText, ToQColor(v.DefFontColor));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    QFont font;
    font.setFamilies({QString::fromStdString(v.DefFontName)});
    panel->setFont(font);
}

}  // namespace

void TFM_PlatForm::CenterOnScreen() {
    resize(kDesignWidth, kDesignHeight);
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TFM_PlatForm::SetIdleInterval(std::int64_t seconds) {
    // An interval of zero or less never ticks, as the idle timer never did.
    idleMilliseconds_ = int(std::clamp<std::int64_t>(seconds * 1000, 0, INT_MAX));
    Timer1->setInterval(std::max(idleMilliseconds_, 1));
    if (idleMilliseconds_ <= 0) Timer1->stop();
}

void TFM_PlatForm::ShowBars() {
    PA_ToolBar->setVisible(MNU_ViewToolBar->isChecked());
    PA_Location->setVisible(MNU_ShowLocation->isChecked());
    PA_DIRBTN->setVisible(MNU_DirBtn->isChecked());
    PA_URL->setVisible(MNU_ShowURL->isChecked());
}

void TFM_PlatForm::ReadINISettings() {
    TIniFile ini(SettingsFilePath);
    // No file: centre the window in its designed size; every value below is then its
    // default, applied the same way.
    if (!ini.Exists()) CenterOnScreen();

    const std::string title = ini.ReadString(kWindows, "RTitle", "");
    if (!IsBlank(title)) {
        ApplicationTitle = title;
        setWindowTitle(QString::fromStdString(title));
    }

    const int winState = ini.ReadInteger(kWindows, "WinState", 0);
    if (winState == 0) {
        const int top = ini.ReadInteger(kWindows, "Top", y());
        const int left = ini.ReadInteger(kWindows, "Left", x());
        const int h = ini.ReadInteger(kWindows, "Height", height());
        const int w = ini.ReadInteger(kWindows, "Width", width());
        move(left, top);
        resize(w, h);
    }

    MNU_ViewToolBar->setChecked(ini.ReadBool(kWindows, "Toolbar", true));
    MNU_ShowLocation->setChecked(ini.ReadBool(kWindows, "Location", true));
    MNU_DirBtn->setChecked(ini.ReadBool(kWindows, "DirButton", true));
    MNU_ShowURL->setChecked(ini.ReadBool(kWindows, "StatusBar", true));
    ShowBars();

    MNU_AutoSave->setChecked(ini.ReadBool(kWindows, "AutoSave", true));
    MNU_ImgCache->setChecked(ini.ReadBool(kViewer, "ImgCache", true));
    MNU_DisplayImg->setChecked(ini.ReadBool(kViewer, "DisplayImg", true));
    MNU_AutoRefresh->setChecked(ini.ReadBool(kViewer, "AutoRefresh", false));
    HTMLViewer1Settings.ViewImages = MNU_DisplayImg->isChecked();
    HTMLViewer1Settings.ImageCacheCount = MNU_ImgCache->isChecked() ? 5 : 0;

    MNU_MenuBar->setChecked(ini.ReadBool(kWindows, "MENUBAR", true));
    if (!MNU_MenuBar->isChecked())
        for (QMenu *m : TopLevelMenus()) m->menuAction()->setVisible(false);

    if (winState == 1)
        setWindowState(Qt::WindowMinimized);
    else if (winState == 2)
        setWindowState(Qt::WindowMaximized);

    LoadHome = ini.ReadBool(kStartUp, "LoadHome", LoadHome);
    ShowVUNO = ini.ReadBool(kStartUp, "ShowVUNO", ShowVUNO);
    HomePage = ini.ReadString(kStartUp, "HomePage", HomePage);
    GoBack = ini.ReadBool(kStartUp, "GoBack", GoBack);
    SetIdleInterval(ini.ReadInteger(kStartUp, "IdleSec", idleMilliseconds_ / 1000));

    ViewerSettings &v = HTMLViewer1Settings;
    v.DefFontName = ini.ReadString(kViewer, "FontName", v.DefFontName);
    v.DefPreFontName = ini.ReadString(kViewer, "PreFontName", v.DefPreFontName);
    v.DefFontSize = ini.ReadInteger(kViewer, "FontSize", v.DefFontSize);
    v.DefFontColor = ini.ReadColor(kViewer, "FontColor", v.DefFontColor);
    v.DefHotSpotColor = ini.ReadColor(kViewer, "LinkColor", v.DefHotSpotColor);
    v.DefBackground = ini.ReadColor(kViewer, "Background", v.DefBackground);
    ApplyViewerSettingsTo(*HTMLViewer1, HTMLViewer1Settings);

    ApplyViewerColors();
    ReadSearchDefaults(ini);
    RefreshPathCombo();
    ApplySearchDefaults();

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
    const Qt::WindowStates state = windowState();
    const int winState = (state & Qt::WindowMinimized) ? 1 : (state & Qt::WindowMaximized) ? 2 : 0;
    ini.WriteInteger(kWindows, "Top", y());
    ini.WriteInteger(kWindows, "Left", x());
    ini.WriteInteger(kWindows, "Height", height());
    ini.WriteInteger(kWindows, "Width", width());
    ini.WriteInteger(kWindows, "WinState", winState);
    ini.WriteBool(kWindows, "ToolBar", MNU_ViewToolBar->isChecked());
    ini.WriteBool(kWindows, "Location", MNU_ShowLocation->isChecked());
    ini.WriteBool(kWindows, "DirButton", MNU_DirBtn->isChecked());
    ini.WriteBool(kWindows, "MenuBar", MNU_MenuBar->isChecked());
    ini.WriteBool(kWindows, "StatusBar", MNU_ShowURL->isChecked());
    ini.WriteBool(kWindows, "AutoSave", MNU_AutoSave->isChecked());
    ini.WriteBool(kViewer, "ImgCache", MNU_ImgCache->isChecked());
    ini.WriteBool(kViewer, "DisplayImg", MNU_DisplayImg->isChecked());
    ini.WriteBool(kViewer, "AutoRefresh", MNU_AutoRefresh->isChecked());
}

void TFM_PlatForm::MNU_ShowDirClick() {
    // The ticks of auto refresh and auto save are only read elsewhere.
    ShowBars();
}

void TFM_PlatForm::MNU_MenuBarClick() {
    // Hiding the menu bar leaves the Options menu where it is, so it can come back.
    const bool optionVisible = MNU_Option->menuAction()->isVisible();
    for (QMenu *m : TopLevelMenus()) m->menuAction()->setVisible(MNU_MenuBar->isChecked());
    MNU_Option->menuAction()->setVisible(optionVisible);
    UpdateMenuBarVisibility();
}

void TFM_PlatForm::MNU_DisplayImgClick() {
    HTMLViewer1Settings.ViewImages = MNU_DisplayImg->isChecked();
    HTMLViewer1->SetViewImages(HTMLViewer1Settings.ViewImages);
}

void TFM_PlatForm::MNU_ImgCacheClick() {
    HTMLViewer1Settings.ImageCacheCount = MNU_ImgCache->isChecked() ? 5 : 0;
    HTMLViewer1->SetImageCacheCount(HTMLViewer1Settings.ImageCacheCount);
}

void TFM_PlatForm::ApplyViewerColors() {
    const ViewerSettings &v = HTMLViewer1Settings;
    QPalette pal = NB_MAIN->palette();
    pal.setColor(QPalette::Window, ToQColor(v.DefBackground));
    NB_MAIN->setPalette(pal);
    NB_MAIN->setAutoFillBackground(true);
    for (QWidget *panel : std::initializer_list<QWidget *>{PA_VUNO, PA_UserSet, BOX_Advance, PA_Result})
        ApplyColorsTo(panel, v);
    HTML_MSGSettings.DefBackground = v.DefBackground;
    HTML_MSGSettings.DefFontName = v.DefFontName;
    HTML_MSGSettings.DefFontColor = v.DefFontColor;
    ApplyViewerSettingsTo(*HTML_MSG, HTML_MSGSettings);
}

}  // namespace mervo
