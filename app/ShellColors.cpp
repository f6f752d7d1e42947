/*
 * Turns a TColor into a QColor. Plain values are split into their red, green and blue parts, while
 * system colours are looked up in the application palette at the time of each call. A palette
 * change therefore alters what later calls return for system colours, but never for plain ones.
 */
#include "app/ShellColors.h"

#include <QApplication>
#include <QPalette>

namespace mervo {

QColor ToQColor(TColor color) {
    // A plain colour never touches the palette.
    if (!IsSystemColor(color)) return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    const QPalette pal = QApplication::palette();
    switch (color) {
        case clWindow:
            return pal.color(QPalette::Base);
        case clWindowText:
        case clMenuText:
            return pal.color(QPalette::Text);
        case clHighlight:
        case clActiveCaption:
        case clActiveBorder:
            return pal.color(QPalette::Highlight);
        case clHighlightText:
        case clCaptionText:
            return pal.color(QPalette::HighlightedText);
        case clBtnText:
            return pal.color(QPalette::ButtonText);
        case clGrayText:
        case clInactiveCaptionText:
            // Grey text takes the Text role of the disabled colour group; every other case reads
            // the current group.
            return pal.color(QPalette::Disabled, QPalette::Text);
        case clBtnShadow:
        case clWindowFrame:
            return pal.color(QPalette::Dark);
        case clBtnHighlight:
            return pal.color(QPalette::Light);
        case clInactiveCaption:
        case clInactiveBorder:
            return pal.color(QPalette::Midlight);
        case clBackground:
        case clAppWorkSpace:
            return pal.color(QPalette::Window);
        default:
            return pal.color(QPalette::Button);  // clBtnFace, clMenu, clScrollBar
    }
}

}  // namespace mervo
