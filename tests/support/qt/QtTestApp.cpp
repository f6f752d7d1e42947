#include "tests/support/qt/QtTestApp.h"

#include <QApplication>

namespace mervo::test {

void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "mervo-tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: widgets of static test objects may outlive main.
    new QApplication(argc, argv);
}

}  // namespace mervo::test
