// The main window's life: creation in its fixed order, the activation routine that
// opens the first page, the three application hooks with the idle timer, the hand-over
// from a second start, the page toggle, and the close with auto-save.
#include "app/TFM_PlatForm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <system_error>

#include "app/LinkTarget.h"
#include "app/TBrowserViewer.h"
#include "app/TDesktopConventions.h"
#include "app/TDirButtonBar.h"
#include "app/TPanel.h"
#include "app/TSearchHits.h"
#include "app/TSearchPage.h"
#include "platform/Clipboard.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/qt/QtDialogService.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// The command-line file is opened again at later activations, after the location bar
// may have changed the current directory: a relative name is taken in full at start.
TStartInfo WithFullFileArgument(TStartInfo info) {
    // Only a single argument is rewritten; with two or more arguments FormActivate opens none of
    // them.
    if (info.Arguments.size() == 1) info.Arguments[0] = HandOverText(info.Arguments[0]);
    return info;
}

}  // namespace

// ProgramDirectory is declared after StartInfo, so it is initialised from the already rewritten
// StartInfo.
TFM_PlatForm::TFM_PlatForm(TStartInfo info, QWidget *parent)
    : QMainWindow(parent),
      StartInfo(WithFullFileArgument(std::move(info))),
      ProgramDirectory(StartInfo.ProgramDirectory) {
    setObjectName("FM_PlatForm");
    setWindowTitle(Q(ApplicationTitle));
    // BuildFrame runs before BuildViewers, and the connections come after both because they use
    // the pointers these builders fill. Hits_ needs HTMLViewer1 from BuildViewers.
    BuildFrame();
    BuildViewers();
    // The designed place and size.
    move(settings::Left.Default, settings::Top.Default);
    resize(kDesignWidth, kDesignHeight);
    ConnectCommands();
    ConnectDocumentCommands();
    ConnectBookmarks();
    Hits_->Connect(*HTMLViewer1, {MNU_NextHit, MNU_PrevHit, MNU_ClearHits});
    new TDesktopConventions(*this);
}

TFM_PlatForm::~TFM_PlatForm() {
    if (HooksInstalled_) qApp->removeEventFilter(this);
}

void TFM_PlatForm::ConnectBookmarks() {
    Bookmarks_ = new TBookmarkMenu({MNU_BookMark, AddBookmark1, BookmarkManager1, MNU_BMBAR}, this);
    // The callback reads the location text, shown file and title when it is called, not when it is
    // connected.
    Bookmarks_->ShownPage = [this] {
        return TBookmarkMenu::TShownPage{ED_Location->text().toStdString(),
                                         {HTMLViewer1->ShownFile(), HTMLViewer1->DocumentTitle()}};
    };
    Bookmarks_->OnChoose = [this](const std::string &Target, TBookmarkMenu::TChosenFrom From) {
        OpenBookmark(Target, From);
    };
}

void TFM_PlatForm::GenerateBMList() {
    Bookmarks_->Generate();
}

