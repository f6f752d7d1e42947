#pragma once
// TFontForm, the Viewer Preferences dialog: a preview viewer showing a built-in page,
// three colour grids (text, background, link) each with a "Color Palette" button, the
// proportional and fixed font choosers and "Save as Default". Every change goes to the
// preview at once; the owner copies the values out when the dialog is confirmed.
#include <QDialog>

#include "app/ViewerSettings.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace mervo {

class TColorGrid;
class THTMLViewer;

class TFontForm : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 524;
    static constexpr int kDesignHeight = 316;
    // The page the preview shows.
    static const char *const kPreviewText;
    // The tags of the grids and their "Color Palette" buttons: which colour they set.
    static constexpr int kTagText = 1;
    static constexpr int kTagBackground = 2;
    static constexpr int kTagLink = 3;

    explicit TFontForm(QWidget *Parent = nullptr);

    // Puts the six font and colour values into the preview.
    void ShowValues(const ViewerSettings &Values);
    // Copies the preview's six font and colour values into Values (other fields stay).
    void TakeValues(ViewerSettings &Values) const;

    // Handlers.
    void FntColorGridChange(TColorGrid *Sender);
    void SpeedButton2Click(QPushButton *Sender);
    void BT_PFONTClick();
    void BT_FFONTClick();

    // Controls.
    THTMLViewer *Viewer = nullptr;
    QLabel *LB_Background = nullptr, *LB_Link = nullptr, *LB_Text = nullptr;
    TColorGrid *BGColorGrid = nullptr, *LinkColorGrid = nullptr, *FntColorGrid = nullptr;
    QPushButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QPushButton *BT_PFONT = nullptr, *BT_FFONT = nullptr;
    QCheckBox *CHK_Default = nullptr;
    QPushButton *BT_OK = nullptr, *BT_Cancel = nullptr;

  private:
    QWidget *BuildColorPanel();
    void Connect();
    // The colour a tag names, in the preview.
    TColor ColorOfTag(int Tag) const;
    void SetColorOfTag(int Tag, TColor Color);
};

}  // namespace mervo
