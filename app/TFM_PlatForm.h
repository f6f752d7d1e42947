#pragma once
// The main window: tool bar, the notebook with the browser page (location bar,
// directory buttons, viewer, status bar) and the search page, the menus, the start-up
// and activation steps, the three application hooks and the settings.
//
// The code is split by concern: TFM_PlatForm.cpp (creation, activation, hooks, shut-down),
// TFM_PlatFormFrame.cpp (controls and menus), TFM_PlatFormViewers.cpp (the two viewers
// and their settings), TFM_PlatFormNavigation.cpp (opening locations, location bar, Open,
// Reload, Home), TFM_PlatFormLinks.cpp (a clicked link and the link under the mouse),
// TFM_PlatFormHistory.cpp (back, forward and the history menu),
// TFM_PlatFormHelpers.cpp (helper applications and the tool button),
// TFM_PlatFormPreferences.cpp (Viewer Preferences, Home Page and About),
// TFM_PlatFormSettings.cpp (reading and saving the settings, view toggles),
// TFM_PlatFormSearchRun.cpp (the search run and its results page),
// TFM_PlatFormDocumentCommands.cpp (print, export, Save As, find, select all, close).
// Parts with a job of their own are classes beside it: the directory-button bar
// (TDirButtonBar), the search page (TSearchPage), the hit count and keys of a document
// opened from a results page (TSearchHits), the file rules of links and locations
// (TLinkDispatcher) and the Bookmark menu (TBookmarkMenu).
//
// The window's controls are private; each carries its name as its object name, which is
// how tests find them.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "app/SettingsKeys.h"
#include "app/TBookmarkMenu.h"
#include "app/TLinkDispatcher.h"
#include "app/ViewerSettings.h"
#include "html/viewer/THTMLViewer.h"
#include "search/SearchRun.h"

class QAction;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace mervo {

class TBrowserViewer;
class TDirButtonBar;
class TFileReader;
class THTMLViewer;
class TPanel;
class TSearchHits;
class TSearchPage;

// What the program's main routine hands to the main window.
struct TStartInfo {
    std::vector<std::string> Arguments;  // the command-line arguments after the program name
    std::string ProgramDirectory;        // ending in "/"
};

class TFM_PlatForm : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = settings::Width.Default;
    static constexpr int kDesignHeight = settings::Height.Default;
    static constexpr int kPageBrowser = 0;
    static constexpr int kPageSearch = 1;

    // Builds every control and menu in its designed state; FormCreate does the rest.
    explicit TFM_PlatForm(TStartInfo info, QWidget *parent = nullptr);
    ~TFM_PlatForm() override;

    // Start-up and shut-down.
    void FormCreate();
    void FormActivate();
    void FormClose();

    // Settings.
    void ReadINISettings();
    void MNU_SaveOptClick();

    // Navigation and commands.
    void OpenLocation(const std::string &text);
    void ReceiveHandOver(const std::string &text);
    void BT_HomeClick();
    void BT_SearchClick();
    void BT_IndexClick();
    // The search run: scans with the search page's fields, builds the results page into
    // ResultsPageLines and shows it in the browser viewer.
    void BT_StartClick();
    // Asks the running search, if any, to stop (STOP).
    void StopSearch();
    // True while a search runs.
    bool SearchRunning() const { return SearchRunning_; }
    // Reads the candidates of the searches started from now on through Reader (tests: a
    // reader that blocks); null restores the system's.
    void SetSearchFileReader(TFileReader *Reader) { SearchFileReader_ = Reader; }
    void BT_EXITClick();
    void ReloadClick();
    void MNU_OpenClick();
    void ED_LocationKeyPress();
    void NB_MAINPageChanged();
    void PopupMenu1Popup();
    void POP_CopyLinkClick();
    void Copy1Click();
    void cut1Click();
    void Copy3Click();
    void Paste1Click();

    // Commands on the shown document.
    void MNU_PrintClick();
    void MNU_PrintSetupClick();
    void MNU_ExportASCIIClick();
    void SaveAs1Click();
    void MNU_FindF2Click();
    // One press of the find dialog's find-next button.
    void FindDialogFind(const std::string &text, bool matchCase);
    void SelectAll1Click();
    void MNU_CloseFileClick();

