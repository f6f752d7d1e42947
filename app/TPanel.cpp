#include "app/TPanel.h"

#include <QLabel>
#include <QResizeEvent>

namespace mervo {

TPanel::TPanel(const QString &name, QWidget *parent) : QFrame(parent), caption_(new QLabel(this)) {
    setObjectName(name);
    caption_->setObjectName(name + "_Caption");
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setTextFormat(Qt::PlainText);
    caption_->lower();
}

QString TPanel::Caption() const {
    return caption_->text();
}

void TPanel::SetCaption(const QString &caption) {
    caption_->setText(caption);
}

void TPanel::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(rect());
}

}  // namespace mervo
