/*
 * Builds the search page as a column of five parts: the heading with the keyword field, the
 * file-and-directory panel, the advanced size and age options, the scanning line with STOP, and a
 * message viewer that fills the rest. Several controls are created but never shown, yet Request
 * still reads them. Search defaults read from the settings file set captions and decide which
 * parts show; ApplySearchDefaults puts them on screen. Request gathers the controls into a
 * TSearchRequest. The directory box holds either typed paths or path-list descriptions marked by a
 * prefix, which ResolveSearchDirectory turns back into paths through the settings file.
 */
#include "app/TSearchPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/SettingsKeys.h"
#include "app/TFM_Helpers.h"
#include "app/TFM_SrhDefault.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

namespace {

// Marks a directory-box item as a path-list description; text starting with it is looked up in the
// list, not used as a path.
constexpr const char *kPathItemPrefix = "- ";
// Start's width per caption character: a six-character caption such as "Search" makes the button
// 60 pixels wide.
constexpr int kStartPixelsPerCharacter = 10;

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Backslashes become forward slashes, so "C:\docs\web" reads "C:/docs/web"; nothing else changes.
std::string WithSlashes(std::string path) {
    for (char &c : path)
        if (c == '\\') c = '/';
    return path;
}

// Sized in pixels, not points, so the heading's 24 and the subheading's 11 are pixel heights.
QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *Label(QWidget *parent, const char *name, const QString &caption) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QFrame *Panel(QWidget *parent, const char *name) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    return panel;
}

// NoInsert keeps typed text out of the list; a typed sign that is none of the five gives fctNone
// in ComparisonOf.
QComboBox *ComparisonBox(QWidget *parent, const char *name) {
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({"=", ">", ">=", "<", "<="});
    box->setEditText("=");
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumContentsLength(2);
    return box;
}

// The spin edits have no bounds of their own.
QSpinBox *UnboundedSpin(QWidget *parent, const char *name) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // INT_MIN..INT_MAX lifts QSpinBox's default 0..99 range; Request treats 0 as "no limit" for
    // size and age.
    spin->setRange(INT_MIN, INT_MAX);
    spin->setValue(0);
    return spin;
}

// A panel takes the viewer's background and text colour and font name; its labels and
// fields follow the panel's palette and font.
void ApplyColorsTo(QWidget *panel, const ViewerSettings &v) {
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, ToQColor(v.DefBackground));
    pal.setColor(QPalette::WindowText, ToQColor(v.DefFontColor));
    pal.setColor(QPalette::Text, ToQColor(v.DefFontColor));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    // Only the family is set; a default-constructed font keeps the application's size and weight.
    QFont font;
    font.setFamilies({Q(v.DefFontName)});
    panel->setFont(font);
}

// The keyword mode of an item of the search type box.
TKeywordMode KeywordModeOf(int searchTypeItem) {
    // Item 0 is AND and item 2 is the phrase; item 1 and no choice (-1, the box's starting state)
    // both give AnyWord.
    switch (searchTypeItem) {
        case 0:
            return TKeywordMode::AllWords;
        case 2:
            return TKeywordMode::Phrase;
        default:
            return TKeywordMode::AnyWord;
    }
}

}  // namespace

// Only the exact sign text matches; anything else, including empty or padded text such as " >",
// gives fctNone.
TFileCompType ComparisonOf(const std::string &Text) {
    if (Text == "=") return fctEqual;
    if (Text == ">") return fctGreaterThan;
    if (Text == "<") return fctLessThan;
    if (Text == ">=") return fctGreaterThanOrEqual;
    if (Text == "<=") return fctLessThanOrEqual;
    return fctNone;
}

