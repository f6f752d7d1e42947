/*
 * Keeps one global launcher pointer that starts at a launcher refusing every start and can be
 * swapped. A null pointer falls back to the refusing launcher.
 */
#include "platform/ProgramLauncher.h"

namespace mervo {

namespace {

class RefusingLauncher final : public ProgramLauncher {
  public:
    LaunchResult Start(const std::string &, const std::vector<std::string> &) override {
        return LaunchResult::Failed;
    }
};

RefusingLauncher g_refusing;
ProgramLauncher *g_launcher = &g_refusing;

}  // namespace

ProgramLauncher &Launcher() {
    return *g_launcher;
}

void SetLauncher(ProgramLauncher *launcher) {
    g_launcher = launcher ? launcher : &g_refusing;
}

}  // namespace mervo
