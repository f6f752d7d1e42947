#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mervo {

std::string QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

namespace {

// Copied document text ends its lines with CR LF; applications on this desktop expect
// LF alone and would show the CR as a stray character.
QString WithLineFeeds(const std::string &text) {
    QString plain = QString::fromStdString(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return plain;
}

}  // namespace

void QtClipboard::SetText(const std::string &text) {
    QGuiApplication::clipboard()->setText(WithLineFeeds(text));
}

void QtClipboard::SetSelectionText(const std::string &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) clipboard->setText(WithLineFeeds(text), QClipboard::Selection);
}

}  // namespace mervo
