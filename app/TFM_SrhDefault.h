#pragma once
// TFM_SrhDefault: the Search Engine Defaults dialog. It shows a copy of the search
// defaults in its fields and gives them back on request; its owner decides what to do
// with them (on OK: keep, write to [MERVO] and apply to the search page).
#include <QDialog>

#include "app/SearchSettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace mervo {

class TFM_SrhDefault : public QDialog {
    Q_OBJECT

  public:
    explicit TFM_SrhDefault(const TSearchDefaults &Defaults, QWidget *Parent = nullptr);

    // The fields as defaults; what the dialog does not show is kept from the start.
    TSearchDefaults Values() const;

    // Handlers.
    void SpeedButton1Click();
    void Button2Click();
    void Button3Click();

    QLabel *LB_Header = nullptr, *LB_SubHeader = nullptr, *LB_StartCpt = nullptr, *LB_FileType = nullptr;
    QLabel *LB_Directory = nullptr, *LB_Banner = nullptr;
    QLineEdit *ED_Header = nullptr, *ED_SubHeader = nullptr, *ED_StartCpt = nullptr, *ED_FileType = nullptr;
    QLineEdit *DirTreeLimit = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    // The banner is HTML of any length; the settings file stores its line breaks as
    // blanks, which HTML reads the same way.
    QPlainTextEdit *ED_Banner = nullptr;
    QCheckBox *CHK_SubDir = nullptr, *CHK_HIDEDIR = nullptr, *CHK_HIDEFT = nullptr, *CHK_HIDEADV = nullptr;
    QCheckBox *CHK_DirRO = nullptr;
    QCheckBox *CHK_Snippets = nullptr;  // results pages show where the words occur
    QPushButton *Button2 = nullptr, *Button3 = nullptr;

  private:
    TSearchDefaults Start_;
};

}  // namespace mervo