void TFM_PlatForm::ConnectCommands() {
    // Each lambda captures its own member pointer, so one helper serves every command.
    auto on = [this](QAction *a, void (TFM_PlatForm::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    auto onButton = [this](QAbstractButton *b, void (TFM_PlatForm::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(MNU_Open, &TFM_PlatForm::MNU_OpenClick);
    onButton(BT_Open, &TFM_PlatForm::MNU_OpenClick);
    on(Refresh1, &TFM_PlatForm::ReloadClick);
    onButton(Reload, &TFM_PlatForm::ReloadClick);
    on(GoHome1, &TFM_PlatForm::BT_HomeClick);
    onButton(BT_Home, &TFM_PlatForm::BT_HomeClick);
    // All six view toggles share one handler.
    for (QAction *a :
         {MNU_ViewToolBar, MNU_ShowLocation, MNU_DirBtn, MNU_ShowURL, MNU_AutoRefresh, MNU_AutoSave})
        on(a, &TFM_PlatForm::MNU_ShowDirClick);
    on(MNU_MenuBar, &TFM_PlatForm::MNU_MenuBarClick);
    on(MNU_DisplayImg, &TFM_PlatForm::MNU_DisplayImgClick);
    on(MNU_ImgCache, &TFM_PlatForm::MNU_ImgCacheClick);
    on(MNU_SrhToggle, &TFM_PlatForm::BT_SearchClick);
    onButton(BT_Search, &TFM_PlatForm::BT_SearchClick);
    on(MNU_Exit, &TFM_PlatForm::BT_EXITClick);
    onButton(BT_EXIT, &TFM_PlatForm::BT_EXITClick);
    on(MNU_SaveOpt, &TFM_PlatForm::MNU_SaveOptClick);
    onButton(BT_Index, &TFM_PlatForm::BT_IndexClick);
    on(POP_CopyLink, &TFM_PlatForm::POP_CopyLinkClick);
    on(Copy1, &TFM_PlatForm::Copy1Click);
    on(Copy2, &TFM_PlatForm::Copy1Click);
    on(MNU_Helper, &TFM_PlatForm::MNU_HelperClick);
    // These two go straight to the search page, so SearchPage must already exist when this runs.
    connect(MNU_SrhDef, &QAction::triggered, SearchPage, &TSearchPage::MNU_SrhDefClick);
    connect(MNU_PATHLIST, &QAction::triggered, SearchPage, &TSearchPage::MNU_PATHLISTClick);
    onButton(BT_Edit, &TFM_PlatForm::BT_EditClick);
    on(Fonts, &TFM_PlatForm::FontsClick);
    on(MNU_Home, &TFM_PlatForm::MNU_HomeClick);
    on(AboutItem, &TFM_PlatForm::AboutItemClick);
    // Back and forward share one handler that tells them apart by the sender.
    for (QToolButton *b : {BT_Prev, BT_Next})
        connect(b, &QToolButton::clicked, this, [this, b] { BT_PrevClick(b); });
    for (QAction *a : {POP_Back, POP_Forward})
        connect(a, &QAction::triggered, this, [this, a] { BT_PrevClick(a); });
    on(cut1, &TFM_PlatForm::cut1Click);
    on(Copy3, &TFM_PlatForm::Copy3Click);
    on(Paste1, &TFM_PlatForm::Paste1Click);
    connect(ED_Location, &QLineEdit::returnPressed, this, [this] { ED_LocationKeyPress(); });
    connect(NB_MAIN, &QStackedWidget::currentChanged, this, [this] { NB_MAINPageChanged(); });
    // The idle timer's timeout is the return to the home page.
    connect(Timer1, &QTimer::timeout, this, [this] { BT_HomeClick(); });
}

void TFM_PlatForm::FormCreate() {
    // SettingsFilePath is set before SearchPage gets it and before ReadINISettings reads it.
    SettingsFilePath = ProgramDirectory + "MERVO.INI";
    SearchPage->SetSettingsFile(SettingsFilePath);
    setWindowTitle(Q(ApplicationTitle));
    // A second start never gets here: the program's main routine hands over to the
    // running instance before any window exists.

    MNU_SrhToggle->setVisible(true);
    MNU_SrhToggle->setShortcut(QKeySequence(Qt::Key_F2));
    // Adding the action to the window keeps F2 working while the menu bar is hidden.
    addAction(MNU_SrhToggle);
    BT_Search->setVisible(true);
    BT_Index->setVisible(true);

    // A filter on the application sees the events of every object of the program, which feeds
    // ApplicationMessageHook.
    qApp->installEventFilter(this);  // ApplicationMessageHook
    HooksInstalled_ = true;

    OpenDialogDir = ProgramDirectory;
    // This matches the ten entries of HistoryItems.
    HTMLViewer1Settings.HistoryMaxCount = 10;
    ReadINISettings();
    CreateHistoryItems();
    // The bar needs both paths before it reads its buttons.
    PA_DIRBTN->ProgramDirectory = ProgramDirectory;
    PA_DIRBTN->SettingsFilePath = SettingsFilePath;
    PA_DIRBTN->ReadDirButtons();
    PA_DIRBTN->RefreshDirButtons();
    BookmarkFilePath = ProgramDirectory + "BOOKMARK.TXT";
    Bookmarks_->Load(BookmarkFilePath);

    ResultsPageLines.clear();
    setWindowIcon(QIcon(SearchPage->IMG_VUNOICON->pixmap()));
    SearchPage->CB_SearchType->setCurrentIndex(0);
}

void TFM_PlatForm::FormActivate() {
    ShowPage(kPageBrowser);
    SearchPage->PA_VUNO->setVisible(true);
    SearchPage->PA_MSG->setVisible(true);
    SearchPage->LoadMessagePage(ProgramDirectory);
    SetToolButtonProgram();
    GenerateBMList();
    repaint();

    const std::vector<std::string> &args = StartInfo.Arguments;
    // The order of preference is a single command-line file, then the home page, then the search
    // screen; otherwise the browser page stays blank. For example, one argument with LoadHome set
    // opens the argument.
    if (args.size() == 1) {
        OpenLocation(args[0]);
    } else if (LoadHome) {
        OpenLocation(HomePage);
    } else if (ShowVUNO) {
        ShowPage(kPageSearch);
        BT_Search->setText("Browse");
        SearchPage->ED_SearchString->setFocus();
    }

    // FormActivate runs again at later activations. UniqueConnection keeps the hooks from being
    // connected once more each time, which would run them repeatedly.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TFM_PlatForm::ApplicationIdleHook,
                Qt::UniqueConnection);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFM_PlatForm::ApplicationActivateHook,
            Qt::UniqueConnection);
}

void TFM_PlatForm::FormClose() {
    if (MNU_AutoSave->isChecked()) MNU_SaveOptClick();
    ResultsPageLines.clear();
}

void TFM_PlatForm::closeEvent(QCloseEvent *event) {
    // A running search stops within one read block, so the program ends now and not when
    // the scan would have.
    if (SearchRunning_) {
        // Closing_ is set before stopping, so the ending run makes no results page.
        Closing_ = true;
        StopSearch();
    }
    FormClose();
    event->accept();
}

void TFM_PlatForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // A window shown again after a close can make results pages once more.
    Closing_ = false;
    // The first display counts as the first activation, also where no window manager
    // ever hands the activation to the window.
    if (!ActivatedOnce_) {
        ActivatedOnce_ = true;
        // The activation is queued, so it runs after the show has finished.
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
    }
}

bool TFM_PlatForm::eventFilter(QObject *watched, QEvent *event) {
    // Every event passes through, because the filter returns false.
    if (HooksInstalled_) ApplicationMessageHook(event);
    // The activation routine runs at the first display and whenever the window takes the
    // activation back from another window of the program; message boxes and common
    // dialogs do not count, and neither does coming back from another program.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window == this) {
            // For example, if the bookmark manager was activated and then the main window,
            // FormActivate is queued once and the flag is cleared.
            if (ActivatedOnce_ && BackFromProgramWindow_) {
                BackFromProgramWindow_ = false;
                QMetaObject::invokeMethod(
                    this, [this] { FormActivate(); }, Qt::QueuedConnection);
            }
        } else if (window->isWindow()) {
            // A window marked with kCommonDialogProperty clears the flag; any other top-level
            // window of the program sets it.
            BackFromProgramWindow_ = !window->property(kCommonDialogProperty).toBool();
        }
    }
    return false;
}

