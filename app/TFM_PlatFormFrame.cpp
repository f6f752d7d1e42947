// The main window's controls and menus in their designed state: names, captions with
// their "&" marks, shortcuts, hints, sizes and the designed visibility that FormCreate
// and ReadINISettings then change.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/TDirButtonBar.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"
#include "app/TSearchHits.h"
#include "app/TSearchPage.h"

namespace mervo {

namespace {

// Names both the menu and its menu action, so either can be found by that name;
// UpdateMenuBarVisibility reads the action's visibility to decide whether the bar shows at all.
QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// A menu item runs a command or toggles a setting (shown with a tick).
enum class TMenuItemKind { Command, Toggle };

// Items with a shortcut are also added to the window itself, so the shortcut works
// while its menu is hidden (Ctrl+M must bring back a hidden menu bar).
QAction *AddItem(QWidget *window, QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &shortcut = {}, TMenuItemKind kind = TMenuItemKind::Command) {
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    // Only Toggle items are checkable, so a Command item never shows a tick when triggered.
    item->setCheckable(kind == TMenuItemKind::Toggle);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        window->addAction(item);
    }
    return item;
}

// Only separators that are later hidden or looked up get a name (BAR_Print, MNU_BMBAR); it is
// returned so the caller can keep it.
QAction *AddSeparator(QMenu *menu, const char *name = nullptr) {
    QAction *bar = menu->addSeparator();
    if (name) bar->setObjectName(name);
    return bar;
}

// The tool bar's buttons are 40 pixels high, 5 below the bar's top edge.
constexpr int kToolBarHeight = 50;
// Top 5 plus height 40 ends at 45, leaving 5 pixels below the buttons in the 50-pixel bar.
constexpr int kToolButtonTop = 5;
constexpr int kToolButtonHeight = 40;
constexpr int kToolIconSize = 20;
// The location bar: its label, then the edit, which ends this far from the bar's right.
constexpr int kLocationBarHeight = 31;
constexpr int kLocationLabelLeft = 8;
constexpr int kLocationLabelWidth = 54;
// The label starts at 8 and is 54 wide, so it ends at 62; the edit starting at 64 leaves the
// 2-pixel spacing that BuildBrowserPage inserts between them.
constexpr int kLocationEditLeft = 64;
constexpr int kLocationEditTop = 4;
constexpr int kLocationEditRightGap = 76;
// The status bar's index button ends 10 pixels left of the location edit's right edge;
// the find button follows it.
constexpr int kStatusBarHeight = 22;
constexpr int kStatusButtonTop = 1;
constexpr int kStatusButtonHeight = 20;
constexpr int kIndexButtonWidth = 120;
constexpr int kFindTextButtonWidth = 81;
constexpr int kStatusButtonGap = 2;
constexpr int kIndexButtonInset = 10;
// Worked out as 76 + 10 - 2 - 81 = 3: the find button ends 3 pixels from the panel's right, so the
// index button ends 81 + 2 + 3 = 86 from it, which is 10 left of the location edit's end at 76.
constexpr int kStatusButtonsRightGap =
    kLocationEditRightGap + kIndexButtonInset - kStatusButtonGap - kFindTextButtonWidth;

// A layout for a panel's children, with margins measured from the panel's outer edge
// (a frame's width is part of the designed distances).
template <typename Layout>
Layout *PanelLayout(QFrame *panel, int left, int top, int right, int bottom) {
    // The layout is created on the panel, so it becomes the panel's layout and places every widget
    // added to it.
    auto *layout = new Layout(panel);
    const int frame = panel->frameWidth();
    // A designed distance smaller than the frame is clamped to 0 rather than going negative; with
    // a frame of 2, a designed top of 1 becomes 0.
    layout->setContentsMargins(std::max(left - frame, 0), std::max(top - frame, 0),
                               std::max(right - frame, 0), std::max(bottom - frame, 0));
    // No spacing between children: every gap in these rows comes from an explicit addSpacing or
    // stretch.
    layout->setSpacing(0);
    return layout;
}

// A flat tool-bar button of the given width and the fixed 40-pixel height; the hint is used both
// as tooltip and as status tip.
QToolButton *SpeedButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                         QStyle::StandardPixmap icon, int width) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    // An empty caption gives an icon-only button (BT_Edit); any other caption is drawn under the
    // icon.
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // With no focus, a click on a tool button leaves keyboard focus where it was, such as in the
    // location edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(width, kToolButtonHeight);
    return button;
}

QPushButton *PushButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = {}) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // An empty hint leaves the button without a tooltip.
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

}  // namespace

