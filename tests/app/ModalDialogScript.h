#pragma once
// Runs a command that shows a modal dialog, and acts on the dialog while it is shown.
// The script must close the dialog; one that leaves it open fails the test and the
// dialog is cancelled, so the command never blocks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace mervo::test {

template <class Dialog>
void RunWithDialog(const std::function<void()> &command, std::function<void(Dialog &)> script) {
    bool shown = false;
    QTimer::singleShot(0, [&shown, script] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "the dialog is not shown";
            if (modal) modal->close();
            return;
        }
        shown = true;
        script(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog->reject();
        }
    });
    command();
    // A command that showed nothing leaves the script waiting: it runs now and fails.
    if (!shown) QApplication::processEvents();
    EXPECT_TRUE(shown);
}

}  // namespace mervo::test
