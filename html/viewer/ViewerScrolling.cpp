// THTMLViewer: scroll-bar arrangement, scrolling, the position word, keys, resizing,
// and painting (background, document, frame).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/qt/QtBitmap.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

namespace {

// The remainder of A / B in 0 .. B - 1.
std::int32_t FloorMod(std::int64_t A, std::int32_t B) {
    std::int64_t r = A % B;
    return std::int32_t(r < 0 ? r + B : r);
}

}  // namespace

void THTMLViewer::ArrangeScrollBars() {
    const std::int32_t W = width(), H = height(), SW = ScrollWidth_;
    const std::int32_t MV = MaxVertical_, MH = MaxHorizontal_;
    const bool verticalAllowed =
        ScrollBars_ == TScrollStyle::ssVertical || ScrollBars_ == TScrollStyle::ssBoth;
    const bool horizontalAllowed =
        ScrollBars_ == TScrollStyle::ssHorizontal || ScrollBars_ == TScrollStyle::ssBoth;
    bool verticalNeeded = false;
    bool horizontalNeeded = false;
    if (verticalAllowed) {
        verticalNeeded = MV >= H - 2 || (horizontalAllowed && MV >= H - 2 - SW && MH + 20 > W - SW);
        horizontalNeeded = horizontalAllowed && (MH + 20 > W || (verticalNeeded && MH + 20 > W - SW));
    } else {
        horizontalNeeded = horizontalAllowed && MH + 20 > W;
    }
    const std::int32_t UW = verticalNeeded ? W - SW : W;
    const std::int32_t panelHeight = horizontalNeeded ? H - 2 - SW : H - 2;
    PaintPanel_->setGeometry(1, 1, std::max(0, UW - 2), std::max(0, panelHeight));

    const QSignalBlocker blockH(HScrollBar_);
    const QSignalBlocker blockV(VScrollBar_);
    HScrollBar_->setVisible(horizontalNeeded);
    HScrollBar_->setPageStep(std::max(1, UW - 20));
    HScrollBar_->setGeometry(1, H - SW - 1, std::max(0, UW - 2), SW);

    VScrollBar_->setGeometry(W - SW - 1, 1, SW, std::max(0, panelHeight));
    // LargeChange: a panel's height less one step (at least one step on tiny panels).
    VScrollBar_->setPageStep(std::max(1, panelHeight / VScrollStep - VScrollBar_->singleStep()));
    VScrollBar_->setVisible(verticalNeeded);
    // The division truncates toward zero: a document 1 to 15 pixels shorter than the
    // panel still gets a maximum of 2, one 16 to 31 pixels shorter a maximum of 1.
    VScrollBar_->setRange(0, std::max(0, (MV - panelHeight) / VScrollStep + 2));
    HScrollBar_->setRange(0, std::max(0, std::max(MH + 20, UW - 2) - UW));
}

void THTMLViewer::SetVPosition(std::int32_t P) {
    const QSignalBlocker block(VScrollBar_);
    VScrollBar_->setValue(P);
}

void THTMLViewer::SetYOff(std::int32_t Y) {
    if (Y == Paint_.YOff) return;
    Paint_.YOff = Y;
    Document.MarkControlsUnplaced();
}

void THTMLViewer::ScrollTo(std::int32_t Y) {
    Y = std::clamp(Y, 0, VScrollBar_->maximum() * VScrollStep);
    SetVPosition(Y / VScrollStep);
    SetYOff(Y);  // exact, not rounded to a step
    Invalidate();
}

void THTMLViewer::ScrollToPosition(std::int32_t P) {
    P = std::clamp(P, VScrollBar_->minimum(), VScrollBar_->maximum());
    if (P != VScrollBar_->value()) ScrollTo(P * VScrollStep);
}

void THTMLViewer::ScrollHandler(QScrollBar *Sender, int Value) {
    setFocus();
    if (Sender == VScrollBar_) SetYOff(Value * VScrollStep);
    InvalidatePanel();
}

TPositionWord THTMLViewer::Position() const {
    std::int32_t top = 0, index = 0;
    const std::int32_t y = Paint_.YOff;
    if (!Document.SectionAtY(y, top, index)) return 0;
    return (TPositionWord(index) << 32) | TPositionWord(std::uint32_t(y - top));
}

void THTMLViewer::SetPosition(TPositionWord Value) {
    const std::int64_t index = Value >> 32;
    const std::int32_t offset = std::int32_t(std::uint32_t(Value & 0xFFFFFFFF));
    if (index < 0 || index >= Document.Count()) return;
    ScrollTo(Document.HeightBefore(std::int32_t(index)) + offset);
}