// Builds top to bottom: the tool bar, then the stacked pages filling the rest, then the menu bar
// and the idle timer, which is only given its interval here, not started.
void TFM_PlatForm::BuildFrame() {
    auto *central = new QWidget(this);
    central->setObjectName("FM_PlatForm_Client");
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    PA_ToolBar = new TPanel("PA_ToolBar", central);
    PA_ToolBar->setFixedHeight(kToolBarHeight);
    PA_ToolBar->setFrameShape(QFrame::StyledPanel);
    QFont small;
    small.setPixelSize(11);  // the captions fit the designed 45-pixel buttons
    PA_ToolBar->setFont(small);
    column->addWidget(PA_ToolBar);
    BuildToolBar();

    NB_MAIN = new QStackedWidget(central);
    NB_MAIN->setObjectName("NB_MAIN");
    // Stretch 1 gives the pages all the height the fixed-height tool bar leaves.
    column->addWidget(NB_MAIN, 1);
    auto *browser = new QWidget;
    browser->setObjectName("PG_Browser");
    browser->setWindowTitle("Browser");
    SearchPage = new TSearchPage;
    connect(SearchPage->BT_Start, &QPushButton::clicked, this, [this] { BT_StartClick(); });
    connect(SearchPage, &TSearchPage::StopClicked, this, [this] { StopSearch(); });
    // The browser page is added first, so it is index 0 and the page shown at start; the search
    // page is index 1.
    NB_MAIN->addWidget(browser);
    NB_MAIN->addWidget(SearchPage);
    // Filled only after it is in the stack, so its children are built under a parented widget.
    BuildBrowserPage(browser);

    BuildMenus();

    // The interval is read from IdleMilliseconds_ now, so that value must be set before BuildFrame
    // runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(IdleMilliseconds_);
}

void TFM_PlatForm::BuildToolBar() {
    using SP = QStyle::StandardPixmap;
    BT_Prev = SpeedButton(PA_ToolBar, "BT_Prev", "Prev", "Previous Document", SP::SP_ArrowBack, 45);
    BT_Next = SpeedButton(PA_ToolBar, "BT_Next", "Next", "Next Document", SP::SP_ArrowForward, 45);
    BT_Home = SpeedButton(PA_ToolBar, "BT_Home", "Home", "Go to Home Page", SP::SP_DirHomeIcon, 45);
    Reload =
        SpeedButton(PA_ToolBar, "Reload", "Refresh", "Refresh current document", SP::SP_BrowserReload, 45);
    BT_Open = SpeedButton(PA_ToolBar, "BT_Open", "Open", "Load HTML File", SP::SP_DialogOpenButton, 45);
    BT_Print =
        SpeedButton(PA_ToolBar, "BT_Print", "Print", "Print the current document", SP::SP_FileIcon, 45);
    BT_Search = SpeedButton(PA_ToolBar, "BT_Search", "Search Screen", "Toggle Search/Browser",
                            SP::SP_FileDialogContentsView, 89);
    BT_Edit = SpeedButton(PA_ToolBar, "BT_Edit", "",
                          "Tool Button. You may setup this button to launch your favourite editor/browser, "
                          "by goto Options - Helper Applications",
                          SP::SP_FileDialogDetailedView, 50);
    BT_EXIT = SpeedButton(PA_ToolBar, "BT_EXIT", "Exit", "Exit Program", SP::SP_DialogCloseButton, 50);

    // Fixed places, as on the directory-button bar: the gaps group the buttons, and a
    // button the settings hide leaves its gap instead of moving the others.
    const struct {
        QToolButton *button;
        int left;
    } kPlaces[] = {{BT_Prev, 6},    {BT_Next, 52},    {BT_Home, 98},  {Reload, 168}, {BT_Open, 216},
                   {BT_Print, 264}, {BT_Search, 320}, {BT_Edit, 414}, {BT_EXIT, 464}};
    // Moved by hand rather than laid out, so each button keeps its x position whether or not the
    // others are visible.
    for (const auto &place : kPlaces) place.button->move(place.left, kToolButtonTop);
    // Prev and Next start disabled.
    BT_Prev->setEnabled(false);
    BT_Next->setEnabled(false);
    // Shown by FormCreate and ReadINISettings.
    for (QToolButton *b : {BT_Open, BT_Search, BT_Edit, BT_EXIT}) b->setVisible(false);
}

