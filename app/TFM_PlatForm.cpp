// The main window's life: creation in its fixed order, the activation routine that
// opens the first page, the three application hooks with the idle timer, the hand-over
// from a second start, navigation to a location, and the close with auto-save.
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

#include "app/TPanel.h"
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

std::string UpperAscii(std::string s) {
    for (char &c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

TFM_PlatForm::TFM_PlatForm(TStartInfo info, QWidget *parent)
    : QMainWindow(parent), StartInfo(std::move(info)), ProgramDirectory(StartInfo.ProgramDirectory) {
    setObjectName("FM_PlatForm");
    setWindowTitle(Q(ApplicationTitle));
    BuildFrame();
    // The designed place and size.
    move(122, 85);
    resize(kDesignWidth, kDesignHeight);
    ConnectCommands();
}

TFM_PlatForm::~TFM_PlatForm() {
    if (hooksInstalled_) qApp->removeEventFilter(this);
}

void TFM_PlatForm::ConnectCommands() {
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
    on(cut1, &TFM_PlatForm::cut1Click);
    on(Copy3, &TFM_PlatForm::Copy3Click);
    on(Paste1, &TFM_PlatForm::Paste1Click);
    connect(ED_Location, &QLineEdit::returnPressed, this, [this] { ED_LocationKeyPress(); });
    connect(NB_MAIN, &QStackedWidget::currentChanged, this, [this] { NB_MAINPageChanged(); });
    connect(Timer1, &QTimer::timeout, this, [this] { BT_HomeClick(); });
}

void TFM_PlatForm::FormCreate() {
    SettingsFilePath = ProgramDirectory + "MERVO.INI";
    setWindowTitle(Q(ApplicationTitle));
    // A second start never gets here: the program's main routine hands over to the
    // running instance before any window exists.

    MNU_SrhToggle->setVisible(true);
    MNU_SrhToggle->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(MNU_SrhToggle);
    BT_Search->setVisible(true);
    BT_Index->setVisible(true);

    qApp->installEventFilter(this);  // ApplicationMessageHook
    hooksInstalled_ = true;

    OpenDialogDir = ProgramDirectory;
    HTMLViewer1Settings.HistoryMaxCount = 10;
    ReadINISettings();
    CreateHistoryItems();
    ReadDirButtons();
    BuildDirButtons();
    BookmarkFilePath = ProgramDirectory + "BOOKMARK.TXT";

    ResultsPageLines.clear();
    setWindowIcon(QIcon(IMG_VUNOICON->pixmap()));
    CB_SearchType->setCurrentIndex(0);
}

void TFM_PlatForm::FormActivate() {
    ShowPage(kPageBrowser);
    PA_VUNO->setVisible(true);
    PA_MSG->setVisible(true);
    LoadMessagePage();
    SetToolButtonProgram();
    GenerateBMList();
    repaint();

    const std::vector<std::string> &args = StartInfo.Arguments;
    if (args.size() == 1) {
        OpenLocation(args[0]);
    } else if (LoadHome) {
        OpenLocation(HomePage);
    } else if (ShowVUNO) {
        ShowPage(kPageSearch);
        BT_Search->setText("Browse");
        ED_SearchString->setFocus();
    }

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
    FormClose();
    event->accept();
}

void TFM_PlatForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // The first display counts as the first activation, also where no window manager
    // ever hands the activation to the window.
    if (!activatedOnce_) {
        activatedOnce_ = true;
        QMetaObject::invokeMethod(
            this, [this] { FormActivate(); }, Qt::QueuedConnection);
    }
}

void TFM_PlatForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFM_PlatForm::FormResize() {
    ED_Location->resize(std::max(PA_Location->width() - 140, 20), ED_Location->height());
    const int indexRight = ED_Location->x() + ED_Location->width() - 10;
    BT_Index->move(indexRight - BT_Index->width(), BT_Index->y());
    BT_FindText->move(indexRight + 2, BT_FindText->y());
}

bool TFM_PlatForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == PA_Location && event->type() == QEvent::Resize) FormResize();
    if (hooksInstalled_) ApplicationMessageHook(event);
    // The activation routine runs at the first display and whenever the window takes the
    // activation back from another window of the program; message boxes and common
    // dialogs do not count, and neither does coming back from another program.
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window == this) {
            if (activatedOnce_ && backFromProgramWindow_) {
                backFromProgramWindow_ = false;
                QMetaObject::invokeMethod(
                    this, [this] { FormActivate(); }, Qt::QueuedConnection);
            }
        } else if (window->isWindow()) {
            backFromProgramWindow_ = !window->property(kCommonDialogProperty).toBool();
        }
    }
    return false;
}

void TFM_PlatForm::ApplicationMessageHook(QEvent *event) {
    bool input = false;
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
    if (GoBack && idleMilliseconds_ > 0 && !Timer1->isActive()) Timer1->start();
}

void TFM_PlatForm::ApplicationActivateHook(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) return;
    if (NB_MAIN->currentIndex() == kPageBrowser && MNU_AutoRefresh->isChecked() && isEnabled()) ReloadClick();
}

