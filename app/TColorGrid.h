#pragma once
// TColorGrid: the sixteen standard colours in two rows of eight. A click with the left
// mouse button picks a cell's colour as the grid's foreground colour; from the keyboard
// the arrow keys move the focus cell and Space picks it, so the grid can be used without
// a mouse. The grid can show a marker on the picked cell (ForegroundEnabled).
#include <QWidget>
#include <array>

#include "platform/Color.h"

namespace mervo {

class TColorGrid : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 2;
    static constexpr int kCellCount = kColumns * kRows;

    // The colours in cell order, row by row.
    static const std::array<TColor, kCellCount> &StandardColors();

    TColorGrid(const QString &Name, int Tag, QWidget *Parent = nullptr);

    // Tells the grids of one dialog apart in a shared handler.
    int Tag() const { return Tag_; }
    // The picked cell, -1 before the first pick.
    int ForegroundIndex() const { return Foreground_; }
    TColor ForegroundColor() const;
    bool ForegroundEnabled() const { return ForegroundEnabled_; }
    void SetForegroundEnabled(bool Value);
    // The cell that Space picks.
    int FocusCell() const { return FocusCell_; }
    QRect CellRect(int Index) const;
    // The cell under a point of the widget, -1 when there is none.
    int CellAt(const QPoint &At) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A colour was picked (by mouse or keyboard).
    void Change();

  protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

  private:
    void Pick(int Index);

    int Tag_;
    int Foreground_ = -1;
    bool ForegroundEnabled_ = true;
    int FocusCell_ = 0;
};

}  // namespace mervo