// Four rows from top to bottom: the location bar, the directory-button bar, the viewer slot that
// takes the spare height, and the status bar.
void TFM_PlatForm::BuildBrowserPage(QWidget *page) {
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PA_Location = new TPanel("PA_Location", page);
    PA_Location->setFixedHeight(kLocationBarHeight);
    // The "&" mark together with the buddy set below makes the label's key move focus into the
    // location edit.
    LB_Location = new QLabel("&Location", PA_Location);
    LB_Location->setObjectName("LB_Location");
    LB_Location->setFixedWidth(kLocationLabelWidth);
    ED_Location = new QLineEdit(PA_Location);
    ED_Location->setObjectName("ED_Location");
    LB_Location->setBuddy(ED_Location);
    auto *locationRow = PanelLayout<QHBoxLayout>(PA_Location, kLocationLabelLeft, kLocationEditTop,
                                                 kLocationEditRightGap, kLocationEditTop);
    locationRow->addWidget(LB_Location, 0, Qt::AlignVCenter);
    // Worked out as 64 - 8 - 54 = 2 pixels between the label and the edit.
    locationRow->addSpacing(kLocationEditLeft - kLocationLabelLeft - kLocationLabelWidth);
    locationRow->addWidget(ED_Location, 1, Qt::AlignVCenter);
    POP_Location = new QMenu(this);
    POP_Location->setObjectName("POP_Location");
    // These items get no shortcut, so AddItem does not add them to the window.
    cut1 = AddItem(this, POP_Location, "cut1", "&Cut");
    Copy3 = AddItem(this, POP_Location, "Copy3", "&Copy");
    Paste1 = AddItem(this, POP_Location, "Paste1", "&Paste");
    // The custom menu replaces the edit's built-in context menu with Cut, Copy and Paste from
    // POP_Location.
    ED_Location->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ED_Location, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { POP_Location->exec(ED_Location->mapToGlobal(at)); });
    column->addWidget(PA_Location);

    PA_DIRBTN = new TDirButtonBar(page);
    // The bar's clicks go through OpenLocation, the same path as the other ways of opening a
    // location.
    PA_DIRBTN->OnOpenLocation = [this](const std::string &location) { OpenLocation(location); };
    EDIT_Clipboard = new QLineEdit(PA_DIRBTN);
    EDIT_Clipboard->setObjectName("EDIT_Clipboard");
    // A hidden edit parented to the directory bar; it takes no place in any layout.
    EDIT_Clipboard->setVisible(false);
    column->addWidget(PA_DIRBTN);

    PA_Viewer = new QWidget(page);
    PA_Viewer->setObjectName("PA_Viewer");
    // A zero-margin layout, so whatever is put into the slot fills it edge to edge.
    auto *slot = new QVBoxLayout(PA_Viewer);
    slot->setContentsMargins(0, 0, 0, 0);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    POP_Back = AddItem(this, PopupMenu1, "POP_Back", "&Back");
    POP_Forward = AddItem(this, PopupMenu1, "POP_Forward", "&Forward");
    Copy2 = AddItem(this, PopupMenu1, "Copy2", "&Copy selected text to clipboard");
    POP_CopyLink = AddItem(this, PopupMenu1, "POP_CopyLink", "Copy &Link Location to clipboard");
    // The link item starts hidden in the design.
    POP_CopyLink->setVisible(false);
    PA_Viewer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PA_Viewer, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // PopupMenu1Popup runs before the menu is shown, so whatever it changes on the items takes
        // effect for this popup.
        PopupMenu1Popup();
        PopupMenu1->exec(PA_Viewer->mapToGlobal(at));
    });
    column->addWidget(PA_Viewer, 1);

    PA_URL = new TPanel("PA_URL", page);
    PA_URL->setFixedHeight(kStatusBarHeight);
    PA_URL->setFrameShape(QFrame::StyledPanel);
    PA_URL->setFrameShadow(QFrame::Sunken);
    BT_Index = PushButton(PA_URL, "BT_Index", "Search Results", "Redisplay last search results");
    BT_Index->setFixedSize(kIndexButtonWidth, kStatusButtonHeight);
    BT_Index->setVisible(false);
    BT_FindText = PushButton(PA_URL, "BT_FindText", "Find Text", "Find text within current document");
    BT_FindText->setFixedSize(kFindTextButtonWidth, kStatusButtonHeight);
    // The status text is the panel's caption, drawn under the buttons at the left.
    auto *statusRow = PanelLayout<QHBoxLayout>(PA_URL, 0, kStatusButtonTop, kStatusButtonsRightGap,
                                               kStatusBarHeight - kStatusButtonTop - kStatusButtonHeight);
    // The leading stretch pushes the hits display and both buttons to the right, leaving the left
    // free for the caption.
    statusRow->addStretch(1);
    Hits_ = new TSearchHits(PA_URL, statusRow);
    statusRow->addWidget(BT_Index);
    statusRow->addSpacing(kStatusButtonGap);
    statusRow->addWidget(BT_FindText);
    // Retaining size when hidden keeps the index button's place, so the Find Text button does not
    // slide left while the index button is hidden.
    QSizePolicy keepPlace = BT_Index->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    BT_Index->setSizePolicy(keepPlace);
    column->addWidget(PA_URL);
}

