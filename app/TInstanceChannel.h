#pragma once
// One running MERVO per user. The first instance listens on a local socket named per
// user; a second start connects, hands over its first argument and ends. The text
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

    // MERVO_INSTANCE_NAME when set (tests use their own), else a name for this user.
    static QString DefaultServerName();

    // True when a running instance answers on the server name.
    bool FindRunningInstance() const;
    // Makes this process the running instance. A socket left behind by an instance
    // that died is replaced. False when the name cannot be taken.
    bool Listen();
    // Sends the hand-over to the running instance and waits until it is written.
    bool HandOver(const std::string &text) const;

    const QString &ServerName() const { return name_; }

  signals:
    // A later start handed over `text` (empty: only come to the front).
    void HandOverReceived(const QString &text);

  private:
    void Accept();

    QString name_;
    QLocalServer server_;
};

}  // namespace mervo
