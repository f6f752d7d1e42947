/*
 * Adds common desktop behaviour to the main window from outside it: keyboard shortcuts for back,
 * forward, reload, quit and the location bar, the mouse's side buttons, dropping HTML files onto
 * the window, and keeping the window's first placement reachable. One event filter, installed on
 * both the window and the application, handles the mouse, drag and show events. Every command
 * works by clicking the window's own buttons or calling its handlers, so the window's enabled
 * states and logic decide what happens. The window is the object's QObject parent, so it is
 * deleted with the window.
 */
#include "app/TDesktopConventions.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

#include "app/LinkTarget.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"

namespace mervo {

TDesktopConventions::TDesktopConventions(TFM_PlatForm &Window) : QObject(&Window), Window_(Window) {
    setObjectName("DesktopConventions");
    Window_.setMinimumSize(kMinimumWidth, kMinimumHeight);
    Window_.setAcceptDrops(true);
    Window_.installEventFilter(this);
    // The mouse's side buttons are pressed over any control of the window.
    qApp->installEventFilter(this);
    AddShortcuts();
}

void TDesktopConventions::AddShortcuts() {
    // Each shortcut is made a child of its context widget. The scope decides whether it fires
    // anywhere in the window or only while that widget has focus.
    auto add = [this](const QKeySequence &keys, QWidget *context, Qt::ShortcutContext scope, auto command) {
        auto *shortcut = new QShortcut(keys, context);
        shortcut->setContext(scope);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    TFM_PlatForm &w = Window_;
    // The buttons' enabled state says whether there is a page to go to.
    add(QKeySequence(Qt::ALT | Qt::Key_Left), &w, Qt::WindowShortcut, [&w] { w.BT_Prev->click(); });
    add(QKeySequence(Qt::ALT | Qt::Key_Right), &w, Qt::WindowShortcut, [&w] { w.BT_Next->click(); });
    // Only in the page: in the location bar Backspace deletes.
    add(QKeySequence(Qt::Key_Backspace), w.HTMLViewer1, Qt::WidgetShortcut, [&w] { w.BT_Prev->click(); });
    add(QKeySequence(Qt::Key_F5), &w, Qt::WindowShortcut, [&w] { w.ReloadClick(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), &w, Qt::WindowShortcut, [&w] { w.BT_EXITClick(); });
    add(QKeySequence(Qt::Key_F6), &w, Qt::WindowShortcut, [this] { FocusLocation(); });
    add(QKeySequence(Qt::ALT | Qt::Key_D), &w, Qt::WindowShortcut, [this] { FocusLocation(); });
}

void TDesktopConventions::FocusLocation() {
    if (!Window_.PA_Location->isVisibleTo(&Window_)) return;  // hidden by the user
    Window_.ED_Location->setFocus(Qt::ShortcutFocusReason);
    // With the text selected, typing replaces the whole location at once.
    Window_.ED_Location->selectAll();
}

bool TDesktopConventions::eventFilter(QObject *Watched, QEvent *Event) {
    switch (Event->type()) {
        case QEvent::MouseButtonPress: {
            auto *widget = qobject_cast<QWidget *>(Watched);
            // The application-wide filter also sees presses in dialogs and other top-level
            // windows; those pass through untouched.
            if (!widget || widget->window() != &Window_) return false;
            const Qt::MouseButton button = static_cast<QMouseEvent *>(Event)->button();
            if (button == Qt::BackButton) {
                Window_.BT_Prev->click();
                // Returning true swallows the press, so the control under the mouse does not also
                // react to it.
                return true;
            }
            if (button == Qt::ForwardButton) {
                Window_.BT_Next->click();
                return true;
            }
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Drag events aimed at child widgets are left to them. Only those aimed at the window
            // itself are taken here.
            return Watched == &Window_ && TakeDrop(Event);
        case QEvent::Show:
            // The saved place may lie above or left of this screen's work area (another
            // screen, a panel): the title bar must stay reachable.
            if (Watched == &Window_ && !Placed_) {
                // The flag is set first so the adjustment runs on the first show only, and later
                // shows leave the window wherever the user moved it.
                Placed_ = true;
                if (QScreen *screen = Window_.screen())
                    Window_.move(TopLeftInside(Window_.frameGeometry(), screen->availableGeometry()));
            }
            return false;
        default:
            return false;
    }
}

bool TDesktopConventions::TakeDrop(QEvent *Event) {
    auto *drop = static_cast<QDropEvent *>(Event);
    const std::vector<std::string> files =
        drop->mimeData() ? DroppedHtmlFiles(*drop->mimeData()) : std::vector<std::string>();
    // A drag carrying no local .htm or .html file is not taken, and the event goes on to normal
    // handling.
    if (files.empty()) return false;
    drop->acceptProposedAction();
    // DragEnter and DragMove only accept the drag. On the drop, only the first of several files is
    // opened.
    if (Event->type() == QEvent::Drop) Window_.OpenLocation(files.front());
    return true;
}

std::vector<std::string> DroppedHtmlFiles(const QMimeData &Data) {
    std::vector<std::string> files;
    for (const QUrl &url : Data.urls()) {
        // URLs that are not local files, such as http links, are skipped.
        if (!url.isLocalFile()) continue;
        const std::string file = url.toLocalFile().toStdString();
        const std::string extension = LinkExtension(file);
        if (extension == ".htm" || extension == ".html") files.push_back(file);
    }
    return files;
}

QPoint TopLeftInside(const QRect &Frame, const QRect &Available) {
    // Each coordinate is pulled in on its own: a frame at (-50, 10) in a work area starting at (0,
    // 30) moves to (0, 30).
    return {std::max(Frame.left(), Available.left()), std::max(Frame.top(), Available.top())};
}

}  // namespace mervo
