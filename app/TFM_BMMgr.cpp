/*
 * Runs the bookmark manager. Titles live in List_BMS and locations in BookmarkTargets, paired by
 * index, so every add, swap, edit and delete makes the same change to both lists. The constructor
 * builds the controls, wires the buttons and the pop-up menu to the same handlers, and loads the
 * bookmark file. Done writes the current pairs back and accepts; Goto records the selected row in
 * GoIndex_ and closes with kGoResult. Each show resets GoIndex_ and centres the window on the
 * primary screen's work area.
 */
#include "app/TFM_BMMgr.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "app/TFM_BookMark.h"
#include "platform/DialogService.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, const char *hint = nullptr) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Auto-default is off, so focusing a button does not make it the one that Enter presses.
    button->setAutoDefault(false);
    if (hint) button->setToolTip(hint);
    return button;
}

QToolButton *Arrow(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const char *hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TFM_BMMgr::TFM_BMMgr(std::string BookmarkFilePath, QWidget *Parent)
    : QDialog(Parent), BookmarkFilePath(std::move(BookmarkFilePath)) {
    setObjectName("FM_BMMgr");
    setWindowTitle("BookMark Manager");
    setModal(true);
    BuildControls();
    Connect();
    resize(kDesignWidth, kDesignHeight);
    try {
        // The member is named with this-> because the parameter of the same name was moved into it
        // and no longer holds the path. An exception from reading is shown as an error box, and
        // the manager still opens.
        for (const TBookmark &b : ReadBookmarkFile(this->BookmarkFilePath)) AddEntry(b);
    } catch (const std::exception &error) {
        Dialogs().ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
    }
}

void TFM_BMMgr::BuildControls() {
    LB_BookMarks = new QLabel("BookMarks", this);
    LB_BookMarks->setObjectName("LB_BookMarks");
    List_BMS = new QListWidget(this);
    List_BMS->setObjectName("List_BMS");
    List_BMS->setMinimumSize(200, 120);
    LB_BookMarks->setBuddy(List_BMS);
    BT_Up = Arrow(this, "BT_Up", QStyle::SP_ArrowUp, "Move Item Up");
    BT_Down = Arrow(this, "BT_Down", QStyle::SP_ArrowDown, "Move Item Down");
    BT_Add = Button(this, "BT_Add", "Add");
    BT_Delete = Button(this, "BT_Delete", "Delete");
    BT_Edit = Button(this, "BT_Edit", "Edit");
    BT_Go = Button(this, "BT_Go", "Goto", "Goto this bookmark");
    BT_OK = Button(this, "BT_OK", "Done");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    POP_Add = PopupMenu1->addAction("Add");
    POP_Add->setObjectName("POP_Add");
    POP_Delete = PopupMenu1->addAction("Delete");
    POP_Delete->setObjectName("POP_Delete");
    POP_Edit = PopupMenu1->addAction("Edit");
    POP_Edit->setObjectName("POP_Edit");

    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(BT_Up);
    arrows->addWidget(BT_Down);
    arrows->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {BT_Add, BT_Delete, BT_Edit, BT_Go}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BT_OK);
    auto *grid = new QGridLayout(this);
    grid->addWidget(LB_BookMarks, 0, 0);
    grid->addWidget(List_BMS, 1, 0);
    // The arrows stand in column 1 beside the list, and the button row spans both columns. Row 1
    // and column 0 take all the extra space, so the list grows with the window.
    grid->addLayout(arrows, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

void TFM_BMMgr::Connect() {
    connect(BT_Up, &QToolButton::clicked, this, [this] { BT_UpClick(BT_Up); });
    connect(BT_Down, &QToolButton::clicked, this, [this] { BT_UpClick(BT_Down); });
    connect(BT_Add, &QPushButton::clicked, this, [this] { BT_AddClick(); });
    connect(POP_Add, &QAction::triggered, this, [this] { BT_AddClick(); });
    connect(BT_Delete, &QPushButton::clicked, this, [this] { BT_DeleteClick(); });
    connect(POP_Delete, &QAction::triggered, this, [this] { BT_DeleteClick(); });
    connect(BT_Edit, &QPushButton::clicked, this, [this] { BT_EditClick(); });
    connect(POP_Edit, &QAction::triggered, this, [this] { BT_EditClick(); });
    connect(BT_Go, &QPushButton::clicked, this, [this] { BT_GoClick(); });
    // A double-click in the list acts like Goto on the selected row.
    connect(List_BMS, &QListWidget::itemDoubleClicked, this, [this] { BT_GoClick(); });
    connect(BT_OK, &QPushButton::clicked, this, [this] { BT_OKClick(); });
    List_BMS->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List_BMS, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->exec(List_BMS->viewport()->mapToGlobal(at)); });
}

