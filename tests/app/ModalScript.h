#pragma once
// Drives a modal window in a test: the script runs once the window of type D is the
// active modal widget, inside its own event loop. A script must close the window; when
// no such window is shown, the test fails and whatever modal window is open is closed,
// so no test blocks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mervo::test {

template <class D>
void WhenShown(std::function<void(D &)> script) {
    QTimer::singleShot(0, [script] {
        auto *shown = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!shown) {
            ADD_FAILURE() << "the expected window is not shown";
            if (QWidget *other = QApplication::activeModalWidget()) other->close();
            return;
        }
        script(*shown);
    });
}

}  // namespace mervo::test
