/*
 * Builds and runs a two-list editor, used either for helper applications or for a path list as
 * THelperDialogUse chooses. Ext_List and App_List hold the two halves of each pair at the same
 * row. SetPairs fills them, Pairs reads them back, and SelectRow keeps their current rows equal.
 * Picking a row loads both edits; any change to an edit enables Apply and Cancel; Apply writes the
 * edits into the current row or appends a new pair. Syncing_ is raised around the dialog's own
 * changes to the lists, so the row-change handler does not reload the edits partway through.
 */
#include "app/TFM_Helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "app/DialogPlacement.h"
#include "app/HelperApplications.h"
#include "platform/DialogService.h"
#include "platform/Paths.h"

namespace mervo {

namespace {

// The programs panel's fixed height, which is also taken off the dialog's height when the panel is
// hidden.
constexpr int kProgramsHeight = 70;
constexpr int kMargin = 8;
// The list of first items is a third as wide as the list of second items.
constexpr int kFirstColumnStretch = 1;
constexpr int kSecondColumnStretch = 3;
constexpr int kListHeight = 120;
constexpr int kCommandButtonWidth = 95;
constexpr int kDialogButtonWidth = 88;
constexpr int kDialogButtonHeight = 28;

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

QLabel *Label(QWidget *parent, const char *name, const std::string &caption) {
    auto *label = new QLabel(Q(caption), parent);
    label->setObjectName(name);
    return label;
}

QLineEdit *Edit(QWidget *parent, const char *name, const char *hint = nullptr) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (hint) edit->setToolTip(hint);
    return edit;
}

QToolButton *Browse(QWidget *parent, const char *name, QStyle::StandardPixmap icon) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QApplication::style()->standardIcon(icon));
    return button;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, int width) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(width);
    button->setAutoDefault(false);
    return button;
}

// A row of widgets side by side, for one cell of a grid.
QHBoxLayout *Row(std::initializer_list<QWidget *> widgets) {
    auto *row = new QHBoxLayout;
    // Zero margins make the row line up with the other cells of the grid.
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets) row->addWidget(w);
    return row;
}

}  // namespace

THelperDialogUse THelperDialogUse::HelperApplications() {
    THelperDialogUse use;
    use.Caption = "Helper Applications";
    use.FirstHeading = "Extension";
    use.SecondHeading = "Application";
    use.FirstLabel = "File &Extension:";
    use.SecondLabel = "Launch Application";
    return use;
}

THelperDialogUse THelperDialogUse::PathList() {
    THelperDialogUse use;
    use.Caption = "Path List";
    use.FirstHeading = "Description";
    use.SecondHeading = "Path";
    use.FirstLabel = "Description";
    use.SecondLabel = "Full Path";
    // The path list drops the programs panel, the Save to Disk box and the program chooser, and
    // shows the folder chooser in their place.
    use.ShowPrograms = false;
    use.ShowSaveToDisk = false;
    use.ShowProgramChooser = false;
    use.ShowDirectoryChooser = true;
    return use;
}

TFM_Helpers::TFM_Helpers(const THelperDialogUse &Use, QWidget *Parent) : QDialog(Parent) {
    setObjectName("FM_Helpers");
    setWindowTitle(Q(Use.Caption));
    BuildPrograms();
    BuildLists();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PA_WEBEDIT);
    column->addWidget(PA_List, 1);
    // The texts come from Use only now, because BuildLists creates these labels empty.
    LB_FirstHeading->setText(Q(Use.FirstHeading));
    LB_SecondHeading->setText(Q(Use.SecondHeading));
    LB_EXT->setText(Q(Use.FirstLabel));
    LB_App->setText(Q(Use.SecondLabel));
    CHK_SAVE->setVisible(Use.ShowSaveToDisk);
    BT_SetApp->setVisible(Use.ShowProgramChooser);
    BT_TREE->setVisible(Use.ShowDirectoryChooser);
    int height = kDesignHeight;
    if (!Use.ShowPrograms) {
        // Without the programs panel the window is shorter by its height.
        PA_WEBEDIT->setVisible(false);
        height -= kProgramsHeight;
    }
    // The size is fixed, so the window cannot be resized; for the path list it is kDesignHeight -
    // 70. CenterOnScreen runs after this so that it centres the final size.
    setFixedSize(kDesignWidth, height);
    CenterOnScreen(*this);
    // Focus then goes to the first useful edit: the tool-button program when the programs panel
    // shows, otherwise the first item's edit.
    Connect();
    (Use.ShowPrograms ? ED_Editor : ED_EXT)->setFocus();
}

