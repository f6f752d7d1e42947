// The search page of the notebook: its controls, the search defaults of [MERVO] and
// the directory list from [SrhPath]. The search itself runs elsewhere.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/SettingsKeys.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace mervo {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// The label gets a fixed height of 16 pixels at an absolute position, 120 pixels wide unless a
// width is given, and is named so the form's other code can tell it apart.
QLabel *Label(QWidget *parent, const char *name, const QString &caption, int x, int y, int w = 120) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, 16);
    return label;
}

// Like Label, but 20 pixels high and 160 wide by default.
QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption, int x, int y, int w = 160) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(x, y, w, 20);
    return box;
}

// The box is editable, so the text may be one of the five operators or anything the user types; it
// starts at "=".
QComboBox *ComparisonBox(QWidget *parent, const char *name, int x, int y) {
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->addItems({"=", ">", ">=", "<", "<="});
    box->setEditText("=");
    box->setGeometry(x, y, 52, 24);
    return box;
}

// The spin edits have no bounds of their own.
QSpinBox *UnboundedSpin(QWidget *parent, const char *name, int x, int y, int w) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The default QSpinBox range of 0 to 99 would clamp a limit such as 500 bytes to 99; the full
    // int range keeps any typed value.
    spin->setRange(INT_MIN, INT_MAX);
    spin->setValue(0);
    spin->setGeometry(x, y, w, 24);
    return spin;
}

}  // namespace