    // Back and forward: Sender BT_Prev or POP_Back goes back, any other forward.
    void BT_PrevClick(QObject *Sender);
    // A history item: shows the entry its tag names.
    void HistoryClick(QAction *Sender);

    // Events of the browser viewer.
    void HTMLViewer1HotSpotClick(THTMLViewer &Sender, const TLinkTarget &Link, bool &Handled);
    void HTMLViewer1HotSpotCovered(THTMLViewer &Sender, const std::string &SRC);
    void HTMLViewer1HistoryChange(THTMLViewer &Sender);
    void HTMLViewer1Processing(THTMLViewer &Sender, bool ProcessingOn);

    // Helper applications and the tool button.
    void MNU_HelperClick();
    void BT_EditClick();

    // Preferences and About.
    void FontsClick();
    void MNU_HomeClick();
    void AboutItemClick();

    // View toggles. The click on a checkable menu item has already reversed its tick.
    void MNU_ShowDirClick();
    void MNU_MenuBarClick();
    void MNU_DisplayImgClick();
    void MNU_ImgCacheClick();

    // Operations that later parts of the shell fill in.
    // The notebook and the search page take the browser viewer's colours and font.
    void ApplyViewerColors();
    void GenerateBMList();
    void SetToolButtonProgram();
    // Hands the kept viewer values to the browser viewer.
    void ApplyViewerSettings();

    // The three application hooks.
    void ApplicationMessageHook(QEvent *event);
    void ApplicationIdleHook();
    void ApplicationActivateHook(Qt::ApplicationState state);

    // Values of the window.
    const TStartInfo StartInfo;
    std::string ProgramDirectory;
    std::string SettingsFilePath;
    std::string BookmarkFilePath;
    std::string ApplicationTitle = "MERVO";
    std::string OpenDialogDir;  // where the open dialog starts when no file is shown
    std::vector<std::string> ResultsPageLines;
    // The find dialog's search text; a search run puts its keywords there, so that finding
    // text in the results page looks for them.
    std::string FindDialogText;
    ViewerSettings HTMLViewer1Settings;
    bool LoadHome = settings::LoadHome.Default;
    bool ShowVUNO = settings::ShowVUNO.Default;
    bool GoBack = settings::GoBack.Default;
    std::string HomePage;

    // The top-level menus in menu-bar order.
    std::vector<QMenu *> TopLevelMenus() const;
    // The status bar's text (the link under the mouse).
    std::string StatusText() const;
    void SetStatusText(const std::string &text);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    // The desktop's keys drive the window's own controls.
    friend class TDesktopConventions;

    // Tool bar.
    TPanel *PA_ToolBar = nullptr;
    QToolButton *BT_Prev = nullptr, *BT_Next = nullptr, *BT_Home = nullptr, *Reload = nullptr;
    QToolButton *BT_Open = nullptr, *BT_Print = nullptr, *BT_Search = nullptr, *BT_Edit = nullptr;
    QToolButton *BT_EXIT = nullptr;

    // Notebook and browser page.
    QStackedWidget *NB_MAIN = nullptr;
    TPanel *PA_Location = nullptr;
    QLabel *LB_Location = nullptr;
    QLineEdit *ED_Location = nullptr;
    QMenu *POP_Location = nullptr;
    QAction *cut1 = nullptr, *Copy3 = nullptr, *Paste1 = nullptr;
    TDirButtonBar *PA_DIRBTN = nullptr;
    QLineEdit *EDIT_Clipboard = nullptr;
    QWidget *PA_Viewer = nullptr;  // the slot of the browser viewer
    TBrowserViewer *HTMLViewer1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *POP_Back = nullptr, *POP_Forward = nullptr, *Copy2 = nullptr, *POP_CopyLink = nullptr;
    TPanel *PA_URL = nullptr;
    QPushButton *BT_Index = nullptr, *BT_FindText = nullptr;
    TSearchHits *Hits_ = nullptr;  // the hit count and buttons of the status bar
    QTimer *Timer1 = nullptr;

    // Search page.
    TSearchPage *SearchPage = nullptr;