void TFM_Helpers::BuildPrograms() {
    PA_WEBEDIT = new QWidget(this);
    PA_WEBEDIT->setObjectName("PA_WEBEDIT");
    PA_WEBEDIT->setFixedHeight(kProgramsHeight);
    LB_Editor = Label(PA_WEBEDIT, "LB_Editor", "Tool Button");
    ED_Editor = Edit(PA_WEBEDIT, "ED_Editor", "Assign an application to TOOL BUTTON");
    BT_SetEditor = Browse(PA_WEBEDIT, "BT_SetEditor", QStyle::SP_DirOpenIcon);
    LB_WEB = Label(PA_WEBEDIT, "LB_WEB", "Web Browser");
    ED_WEB = Edit(PA_WEBEDIT, "ED_WEB", "Web Browser to launch when click on remote links (http://)");
    BT_WEB = Browse(PA_WEBEDIT, "BT_WEB", QStyle::SP_DirOpenIcon);
    LB_Editor->setBuddy(ED_Editor);
    LB_WEB->setBuddy(ED_WEB);

    auto *grid = new QGridLayout(PA_WEBEDIT);
    grid->setContentsMargins(kMargin, kMargin, kMargin, 0);
    grid->addWidget(LB_Editor, 0, 0);
    grid->addWidget(ED_Editor, 0, 1);
    grid->addWidget(BT_SetEditor, 0, 2);
    grid->addWidget(LB_WEB, 1, 0);
    grid->addWidget(ED_WEB, 1, 1);
    grid->addWidget(BT_WEB, 1, 2);
    grid->setColumnStretch(1, 1);
}

void TFM_Helpers::BuildLists() {
    PA_List = new QWidget(this);
    PA_List->setObjectName("PA_List");
    LB_FirstHeading = Label(PA_List, "LB_FirstHeading", "");
    LB_SecondHeading = Label(PA_List, "LB_SecondHeading", "");
    Ext_List = new QListWidget(PA_List);
    Ext_List->setObjectName("Ext_List");
    App_List = new QListWidget(PA_List);
    App_List->setObjectName("App_List");
    for (QListWidget *list : {Ext_List, App_List}) list->setMinimumHeight(kListHeight);
    LB_EXT = Label(PA_List, "LB_EXT", "");
    ED_EXT = Edit(PA_List, "ED_EXT");
    LB_EXT->setBuddy(ED_EXT);
    CHK_SAVE = new QCheckBox("Save to Disk", PA_List);
    CHK_SAVE->setObjectName("CHK_SAVE");
    CHK_SAVE->setToolTip("Show the save dialog for links with this extension, to keep a copy of the file");
    LB_App = Label(PA_List, "LB_App", "");
    // "Launch Application" takes two lines beside its edit.
    LB_App->setWordWrap(true);
    ED_App = Edit(PA_List, "ED_App");
    LB_App->setBuddy(ED_App);
    BT_SetApp = Browse(PA_List, "BT_SetApp", QStyle::SP_DirOpenIcon);
    BT_TREE = Browse(PA_List, "BT_TREE", QStyle::SP_DirIcon);
    BT_NewItem = Button(PA_List, "BT_NewItem", "&New Item", kCommandButtonWidth);
    BT_Delete = Button(PA_List, "BT_Delete", "&Delete Item", kCommandButtonWidth);
    BT_Apply = Button(PA_List, "BT_Apply", "&Apply", kCommandButtonWidth);
    BT_CancelEdit = Button(PA_List, "BT_CancelEdit", "Cancel", kCommandButtonWidth);
    // Apply and Cancel start disabled and come on only with the first change to an edit.
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
    BitBtn1 = Button(PA_List, "BitBtn1", "&OK", kDialogButtonWidth);
    BitBtn2 = Button(PA_List, "BitBtn2", "Cancel", kDialogButtonWidth);
    for (QPushButton *b : {BitBtn1, BitBtn2}) b->setMinimumHeight(kDialogButtonHeight);
    // Every other push button has auto-default off, so Enter presses OK.
    BitBtn1->setDefault(true);

    auto *grid = new QGridLayout(PA_List);
    grid->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin);
    grid->addWidget(LB_FirstHeading, 0, 0);
    grid->addWidget(LB_SecondHeading, 0, 1);
    grid->addWidget(Ext_List, 1, 0);
    grid->addWidget(App_List, 1, 1);
    grid->addWidget(LB_EXT, 2, 0);
    QHBoxLayout *extension = Row({ED_EXT, CHK_SAVE});
    extension->addStretch(1);
    grid->addLayout(extension, 2, 1);
    grid->addWidget(LB_App, 3, 0);
    grid->addLayout(Row({ED_App, BT_SetApp, BT_TREE}), 3, 1);
    QHBoxLayout *commands = Row({BT_NewItem, BT_Delete, BT_Apply, BT_CancelEdit});
    commands->addStretch(1);
    grid->addLayout(commands, 4, 0, 1, 2);
    auto *confirm = new QHBoxLayout;
    confirm->addStretch(1);
    confirm->addWidget(BitBtn1);
    confirm->addWidget(BitBtn2);
    grid->addLayout(confirm, 5, 0, 1, 2);
    grid->setColumnStretch(0, kFirstColumnStretch);
    grid->setColumnStretch(1, kSecondColumnStretch);
    grid->setRowStretch(1, 1);
}

