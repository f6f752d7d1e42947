#pragma once
// A program launcher for tests: records every start instead of starting anything, and
// answers with a result the test chooses (Started unless told otherwise).
#include <string>
#include <vector>

#include "platform/ProgramLauncher.h"

namespace mervo::test {

struct LaunchRecord {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingLauncher final : public ProgramLauncher {
  public:
    // Installs itself as the launcher; the destructor restores the default.
    RecordingLauncher();
    ~RecordingLauncher() override;

    void SetResult(LaunchResult result) { Result_ = result; }
    const std::vector<LaunchRecord> &Launches() const { return Launches_; }

    LaunchResult Start(const std::string &program, const std::vector<std::string> &arguments) override;

  private:
    LaunchResult Result_ = LaunchResult::Started;
    std::vector<LaunchRecord> Launches_;
};

}  // namespace mervo::test
