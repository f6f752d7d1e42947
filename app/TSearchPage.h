#pragma once
// TSearchPage: the search screen, page 1 of the main window's notebook. It holds the
// keyword field with its start button, the search type and case, the file masks and the
// start directory, the size and age filters, the progress bar with STOP and the message
// viewer; it applies the search defaults of [MERVO], fills the directory box from the
// path list [SrhPath], runs the defaults and path list dialogs, and configures the file
// scanner from its fields. The search run itself belongs to the main window.
#include <QFrame>
#include <string>
#include <vector>

#include "app/SearchSettings.h"
#include "app/ViewerSettings.h"
#include "search/SearchRun.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace mervo {

class THTMLViewer;

// The scanner comparison a comparison box's text names: "=", ">", "<", ">=" or "<=";
// any other text (also "=>") names none, which turns the filter off.
TFileCompType ComparisonOf(const std::string &Text);

class TSearchPage : public QWidget {
    Q_OBJECT

  public:
    explicit TSearchPage(QWidget *Parent = nullptr);
    ~TSearchPage() override;

    // The settings file the page reads and the dialogs write.
    void SetSettingsFile(const std::string &Path) { SettingsFile_ = Path; }
    const std::string &SettingsFile() const { return SettingsFile_; }

    // Reads [MERVO] into Defaults.
    void ReadSearchDefaults();
    // Pushes Defaults into the controls: captions, the start button's width (10 pixels
    // per caption character), what is hidden, and the directory box's kind.
    void ApplySearchDefaults();
    // Replaces the directory box's items with "- " + description, in [SrhPath] order.
    void RefreshPathCombo();
    // The directory a search starts from: the box's text with "\" read as "/", or the
    // path stored under a "- description" item (empty when there is none).
    std::string ResolveSearchDirectory() const;
    // The panels take the viewer's background, font name and text colour (their labels
    // and fields follow), and the message viewer takes the same three values.
    void ApplyViewerColors(const ViewerSettings &Viewer);
    // Shows MERVOMSG.HTM of the program directory in the message viewer when it exists.
    void LoadMessagePage(const std::string &ProgramDirectory);

    // True when the search type box shows "the phrase": the keywords are one string.
    bool PhraseSearch() const;
    // The search the fields ask for, from Directory: the keywords as typed, masks,
    // sub-directories, search type, case, the column options, the match limit, the size
    // and age filters (a limit of 0 turns its filter off), and the defaults' entity forms
    // and snippets.
    TSearchRequest Request(const std::string &Directory) const;

    // Handlers.
    void MNU_SrhDefClick();
    void MNU_PATHLISTClick();
    void BT_DirTreeClick();
    void BT_STOPClick();
    void CHK_SkipTagsClick();

    // The search defaults in use.
    TSearchDefaults Defaults;
    // Set by STOP; the search run clears it when it starts and after the page is built.
    bool SearchAborted = false;
    ViewerSettings HTML_MSGSettings;

    // Heading area.
    QFrame *PA_VUNO = nullptr;
    QLabel *LB_SrhHead = nullptr, *LB_SrhSubHead = nullptr, *IMG_VUNOICON = nullptr, *Label1 = nullptr;
    QLineEdit *ED_SearchString = nullptr;
    QPushButton *BT_Start = nullptr;
    QLabel *Label8 = nullptr;
    QComboBox *CB_SearchType = nullptr;
    QCheckBox *CaseSenseCB = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *FoundFileNo = nullptr;
    QListWidget *FoundFilesListBox1 = nullptr;
    QSpinBox *SP_RLimit = nullptr;
    // File and directory options.
    QFrame *PA_UserSet = nullptr;
    QLabel *LB_FFIND = nullptr, *LB_TreeLimit = nullptr;
    QLineEdit *FileToFind = nullptr;
    QComboBox *DirTreeLimit = nullptr;
    QToolButton *BT_DirTree = nullptr;
    QCheckBox *IncSubDirCB = nullptr;
    // Size and age filters.
    QGroupBox *BOX_Advance = nullptr;
    QComboBox *FileSizeComp1 = nullptr, *FileAgeComp1 = nullptr;
    QSpinBox *FileSizeLimit = nullptr, *FileAgeLimit = nullptr;
    QCheckBox *ShowSizeCB = nullptr, *ShowDateCB = nullptr, *ShowAttrCB = nullptr, *CHK_SkipTags = nullptr;
    // Progress bar of a running search.
    QFrame *PA_Result = nullptr;
    QLabel *LB_Scan = nullptr, *LB_Result = nullptr;
    QPushButton *BT_STOP = nullptr;
    // Message area.
    QWidget *PA_MSG = nullptr;
    THTMLViewer *HTML_MSG = nullptr;

  signals:
    // STOP was pressed: the running search is asked to stop.
    void StopClicked();

  private:
    void BuildHeading();
    void BuildUserSet();
    void BuildAdvance();
    void BuildResult();
    void BuildMessage();
    void Connect();

    std::string SettingsFile_;
};

}  // namespace mervo
