/*
 * Turns a program name into an executable path, taken as given when it contains a slash and
 * searched for on PATH otherwise. The program then starts detached, with its arguments passed as a
 * list.
 */
#include "platform/qt/QtProgramLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace mervo {

LaunchResult QtProgramLauncher::Start(const std::string &program, const std::vector<std::string> &arguments) {
    const QString name = QString::fromStdString(program);
    if (name.trimmed().isEmpty()) return LaunchResult::NotFound;
    QString path;
    if (name.contains('/')) {
        QFileInfo info(name);
        if (!info.exists()) return LaunchResult::NotFound;
        // An existing path that is not a file, or has no execute permission, gives Failed rather
        // than NotFound.
        if (!info.isFile() || !info.isExecutable()) return LaunchResult::Failed;
        path = info.absoluteFilePath();
    } else {
        path = QStandardPaths::findExecutable(name);
        if (path.isEmpty()) return LaunchResult::NotFound;
    }
    QStringList args;
    for (const std::string &a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(path, args) ? LaunchResult::Started : LaunchResult::Failed;
}

}  // namespace mervo