// The bar's menus come in the order File, Search, Bookmark, Options, History, About, the order
// TopLevelMenus returns them.
void TFM_PlatForm::BuildMenus() {
    QMenuBar *bar = menuBar();
    bar->setObjectName("MainMenu");

    MNU_File = AddMenu(bar, "MNU_File", "&File");
    MNU_Open = AddItem(this, MNU_File, "MNU_Open", "&Open File", QKeySequence(Qt::Key_F3));
    MNU_SAVE = AddItem(this, MNU_File, "MNU_SAVE", "&Save As");
    Refresh1 = AddItem(this, MNU_File, "Refresh1", "&Refresh File", QKeySequence("Ctrl+R"));
    GoHome1 = AddItem(this, MNU_File, "GoHome1", "&Go Home", QKeySequence("Ctrl+H"));
    MNU_ExportASCII = AddItem(this, MNU_File, "MNU_ExportASCII", "&Export as plain text");
    MNU_CloseFile = AddItem(this, MNU_File, "MNU_CloseFile", "&Close File");
    AddSeparator(MNU_File);
    MNU_Print = AddItem(this, MNU_File, "MNU_Print", "&Print", QKeySequence("Ctrl+P"));
    MNU_PrintSetup = AddItem(this, MNU_File, "MNU_PrintSetup", "Printer &Setup");
    BAR_Print = AddSeparator(MNU_File, "BAR_Print");
    MNU_Exit = AddItem(this, MNU_File, "MNU_Exit", "E&xit");

    MNU_Find = AddMenu(bar, "MNU_Find", "&Search");
    MNU_SrhToggle = AddItem(this, MNU_Find, "MNU_SrhToggle", "Toggle Browse/Search Screen");
    MNU_FindF2 =
        AddItem(this, MNU_Find, "MNU_FindF2", "&Find Keyword within document", QKeySequence("Ctrl+F"));
    Copy1 = AddItem(this, MNU_Find, "Copy1", "&Copy to clipboard", QKeySequence("Ctrl+C"));
    SelectAll1 = AddItem(this, MNU_Find, "SelectAll1", "Select All", QKeySequence("Ctrl+A"));
    MNU_NextHit = AddItem(this, MNU_Find, "MNU_NextHit", "&Next Hit", QKeySequence("Ctrl+G"));
    MNU_PrevHit = AddItem(this, MNU_Find, "MNU_PrevHit", "&Previous Hit", QKeySequence("Ctrl+Shift+G"));
    // Escape is a window shortcut too, so it clears hits even when no menu is open.
    MNU_ClearHits = AddItem(this, MNU_Find, "MNU_ClearHits", "Clear &Hits", QKeySequence(Qt::Key_Escape));

    // Add Bookmark, Bookmark Manager and this separator are the three fixed items; GenerateBMList
    // keeps the first three actions and removes everything after them.
    MNU_BookMark = AddMenu(bar, "MNU_BookMark", "&Bookmark");
    AddBookmark1 = AddItem(this, MNU_BookMark, "AddBookmark1", "&Add Bookmark");
    BookmarkManager1 = AddItem(this, MNU_BookMark, "BookmarkManager1", "&Bookmark Manager");
    MNU_BMBAR = AddSeparator(MNU_BookMark, "MNU_BMBAR");
    // Shown once there is at least one bookmark item below it.
    MNU_BMBAR->setVisible(false);

    MNU_Option = AddMenu(bar, "MNU_Option", "&Options");
    MNU_Home = AddItem(this, MNU_Option, "MNU_Home", "&Home Page");
    MNU_PATHLIST = AddItem(this, MNU_Option, "MNU_PATHLIST", "&Path List");
    Fonts = AddItem(this, MNU_Option, "Fonts", "&Viewer Preference");
    MNU_Helper = AddItem(this, MNU_Option, "MNU_Helper", "&Helper Applications");
    MNU_SrhDef = AddItem(this, MNU_Option, "MNU_SrhDef", "&Search Engine Preferences");
    AddSeparator(MNU_Option);
    MNU_MenuBar = AddItem(this, MNU_Option, "MNU_MenuBar", "Show &Menu Options", QKeySequence("Ctrl+M"),
                          TMenuItemKind::Toggle);
    MNU_ViewToolBar = AddItem(this, MNU_Option, "MNU_ViewToolBar", "Show &Tool Bar", QKeySequence("Ctrl+T"),
                              TMenuItemKind::Toggle);
    MNU_ShowLocation = AddItem(this, MNU_Option, "MNU_ShowLocation", "Show &Location", QKeySequence("Ctrl+L"),
                               TMenuItemKind::Toggle);
    MNU_DirBtn = AddItem(this, MNU_Option, "MNU_DirBtn", "Show &Directory Buttons", QKeySequence("Ctrl+D"),
                         TMenuItemKind::Toggle);
    MNU_ShowURL = AddItem(this, MNU_Option, "MNU_ShowURL", "Show Status &Bar", {}, TMenuItemKind::Toggle);
    AddSeparator(MNU_Option);
    MNU_DisplayImg = AddItem(this, MNU_Option, "MNU_DisplayImg", "Display Images", {}, TMenuItemKind::Toggle);
    MNU_ImgCache = AddItem(this, MNU_Option, "MNU_ImgCache", "Enable Image Cache", {}, TMenuItemKind::Toggle);
    MNU_AutoRefresh =
        AddItem(this, MNU_Option, "MNU_AutoRefresh", "&Auto Refresh Window", {}, TMenuItemKind::Toggle);
    AddSeparator(MNU_Option);
    MNU_AutoSave =
        AddItem(this, MNU_Option, "MNU_AutoSave", "Auto save options at exit", {}, TMenuItemKind::Toggle);
    MNU_SaveOpt = AddItem(this, MNU_Option, "MNU_SaveOpt", "&Save Options", QKeySequence("Ctrl+O"));

    HistoryMenuItem = AddMenu(bar, "HistoryMenuItem", "&History");
    About1 = AddMenu(bar, "About1", "&About");
    AboutItem = AddItem(this, About1, "AboutItem", "&About...");

    // The toggles start ticked; ReadINISettings can change them.
    for (QAction *a : {MNU_MenuBar, MNU_ViewToolBar, MNU_ShowLocation, MNU_DirBtn, MNU_ShowURL,
                       MNU_DisplayImg, MNU_ImgCache, MNU_AutoSave})
        a->setChecked(true);
    // Hidden in the design; FormCreate and ReadINISettings show them.
    for (QAction *a : {MNU_SrhToggle, MNU_Open, MNU_SAVE, MNU_ExportASCII, MNU_CloseFile, MNU_Print,
                       MNU_PrintSetup, BAR_Print, MNU_Helper, MNU_SrhDef, MNU_PATHLIST})
        a->setVisible(false);
}

