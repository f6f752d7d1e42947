// mervo-cli: MERVO's headless companion (layout dumps, rendering, scanning).
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>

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

const std::vector<CliCommand> &Commands() {
    return Table();
}

// Loads a module from beside the executable, once; the commands in it register
// themselves as it loads. Returns its handle, or nullptr (and says why on stderr) when
// it cannot be loaded.
static void *QtModule(const char *name) {
    static std::map<std::string, void *> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    void *&handle = loaded[name];
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return nullptr;
    std::string module(self, std::size_t(n));
    module.erase(module.rfind('/') + 1);
    module += name;
    handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) std::fprintf(stderr, "mervo-cli: cannot load its Qt module: %s\n", dlerror());
    return handle;
}

static bool LoadQtCommands() {
    return QtModule(QtCommandsModule) != nullptr;
}

void *QtModuleSymbol(const char *module, const char *name) {
    void *handle = QtModule(module);
    if (!handle) return nullptr;
    void *symbol = dlsym(handle, name);
    if (!symbol) std::fprintf(stderr, "mervo-cli: its module %s lacks %s\n", module, name);
    return symbol;
}

static const CliCommand *FindCommand(const char *name) {
    for (const CliCommand &c : Commands())
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

static void PrintUsage(std::FILE *to) {
    LoadQtCommands();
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
    const CliCommand *command = FindCommand(argv[1]);
    if (!command && LoadQtCommands()) command = FindCommand(argv[1]);
    if (command) {
        // No input may end the program on an allocation failure: it is an error like others.
        try {
            return command->run(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const std::bad_alloc &) {
            std::fprintf(stderr, "mervo-cli %s: not enough memory\n", argv[1]);
            return 1;
        }
    }
    std::fprintf(stderr, "mervo-cli: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