void TFM_PlatForm::ApplicationMessageHook(QEvent *event) {
    bool input = false;
    // Mouse moves, key presses, left and right clicks and vertical wheel turns count as input.
    // Middle clicks and horizontal scrolling do not.
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::KeyPress:
            input = true;
            break;
        case QEvent::MouseButtonPress: {
            const Qt::MouseButton b = static_cast<QMouseEvent *>(event)->button();
            input = b == Qt::LeftButton || b == Qt::RightButton;
            break;
        }
        case QEvent::Wheel:
            input = static_cast<QWheelEvent *>(event)->angleDelta().y() != 0;
            break;
        default:
            break;
    }
    // Input restarts the idle time from zero: the idle hook starts the timer again.
    if (input) Timer1->stop();
}

void TFM_PlatForm::ApplicationIdleHook() {
    // This runs each time the event loop is about to wait. It starts the timer only when it is
    // stopped, so an input's stop followed by the next idle restarts the countdown from zero. An
    // interval of zero turns the return off.
    if (GoBack && IdleMilliseconds_ > 0 && !Timer1->isActive()) Timer1->start();
}

void TFM_PlatForm::ApplicationActivateHook(Qt::ApplicationState state) {
    // Deactivation is ignored. Refreshing happens only on the browser page, with auto refresh
    // ticked, and while the window accepts commands.
    if (state != Qt::ApplicationActive) return;
    if (NB_MAIN->currentIndex() == kPageBrowser && MNU_AutoRefresh->isChecked() && AcceptsCommands())
        ReloadClick();
}

void TFM_PlatForm::ReceiveHandOver(const std::string &text) {
    // Only the minimised flag is removed, so a maximised state is kept.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Empty text only brings the window forward.
    if (text.empty()) return;
    ED_Location->setText(Q(text));
    // The location is read back from the edit, so the bar and the opened location agree.
    OpenLocation(ED_Location->text().toStdString());
}

void TFM_PlatForm::ShowPage(int page) {
    if (NB_MAIN->currentIndex() != page) NB_MAIN->setCurrentIndex(page);
}

void TFM_PlatForm::NB_MAINPageChanged() {
    const bool browser = NB_MAIN->currentIndex() == kPageBrowser;
    // These menus are hidden on the search page even when the menu bar is on.
    const bool menus = MNU_MenuBar->isChecked() && browser;
    for (QMenu *m : {MNU_Find, MNU_BookMark, HistoryMenuItem}) m->menuAction()->setVisible(menus);
    UpdateMenuBarVisibility();
    Hits_->SetInView(browser);
    if (browser) {
        // The button names the page it switches to.
        BT_Search->setText("Search Screen");
        HTMLViewer1->setFocus();
    } else {
        BT_Search->setText("Browser Screen");
        SearchPage->ED_SearchString->setFocus();
    }
}

void TFM_PlatForm::BT_SearchClick() {
    ShowPage(NB_MAIN->currentIndex() == kPageSearch ? kPageBrowser : kPageSearch);
}

void TFM_PlatForm::BT_EXITClick() {
    // close() goes through closeEvent, so auto-save and the search stop happen here too.
    close();
}

}  // namespace mervo
