#include "cli/OffscreenApplication.h"

namespace mervo::cli {

std::unique_ptr<QApplication> StartOffscreenApplication() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps argc and argv for the application's life.
    static int argc = 1;
    static char name[] = "mervo-cli";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace mervo::cli