void TFM_Helpers::Connect() {
    // A row change in either list calls one handler with the list that changed; the handler aligns
    // the other list to it and loads both edits.
    connect(Ext_List, &QListWidget::currentRowChanged, this, [this] { App_ListClick(Ext_List); });
    connect(App_List, &QListWidget::currentRowChanged, this, [this] { App_ListClick(App_List); });
    // Like the edits' change event, this also follows text set by the dialog itself.
    connect(ED_EXT, &QLineEdit::textChanged, this, [this] { ED_EXTChange(); });
    // Both edits mark an edit as pending, including the loads made by App_ListClick, which turns
    // the buttons back off afterwards.
    connect(ED_App, &QLineEdit::textChanged, this, [this] { ED_EXTChange(); });
    connect(BT_NewItem, &QPushButton::clicked, this, [this] { BT_NewItemClick(); });
    connect(BT_Delete, &QPushButton::clicked, this, [this] { BT_DeleteClick(); });
    connect(BT_Apply, &QPushButton::clicked, this, [this] { BT_ApplyClick(); });
    connect(BT_CancelEdit, &QPushButton::clicked, this, [this] { BT_CancelEditClick(); });
    // toggled also fires when App_ListClick sets the box to match the loaded text; in that case
    // the handler leaves the text as it is.
    connect(CHK_SAVE, &QCheckBox::toggled, this, [this] { CHK_SAVEClick(); });
    // The three choosers share one handler, and the captured button decides which edit receives
    // the chosen file.
    for (QToolButton *b : {BT_SetApp, BT_WEB, BT_SetEditor})
        connect(b, &QToolButton::clicked, this, [this, b] { BT_SetAppClick(b); });
    connect(BT_TREE, &QToolButton::clicked, this, [this] { BT_TREEClick(); });
    // OK and Cancel only close the dialog. The caller reads Pairs afterwards, so an edit that was
    // never applied is not in the result.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFM_Helpers::SetPairs(const TPairList &Pairs) {
    // Raised so that any row change caused by clearing or filling the lists is ignored.
    Syncing_ = true;
    Ext_List->clear();
    App_List->clear();
    // Each pair's first part goes to Ext_List and its second part to App_List, at the same row.
    for (const auto &[first, second] : Pairs) {
        Ext_List->addItem(Q(first));
        App_List->addItem(Q(second));
    }
    Syncing_ = false;
}

TPairList TFM_Helpers::Pairs() const {
    TPairList pairs;
    // The loop stops at the shorter list, so an unpaired row is never returned; 3 extensions with
    // 2 applications give 2 pairs.
    for (int i = 0; i < App_List->count() && i < Ext_List->count(); ++i)
        pairs.emplace_back(Ext_List->item(i)->text().toStdString(), App_List->item(i)->text().toStdString());
    return pairs;
}

void TFM_Helpers::SelectRow(int Row) {
    // Syncing_ keeps the second setCurrentRow from re-entering App_ListClick.
    Syncing_ = true;
    Ext_List->setCurrentRow(Row);
    App_List->setCurrentRow(Row);
    Syncing_ = false;
}

