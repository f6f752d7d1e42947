#pragma once
// TFM_Helpers: a dialog that edits a list of pairs in two parallel list boxes (an
// extension and its helper application), with the tool-button and web-browser programs
// above them. The same dialog edits the search path list (a description and its
// directory) with other captions, without the programs panel: the captions and the
// optional controls come from a THelperDialogUse. The dialog knows no settings file;
// its owner fills it and takes the result.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace mervo {

// What one use of the dialog shows.
struct THelperDialogUse {
    std::string Caption;
    std::string FirstHeading, SecondHeading;  // over the two lists
    std::string FirstLabel, SecondLabel;      // beside the two edits
    bool ShowPrograms = true;                 // the panel with tool button and web browser
    bool ShowSaveToDisk = true;               // the "Save to Disk" box
    bool ShowProgramChooser = true;           // BT_SetApp beside the second edit
    bool ShowDirectoryChooser = false;        // BT_TREE beside the second edit

    static THelperDialogUse HelperApplications();
    static THelperDialogUse PathList();
};

using TPairList = std::vector<std::pair<std::string, std::string>>;

class TFM_Helpers : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 423;
    static constexpr int kDesignHeight = 369;

    explicit TFM_Helpers(const THelperDialogUse &Use, QWidget *Parent = nullptr);

    // The pairs of the two lists, in list order.
    void SetPairs(const TPairList &Pairs);
    TPairList Pairs() const;

    // Handlers.
    void App_ListClick(QListWidget *Sender);
    void ED_EXTChange();
    void BT_NewItemClick();
    void BT_ApplyClick();
    void BT_CancelEditClick();
    void BT_DeleteClick();
    void CHK_SAVEClick();
    void BT_SetAppClick(QObject *Sender);
    void BT_TREEClick();

    // Controls.
    QWidget *PA_WEBEDIT = nullptr;
    QLabel *LB_Editor = nullptr, *LB_WEB = nullptr;
    QLineEdit *ED_Editor = nullptr, *ED_WEB = nullptr;
    QToolButton *BT_SetEditor = nullptr, *BT_WEB = nullptr;
    QWidget *PA_List = nullptr;
    QLabel *LB_FirstHeading = nullptr, *LB_SecondHeading = nullptr;
    QListWidget *Ext_List = nullptr, *App_List = nullptr;
    QLabel *LB_EXT = nullptr, *LB_App = nullptr;
    QLineEdit *ED_EXT = nullptr, *ED_App = nullptr;
    QCheckBox *CHK_SAVE = nullptr;
    QToolButton *BT_SetApp = nullptr, *BT_TREE = nullptr;
    QPushButton *BT_NewItem = nullptr, *BT_Delete = nullptr, *BT_Apply = nullptr, *BT_CancelEdit = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

    // The tag of BT_NewItem: 1 while a new pair is being entered, else 0.
    int NewItemTag = 0;

  private:
    void BuildPrograms();
    void BuildLists();
    void Connect();
    // Selects row in both lists.
    void SelectRow(int Row);
    bool Syncing_ = false;
};

}  // namespace mervo
