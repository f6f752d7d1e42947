#include "cli/OffscreenApplication.h"

namespace mervo::cli {

bool PrepareOffscreenApplication(int *&Argc, char **&Argv) {
    if (QCoreApplication::instance()) return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps argc and argv for the application's life.
    static int argc = 1;
    static char name[] = "mervo-cli";
    static char *argv[] = {name, nullptr};
    Argc = &argc;
    Argv = argv;
    return true;
}

}  // namespace mervo::cli