    // Main menu.
    QMenu *MNU_File = nullptr, *MNU_Find = nullptr, *MNU_BookMark = nullptr, *MNU_Option = nullptr;
    QMenu *HistoryMenuItem = nullptr, *About1 = nullptr;
    QAction *MNU_Open = nullptr, *MNU_SAVE = nullptr, *Refresh1 = nullptr, *GoHome1 = nullptr;
    QAction *MNU_ExportASCII = nullptr, *MNU_CloseFile = nullptr, *MNU_Print = nullptr;
    QAction *MNU_PrintSetup = nullptr, *BAR_Print = nullptr, *MNU_Exit = nullptr;
    QAction *MNU_SrhToggle = nullptr, *MNU_FindF2 = nullptr, *Copy1 = nullptr, *SelectAll1 = nullptr;
    QAction *AddBookmark1 = nullptr, *BookmarkManager1 = nullptr, *MNU_BMBAR = nullptr;
    QAction *MNU_Home = nullptr, *MNU_PATHLIST = nullptr, *Fonts = nullptr, *MNU_Helper = nullptr;
    QAction *MNU_SrhDef = nullptr, *MNU_MenuBar = nullptr, *MNU_ViewToolBar = nullptr;
    QAction *MNU_NextHit = nullptr, *MNU_PrevHit = nullptr, *MNU_ClearHits = nullptr;
    QAction *MNU_ShowLocation = nullptr, *MNU_DirBtn = nullptr, *MNU_ShowURL = nullptr;
    QAction *MNU_DisplayImg = nullptr, *MNU_ImgCache = nullptr, *MNU_AutoRefresh = nullptr;
    QAction *MNU_AutoSave = nullptr, *MNU_SaveOpt = nullptr, *AboutItem = nullptr;
    std::array<QAction *, 10> HistoryItems{};

    // The Bookmark menu's items and the bookmark manager window.
    TBookmarkMenu *Bookmarks_ = nullptr;
    // The file rules of clicked links and typed locations (reads SettingsFilePath).
    TLinkDispatcher Links_{SettingsFilePath};

    void BuildFrame();
    void BuildMenus();
    void BuildToolBar();
    void BuildBrowserPage(QWidget *page);
    void BuildViewers();
    void ConnectCommands();
    void ConnectDocumentCommands();
    void ConnectBookmarks();
    void CreateHistoryItems();
    void ShowBars();
    void UpdateMenuBarVisibility();
    void CenterOnScreen();
    void SetIdleInterval(std::int64_t seconds);
    void ShowPage(int page);
    // Runs the search on threads of its own while the window stays alive: it paints,
    // scrolls and takes STOP, and the progress panel shows the count and current file.
    TSearchOutcome RunSearch(const TSearchRequest &Request);
    // Shows a results page in the browser viewer; a document opened from it marks the
    // searched words.
    void ShowResultsPage(const std::vector<std::string> &Lines);
    // The results page of what the running scan has found so far (rebuilt at its end).
    void ShowResultsSoFar();
    std::string RunningKeywordText_;
    // Ends the progress display of a search run and shows the number of documents found.
    void EndScanDisplay(const TSearchOutcome &Outcome);
    bool SearchRunning_ = false;
    // The running search, while BT_StartClick waits for it.
    TSearchRun *Search_ = nullptr;
    // What the last search found; a start with no directory shows it again, once.
    TSearchOutcome PreviousOutcome_;
    TFileReader *SearchFileReader_ = nullptr;
    // The window was closed: a running search stops and its page is not made.
    bool Closing_ = false;
    // False while the viewer is busy (the window is disabled) or a modal dialog of the
    // program is open: the idle return and the automatic refresh wait then.
    bool AcceptsCommands() const;
    // The window caption: the application title, " - " and the document's title.
    void ShowDocumentCaption();
    // Shows a load or file error as an error message.
    void ShowFileError(const std::exception &error);
    // Scrolls the shown document to "#name" (the location edit shows it).
    void ShowAnchor(const std::string &text);
    // Opens a bookmark chosen in the Bookmark menu (relative to the program directory)
    // or with the manager's Goto.
    void OpenBookmark(const std::string &Target, TBookmarkMenu::TChosenFrom From);

    bool HooksInstalled_ = false;
    bool ActivatedOnce_ = false;
    bool BackFromProgramWindow_ = false;
    int IdleMilliseconds_ = settings::IdleSec.Default * 1000;
    QPointer<QWidget> FocusBeforeProcessing_;  // given back when the viewer is no longer busy
};

}  // namespace mervo
