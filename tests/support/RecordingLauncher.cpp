/*
 * Records each start request with its arguments and answers with the chosen result. The destructor
 * uninstalls the launcher only while it is still the installed one.
 */
#include "tests/support/RecordingLauncher.h"

namespace mervo::test {

RecordingLauncher::RecordingLauncher() {
    SetLauncher(this);
}

RecordingLauncher::~RecordingLauncher() {
    if (&Launcher() == this) SetLauncher(nullptr);
}

LaunchResult RecordingLauncher::Start(const std::string &program, const std::vector<std::string> &arguments) {
    Launches_.push_back({program, arguments});
    return Result_;
}

}  // namespace mervo::test
