#include "app/TInstanceChannel.h"

#include <unistd.h>

#include <QLocalSocket>
#include <memory>

namespace mervo {

namespace {

constexpr int kConnectWaitMs = 1000;
const QByteArray kMagic = "MERVO ";

// How much of `data` a complete message needs, or -1 for "malformed", 0 for "not yet".
qsizetype ParseMessage(const QByteArray &data, QString *text) {
    const qsizetype headerEnd = data.indexOf('\n');
    if (headerEnd < 0) return data.size() > 32 ? -1 : 0;
    if (!data.startsWith(kMagic)) return -1;
    bool ok = false;
    const int length = data.mid(kMagic.size(), headerEnd - kMagic.size()).toInt(&ok);
    if (!ok || length < 0 || length > TInstanceChannel::kMaxText) return -1;
    if (data.size() < headerEnd + 1 + length) return 0;
    *text = QString::fromUtf8(data.mid(headerEnd + 1, length));
    return headerEnd + 1 + length;
}

}  // namespace

TInstanceChannel::TInstanceChannel(QString serverName, QObject *parent)
    : QObject(parent), Name_(std::move(serverName)) {
    // Only this user may talk to the running instance.
    Server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server_, &QLocalServer::newConnection, this, &TInstanceChannel::Accept);
}

QString TInstanceChannel::DefaultServerName() {
    const QByteArray custom = qgetenv("MERVO_INSTANCE_NAME");
    if (!custom.isEmpty()) return QString::fromLocal8Bit(custom);
    return ServerNameFor(getuid(), qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
}

QString TInstanceChannel::ServerNameFor(unsigned UserId, const QString &WaylandDisplay,
                                        const QString &X11Display) {
    QString name = QString("mervo-instance-%1").arg(UserId);
    const QString display = WaylandDisplay.isEmpty() ? X11Display : WaylandDisplay;
    if (display.isEmpty()) return name;
    // A Wayland display may be a full path; the socket name must stay one plain name.
    QString plain = display;
    for (QChar &c : plain)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '.' && c != '-') c = '_';
    return name + "-" + plain;
}

bool TInstanceChannel::FindRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(Name_);
    const bool found = socket.waitForConnected(kConnectWaitMs);
    if (found) socket.abort();
    return found;
}

bool TInstanceChannel::Listen() {
    // Listening with access options replaces whatever file has the name, a live
    // instance's socket included: ask first.
    if (FindRunningInstance()) return false;
    if (Server_.listen(Name_)) return true;
    if (Server_.serverError() != QAbstractSocket::AddressInUseError) return false;
    // The name is taken: by a live instance that started at the same moment, or by a
    // socket file an ended instance left behind.
    if (FindRunningInstance()) return false;
    QLocalServer::removeServer(Name_);
    return Server_.listen(Name_);
}

bool TInstanceChannel::HandOver(const std::string &text) const {
    if (text.size() > std::size_t(kMaxText)) return false;
    QLocalSocket socket;
    socket.connectToServer(Name_);
    if (!socket.waitForConnected(kConnectWaitMs)) return false;
    QByteArray message = kMagic + QByteArray::number(qsizetype(text.size())) + '\n';
    message += QByteArray(text.data(), qsizetype(text.size()));
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kConnectWaitMs)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectWaitMs);
    return true;
}

void TInstanceChannel::Accept() {
    while (QLocalSocket *socket = Server_.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            QString text;
            const qsizetype used = ParseMessage(*buffer, &text);
            if (used == 0) return;
            buffer->clear();
            // One message per connection; anything malformed is dropped unread.
            socket->abort();
            if (used > 0) emit HandOverReceived(text);
        });
    }
}

}  // namespace mervo
