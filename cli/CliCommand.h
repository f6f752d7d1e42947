#pragma once
// A mervo-cli command: each command file registers itself with MERVO_CLI_COMMAND,
// so adding a command touches no shared table.
#include <string>
#include <vector>

namespace mervo::cli {

struct CliCommand {
    const char *name;
    const char *usage;  // one line: the arguments after the command name
    // Runs the command with the arguments after its name; returns the exit code.
    int (*run)(const std::vector<std::string> &args);
};

// Adds a command to the table; returns true so it can initialise a static.
bool RegisterCommand(const CliCommand &command);
const std::vector<CliCommand> &Commands();

// The module of the commands that paint (render, print), beside the executable.
inline constexpr const char *QtCommandsModule = "mervo-cli-qt.so";
// A symbol of a module beside the executable, which is loaded on first use; nullptr
// (and a line on stderr saying why) when the module or the symbol is missing.
void *QtModuleSymbol(const char *module, const char *name);

}  // namespace mervo::cli

#define MERVO_CLI_CONCAT2(a, b) a##b
#define MERVO_CLI_CONCAT(a, b) MERVO_CLI_CONCAT2(a, b)
#define MERVO_CLI_COMMAND(name, usage, fn)                      \
    static const bool MERVO_CLI_CONCAT(Registered_, __LINE__) = \
        ::mervo::cli::RegisterCommand(::mervo::cli::CliCommand{name, usage, fn})