// Stacks four fixed-height bands in a zero-margin column: the heading and keyword band, the file
// and directory band, the advanced options and the scanning line. PA_MSG then takes all the height
// left over. Controls inside each band sit at absolute geometry, so widening the window does not
// move them.
void TFM_PlatForm::BuildSearchPage(QWidget *page) {
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PA_VUNO = new TPanel("PA_VUNO", page);
    // The height covers the lowest control, the keyword edit at y 76 plus 36, with a few pixels
    // spare.
    PA_VUNO->setFixedHeight(121);
    PA_VUNO->setAutoFillBackground(true);
    LB_SrhHead = Label(PA_VUNO, "LB_SrhHead", "", 10, 4, 600);
    QFont head;
    head.setPixelSize(24);
    head.setBold(true);
    LB_SrhHead->setFont(head);
    LB_SrhHead->setFixedHeight(32);
    LB_SrhSubHead = Label(PA_VUNO, "LB_SrhSubHead", "", 10, 38, 600);
    QFont sub;
    sub.setPixelSize(11);
    LB_SrhSubHead->setFont(sub);
    IMG_VUNOICON = new QLabel(PA_VUNO);
    IMG_VUNOICON->setObjectName("IMG_VUNOICON");
    IMG_VUNOICON->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    IMG_VUNOICON->setGeometry(580, 4, 32, 32);
    // Built hidden, like GroupBox1, FoundFilesListBox1 and SP_RLimit below; nothing in this file
    // shows them.
    IMG_VUNOICON->setVisible(false);
    Label1 = Label(PA_VUNO, "Label1", "&Keyword(s)", 10, 58);
    ED_SearchString = new QLineEdit(PA_VUNO);
    ED_SearchString->setObjectName("ED_SearchString");
    QFont keyword;
    keyword.setPixelSize(24);
    keyword.setBold(true);
    ED_SearchString->setFont(keyword);
    ED_SearchString->setGeometry(10, 76, 300, 36);
    // With the buddy set, the "&K" mnemonic of "&Keyword(s)" moves the focus to the keyword edit.
    Label1->setBuddy(ED_SearchString);
    BT_Start = new QPushButton("&Start", PA_VUNO);
    BT_Start->setObjectName("BT_Start");
    BT_Start->setDefault(true);
    BT_Start->setGeometry(318, 80, 50, 28);
    Label8 = Label(PA_VUNO, "Label8", "Search Type", 420, 56);
    CB_SearchType = new QComboBox(PA_VUNO);
    CB_SearchType->setObjectName("CB_SearchType");
    CB_SearchType->addItems({"all the words (AND)", "any of the words (OR)", "the phrase"});
    // No search type is chosen at first, so the box shows empty.
    CB_SearchType->setCurrentIndex(-1);
    CB_SearchType->setGeometry(420, 74, 190, 24);
    CaseSenseCB = CheckBox(PA_VUNO, "CaseSenseCB", "Case Sensitive", 420, 99);
    GroupBox1 = new QGroupBox("# Files:", PA_VUNO);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(520, 4, 90, 40);
    GroupBox1->setVisible(false);
    FoundFileNo = Label(GroupBox1, "FoundFileNo", "0", 8, 18, 70);
    FoundFilesListBox1 = new QListWidget(PA_VUNO);
    FoundFilesListBox1->setObjectName("FoundFilesListBox1");
    FoundFilesListBox1->setSortingEnabled(true);
    FoundFilesListBox1->setFont(QFont("Courier New"));
    FoundFilesListBox1->setVisible(false);
    SP_RLimit = UnboundedSpin(PA_VUNO, "SP_RLimit", 520, 50, 60);
    SP_RLimit->setVisible(false);
    column->addWidget(PA_VUNO);

    PA_UserSet = new TPanel("PA_UserSet", page);
    PA_UserSet->setFixedHeight(73);
    PA_UserSet->setAutoFillBackground(true);
    LB_FFIND = Label(PA_UserSet, "LB_FFIND", "File to Find:", 10, 8);
    FileToFind = new QLineEdit("*.htm", PA_UserSet);
    FileToFind->setObjectName("FileToFind");
    FileToFind->setGeometry(10, 26, 150, 24);
    LB_TreeLimit = Label(PA_UserSet, "LB_TreeLimit", "Limit to Directory", 180, 8);
    DirTreeLimit = new QComboBox(PA_UserSet);
    DirTreeLimit->setObjectName("DirTreeLimit");
    DirTreeLimit->setEditable(true);
    // Pressing Enter does not add the typed text as an item, so the list holds only what
    // RefreshPathCombo puts there.
    DirTreeLimit->setInsertPolicy(QComboBox::NoInsert);
    DirTreeLimit->setGeometry(180, 26, 330, 24);
    BT_DirTree = new QToolButton(PA_UserSet);
    BT_DirTree->setObjectName("BT_DirTree");
    BT_DirTree->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    BT_DirTree->setGeometry(514, 26, 26, 24);
    IncSubDirCB = CheckBox(PA_UserSet, "IncSubDirCB", "Include Sub Directories", 180, 52, 200);
    // Only an initial state; ApplySearchDefaults sets it from IncludeSub.
    IncSubDirCB->setChecked(true);
    column->addWidget(PA_UserSet);

    BOX_Advance = new QGroupBox("Advance Options", page);
    BOX_Advance->setObjectName("BOX_Advance");
    BOX_Advance->setFixedHeight(82);
    BOX_Advance->setAutoFillBackground(true);
    Label(BOX_Advance, "LB_FileSize", "File Size", 10, 26, 60);
    FileSizeComp1 = ComparisonBox(BOX_Advance, "FileSizeComp1", 72, 22);
    FileSizeLimit = UnboundedSpin(BOX_Advance, "FileSizeLimit", 128, 22, 120);
    Label(BOX_Advance, "LB_Bytes", "Bytes", 254, 26, 50);
    Label(BOX_Advance, "LB_FileAge", "File Age", 10, 54, 60);
    FileAgeComp1 = ComparisonBox(BOX_Advance, "FileAgeComp1", 72, 50);
    FileAgeLimit = UnboundedSpin(BOX_Advance, "FileAgeLimit", 128, 50, 120);
    Label(BOX_Advance, "LB_Days", "Days", 254, 54, 50);
    ShowSizeCB = CheckBox(BOX_Advance, "ShowSizeCB", "Size:", 320, 22, 70);
    ShowDateCB = CheckBox(BOX_Advance, "ShowDateCB", "Date:", 320, 40, 70);
    ShowAttrCB = CheckBox(BOX_Advance, "ShowAttrCB", "Attr:", 320, 58, 70);
    CHK_SkipTags = CheckBox(BOX_Advance, "CHK_SkipTags", "Skip words within <TITLE>", 400, 22, 200);
    for (QCheckBox *b : {ShowSizeCB, ShowDateCB, ShowAttrCB, CHK_SkipTags}) b->setVisible(false);
    column->addWidget(BOX_Advance);

    PA_Result = new TPanel("PA_Result", page);
    PA_Result->setFixedHeight(30);
    PA_Result->setAutoFillBackground(true);
    LB_Scan = Label(PA_Result, "LB_Scan", "Scanning", 10, 7, 64);
    LB_Result = Label(PA_Result, "LB_Result", "", 80, 7, 420);
    BT_STOP = new QPushButton("STOP", PA_Result);
    BT_STOP->setObjectName("BT_STOP");
    // Esc stops a search here; the hit commands turn their keys off away from the browser page, so
    // the two never compete.
    BT_STOP->setShortcut(QKeySequence(Qt::Key_Escape));
    BT_STOP->setGeometry(520, 3, 75, 24);
    PA_Result->setVisible(false);
    column->addWidget(PA_Result);

    PA_MSG = new QWidget(page);
    PA_MSG->setObjectName("PA_MSG");
    auto *slot = new QVBoxLayout(PA_MSG);
    slot->setContentsMargins(0, 0, 0, 0);
    // The stretch factor of 1 gives this slot all the height the fixed bands leave, and its
    // zero-margin layout lets a single child fill it.
    column->addWidget(PA_MSG, 1);

    // A settings set of its own, with images shown, a 10-point default font and no image cache,
    // kept apart from HTMLViewer1Settings.
    HTML_MSGSettings.ViewImages = true;
    HTML_MSGSettings.DefFontSize = 10;
    HTML_MSGSettings.ImageCacheCount = 0;
}

