// The preference commands of the main window: Viewer Preferences, Home Page and About.
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "app/PreferenceSettings.h"
#include "app/TAboutBox.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_HomePage.h"
#include "app/TFM_PlatForm.h"
#include "app/TFontForm.h"

namespace mervo {

void TFM_PlatForm::FontsClick() {
    TFontForm dialog(this);
    dialog.ShowValues(HTMLViewer1Settings);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.TakeValues(HTMLViewer1Settings);
    ApplyViewerSettingsTo(*HTMLViewer1, HTMLViewer1Settings);
    ReloadClick();
    ApplyViewerColors();
    // Otherwise the new look lasts until the program ends.
    if (dialog.CHK_Default->isChecked()) SaveViewerDefaults(SettingsFilePath, HTMLViewer1Settings);
}

void TFM_PlatForm::MNU_HomeClick() {
    TFM_HomePage dialog(this);
    dialog.SetValues({LoadHome, ShowVUNO, HomePage, GoBack, IdleMilliseconds_ / 1000});
    if (dialog.exec() != QDialog::Accepted) return;
    const THomePageSettings values = dialog.Values();
    LoadHome = values.LoadHome;
    ShowVUNO = values.ShowVUNO;
    HomePage = values.HomePage;
    GoBack = values.GoBack;
    SaveHomePageSettings(SettingsFilePath, values);
    // The idle time starts again from zero with the new interval; the idle hook restarts
    // the timer when the return to the home page is on.
    Timer1->stop();
    SetIdleInterval(values.IdleSec);
}

void TFM_PlatForm::AboutItemClick() {
    TAboutBox box(this);
    box.LB_Version->setText(box.LB_Version->text() + " /16");
    box.exec();
}

}  // namespace mervo
