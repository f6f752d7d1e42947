#pragma once
// TFM_DirBtn: the Directory Buttons dialog. Seven buttons in one group pick the entry
// being edited (exactly one is down); caption, HTML file and the "in the program's
// directory" box edit it. Apply, or picking another button, stores the fields into the
// entry; Close leaves without storing the current fields. The dialog works on its own
// copy of the table, which its owner takes back afterwards however it was closed.
#include <QDialog>
#include <array>

#include "app/DirButtonEntry.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mervo {

class TFM_DirBtn : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 632;
    static constexpr int kDesignHeight = 156;

    explicit TFM_DirBtn(const TDirButtonTable &Table, QWidget *Parent = nullptr);

    // The entry being edited: the tag of BT_APPLY.
    int CurrentIndex() const;

    // Handlers.
    void BT_ApplyClick();
    void DirBtnClick(int Index);
    void Button1Click();

    TDirButtonTable Entries;

    QWidget *PA_Top = nullptr;
    std::array<QToolButton *, kDirButtonCount> SpeedButtons{};
    QButtonGroup *ButtonGroup = nullptr;
    QLabel *LB_Capt = nullptr, *LB_HTML = nullptr;
    QLineEdit *ED_Capt = nullptr, *ED_HTML = nullptr;
    QPushButton *Button1 = nullptr;  // "&Browse"
    QCheckBox *CHK_LOCAL = nullptr;
    QPushButton *BT_APPLY = nullptr, *BT_Close = nullptr;

  private:
    void BuildControls();
    // Shows entry Index in the fields and makes it the one being edited.
    void ShowEntry(int Index);
};

}  // namespace mervo