TSearchPage::TSearchPage(QWidget *Parent) : QWidget(Parent) {
    setObjectName("PG_VUNO");
    setWindowTitle("VUNO");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The Build steps create the five parts before the column adds them top to bottom; PA_MSG gets
    // stretch 1, so it takes all spare height.
    BuildHeading();
    BuildUserSet();
    BuildAdvance();
    BuildResult();
    BuildMessage();
    column->addWidget(PA_VUNO);
    column->addWidget(PA_UserSet);
    column->addWidget(BOX_Advance);
    column->addWidget(PA_Result);
    column->addWidget(PA_MSG, 1);

    // Until defaults are read, the directory default is the home directory.
    Defaults.Directory = HomeDirectory();
    // Connect comes last because it wires buttons and fields that the Build steps create.
    Connect();
}

TSearchPage::~TSearchPage() = default;

void TSearchPage::BuildHeading() {
    PA_VUNO = Panel(this, "PA_VUNO");
    auto *rows = new QVBoxLayout(PA_VUNO);
    rows->setContentsMargins(10, 4, 10, 8);
    rows->setSpacing(2);

    LB_SrhHead = Label(PA_VUNO, "LB_SrhHead", "");
    LB_SrhHead->setFont(PixelFont(24, true));
    LB_SrhHead->setWordWrap(true);
    LB_SrhSubHead = Label(PA_VUNO, "LB_SrhSubHead", "");
    LB_SrhSubHead->setFont(PixelFont(11, false));
    LB_SrhSubHead->setWordWrap(true);
    IMG_VUNOICON = Label(PA_VUNO, "IMG_VUNOICON", "");
    IMG_VUNOICON->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    IMG_VUNOICON->setFixedSize(32, 32);
    // A 32x32 icon from the style that starts hidden.
    IMG_VUNOICON->setVisible(false);
    auto *head = new QHBoxLayout;
    head->addWidget(LB_SrhHead, 1);
    head->addWidget(IMG_VUNOICON);
    rows->addLayout(head);
    rows->addWidget(LB_SrhSubHead);

    // The keyword field with Start beside it; search type and case to the right.
    Label1 = Label(PA_VUNO, "Label1", "&Keyword(s)");
    ED_SearchString = new QLineEdit(PA_VUNO);
    ED_SearchString->setObjectName("ED_SearchString");
    ED_SearchString->setFont(PixelFont(24, true));
    Label1->setBuddy(ED_SearchString);
    BT_Start = new QPushButton("&Start", PA_VUNO);
    BT_Start->setObjectName("BT_Start");
    BT_Start->setDefault(true);
    Label8 = Label(PA_VUNO, "Label8", "Search Type");
    CB_SearchType = new QComboBox(PA_VUNO);
    CB_SearchType->setObjectName("CB_SearchType");
    CB_SearchType->addItems({"all the words (AND)", "any of the words (OR)", "the phrase"});
    // The box starts empty: KeywordModeOf reads -1 as AnyWord, and PhraseSearch stays false until
    // item 2 is chosen.
    CB_SearchType->setCurrentIndex(-1);
    CaseSenseCB = CheckBox(PA_VUNO, "CaseSenseCB", "Case Sensitive");

    // Never shown: the count of found files, the list of result lines and the limit.
    GroupBox1 = new QGroupBox("# Files:", PA_VUNO);
    GroupBox1->setObjectName("GroupBox1");
    FoundFileNo = Label(GroupBox1, "FoundFileNo", "0");
    (new QVBoxLayout(GroupBox1))->addWidget(FoundFileNo);
    GroupBox1->setVisible(false);
    FoundFilesListBox1 = new QListWidget(PA_VUNO);
    FoundFilesListBox1->setObjectName("FoundFilesListBox1");
    // Lines are kept in sorted order as they are added, in a fixed-width font.
    FoundFilesListBox1->setSortingEnabled(true);
    FoundFilesListBox1->setFont(QFont("Courier New"));
    FoundFilesListBox1->setVisible(false);
    // Never visible, but Request reads its value as MatchLimit, which starts at 0.
    SP_RLimit = UnboundedSpin(PA_VUNO, "SP_RLimit");
    SP_RLimit->setVisible(false);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ED_SearchString, 1, 0);
    grid->addWidget(BT_Start, 1, 1, Qt::AlignVCenter);
    grid->addWidget(Label8, 0, 2);
    grid->addWidget(CB_SearchType, 1, 2, Qt::AlignVCenter);
    grid->addWidget(CaseSenseCB, 2, 2);
    // The hidden controls take columns 3 to 5; column 0, the keyword field, takes all extra width.
    grid->addWidget(GroupBox1, 0, 3, 3, 1);
    grid->addWidget(FoundFilesListBox1, 0, 4, 3, 1);
    grid->addWidget(SP_RLimit, 0, 5);
    grid->setColumnStretch(0, 1);
    rows->addLayout(grid);
}

