/*
 * A frame with a plain-text caption label stretched over its whole area and resized with it, so
 * the caption sits vertically centred at the left.
 */
#include "app/TPanel.h"

#include <QLabel>
#include <QResizeEvent>

namespace mervo {

TPanel::TPanel(const QString &name, QWidget *parent) : QFrame(parent), Caption_(new QLabel(this)) {
    setObjectName(name);
    Caption_->setObjectName(name + "_Caption");
    Caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Caption_->setTextFormat(Qt::PlainText);
    // Lowered so children placed on the panel draw above the caption.
    Caption_->lower();
}

QString TPanel::Caption() const {
    return Caption_->text();
}

void TPanel::SetCaption(const QString &caption) {
    Caption_->setText(caption);
}

void TPanel::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    Caption_->setGeometry(rect());
}

}  // namespace mervo
