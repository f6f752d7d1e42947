/*
 * Centres a window on the available area of its own screen, or of the primary screen when it has
 * none, and does nothing when neither exists.
 */
#include "app/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace mervo {

void CenterOnScreen(QWidget &Window) {
    QScreen *screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    Window.move(area.x() + (area.width() - Window.width()) / 2,
                area.y() + (area.height() - Window.height()) / 2);
}

}  // namespace mervo
