/*
 * Builds a fixed-size dialog that shows a TSearchDefaults in line edits, a multi-line banner field
 * and check boxes, and reads them back through Values. The constructor keeps the passed defaults
 * in Start_, so Values returns them with only the shown fields replaced. OK and Cancel only end
 * the dialog; the caller runs it and asks Values for the result. The folder button opens the
 * platform's directory chooser and writes the choice into the directory field.
 */
#include "app/TFM_SrhDefault.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/DialogPlacement.h"
#include "platform/DialogService.h"
#include "platform/Paths.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Each helper names its widget and parents it to the dialog, which then owns and deletes it.
QLineEdit *Edit(QWidget *parent, const char *name, const std::string &text) {
    auto *edit = new QLineEdit(Q(text), parent);
    edit->setObjectName(name);
    return edit;
}

// The buddy takes the focus when the caption's & key is pressed, so Alt+H goes to the heading
// field; captions without &, such as File Type, get no key.
QLabel *Label(QWidget *parent, const char *name, const char *caption, QWidget *buddy) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const char *caption, bool checked) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

TFM_SrhDefault::TFM_SrhDefault(const TSearchDefaults &Defaults, QWidget *Parent)
    : QDialog(Parent), Start_(Defaults) {
    setObjectName("FM_SrhDefault");
    setWindowTitle("Search Engine Defaults");

    ED_Header = Edit(this, "ED_Header", Defaults.Heading);
    ED_SubHeader = Edit(this, "ED_SubHeader", Defaults.SubHeading);
    ED_StartCpt = Edit(this, "ED_StartCpt", Defaults.StartCpt);
    ED_FileType = Edit(this, "ED_FileType", Defaults.FileType);
    DirTreeLimit = Edit(this, "DirTreeLimit", Defaults.Directory);
    ED_Banner = new QPlainTextEdit(Q(Defaults.SrhBanner), this);
    ED_Banner->setObjectName("ED_Banner");
    // Tab moves on to the next control instead of typing a tab into the HTML.
    ED_Banner->setTabChangesFocus(true);
    // Four text lines high plus 12 pixels: with a line spacing of 16 the field is 76 pixels tall.
    ED_Banner->setFixedHeight(ED_Banner->fontMetrics().lineSpacing() * 4 + 12);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setToolTip("Select Directory");
    SpeedButton1->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));

    LB_Header = Label(this, "LB_Header", "&Heading", ED_Header);
    LB_SubHeader = Label(this, "LB_SubHeader", "&SubHeading", ED_SubHeader);
    LB_StartCpt = Label(this, "LB_StartCpt", "Start &Button Caption", ED_StartCpt);
    LB_FileType = Label(this, "LB_FileType", "File Type", ED_FileType);
    LB_Directory = Label(this, "LB_Directory", "Limit to Directory", DirTreeLimit);
    LB_Banner = Label(this, "LB_Banner",
                      "Message displays on top of search results screen (understands HTML)", ED_Banner);

    CHK_SubDir = CheckBox(this, "CHK_SubDir", "Include Sub Directories", Defaults.IncludeSub);
    CHK_HIDEDIR = CheckBox(this, "CHK_HIDEDIR", "Hide", Defaults.HideDir);
    CHK_HIDEFT = CheckBox(this, "CHK_HIDEFT", "Hide", Defaults.HideFT);
    CHK_HIDEADV = CheckBox(this, "CHK_HIDEADV", "Hide Advance Search Options", Defaults.HideAdv);
    CHK_DirRO = CheckBox(this, "CHK_DirRO", "Read Only", Defaults.DIR_RO);
    CHK_Snippets = CheckBox(this, "CHK_Snippets", "Show where the words occur", Defaults.Snippets);
    Button2 = Button(this, "Button2", "&OK");
    Button3 = Button(this, "Button3", "&Cancel");
    // Enter in any line edit presses OK.
    Button2->setDefault(true);

    // Column 0 holds the captions and columns 1 to 3 the fields; File Type spans only 1 to 2 and
    // the directory field only 1, which leaves columns 2 and 3 for the browse button and the Hide
    // boxes.
    auto *grid = new QGridLayout;
    grid->addWidget(LB_Header, 0, 0);
    grid->addWidget(ED_Header, 0, 1, 1, 3);
    grid->addWidget(LB_SubHeader, 1, 0);
    grid->addWidget(ED_SubHeader, 1, 1, 1, 3);
    grid->addWidget(LB_StartCpt, 2, 0);
    grid->addWidget(ED_StartCpt, 2, 1, 1, 3);
    grid->addWidget(LB_FileType, 3, 0);
    grid->addWidget(ED_FileType, 3, 1, 1, 2);
    grid->addWidget(CHK_HIDEFT, 3, 3);
    grid->addWidget(LB_Directory, 4, 0);
    grid->addWidget(DirTreeLimit, 4, 1);
    grid->addWidget(SpeedButton1, 4, 2);
    grid->addWidget(CHK_HIDEDIR, 4, 3);
    grid->addWidget(CHK_SubDir, 5, 1);
    grid->addWidget(CHK_DirRO, 5, 3);
    grid->addWidget(CHK_HIDEADV, 6, 1, 1, 3);
    grid->addWidget(CHK_Snippets, 7, 1, 1, 3);
    // Only column 1 grows, so any added width goes to the fields.
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);

    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(LB_Banner);
    column->addWidget(ED_Banner);
    column->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // A fixed dialog, centred on the screen.
    resize(480, sizeHint().height());
    // Fixing the size after the 480-pixel resize keeps that width and the layout's preferred
    // height, and stops the user from resizing.
    setFixedSize(size());
    // Centring comes after the size is final, so the centre is computed for the real size.
    CenterOnScreen(*this);
    ED_Header->setFocus();
}

// Reads the widgets at the moment of the call, whether the dialog was accepted or not, so the
// caller must check how the dialog ended before using the result.
TSearchDefaults TFM_SrhDefault::Values() const {
    TSearchDefaults d = Start_;
    d.Heading = ED_Header->text().toStdString();
    d.SubHeading = ED_SubHeader->text().toStdString();
    d.StartCpt = ED_StartCpt->text().toStdString();
    d.FileType = ED_FileType->text().toStdString();
    d.Directory = DirTreeLimit->text().toStdString();
    d.SrhBanner = ED_Banner->toPlainText().toStdString();
    d.IncludeSub = CHK_SubDir->isChecked();
    d.HideDir = CHK_HIDEDIR->isChecked();
    d.HideFT = CHK_HIDEFT->isChecked();
    d.HideAdv = CHK_HIDEADV->isChecked();
    d.DIR_RO = CHK_DirRO->isChecked();
    d.Snippets = CHK_Snippets->isChecked();
    return d;
}

// Browsing starts at the typed folder, or at the home directory when the field is empty; a
// cancelled chooser gives no value and the field keeps its text.
void TFM_SrhDefault::SpeedButton1Click() {
    const std::string start =
        DirTreeLimit->text().isEmpty() ? HomeDirectory() : DirTreeLimit->text().toStdString();
    std::optional<std::string> chosen = Dialogs().SelectDirectory("Select Directory", start);
    if (chosen) DirTreeLimit->setText(Q(*chosen));
}

// OK and Cancel only close the dialog as accepted or rejected; they change no defaults themselves.
void TFM_SrhDefault::Button2Click() {
    accept();
}

void TFM_SrhDefault::Button3Click() {
    reject();
}

}  // namespace mervo
