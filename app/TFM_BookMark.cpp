/*
 * Builds the entry dialog of the bookmark manager: two line edits with their labels as buddies, OK
 * as the default button wired to accept, and Cancel wired to reject. The fields sit in a form
 * above a right-aligned button row. The caller fills the edits with SetFields when editing an
 * entry, runs exec, and reads Description and Location afterwards.
 */
#include "app/TFM_BookMark.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervo {

TFM_BookMark::TFM_BookMark(QWidget *Parent) : QDialog(Parent) {
    setObjectName("FM_BookMark");
    setWindowTitle("BookMark");
    setModal(true);

    ED_BMDESC = new QLineEdit(this);
    ED_BMDESC->setObjectName("ED_BMDESC");
    ED_BMDEST = new QLineEdit(this);
    ED_BMDEST->setObjectName("ED_BMDEST");
    LB_BMDESC = new QLabel("Description", this);
    LB_BMDESC->setObjectName("LB_BMDESC");
    LB_BMDESC->setBuddy(ED_BMDESC);
    LB_BMDEST = new QLabel("Location", this);
    LB_BMDEST->setObjectName("LB_BMDEST");
    LB_BMDEST->setBuddy(ED_BMDEST);

    BT_OK = new QPushButton("OK", this);
    BT_OK->setObjectName("BT_OK");
    // OK is the default button, so Enter in either edit accepts the dialog.
    BT_OK->setDefault(true);
    BT_Cancel = new QPushButton("Cancel", this);
    BT_Cancel->setObjectName("BT_Cancel");
    connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(LB_BMDESC, ED_BMDESC);
    fields->addRow(LB_BMDEST, ED_BMDEST);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_OK);
    buttons->addWidget(BT_Cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(fields);
    // The stretch keeps the fields at the top and the buttons at the bottom as the dialog grows.
    column->addStretch();
    column->addLayout(buttons);
    resize(kDesignWidth, kDesignHeight);
    ED_BMDESC->setFocus();
}

void TFM_BookMark::SetFields(const std::string &Description, const std::string &Location) {
    ED_BMDESC->setText(QString::fromStdString(Description));
    ED_BMDEST->setText(QString::fromStdString(Location));
    ED_BMDESC->setFocus();
}

std::string TFM_BookMark::Description() const {
    return ED_BMDESC->text().toStdString();
}

std::string TFM_BookMark::Location() const {
    return ED_BMDEST->text().toStdString();
}

}  // namespace mervo