void TFM_Helpers::App_ListClick(QListWidget *Sender) {
    // Ignored while the dialog itself is changing the lists, and when either list is empty.
    if (Syncing_ || Ext_List->count() == 0 || App_List->count() == 0) return;
    const int row = Sender->currentRow();
    // The current row is -1 when it has been cleared, as after deleting the last item.
    if (row < 0) return;
    // The other list is moved to the same row, so both halves of the pair stay highlighted.
    SelectRow(row);
    ED_EXT->setText(Ext_List->item(row)->text());
    ED_App->setText(App_List->item(row)->text());
    // A pair whose second part is kSaveToDisk checks the box and locks the application edit.
    CHK_SAVE->setChecked(ED_App->text() == kSaveToDisk);
    ED_App->setEnabled(!CHK_SAVE->isChecked());
    // Loading set the edits' text, which enabled Apply and Cancel; they are turned off again
    // because nothing has been changed by hand.
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::ED_EXTChange() {
    BT_Apply->setEnabled(true);
    BT_CancelEdit->setEnabled(true);
}

void TFM_Helpers::BT_NewItemClick() {
    // A pending edit is applied first, so starting a new item never drops it.
    if (BT_Apply->isEnabled()) BT_ApplyClick();
    ED_EXT->setFocus();
    ED_EXT->clear();
    ED_App->clear();
    // NewItemTag 1 makes the next Apply append a pair instead of overwriting the current row.
    NewItemTag = 1;
}

void TFM_Helpers::BT_ApplyClick() {
    if (ED_EXT->text().isEmpty()) {
        Dialogs().ShowMessage(MessageKind::Error, "File Extension cannot be empty", MessageButtons::Ok);
        return;
    }
    QString extension = ED_EXT->text();
    // One leading dot is dropped: ".htm" is stored as "htm", and "..htm" as ".htm".
    if (extension.startsWith('.')) extension.remove(0, 1);
    int row = Ext_List->currentRow();
    Syncing_ = true;
    // A new pair is appended when New Item was pressed or no row is current; otherwise the current
    // row is overwritten in both lists.
    if (NewItemTag == 1 || row < 0) {
        Ext_List->addItem(extension);
        App_List->addItem(ED_App->text());
        row = Ext_List->count() - 1;
    } else {
        Ext_List->item(row)->setText(extension);
        App_List->item(row)->setText(ED_App->text());
    }
    Syncing_ = false;
    NewItemTag = 0;
    // SelectRow raises Syncing_ itself, so the edits are not reloaded from the row just written.
    SelectRow(row);
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::BT_CancelEditClick() {
    NewItemTag = 0;
    // This reloads the current row's pair into the edits. With no current row it returns early,
    // and the edits keep their text.
    App_ListClick(Ext_List);
    // With nothing selected there is nothing to go back to; the edit is over all the same.
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::BT_DeleteClick() {
    const int row = Ext_List->currentRow();
    if (row < 0 || row >= Ext_List->count()) return;
    Syncing_ = true;
    delete Ext_List->takeItem(row);
    delete App_List->takeItem(row);
    Syncing_ = false;
    // The row above the deleted one becomes current, or row 0 when the first row was deleted, or
    // none when the list is empty. For example, deleting row 0 of 3 selects the new row 0.
    const int next = row > 0 ? row - 1 : (Ext_List->count() > 0 ? 0 : -1);
    SelectRow(next);
    ED_EXT->clear();
    ED_App->clear();
    // The edits were cleared first and are refilled here from the new current row; with an empty
    // list they stay clear.
    App_ListClick(Ext_List);
}

void TFM_Helpers::CHK_SAVEClick() {
    // Checking the box puts kSaveToDisk into the application edit. Unchecking clears the edit only
    // if it still holds that value, so a typed program is kept.
    if (CHK_SAVE->isChecked())
        ED_App->setText(kSaveToDisk);
    else if (ED_App->text() == kSaveToDisk)
        ED_App->clear();
    ED_App->setEnabled(!CHK_SAVE->isChecked());
}

void TFM_Helpers::BT_SetAppClick(QObject *Sender) {
    FileDialogRequest request;
    // Programs here carry no extension, so all files come first; no extension is added
    // to a typed name.
    request.filter = "All Files|*.*|EXE Files|*.EXE";
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return;
    // BT_WEB fills ED_WEB, BT_SetEditor fills ED_Editor, and BT_SetApp fills the application edit.
    QLineEdit *edit = Sender == BT_WEB ? ED_WEB : Sender == BT_SetEditor ? ED_Editor : ED_App;
    edit->setText(Q(*chosen));
}

void TFM_Helpers::BT_TREEClick() {
    // The folder chooser starts at the current path, or at the home directory when the edit is
    // empty. A cancelled chooser leaves the edit unchanged.
    const std::string start = ED_App->text().isEmpty() ? HomeDirectory() : ED_App->text().toStdString();
    std::optional<std::string> chosen = Dialogs().SelectDirectory("Select Directory", start);
    if (chosen) ED_App->setText(Q(*chosen));
}

}  // namespace mervo