// Needs HistoryMenuItem, so it runs after BuildMenus; it appends one hidden, captionless,
// checkable action for each slot of HistoryItems.
void TFM_PlatForm::CreateHistoryItems() {
    for (int i = 0; i < int(HistoryItems.size()); ++i) {
        QAction *item = HistoryMenuItem->addAction(QString());
        item->setObjectName(QString("HistoryItem%1").arg(i));
        item->setData(i);  // the tag: the entry's position in the viewer's history
        item->setCheckable(true);
        item->setVisible(false);
        // Each item passes itself, so HistoryClick can read the tag stored on it.
        connect(item, &QAction::triggered, this, [this, item] { HistoryClick(item); });
        HistoryItems[std::size_t(i)] = item;
    }
}

std::vector<QMenu *> TFM_PlatForm::TopLevelMenus() const {
    // Same order as the menus were added to the bar.
    return {MNU_File, MNU_Find, MNU_BookMark, MNU_Option, HistoryMenuItem, About1};
}

void TFM_PlatForm::UpdateMenuBarVisibility() {
    // A bar without any visible menu takes no room.
    bool any = false;
    // Once one visible menu is found, the || stops checking the rest.
    for (QMenu *m : TopLevelMenus()) any = any || m->menuAction()->isVisible();
    // Hiding every menu therefore hides the bar itself, and showing any one brings it back.
    menuBar()->setVisible(any);
}

std::string TFM_PlatForm::StatusText() const {
    // The status text is kept only as the PA_URL panel's caption; there is no separate copy to
    // keep in step.
    return PA_URL->Caption().toStdString();
}

void TFM_PlatForm::SetStatusText(const std::string &text) {
    PA_URL->SetCaption(QString::fromStdString(text));
}

}  // namespace mervo