void TFM_BMMgr::showEvent(QShowEvent *event) {
    // Reset on every show, so after a close by Done or by the close box, GoIndex reads -1.
    GoIndex_ = -1;
    if (QScreen *s = QApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // Centred in the work area: a 1920x1040 area at (0,40) with the 435x352 design size places
        // the window at (742, 384).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

int TFM_BMMgr::Count() const {
    return List_BMS->count();
}

TBookmark TFM_BMMgr::Bookmark(int Index) const {
    // Index must be a valid row, because the title and the target are read at the same position.
    return {BookmarkTargets.at(std::size_t(Index)), List_BMS->item(Index)->text().toStdString()};
}

std::vector<TBookmark> TFM_BMMgr::Bookmarks() const {
    std::vector<TBookmark> all;
    for (int i = 0; i < Count(); ++i) all.push_back(Bookmark(i));
    return all;
}

void TFM_BMMgr::AddEntry(const TBookmark &Bookmark) {
    List_BMS->addItem(Q(Bookmark.Title));
    BookmarkTargets.push_back(Bookmark.Location);
}

int TFM_BMMgr::SelectedRow() const {
    // The list may have a current row that is not selected (after taking the focus).
    QListWidgetItem *current = List_BMS->currentItem();
    return current && current->isSelected() ? List_BMS->currentRow() : -1;
}

void TFM_BMMgr::Select(int Row) {
    List_BMS->setCurrentRow(Row);
}

void TFM_BMMgr::SwapEntries(int A, int B) {
    // Only texts and targets are exchanged, not the items themselves, so the two lists stay
    // paired. A and B must be valid rows.
    QListWidgetItem *a = List_BMS->item(A), *b = List_BMS->item(B);
    const QString title = a->text();
    a->setText(b->text());
    b->setText(title);
    std::swap(BookmarkTargets[std::size_t(A)], BookmarkTargets[std::size_t(B)]);
}

void TFM_BMMgr::BT_UpClick(QObject *Sender) {
    const int row = SelectedRow();
    if (row < 0) return;
    // Row 0 with Up gives other = -1, and the last row with Down gives Count(); both cases stop at
    // the ends.
    const int other = Sender == BT_Up ? row - 1 : row + 1;
    if (other < 0 || other >= Count()) return;
    SwapEntries(row, other);
    // The selection follows the moved entry, so repeated clicks keep moving the same bookmark.
    Select(other);
}

void TFM_BMMgr::BT_AddClick() {
    TFM_BookMark entry(this);
    // A cancelled entry dialog adds nothing. An accepted one is appended at the end, even with
    // empty fields.
    if (entry.exec() != QDialog::Accepted) return;
    AddEntry({entry.Location(), entry.Description()});
}

void TFM_BMMgr::BT_EditClick() {
    const int row = SelectedRow();
    if (row < 0) return;
    TFM_BookMark entry(this);
    // SetFields takes the description first and the location second, the reverse of TBookmark's
    // order.
    entry.SetFields(List_BMS->item(row)->text().toStdString(), BookmarkTargets[std::size_t(row)]);
    if (entry.exec() != QDialog::Accepted) return;
    List_BMS->item(row)->setText(Q(entry.Description()));
    BookmarkTargets[std::size_t(row)] = entry.Location();
    Select(row);
}

void TFM_BMMgr::BT_DeleteClick() {
    const int row = SelectedRow();
    if (row < 0) return;
    // takeItem removes the item without deleting it, so it is deleted here. The target at the same
    // index is then erased to keep the lists paired.
    delete List_BMS->takeItem(row);
    BookmarkTargets.erase(BookmarkTargets.begin() + row);
    // The entry that follows takes the deleted row; when the last row goes, the new last row is
    // selected. For example, deleting row 4 of 5 leaves 4 entries and selects row 3.
    if (Count() > 0) Select(std::min(row, Count() - 1));
}

void TFM_BMMgr::BT_GoClick() {
    const int row = SelectedRow();
    if (row < 0) return;
    GoIndex_ = row;
    // This result differs from Accepted and Rejected, so the caller can tell a Goto apart and read
    // GoIndex. Nothing is written to the file.
    done(kGoResult);
}

void TFM_BMMgr::BT_OKClick() {
    try {
        WriteBookmarkFile(BookmarkFilePath, Bookmarks());
    } catch (const std::exception &error) {
        // The file is as it was; the manager stays open so nothing is lost.
        Dialogs().ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
        return;
    }
    // Only a successful write closes the window.
    accept();
}

}  // namespace mervo
