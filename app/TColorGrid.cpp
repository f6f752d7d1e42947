/*
 * Paints the sixteen standard colours as a grid that stretches with the widget, and maps clicks,
 * tooltips and keys back to cell indices. CellRect and CellAt convert between a row-major index (0
 * to 15) and an area of pixels, and painting, tooltips and picks all go through them. Two indices
 * are kept: Foreground_, the picked cell, whose change emits Change, and FocusCell_, the keyboard
 * cursor. A pick sets both, while the arrow keys move only the focus.
 */
#include "app/TColorGrid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/ColorText.h"
#include "platform/qt/QtCanvas.h"

namespace mervo {

namespace {

constexpr int kCellWidth = 20;
constexpr int kCellHeight = 18;

// "Navy" for clNavy: the name a tooltip and a screen reader give the cell.
QString CellName(TColor color) {
    return QString::fromStdString(ColorToIdent(color).substr(2));
}

}  // namespace

const std::array<TColor, TColorGrid::kCellCount> &TColorGrid::StandardColors() {
    static const std::array<TColor, kCellCount> colors{
        clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
        clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    return colors;
}

TColorGrid::TColorGrid(const QString &Name, int Tag, QWidget *Parent) : QWidget(Parent), Tag_(Tag) {
    setObjectName(Name);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TColor TColorGrid::ForegroundColor() const {
    // With no pick yet (-1) the result is clBlack, the first cell's colour, even though no cell is
    // marked.
    return Foreground_ < 0 ? clBlack : StandardColors()[std::size_t(Foreground_)];
}

void TColorGrid::SetForegroundEnabled(bool Value) {
    ForegroundEnabled_ = Value;
    update();
}

QRect TColorGrid::CellRect(int Index) const {
    const int column = Index % kColumns, row = Index / kColumns;
    // Each edge is scaled from the whole width, so neighbouring cells share an edge and the last
    // column ends exactly at width(). With width 163, column 1 spans 20 to 40 and column 7 spans
    // 142 to 163.
    const int left = column * width() / kColumns, right = (column + 1) * width() / kColumns;
    const int top = row * height() / kRows, bottom = (row + 1) * height() / kRows;
    return QRect(left, top, right - left, bottom - top);
}

int TColorGrid::CellAt(const QPoint &At) const {
    if (!rect().contains(At)) return -1;
    // The point is scaled back to a column and row, and std::max avoids a division by zero on an
    // empty widget. With width 160, x = 45 gives 45 * 8 / 160 = column 2.
    const int column = std::min(At.x() * kColumns / std::max(width(), 1), kColumns - 1);
    const int row = std::min(At.y() * kRows / std::max(height(), 1), kRows - 1);
    return row * kColumns + column;
}

QSize TColorGrid::sizeHint() const {
    return QSize(kColumns * kCellWidth, kRows * kCellHeight);
}

// The minimum equals the preferred size, so a layout never shrinks the grid below 160 by 36
// pixels.
QSize TColorGrid::minimumSizeHint() const {
    return sizeHint();
}

void TColorGrid::Pick(int Index) {
    Foreground_ = Index;
    // Moving the focus with the pick keeps the keyboard cursor on a clicked cell, so the next
    // arrow key starts from there.
    FocusCell_ = Index;
    update();
    emit Change();
}

bool TColorGrid::event(QEvent *Event) {
    if (Event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(Event);
        const int cell = CellAt(help->pos());
        if (cell >= 0) {
            const QString tip = toolTip().isEmpty()
                                    ? CellName(StandardColors()[std::size_t(cell)])
                                    : CellName(StandardColors()[std::size_t(cell)]) + " - " + toolTip();
            QToolTip::showText(help->globalPos(), tip, this, CellRect(cell));
        }
        // The tooltip event is consumed even outside a cell, so a tooltip set on the widget only
        // ever appears after a cell name, as "Navy - text".
        return true;
    }
    return QWidget::event(Event);
}

void TColorGrid::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    for (int i = 0; i < kCellCount; ++i) {
        const QRect cell = CellRect(i);
        const QColor color = ToQColor(StandardColors()[std::size_t(i)]);
        painter.fillRect(cell, color);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        // Foreground_ of -1 matches no i, so nothing is marked before the first pick.
        if (ForegroundEnabled_ && i == Foreground_) {
            // The marker is drawn in the cell's contrasting colour, as "FG".
            painter.setPen(color.lightness() < 128 ? Qt::white : Qt::black);
            painter.drawText(cell, Qt::AlignCenter, "FG");
        }
    }
    if (hasFocus()) {
        // A frame in the cell's contrasting colour shows on dark and light cells alike.
        const QColor cell = ToQColor(StandardColors()[std::size_t(FocusCell_)]);
        painter.setPen(QPen(cell.lightness() < 128 ? Qt::white : Qt::black, 2));
        painter.drawRect(CellRect(FocusCell_).adjusted(2, 2, -2, -2));
    }
}

void TColorGrid::mousePressEvent(QMouseEvent *Event) {
    // Other buttons keep the base class's handling. A press that CellAt places outside the grid
    // gives -1 and picks nothing.
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    const int cell = CellAt(Event->position().toPoint());
    if (cell >= 0) Pick(cell);
}

void TColorGrid::keyPressEvent(QKeyEvent *Event) {
    // Moves are clamped, not wrapped: Right in column 7 stays in column 7, and Down on the second
    // row stays there. Home and End move along the current row only.
    int column = FocusCell_ % kColumns, row = FocusCell_ / kColumns;
    switch (Event->key()) {
        case Qt::Key_Left:
            column = std::max(column - 1, 0);
            break;
        case Qt::Key_Right:
            column = std::min(column + 1, kColumns - 1);
            break;
        case Qt::Key_Up:
            row = std::max(row - 1, 0);
            break;
        case Qt::Key_Down:
            row = std::min(row + 1, kRows - 1);
            break;
        case Qt::Key_Home:
            column = 0;
            break;
        case Qt::Key_End:
            column = kColumns - 1;
            break;
        case Qt::Key_Space:
            Pick(FocusCell_);
            return;
        default:
            // Enter and Esc go on to the dialog's buttons.
            QWidget::keyPressEvent(Event);
            return;
    }
    FocusCell_ = row * kColumns + column;
    update();
}

}  // namespace mervo
