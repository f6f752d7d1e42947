#pragma once
// A panel as the shell's bars use it: fixed children placed by pixel, and an optional
// caption drawn at its left (the status bar shows the link under the mouse this way).
#include <QFrame>

class QLabel;

namespace mervo {

class TPanel : public QFrame {
    Q_OBJECT

  public:
    explicit TPanel(const QString &name, QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QLabel *Caption_;
};

}  // namespace mervo
