#pragma once
// TFM_BookMark: the small entry dialog of the bookmark manager, a description and a
// location with OK and Cancel. Made for each use.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mervo {

class TFM_BookMark : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 428;
    static constexpr int kDesignHeight = 144;

    explicit TFM_BookMark(QWidget *Parent = nullptr);

    // Fills both fields; the description gets the focus.
    void SetFields(const std::string &Description, const std::string &Location);
    std::string Description() const;
    std::string Location() const;

    QLabel *LB_BMDESC = nullptr, *LB_BMDEST = nullptr;
    QLineEdit *ED_BMDESC = nullptr, *ED_BMDEST = nullptr;
    QPushButton *BT_OK = nullptr, *BT_Cancel = nullptr;
};

}  // namespace mervo
