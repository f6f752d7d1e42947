// MERVO: the desktop program. Start-up order: look for a running instance (a second
// start hands over its first argument and ends), become the running instance, compute
// the program directory, set the title, create the main window and run.
#include <QApplication>

#include "app/LinkTarget.h"
#include "app/TFM_PlatForm.h"
#include "app/TInstanceChannel.h"
#include "platform/Paths.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtProgramLauncher.h"

int main(int argc, char **argv) {
    using namespace mervo;
    QApplication app(argc, argv);

    std::vector<std::string> arguments;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) arguments.push_back(args[i].toStdString());

    TInstanceChannel channel(TInstanceChannel::DefaultServerName());
    // The running instance comes to the front and opens our first argument (a relative
    // file name made full here, where it was meant); this start shows no window and
    // touches no setting.
    const std::string handOver = arguments.empty() ? std::string() : HandOverText(arguments.front());
    if (channel.FindRunningInstance()) {
        channel.HandOver(handOver);
        return 0;
    }
    if (!channel.Listen() && channel.FindRunningInstance()) {  // started at the same moment
        channel.HandOver(handOver);
        return 0;
    }

    QtDialogService dialogs;
    QtClipboard clipboard;
    QtProgramLauncher launcher;
    SetDialogs(&dialogs);
    SetClipboard(&clipboard);
    SetLauncher(&launcher);

    TStartInfo info{arguments, ProgramDirectory()};
    QCoreApplication::setApplicationName("MERVO");
    int result = 0;
    {
        TFM_PlatForm window(std::move(info));
        window.FormCreate();
        QObject::connect(&channel, &TInstanceChannel::HandOverReceived, &window,
                         [&window](const QString &text) { window.ReceiveHandOver(text.toStdString()); });
        window.show();
        result = app.exec();
    }
    SetLauncher(nullptr);
    SetClipboard(nullptr);
    SetDialogs(nullptr);
    return result;
}
