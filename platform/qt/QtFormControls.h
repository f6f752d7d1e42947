#pragma once
// The window controls of form fields as QWidgets, children of one paint surface (the
// viewer's paint panel): QLineEdit, QPushButton, QCheckBox, a QRadioButton on a panel
// of its own (so Qt does not group the radio buttons; the form does), QListWidget,
// QComboBox and QPlainTextEdit.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/FormControls.h"

namespace mervo {

class QtControlHost final : public ControlHost {
  public:
    // Controls are made as children of Surface.
    explicit QtControlHost(QWidget *Surface);
    std::unique_ptr<WindowControl> MakeControl(TControlKind Kind) override;
    // The application's font.
    FontSpec SystemFont() const override;

  private:
    QPointer<QWidget> Surface_;
};

}  // namespace mervo
