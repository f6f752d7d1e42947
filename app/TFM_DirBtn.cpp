/*
 * Runs the Directory Buttons dialog on Entries, a copy of the table made at construction. The
 * index of the entry being edited is stored as the "tag" property of BT_APPLY. ShowEntry sets the
 * tag and loads the fields, and BT_ApplyClick reads the tag and stores the fields back into that
 * entry. A click on a group button applies the current fields before showing the new entry. The
 * constructor centres the dialog on the primary screen's work area and starts on entry 0 with its
 * button down.
 */
#include "app/TFM_DirBtn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/DialogService.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// A caption as a button shows it: "&" as written, not as the mark of a key.
QString ButtonCaption(const std::string &caption) {
    return Q(caption).replace('&', "&&");
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TFM_DirBtn::TFM_DirBtn(const TDirButtonTable &Table, QWidget *Parent) : QDialog(Parent), Entries(Table) {
    setObjectName("FM_DirBtn");
    setWindowTitle("Directory Buttons Maintenace");
    setModal(true);
    BuildControls();
    resize(kDesignWidth, kDesignHeight);
    if (QScreen *s = QApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Button 0 is set down by code to match the entry shown; setChecked does not emit clicked, so
    // no Apply runs here.
    SpeedButtons[0]->setChecked(true);
    ShowEntry(0);
}

void TFM_DirBtn::BuildControls() {
    PA_Top = new QWidget(this);
    PA_Top->setObjectName("PA_Top");
    auto *row = new QHBoxLayout(PA_Top);
    row->setContentsMargins(5, 3, 5, 3);
    row->setSpacing(0);
    ButtonGroup = new QButtonGroup(this);
    ButtonGroup->setExclusive(true);  // a second click on the down button keeps it down
    for (int i = 0; i < kDirButtonCount; ++i) {
        auto *button = new QToolButton(PA_Top);
        button->setObjectName(QString("SpeedButton%1").arg(i));
        button->setProperty("tag", i);
        button->setCheckable(true);
        // Captions are escaped the same way as on the bar, so "&" shows as written.
        button->setText(ButtonCaption(Entries[std::size_t(i)].DirCaption));
        button->setToolTip(QString("Button %1").arg(i + 1));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(25);
        ButtonGroup->addButton(button, i);
        // Each button expands with stretch 1, so the seven share the dialog's width equally.
        row->addWidget(button, 1);
        connect(button, &QToolButton::clicked, this, [this, i] { DirBtnClick(i); });
        SpeedButtons[std::size_t(i)] = button;
    }

    ED_Capt = new QLineEdit(this);
    ED_Capt->setObjectName("ED_Capt");
    // The "&" in a label makes Alt plus that letter move the focus to its buddy, here Alt+C to
    // ED_Capt.
    LB_Capt = new QLabel("&Caption", this);
    LB_Capt->setObjectName("LB_Capt");
    LB_Capt->setBuddy(ED_Capt);
    ED_HTML = new QLineEdit(this);
    ED_HTML->setObjectName("ED_HTML");
    LB_HTML = new QLabel("&HTML File", this);
    LB_HTML->setObjectName("LB_HTML");
    LB_HTML->setBuddy(ED_HTML);
    Button1 = Button(this, "Button1", "&Browse");
    CHK_LOCAL = new QCheckBox("In &Executable's Directory", this);
    CHK_LOCAL->setObjectName("CHK_LOCAL");
    CHK_LOCAL->setToolTip("If checked, always looking for the file in the program's running directory");
    BT_APPLY = Button(this, "BT_APPLY", "&Apply");
    BT_Close = Button(this, "BT_Close", "&Close");

    auto *fields = new QGridLayout;
    fields->addWidget(LB_Capt, 0, 0);
    fields->addWidget(ED_Capt, 0, 1);
    fields->addWidget(LB_HTML, 1, 0);
    fields->addWidget(ED_HTML, 1, 1);
    fields->addWidget(Button1, 1, 2);
    fields->addWidget(CHK_LOCAL, 2, 1);
    fields->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_APPLY);
    buttons->addWidget(BT_Close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->addWidget(PA_Top);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addLayout(fields);
    body->addLayout(buttons);
    column->addLayout(body);

    connect(BT_APPLY, &QPushButton::clicked, this, [this] { BT_ApplyClick(); });
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

int TFM_DirBtn::CurrentIndex() const {
    // toInt gives 0 when the property has never been set, which is also the entry shown first.
    return BT_APPLY->property("tag").toInt();
}

void TFM_DirBtn::ShowEntry(int Index) {
    // From here on, Apply writes into entry Index.
    BT_APPLY->setProperty("tag", Index);
    const TDirButtonEntry &entry = Entries[std::size_t(Index)];
    ED_Capt->setText(Q(entry.DirCaption));
    ED_HTML->setText(Q(entry.DirTarget));
    CHK_LOCAL->setChecked(entry.DirLocal);
}

void TFM_DirBtn::BT_ApplyClick() {
    const int index = CurrentIndex();
    TDirButtonEntry &entry = Entries[std::size_t(index)];
    entry.DirCaption = ED_Capt->text().toStdString();
    entry.DirTarget = ED_HTML->text().toStdString();
    entry.DirLocal = CHK_LOCAL->isChecked();
    // A local target is looked for in the program directory by its name alone.
    if (entry.DirLocal) entry.DirTarget = DirButtonFileName(entry.DirTarget);
    // The edit is refreshed because the stored target may be shorter than what was typed, so the
    // field shows what was actually kept.
    ED_HTML->setText(Q(entry.DirTarget));
    // Only this dialog's button changes here; the bar is updated by its owner after the dialog
    // closes.
    SpeedButtons[std::size_t(index)]->setText(ButtonCaption(entry.DirCaption));
}

void TFM_DirBtn::DirBtnClick(int Index) {
    // Apply runs first, on the entry still tagged, so switching buttons never loses edits. Only
    // then is the new entry shown and tagged.
    BT_ApplyClick();
    ShowEntry(Index);
}

void TFM_DirBtn::Button1Click() {
    FileDialogRequest request;
    // The filter alternates descriptions and patterns, separated by "|". The chooser starts from
    // the field's current text.
    request.filter = "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*";
    request.defaultExt = "HTM";
    request.fileName = ED_HTML->text().toStdString();
    // A cancelled chooser leaves the field as it was. Browsing only fills the field; the entry
    // changes only when Apply runs.
    if (const auto chosen = Dialogs().OpenFile(request)) ED_HTML->setText(Q(*chosen));
}

}  // namespace mervo
