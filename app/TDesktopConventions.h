#pragma once
// The conventions of Linux desktop programs that the main window adds to its own
// commands and shortcuts: Alt+Left and Alt+Right, Backspace in the page, F5, Ctrl+Q,
// F6 and Alt+D for the location bar; the mouse's back and forward buttons; HTML files
// dropped on the window; a minimum size and a start inside the screen's work area.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

class QMimeData;

namespace mervo {

class TFM_PlatForm;

class TDesktopConventions : public QObject {
    Q_OBJECT

  public:
    // The smallest window in which tool bar, location bar and page stay usable.
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 300;

    // Adds the conventions to Window; the window owns the object.
    explicit TDesktopConventions(TFM_PlatForm &Window);

  protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

  private:
    void AddShortcuts();
    // Puts the caret into the location bar with its whole text selected.
    void FocusLocation();
    bool TakeDrop(QEvent *Event);

    TFM_PlatForm &Window_;
    bool Placed_ = false;
};

// The local .htm and .html files among dropped data, in their order.
std::vector<std::string> DroppedHtmlFiles(const QMimeData &Data);

// Where a window whose frame is Frame starts: moved right and down as far as needed so
// that its top left corner lies inside Available; other positions stay.
QPoint TopLeftInside(const QRect &Frame, const QRect &Available);

}  // namespace mervo