void THTMLViewer::keyPressEvent(QKeyEvent *Event) {
    std::int32_t p = VScrollBar_->value();
    switch (Event->key()) {
        case Qt::Key_PageUp:
            p -= VScrollBar_->pageStep();
            break;
        case Qt::Key_PageDown:
            p += VScrollBar_->pageStep();
            break;
        case Qt::Key_Space:
            // Space pages down and Shift+Space up, as in other browsers.
            if (Event->modifiers() & ~Qt::ShiftModifier) {
                QWidget::keyPressEvent(Event);
                return;
            }
            p +=
                (Event->modifiers() & Qt::ShiftModifier) ? -VScrollBar_->pageStep() : VScrollBar_->pageStep();
            break;
        case Qt::Key_Up:
            p -= VScrollBar_->singleStep();
            break;
        case Qt::Key_Down:
            p += VScrollBar_->singleStep();
            break;
        case Qt::Key_Home:
            p = 0;
            break;
        case Qt::Key_End:
            p = MaxVertical_ / VScrollStep;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int step =
                Event->key() == Qt::Key_Left ? -HScrollBar_->singleStep() : HScrollBar_->singleStep();
            const QSignalBlocker block(HScrollBar_);
            HScrollBar_->setValue(std::clamp(HScrollBar_->value() + step, 0, HScrollBar_->maximum()));
            InvalidatePanel();
            Event->accept();
            return;
        }
        default:
            QWidget::keyPressEvent(Event);
            return;
    }
    p = std::clamp(p, 0, VScrollBar_->maximum());
    SetVPosition(p);
    SetYOff(p * VScrollStep);
    InvalidatePanel();
    Event->accept();
}

void THTMLViewer::wheelEvent(QWheelEvent *Event) {
    // The wheel moves the vertical bar as its own arrows do.
    QCoreApplication::sendEvent(VScrollBar_, Event);
}

void THTMLViewer::resizeEvent(QResizeEvent *Event) {
    QWidget::resizeEvent(Event);
    if (width() == LastWidth_) {
        ArrangeScrollBars();  // a height change only re-arranges
    } else {
        Relayout();
        if (!Processing_) LastWidth_ = width();
    }
    if (MaxVertical_ < PaintPanel_->height())
        SetPosition(0);
    else
        ScrollTo(Paint_.YOff);  // re-applies the clamp of the new range
}

void THTMLViewer::Invalidate() {
    update();
    PaintPanel_->update();
}

void THTMLViewer::InvalidatePanel() {
    PaintPanel_->update();
}

void THTMLViewer::PaintDocument(Canvas &ACanvas) {
    if (LayingOut_) return;
    const TRect clip{10, 1, PaintPanel_->width(), PaintPanel_->height()};
    Document.Draw(ACanvas, Paint_, clip, 1300, 10 - HScrollBar_->value(), 0);
}

void THTMLViewer::DrawBackground(QPainter &Painter, const QRect &R) {
    const QColor color = PaintPanel_->Color();
    if (Document.ShowImages && !Document.Printing) {
        const Bitmap *picture = Document.GetBackgroundBitmap();
        if (picture && picture->Width() > 0 && picture->Height() > 0) {
            if (picture != TiledSource_) {
                Tile_ = QPixmap::fromImage(ToQImage(*picture));
                TiledSource_ = picture;
            }
            if (!Tile_.isNull()) {
                // The tiles move with the document: panel point (x, y) shows picture
                // pixel ((x + XO) mod BW, (y + YO) mod BH).
                const QPoint offset(FloorMod(std::int64_t(R.left()) + HScrollBar_->value(), Tile_.width()),
                                    FloorMod(std::int64_t(R.top()) + Paint_.YOff, Tile_.height()));
                Painter.fillRect(R, color);  // under transparent picture pixels
                Painter.drawTiledPixmap(R, Tile_, offset);
                return;
            }
        }
    }
    Painter.fillRect(R, color);
}

void THTMLViewer::paintEvent(QPaintEvent *Event) {
    (void)Event;
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The 1-pixel frame: shown when focused (htFocused) or always (htSingle); else
    // drawn in the viewer's own colour, which hides it.
    const bool visible = (BorderStyle_ == THTMLBorderStyle::htFocused && hasFocus()) ||
                         BorderStyle_ == THTMLBorderStyle::htSingle;
    painter.setPen(visible ? ToQColor(clBtnText) : palette().color(QPalette::Window));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

bool THTMLViewer::event(QEvent *Event) {
    // The panel's cursor follows the viewer's (links show the hand over it all the same).
    // Qt also reports changes of the children's cursors here: only a new viewer cursor counts.
    if (Event->type() == QEvent::CursorChange && PaintPanel_ && cursor().shape() != OwnCursorShape_) {
        OwnCursorShape_ = cursor().shape();
        PaintPanel_->setCursor(cursor());
    }
    return QWidget::event(Event);
}

void THTMLViewer::focusInEvent(QFocusEvent *Event) {
    QWidget::focusInEvent(Event);
    update();
}

void THTMLViewer::focusOutEvent(QFocusEvent *Event) {
    QWidget::focusOutEvent(Event);
    update();
}

}  // namespace mervo
