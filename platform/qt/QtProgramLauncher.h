#pragma once
// Starts programs detached with QProcess and an argument list; never through a shell.
#include "platform/ProgramLauncher.h"

namespace mervo {

class QtProgramLauncher final : public ProgramLauncher {
  public:
    LaunchResult Start(const std::string &program, const std::vector<std::string> &arguments) override;
};

}  // namespace mervo
