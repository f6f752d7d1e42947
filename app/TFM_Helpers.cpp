#include "app/TFM_Helpers.h"

#include <QApplication>
#include <QCheckBox>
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

constexpr int kProgramsHeight = 70;

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

QLabel *Label(QWidget *parent, const char *name, const std::string &caption, int x, int y, int w) {
    auto *label = new QLabel(Q(caption), parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, 18);
    return label;
}

QLineEdit *Edit(QWidget *parent, const char *name, int x, int y, int w, const char *hint = nullptr) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 23);
    if (hint) edit->setToolTip(hint);
    return edit;
}

QToolButton *Browse(QWidget *parent, const char *name, int x, int y, QStyle::StandardPixmap icon) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setGeometry(x, y, 25, 23);
    return button;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, int x, int y, int w, int h = 25) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    return button;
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
    LB_FirstHeading->setText(Q(Use.FirstHeading));
    LB_SecondHeading->setText(Q(Use.SecondHeading));
    LB_EXT->setText(Q(Use.FirstLabel));
    LB_App->setText(Q(Use.SecondLabel));
    CHK_SAVE->setVisible(Use.ShowSaveToDisk);
    BT_SetApp->setVisible(Use.ShowProgramChooser);
    BT_TREE->setVisible(Use.ShowDirectoryChooser);
    int height = kDesignHeight;
    if (Use.ShowPrograms) {
        PA_List->move(0, kProgramsHeight);
    } else {
        // Without the programs panel the window is shorter by its height.
        PA_WEBEDIT->setVisible(false);
        PA_List->move(0, 0);
        height -= kProgramsHeight;
    }
    setFixedSize(kDesignWidth, height);
    CenterOnScreen(*this);
    Connect();
    (Use.ShowPrograms ? ED_Editor : ED_EXT)->setFocus();
}

void TFM_Helpers::BuildPrograms() {
    PA_WEBEDIT = new QWidget(this);
    PA_WEBEDIT->setObjectName("PA_WEBEDIT");
    PA_WEBEDIT->setGeometry(0, 0, kDesignWidth, kProgramsHeight);
    LB_Editor = Label(PA_WEBEDIT, "LB_Editor", "Tool Button", 8, 12, 80);
    ED_Editor = Edit(PA_WEBEDIT, "ED_Editor", 92, 8, 290, "Assign an application to TOOL BUTTON");
    BT_SetEditor = Browse(PA_WEBEDIT, "BT_SetEditor", 388, 8, QStyle::SP_DirOpenIcon);
    LB_WEB = Label(PA_WEBEDIT, "LB_WEB", "Web Browser", 8, 42, 80);
    ED_WEB =
        Edit(PA_WEBEDIT, "ED_WEB", 92, 38, 290, "Web Browser to launch when click on remote links (http://)");
    BT_WEB = Browse(PA_WEBEDIT, "BT_WEB", 388, 38, QStyle::SP_DirOpenIcon);
    LB_Editor->setBuddy(ED_Editor);
    LB_WEB->setBuddy(ED_WEB);
}

void TFM_Helpers::BuildLists() {
    PA_List = new QWidget(this);
    PA_List->setObjectName("PA_List");
    PA_List->setGeometry(0, kProgramsHeight, kDesignWidth, kDesignHeight - kProgramsHeight);
    LB_FirstHeading = Label(PA_List, "LB_FirstHeading", "", 10, 4, 97);
    LB_SecondHeading = Label(PA_List, "LB_SecondHeading", "", 112, 4, 297);
    Ext_List = new QListWidget(PA_List);
    Ext_List->setObjectName("Ext_List");
    Ext_List->setGeometry(10, 22, 97, 120);
    App_List = new QListWidget(PA_List);
    App_List->setObjectName("App_List");
    App_List->setGeometry(112, 22, 297, 120);
    LB_EXT = Label(PA_List, "LB_EXT", "", 10, 152, 100);
    ED_EXT = Edit(PA_List, "ED_EXT", 112, 150, 110);
    LB_EXT->setBuddy(ED_EXT);
    CHK_SAVE = new QCheckBox("Save to Disk", PA_List);
    CHK_SAVE->setObjectName("CHK_SAVE");
    CHK_SAVE->setToolTip("Show the save dialog for links with this extension, to keep a copy of the file");
    CHK_SAVE->setGeometry(232, 150, 150, 23);
    LB_App = Label(PA_List, "LB_App", "", 10, 174, 100);
    // "Launch Application" takes two lines beside its edit.
    LB_App->setWordWrap(true);
    LB_App->resize(100, 34);
    ED_App = Edit(PA_List, "ED_App", 112, 180, 270);
    LB_App->setBuddy(ED_App);
    BT_SetApp = Browse(PA_List, "BT_SetApp", 388, 180, QStyle::SP_DirOpenIcon);
    BT_TREE = Browse(PA_List, "BT_TREE", 388, 180, QStyle::SP_DirIcon);
    BT_NewItem = Button(PA_List, "BT_NewItem", "&New Item", 10, 212, 95);
    BT_Delete = Button(PA_List, "BT_Delete", "&Delete Item", 110, 212, 95);
    BT_Apply = Button(PA_List, "BT_Apply", "&Apply", 210, 212, 95);
    BT_CancelEdit = Button(PA_List, "BT_CancelEdit", "Cancel", 310, 212, 95);
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
    BitBtn1 = Button(PA_List, "BitBtn1", "&OK", 226, 254, 88, 28);
    BitBtn2 = Button(PA_List, "BitBtn2", "Cancel", 320, 254, 88, 28);
    BitBtn1->setDefault(true);
}

