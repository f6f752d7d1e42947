#pragma once
// One running MERVO per desktop. The first instance listens on a local socket named
// after the user and the display; a second start on the same desktop connects, hands
// over its first argument and ends. A start on another display runs its own window. The text
// travels as "MERVO <byte count>\n" followed by the UTF-8 bytes; an empty text asks the
// running instance only to come to the front.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <string>

namespace mervo {

class TInstanceChannel : public QObject {
    Q_OBJECT

  public:
    // The largest text a running instance accepts; longer hand-overs are dropped.
    static constexpr int kMaxText = 64 * 1024;

    explicit TInstanceChannel(QString serverName, QObject *parent = nullptr);

    // MERVO_INSTANCE_NAME when set (tests use their own), else the name for this user
    // on this process's display (WAYLAND_DISPLAY, else DISPLAY).
    static QString DefaultServerName();
    // The name for a user on a display: "mervo-instance-UID", plus "-" and the display
    // name (WaylandDisplay when not empty, else X11Display) with every character other
    // than a letter, digit, "." or "-" written as "_" (":0" gives "_0").
    static QString ServerNameFor(unsigned UserId, const QString &WaylandDisplay, const QString &X11Display);

    // True when a running instance answers on the server name.
    bool FindRunningInstance() const;
    // Makes this process the running instance. A socket left behind by an instance
    // that died is replaced. False when the name cannot be taken.
    bool Listen();
    // Sends the hand-over to the running instance and waits until it is written.
    bool HandOver(const std::string &text) const;

    const QString &ServerName() const { return Name_; }

  signals:
    // A later start handed over `text` (empty: only come to the front).
    void HandOverReceived(const QString &text);

  private:
    void Accept();

    QString Name_;
    QLocalServer Server_;
};

}  // namespace mervo