void TSearchPage::BuildUserSet() {
    PA_UserSet = Panel(this, "PA_UserSet");
    auto *grid = new QGridLayout(PA_UserSet);
    grid->setContentsMargins(10, 4, 10, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    LB_FFIND = Label(PA_UserSet, "LB_FFIND", "File to Find:");
    // The pattern starts as "*.htm" until ApplySearchDefaults puts the default file type in its
    // place.
    FileToFind = new QLineEdit("*.htm", PA_UserSet);
    FileToFind->setObjectName("FileToFind");
    FileToFind->setMinimumWidth(120);
    LB_FFIND->setBuddy(FileToFind);
    LB_TreeLimit = Label(PA_UserSet, "LB_TreeLimit", "Limit to Directory");
    DirTreeLimit = new QComboBox(PA_UserSet);
    DirTreeLimit->setObjectName("DirTreeLimit");
    DirTreeLimit->setEditable(true);
    DirTreeLimit->setInsertPolicy(QComboBox::NoInsert);
    DirTreeLimit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DirTreeLimit->setMinimumContentsLength(20);
    LB_TreeLimit->setBuddy(DirTreeLimit);
    BT_DirTree = new QToolButton(PA_UserSet);
    BT_DirTree->setObjectName("BT_DirTree");
    BT_DirTree->setToolTip("Select Directory");
    BT_DirTree->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    IncSubDirCB = CheckBox(PA_UserSet, "IncSubDirCB", "Include Sub Directories");
    IncSubDirCB->setChecked(true);

    grid->addWidget(LB_FFIND, 0, 0);
    grid->addWidget(FileToFind, 1, 0);
    grid->addWidget(LB_TreeLimit, 0, 1, 1, 2);
    grid->addWidget(DirTreeLimit, 1, 1);
    grid->addWidget(BT_DirTree, 1, 2);
    grid->addWidget(IncSubDirCB, 2, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    // The directory column gets three parts of the spare width for each part the file pattern
    // gets.
    grid->setColumnStretch(1, 3);
}

void TSearchPage::BuildAdvance() {
    BOX_Advance = new QGroupBox("Advance Options", this);
    BOX_Advance->setObjectName("BOX_Advance");
    BOX_Advance->setAutoFillBackground(true);
    auto *grid = new QGridLayout(BOX_Advance);
    grid->setContentsMargins(10, 4, 10, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    FileSizeComp1 = ComparisonBox(BOX_Advance, "FileSizeComp1");
    FileSizeLimit = UnboundedSpin(BOX_Advance, "FileSizeLimit");
    FileAgeComp1 = ComparisonBox(BOX_Advance, "FileAgeComp1");
    FileAgeLimit = UnboundedSpin(BOX_Advance, "FileAgeLimit");
    grid->addWidget(Label(BOX_Advance, "LB_FileSize", "File Size"), 0, 0);
    grid->addWidget(FileSizeComp1, 0, 1);
    grid->addWidget(FileSizeLimit, 0, 2);
    grid->addWidget(Label(BOX_Advance, "LB_Bytes", "Bytes"), 0, 3);
    grid->addWidget(Label(BOX_Advance, "LB_FileAge", "File Age"), 1, 0);
    grid->addWidget(FileAgeComp1, 1, 1);
    grid->addWidget(FileAgeLimit, 1, 2);
    grid->addWidget(Label(BOX_Advance, "LB_Days", "Days"), 1, 3);
    for (QSpinBox *spin : {FileSizeLimit, FileAgeLimit}) spin->setMinimumWidth(120);

    // Never shown: the scanner's column options and the title option.
    ShowSizeCB = CheckBox(BOX_Advance, "ShowSizeCB", "Size:");
    ShowDateCB = CheckBox(BOX_Advance, "ShowDateCB", "Date:");
    ShowAttrCB = CheckBox(BOX_Advance, "ShowAttrCB", "Attr:");
    CHK_SkipTags = CheckBox(BOX_Advance, "CHK_SkipTags", "Skip words within <TITLE>");
    grid->addWidget(ShowSizeCB, 0, 5);
    grid->addWidget(ShowDateCB, 1, 5);
    grid->addWidget(ShowAttrCB, 0, 6);
    grid->addWidget(CHK_SkipTags, 1, 6);
    // Hidden, but ShowSizeCB, ShowDateCB and ShowAttrCB still fill ShowSize, ShowDate and ShowAttr
    // in Request.
    for (QCheckBox *b : {ShowSizeCB, ShowDateCB, ShowAttrCB, CHK_SkipTags}) b->setVisible(false);
    grid->setColumnStretch(4, 1);
}

void TSearchPage::BuildResult() {
    PA_Result = Panel(this, "PA_Result");
    auto *row = new QHBoxLayout(PA_Result);
    row->setContentsMargins(10, 3, 10, 3);
    LB_Scan = Label(PA_Result, "LB_Scan", "Scanning");
    LB_Result = Label(PA_Result, "LB_Result", "");
    // A long path must not widen the window.
    LB_Result->setMinimumWidth(1);
    // The ignored horizontal size policy lets the label be narrower than its text, so a long path
    // is clipped.
    LB_Result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    BT_STOP = new QPushButton("STOP", PA_Result);
    BT_STOP->setObjectName("BT_STOP");
    // Esc presses STOP; the search hits keep their own Esc action disabled while this page is in
    // view.
    BT_STOP->setShortcut(QKeySequence(Qt::Key_Escape));
    row->addWidget(LB_Scan);
    row->addWidget(LB_Result, 1);
    row->addWidget(BT_STOP);
    // The scanning line starts hidden.
    PA_Result->setVisible(false);
}

void TSearchPage::BuildMessage() {
    PA_MSG = new QWidget(this);
    PA_MSG->setObjectName("PA_MSG");
    auto *slot = new QVBoxLayout(PA_MSG);
    slot->setContentsMargins(0, 0, 0, 0);
    // A message area: no selection and no events.
    HTML_MSG = new THTMLViewer(PA_MSG);
    HTML_MSG->setObjectName("HTML_MSG");
    HTML_MSG->SetNoSelect(true);
    slot->addWidget(HTML_MSG);
    // ImageCacheCount 0 keeps no cached images for this viewer. The settings are kept in a member
    // so ApplyViewerColors can change only colours and font and reapply the rest as is.
    HTML_MSGSettings.ViewImages = true;
    HTML_MSGSettings.DefFontSize = 10;
    HTML_MSGSettings.ImageCacheCount = 0;
    ApplyViewerSettingsTo(*HTML_MSG, HTML_MSGSettings);
}

void TSearchPage::Connect() {
    // Start is the page's default button: Enter in a field presses it.
    for (QLineEdit *edit : {ED_SearchString, FileToFind})
        connect(edit, &QLineEdit::returnPressed, BT_Start, &QPushButton::click);
    connect(BT_DirTree, &QToolButton::clicked, this, [this] { BT_DirTreeClick(); });
    connect(BT_STOP, &QPushButton::clicked, this, [this] { BT_STOPClick(); });
    connect(CHK_SkipTags, &QCheckBox::clicked, this, [this] { CHK_SkipTagsClick(); });
}

void TSearchPage::ReadSearchDefaults() {
    TIniFile ini(SettingsFile_);
    ini.Hold();
    // The mervo:: qualification calls the free function; unqualified, the name would call this
    // member again.
    Defaults = mervo::ReadSearchDefaults(ini);
}

void TSearchPage::ApplySearchDefaults() {
    const TSearchDefaults &d = Defaults;
    LB_SrhHead->setText(Q(d.Heading));
    LB_SrhSubHead->setText(Q(d.SubHeading));
    BT_Start->setText(Q(d.StartCpt));
    // Width follows the caption: "Go" gives 20 pixels, and an empty caption gives a zero-width
    // button.
    BT_Start->setFixedWidth(kStartPixelsPerCharacter * int(Q(d.StartCpt).size()));
    FileToFind->setText(Q(d.FileType));
    IncSubDirCB->setChecked(d.IncludeSub);

    // The heading panel is hidden while its controls change and shown again at the end, whatever
    // its visibility was before.
    PA_VUNO->setVisible(false);
    BOX_Advance->setVisible(!d.HideAdv);
    // The file-and-directory panel hides only when both its halves, file type and directory, are
    // hidden.
    PA_UserSet->setVisible(!(d.HideFT && d.HideDir));
    LB_FFIND->setVisible(!d.HideFT);
    FileToFind->setVisible(!d.HideFT);
    for (QWidget *w : std::initializer_list<QWidget *>{LB_TreeLimit, DirTreeLimit, IncSubDirCB, BT_DirTree})
        w->setVisible(!d.HideDir);

    // Read-only: the box selects the first path-list item, or none when the list is empty, and the
    // browse button is hidden; the default directory text is not used.
    if (d.DIR_RO) {
        // A choice from the path list only.
        DirTreeLimit->setEditable(false);
        DirTreeLimit->setCurrentIndex(DirTreeLimit->count() > 0 ? 0 : -1);
        BT_DirTree->setVisible(false);
    } else {
        DirTreeLimit->setEditable(true);
        DirTreeLimit->setInsertPolicy(QComboBox::NoInsert);
        // Editable: the default directory is shown as typed text, and browsing is offered unless
        // the directory part is hidden.
        DirTreeLimit->setEditText(Q(d.Directory));
        BT_DirTree->setVisible(!d.HideDir);
    }
    PA_VUNO->setVisible(true);
}

void TSearchPage::RefreshPathCombo() {
    // Replacing the items must not replace what the user typed.
    const QString text = DirTreeLimit->currentText();
    // Each path-list entry becomes "- description"; the path itself stays in the settings file and
    // is looked up when a search uses it.
    DirTreeLimit->clear();
    for (const auto &[description, path] : ReadPathList(TIniFile(SettingsFile_)))
        DirTreeLimit->addItem(kPathItemPrefix + Q(description));
    // A read-only box has no edit text to restore, so it keeps whichever item the refill leaves
    // selected.
    if (DirTreeLimit->isEditable()) DirTreeLimit->setEditText(text);
}

std::string TSearchPage::ResolveSearchDirectory() const {
    const std::string text = DirTreeLimit->currentText().toStdString();
    const std::string prefix = kPathItemPrefix;
    // Example: "- Manuals" looks up "Manuals" in the path list and returns its path with forward
    // slashes; any other text is taken as the path itself.
    if (text.compare(0, prefix.size(), prefix) == 0)
        return WithSlashes(LookUpPath(TIniFile(SettingsFile_), text.substr(prefix.size())));
    return WithSlashes(text);
}

void TSearchPage::ApplyViewerColors(const ViewerSettings &Viewer) {
    for (QWidget *panel : std::initializer_list<QWidget *>{PA_VUNO, PA_UserSet, BOX_Advance, PA_Result})
        ApplyColorsTo(panel, Viewer);
    // Only the background, font name and font colour are copied, so the message viewer keeps its
    // own size, image and cache settings.
    HTML_MSGSettings.DefBackground = Viewer.DefBackground;
    HTML_MSGSettings.DefFontName = Viewer.DefFontName;
    HTML_MSGSettings.DefFontColor = Viewer.DefFontColor;
    ApplyViewerSettingsTo(*HTML_MSG, HTML_MSGSettings);
}

void TSearchPage::LoadMessagePage(const std::string &ProgramDirectory) {
    // ProgramDirectory is joined with no separator, so it must end in one.
    const std::string page = ProgramDirectory + "MERVOMSG.HTM";
    std::error_code ec;
    // A missing page is not an error: the message area keeps what it shows.
    if (!std::filesystem::exists(page, ec)) return;
    try {
        HTML_MSG->LoadFromFile(page);
    } catch (const std::exception &) {
        // A message page that cannot be read leaves the message area as it was.
    }
}

bool TSearchPage::PhraseSearch() const {
    return CB_SearchType->currentIndex() == 2;
}

TSearchRequest TSearchPage::Request(const std::string &Directory) const {
    TSearchRequest request;
    request.Directory = Directory;
    request.FileSpecs = FileToFind->text().toStdString();
    request.IncSubDir = IncSubDirCB->isChecked();
    request.KeywordText = ED_SearchString->text().toStdString();
    request.Mode = KeywordModeOf(CB_SearchType->currentIndex());
    request.CaseSense = CaseSenseCB->isChecked();
    request.ConvertSymbol = Defaults.ConvertSymbol;
    request.Snippets = Defaults.Snippets;
    request.ShowSize = ShowSizeCB->isChecked();
    request.ShowDate = ShowDateCB->isChecked();
    request.ShowAttr = ShowAttrCB->isChecked();
    request.MatchLimit = SP_RLimit->value();
    // A zero limit means no age filter, and the request keeps its own FileAge and FileAgeComp; 30
    // with ">" sets FileAge 30 and fctGreaterThan.
    if (FileAgeLimit->value() != 0) {
        request.FileAge = FileAgeLimit->value();
        request.FileAgeComp = ComparisonOf(FileAgeComp1->currentText().toStdString());
    }
    // The size filter follows the same rule: 0 bytes leaves the request's FileSize and
    // FileSizeComp as they are.
    if (FileSizeLimit->value() != 0) {
        request.FileSize = FileSizeLimit->value();
        request.FileSizeComp = ComparisonOf(FileSizeComp1->currentText().toStdString());
    }
    return request;
}

void TSearchPage::MNU_SrhDefClick() {
    // The dialog starts from the current defaults; unless it is accepted, nothing changes.
    TFM_SrhDefault dialog(Defaults, window());
    if (dialog.exec() != QDialog::Accepted) return;
    Defaults = dialog.Values();
    TIniFile ini(SettingsFile_);
    ini.Hold();
    // The new defaults are written to the settings file and then applied to the page at once.
    WriteSearchDefaults(ini, Defaults);
    SaveSettings(ini);
    ApplySearchDefaults();
}

void TSearchPage::MNU_PATHLISTClick() {
    {
        TFM_Helpers dialog(THelperDialogUse::PathList(), window());
        dialog.SetPairs(ReadPathList(TIniFile(SettingsFile_)));
        if (dialog.exec() == QDialog::Accepted) {
            // The list is written as one file: a program stopped midway loses no entry.
            TIniFile ini(SettingsFile_);
            ini.Hold();
            WritePathList(ini, dialog.Pairs());
            SaveSettings(ini);
        }
    }
    // Runs after Cancel too, reloading the items from the file while the typed text is kept.
    RefreshPathCombo();
}

void TSearchPage::BT_DirTreeClick() {
    // A description from the path list starts at its directory.
    std::string start = ResolveSearchDirectory();
    // An empty box, or a description with no path, starts the chooser at the home directory.
    if (start.empty()) start = HomeDirectory();
    // Cancelling leaves the box text as it was; a chosen directory replaces it as typed text.
    std::optional<std::string> chosen = Dialogs().SelectDirectory("Select Directory", start);
    if (chosen) DirTreeLimit->setEditText(Q(*chosen));
}

void TSearchPage::BT_STOPClick() {
    // SearchAborted is set before StopClicked is emitted, so any handler of the signal already
    // sees it as true.
    SearchAborted = true;
    emit StopClicked();
}

void TSearchPage::CHK_SkipTagsClick() {
    // The option has no effect on the search.
}

}  // namespace mervo
