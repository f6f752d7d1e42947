#pragma once
// The viewer's paint surface: it paints the background and the document through an
// off-screen image of the invalid rectangle, and hands its mouse events to the viewer.
#include <QWidget>

namespace mervo {

class THTMLViewer;

class TPaintPanel : public QWidget {
    Q_OBJECT

  public:
    explicit TPaintPanel(THTMLViewer *Viewer);
    // The panel's colour (the document background shown where no image is tiled).
    void SetColor(const QColor &Color);
    const QColor &Color() const { return Color_; }

  protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

  private:
    THTMLViewer *Viewer_;
    QColor Color_;
};

}  // namespace mervo
