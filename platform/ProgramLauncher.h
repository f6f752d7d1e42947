#pragma once
// Starting other programs (helper applications, the web browser, the tool-button
// program, the text viewer for exports). A program always gets its arguments as a
// list; nothing is ever handed to a shell, so no text from a document or the settings
// can change what is run.
#include <string>
#include <vector>

namespace mervo {

enum class LaunchResult {
    Started,
    NotFound,  // no such file, or not found on PATH
    Failed,    // found but could not be started
};

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` with `arguments`, detached (the call does not wait for it).
    virtual LaunchResult Start(const std::string &program, const std::vector<std::string> &arguments) = 0;
};

// The launcher in use. Until one is installed every start fails, so that nothing is
// started from a context (engine tests, mervo-cli) that did not ask for it.
ProgramLauncher &Launcher();
// Installs a launcher (not owned); nullptr restores the refusing default.
void SetLauncher(ProgramLauncher *launcher);

}  // namespace mervo
