// mervo-cli: MERVO's headless companion (layout dumps, rendering, scanning).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli/CliCommand.h"

namespace mervo::cli {

static std::vector<CliCommand> &Table() {
    static std::vector<CliCommand> table;
    return table;
}

bool RegisterCommand(const CliCommand &command) {
    Table().push_back(command);
    std::sort(Table().begin(), Table().end(),
              [](const CliCommand &a, const CliCommand &b) { return std::strcmp(a.name, b.name) < 0; });
    return true;
}

const std::vector<CliCommand> &Commands() { return Table(); }

static void PrintUsage(std::FILE *to) {
    std::fprintf(to, "usage: mervo-cli COMMAND [ARGS...]\n\ncommands:\n");
    for (const CliCommand &c : Commands()) std::fprintf(to, "  %s %s\n", c.name, c.usage);
    if (Commands().empty()) std::fprintf(to, "  (none yet)\n");
}

}  // namespace mervo::cli

int main(int argc, char **argv) {
    using namespace mervo::cli;
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    for (const CliCommand &c : Commands()) {
        if (std::strcmp(c.name, argv[1]) == 0) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "mervo-cli: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
