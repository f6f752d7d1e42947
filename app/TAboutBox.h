#pragma once
// The About box: the program's logo, its version and an OK button.
#include <QDialog>

class QLabel;
class QPushButton;

namespace mervo {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    static constexpr const char *kVersion = "v1.60";

    explicit TAboutBox(QWidget *Parent = nullptr);

    QLabel *IMG_Logo = nullptr;
    QLabel *LB_Version = nullptr;
    QPushButton *BT_OK = nullptr;
};

}  // namespace mervo