// Only Directory has a fallback, the home directory, used when the key is absent; every other
// field takes whatever ReadSetting yields for its key.
void TFM_PlatForm::ReadSearchDefaults(const TIniFile &ini) {
    TSearchDefaults &d = SearchDefaults;
    d.Heading = ReadSetting(ini, settings::Heading);
    d.SubHeading = ReadSetting(ini, settings::SubHeading);
    d.StartCpt = ReadSetting(ini, settings::StartCpt);
    d.FileType = ReadSetting(ini, settings::FileType);
    d.Directory = ReadSetting(ini, settings::Directory, HomeDirectory());
    d.SrhBanner = ReadSetting(ini, settings::SrhBanner);
    d.IncludeSub = ReadSetting(ini, settings::IncludeSub);
    d.HideDir = ReadSetting(ini, settings::HideDir);
    d.HideFT = ReadSetting(ini, settings::HideFT);
    d.HideAdv = ReadSetting(ini, settings::HideAdv);
    d.DIR_RO = ReadSetting(ini, settings::Dir_RO);
    d.ConvertSymbol = ReadSetting(ini, settings::ConvertSymbol);
}

// Fills the search page from SearchDefaults, so ReadSearchDefaults must run first. PA_VUNO is
// hidden while its children change and is always shown again at the end.
void TFM_PlatForm::ApplySearchDefaults() {
    const TSearchDefaults &d = SearchDefaults;
    LB_SrhHead->setText(Q(d.Heading));
    LB_SrhSubHead->setText(Q(d.SubHeading));
    BT_Start->setText(Q(d.StartCpt));
    // Ten pixels per character: "Search" gives 60 pixels, and an empty caption gives a button of
    // zero width.
    BT_Start->setFixedWidth(10 * int(QString::fromStdString(d.StartCpt).size()));
    FileToFind->setText(Q(d.FileType));
    IncSubDirCB->setChecked(d.IncludeSub);

    PA_VUNO->setVisible(false);
    BOX_Advance->setVisible(!d.HideAdv);
    // The band goes only when both parts are hidden; with HideFT set and HideDir clear, it stays
    // and just the file-type label and edit disappear.
    PA_UserSet->setVisible(!(d.HideFT && d.HideDir));
    LB_FFIND->setVisible(!d.HideFT);
    FileToFind->setVisible(!d.HideFT);
    for (QWidget *w : std::initializer_list<QWidget *>{LB_TreeLimit, DirTreeLimit, IncSubDirCB, BT_DirTree})
        w->setVisible(!d.HideDir);

    if (d.DIR_RO) {
        // A choice from the path list only.
        DirTreeLimit->setEditable(false);
        // Selects the first path entry. RefreshPathCombo has to have filled the list before this
        // runs, or the count is 0 and nothing is selected.
        DirTreeLimit->setCurrentIndex(DirTreeLimit->count() > 0 ? 0 : -1);
        BT_DirTree->setVisible(false);
    } else {
        DirTreeLimit->setEditable(true);
        DirTreeLimit->setInsertPolicy(QComboBox::NoInsert);
        // The configured directory is shown as typed text, not as a list choice; in read-only mode
        // it is not used at all.
        DirTreeLimit->setEditText(Q(d.Directory));
        BT_DirTree->setVisible(!d.HideDir);
    }
    PA_VUNO->setVisible(true);
}

// Refills the directory box from the names in [SrhPath] and keeps what was typed. The typed text
// comes back only when the box is editable; in read-only mode the earlier choice is not restored.
void TFM_PlatForm::RefreshPathCombo() {
    const QString text = DirTreeLimit->currentText();
    DirTreeLimit->clear();
    // Every name gets a "- " prefix, so the name "docs" shows as "- docs".
    for (const std::string &name : TIniFile(SettingsFilePath).ReadSection(settings::kSrhPath))
        DirTreeLimit->addItem("- " + Q(name));
    if (DirTreeLimit->isEditable()) DirTreeLimit->setEditText(text);
}

}  // namespace mervo
