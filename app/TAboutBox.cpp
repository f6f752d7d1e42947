#include "app/TAboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DialogPlacement.h"

namespace mervo {

TAboutBox::TAboutBox(QWidget *Parent) : QDialog(Parent) {
    setObjectName("AboutBox");
    setWindowTitle("MERVO");

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    IMG_Logo = new QLabel(this);
    IMG_Logo->setObjectName("IMG_Logo");
    // The logo is built into the program, so the box shows it wherever it runs from.
    IMG_Logo->setPixmap(QPixmap(":/about/MERVO.GIF"));
    IMG_Logo->setAlignment(Qt::AlignCenter);
    column->addWidget(IMG_Logo);
    LB_Version = new QLabel(kVersion, this);
    LB_Version->setObjectName("LB_Version");
    LB_Version->setAlignment(Qt::AlignCenter);
    column->addWidget(LB_Version);
    BT_OK = new QPushButton("OK", this);
    BT_OK->setObjectName("BT_OK");
    BT_OK->setDefault(true);
    column->addWidget(BT_OK, 0, Qt::AlignHCenter);
    connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);

    // A dialog border: the size the contents need.
    column->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterOnScreen(*this);
}

}  // namespace mervo