void TFM_PlatForm::ReceiveHandOver(const std::string &text) {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (text.empty()) return;
    ED_Location->setText(Q(text));
    OpenLocation(ED_Location->text().toStdString());
}

void TFM_PlatForm::OpenLocation(const std::string &text) {
    if (text.compare(" ") < 0) return;
    const std::string upper = UpperAscii(text);
    if (upper == "MERVO RESULTS") {
        BT_IndexClick();
        return;
    }
    if (upper == "MERVO") {
        BT_SearchClick();
        return;
    }
    // FIXME: load the text into HTMLViewer1 (LoadFromFile) and set the caption to the
    // title, " - " and the document's title, once the viewer widget sits in PA_Viewer.
    ED_Location->setText(Q(text));
    ShowPage(kPageBrowser);
    BT_Search->setText("Search Screen");
    PA_Viewer->setFocus();
}

void TFM_PlatForm::ShowPage(int page) {
    if (NB_MAIN->currentIndex() != page) NB_MAIN->setCurrentIndex(page);
}

void TFM_PlatForm::NB_MAINPageChanged() {
    const bool browser = NB_MAIN->currentIndex() == kPageBrowser;
    const bool menus = MNU_MenuBar->isChecked() && browser;
    for (QMenu *m : {MNU_Find, MNU_BookMark, HistoryMenuItem}) m->menuAction()->setVisible(menus);
    UpdateMenuBarVisibility();
    if (browser) {
        BT_Search->setText("Search Screen");
        PA_Viewer->setFocus();
    } else {
        BT_Search->setText("Browser Screen");
        ED_SearchString->setFocus();
    }
}

void TFM_PlatForm::BT_SearchClick() {
    ShowPage(NB_MAIN->currentIndex() == kPageSearch ? kPageBrowser : kPageSearch);
}

void TFM_PlatForm::BT_HomeClick() {
    if (!isEnabled()) return;
    std::string target = HomePage;
    // A bare file name is looked for in the program directory. An empty home page stays
    // empty: there is nothing to open, and the idle return must not report an error
    // every few seconds.
    if (!IsBlank(target) && ExtractFileName(target) == target) target = ProgramDirectory + target;
    // FIXME: compare with HTMLViewer1's CurrentFile (upper-cased) and open only another
    // document, once the viewer widget exists.
    OpenLocation(target);
    ShowPage(kPageBrowser);
}

void TFM_PlatForm::BT_IndexClick() {
    // FIXME: show the last results page (ResultsPageLines) in HTMLViewer1 with the search run.
}

void TFM_PlatForm::BT_EXITClick() {
    close();
}

void TFM_PlatForm::ReloadClick() {
    // FIXME: reload HTMLViewer1's CurrentFile at the same position, bypassing the image
    // cache, once the viewer widget exists.
}

void TFM_PlatForm::MNU_OpenClick() {
    FileDialogRequest request;
    request.filter = "HTML files|*.htm;*.html|HTX Files|*.htx|All Files|*.*";
    request.defaultExt = "htm";
    // FIXME: start in the directory of HTMLViewer1's CurrentFile when it shows a file.
    request.initialDir = OpenDialogDir;
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return;
    OpenDialogDir = ExtractFilePath(*chosen);
    OpenLocation(*chosen);
}

void TFM_PlatForm::ED_LocationKeyPress() {
    const std::string text = ED_Location->text().toStdString();
    std::string path = text;
    for (char &c : path)
        if (c == '\\') c = '/';
    std::string dir = ExtractFilePath(path);
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::current_path(dir, ec);
        if (ec) {
            Dialogs().ShowMessage(MessageKind::Error,
                                  "Cannot change to directory " + dir + ": " + ec.message(),
                                  MessageButtons::Ok);
            return;
        }
    }
    OpenLocation(text);
}

void TFM_PlatForm::PopupMenu1Popup() {
    POP_Back->setEnabled(BT_Prev->isEnabled());
    POP_Forward->setEnabled(BT_Next->isEnabled());
}

void TFM_PlatForm::POP_CopyLinkClick() {
    TheClipboard().SetText(EDIT_Clipboard->text().toStdString());
}

void TFM_PlatForm::cut1Click() {
    if (!ED_Location->hasSelectedText()) return;
    TheClipboard().SetText(ED_Location->selectedText().toStdString());
    ED_Location->del();
}

void TFM_PlatForm::Copy3Click() {
    if (ED_Location->hasSelectedText()) TheClipboard().SetText(ED_Location->selectedText().toStdString());
}

void TFM_PlatForm::Paste1Click() {
    ED_Location->insert(Q(TheClipboard().Text()));
}

void TFM_PlatForm::LoadMessagePage() {
    std::error_code ec;
    if (!std::filesystem::exists(ProgramDirectory + "MERVOMSG.HTM", ec)) return;
    // FIXME: load MERVOMSG.HTM into the message viewer HTML_MSG once it sits in PA_MSG.
}

void TFM_PlatForm::SetToolButtonProgram() {
    // FIXME: show the [Editor] program's icon and name on BT_Edit with the helper
    // applications.
}

void TFM_PlatForm::GenerateBMList() {
    // FIXME: rebuild the bookmark items of MNU_BookMark with the bookmarks.
}

}  // namespace mervo