void TFM_Helpers::Connect() {
    connect(Ext_List, &QListWidget::currentRowChanged, this, [this] { App_ListClick(Ext_List); });
    connect(App_List, &QListWidget::currentRowChanged, this, [this] { App_ListClick(App_List); });
    // Like the edits' change event, this also follows text set by the dialog itself.
    connect(ED_EXT, &QLineEdit::textChanged, this, [this] { ED_EXTChange(); });
    connect(ED_App, &QLineEdit::textChanged, this, [this] { ED_EXTChange(); });
    connect(BT_NewItem, &QPushButton::clicked, this, [this] { BT_NewItemClick(); });
    connect(BT_Delete, &QPushButton::clicked, this, [this] { BT_DeleteClick(); });
    connect(BT_Apply, &QPushButton::clicked, this, [this] { BT_ApplyClick(); });
    connect(BT_CancelEdit, &QPushButton::clicked, this, [this] { BT_CancelEditClick(); });
    connect(CHK_SAVE, &QCheckBox::toggled, this, [this] { CHK_SAVEClick(); });
    for (QToolButton *b : {BT_SetApp, BT_WEB, BT_SetEditor})
        connect(b, &QToolButton::clicked, this, [this, b] { BT_SetAppClick(b); });
    connect(BT_TREE, &QToolButton::clicked, this, [this] { BT_TREEClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFM_Helpers::SetPairs(const TPairList &Pairs) {
    syncing_ = true;
    Ext_List->clear();
    App_List->clear();
    for (const auto &[first, second] : Pairs) {
        Ext_List->addItem(Q(first));
        App_List->addItem(Q(second));
    }
    syncing_ = false;
}

TPairList TFM_Helpers::Pairs() const {
    TPairList pairs;
    for (int i = 0; i < App_List->count() && i < Ext_List->count(); ++i)
        pairs.emplace_back(Ext_List->item(i)->text().toStdString(), App_List->item(i)->text().toStdString());
    return pairs;
}

void TFM_Helpers::SelectRow(int Row) {
    syncing_ = true;
    Ext_List->setCurrentRow(Row);
    App_List->setCurrentRow(Row);
    syncing_ = false;
}

void TFM_Helpers::App_ListClick(QListWidget *Sender) {
    if (syncing_ || Ext_List->count() == 0 || App_List->count() == 0) return;
    const int row = Sender->currentRow();
    if (row < 0) return;
    SelectRow(row);
    ED_EXT->setText(Ext_List->item(row)->text());
    ED_App->setText(App_List->item(row)->text());
    CHK_SAVE->setChecked(ED_App->text() == kSaveToDisk);
    ED_App->setEnabled(!CHK_SAVE->isChecked());
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::ED_EXTChange() {
    BT_Apply->setEnabled(true);
    BT_CancelEdit->setEnabled(true);
}

void TFM_Helpers::BT_NewItemClick() {
    if (BT_Apply->isEnabled()) BT_ApplyClick();
    ED_EXT->setFocus();
    ED_EXT->clear();
    ED_App->clear();
    NewItemTag = 1;
}

void TFM_Helpers::BT_ApplyClick() {
    if (ED_EXT->text().isEmpty()) {
        Dialogs().ShowMessage(MessageKind::Error, "File Extension cannot be empty", MessageButtons::Ok);
        return;
    }
    QString extension = ED_EXT->text();
    if (extension.startsWith('.')) extension.remove(0, 1);
    int row = Ext_List->currentRow();
    syncing_ = true;
    if (NewItemTag == 1 || row < 0) {
        Ext_List->addItem(extension);
        App_List->addItem(ED_App->text());
        row = Ext_List->count() - 1;
    } else {
        Ext_List->item(row)->setText(extension);
        App_List->item(row)->setText(ED_App->text());
    }
    syncing_ = false;
    NewItemTag = 0;
    SelectRow(row);
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::BT_CancelEditClick() {
    NewItemTag = 0;
    App_ListClick(Ext_List);
    // With nothing selected there is nothing to go back to; the edit is over all the same.
    BT_Apply->setEnabled(false);
    BT_CancelEdit->setEnabled(false);
}

void TFM_Helpers::BT_DeleteClick() {
    const int row = Ext_List->currentRow();
    if (row < 0 || row >= Ext_List->count()) return;
    syncing_ = true;
    delete Ext_List->takeItem(row);
    delete App_List->takeItem(row);
    syncing_ = false;
    const int next = row > 0 ? row - 1 : (Ext_List->count() > 0 ? 0 : -1);
    SelectRow(next);
    ED_EXT->clear();
    ED_App->clear();
    App_ListClick(Ext_List);
}

void TFM_Helpers::CHK_SAVEClick() {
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
    QLineEdit *edit = Sender == BT_WEB ? ED_WEB : Sender == BT_SetEditor ? ED_Editor : ED_App;
    edit->setText(Q(*chosen));
}

void TFM_Helpers::BT_TREEClick() {
    const std::string start = ED_App->text().isEmpty() ? HomeDirectory() : ED_App->text().toStdString();
    std::optional<std::string> chosen = Dialogs().SelectDirectory("Select Directory", start);
    if (chosen) ED_App->setText(Q(*chosen));
}

}  // namespace mervo
