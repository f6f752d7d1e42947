#pragma once
// FM_HomePage, the Home Page dialog: what the program shows at start (a blank page, the
// home page or the search screen), the home page's location, and the return to it after
// some seconds without input. The dialog knows no settings file; its owner fills it and
// takes the values when it is confirmed.
#include <QDialog>
#include <string>

#include "app/SettingsKeys.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mervo {

// The [StartUp] values the dialog edits.
struct THomePageSettings {
    bool LoadHome = settings::LoadHome.Default;
    bool ShowVUNO = settings::ShowVUNO.Default;
    std::string HomePage = settings::HomePage.Default;
    bool GoBack = settings::GoBack.Default;
    int IdleSec = settings::IdleSec.Default;
};

class TFM_HomePage : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 393;
    static constexpr int kDesignHeight = 191;
    static constexpr int kMinIdleSec = 5;
    static constexpr int kMaxIdleSec = 65;

    explicit TFM_HomePage(QWidget *Parent = nullptr);

    // Fills the controls. With both LoadHome and ShowVUNO the search screen is ticked;
    // with neither, "Blank Page" stays ticked. The seconds are kept within 5 to 65.
    void SetValues(const THomePageSettings &Values);
    THomePageSettings Values() const;

    // Handlers.
    void CHK_GoBackClick();
    void BT_BrowseClick();

    // Controls.
    QLabel *LB_StartWith = nullptr, *LB_HomeURL = nullptr, *LB_Seconds = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RD_ShowHome = nullptr, *RD_VUNO = nullptr;
    QLineEdit *ED_HomeURl = nullptr;
    QPushButton *BT_Browse = nullptr;
    QCheckBox *CHK_GoBack = nullptr;
    QSpinBox *ED_IdleSec = nullptr;
    QPushButton *BT_OK = nullptr, *BT_Cancel = nullptr;
};

}  // namespace mervo
