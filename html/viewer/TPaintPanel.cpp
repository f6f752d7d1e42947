#include "html/viewer/TPaintPanel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "html/viewer/THTMLViewer.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

TPaintPanel::TPaintPanel(THTMLViewer *Viewer) : QWidget(Viewer), Viewer_(Viewer) {
    setObjectName("PaintPanel");
    setMouseTracking(true);
    // Every pixel is painted here, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintPanel::SetColor(const QColor &Color) {
    if (Color == Color_) return;
    Color_ = Color;
    update();
}

void TPaintPanel::paintEvent(QPaintEvent *Event) {
    const QRect R = Event->rect();
    if (R.isEmpty()) return;
    // Only the invalid rectangle is rendered: an image of its size whose origin stands
    // for R's top-left corner.
    QImage buffer(R.size(), QImage::Format_RGB32);
    QPainter screen(this);
    if (buffer.isNull()) {
        // Out of memory for the buffer: show the plain background rather than fail.
        screen.fillRect(R, Color_);
        return;
    }
    {
        QPainter painter(&buffer);
        painter.translate(-R.topLeft());
        painter.setClipRect(R);
        Viewer_->DrawBackground(painter, R);
        QtCanvas canvas(&painter);
        Viewer_->PaintDocument(canvas);
    }
    screen.drawImage(R.topLeft(), buffer);
}

void TPaintPanel::mousePressEvent(QMouseEvent *Event) {
    const QPoint p = Event->position().toPoint();
    Viewer_->PanelMouseDown(Event->button(), Event->modifiers(), p.x(), p.y());
}

void TPaintPanel::mouseMoveEvent(QMouseEvent *Event) {
    const QPoint p = Event->position().toPoint();
    Viewer_->PanelMouseMove(Event->buttons(), Event->modifiers(), p.x(), p.y());
}

void TPaintPanel::mouseReleaseEvent(QMouseEvent *Event) {
    const QPoint p = Event->position().toPoint();
    Viewer_->PanelMouseUp(Event->button(), Event->modifiers(), p.x(), p.y());
}

void TPaintPanel::mouseDoubleClickEvent(QMouseEvent *Event) {
    const QPoint p = Event->position().toPoint();
    Viewer_->PanelDoubleClick(Event->button(), p.x(), p.y());
}

}  // namespace mervo
