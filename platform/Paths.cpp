#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace mervo {

namespace {

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string ProgramDirectory() {
    std::error_code ec;
    std::string exeDir;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        exeDir = WithSlash(std::filesystem::current_path(ec).string());
    else
        exeDir = WithSlash(exe.parent_path().string());
    return ChooseProgramDirectory(exeDir, access(exeDir.c_str(), W_OK) == 0);
}

std::string UserConfigDirectory(const char *XdgConfigHome, const std::string &Home) {
    // A relative value is invalid on this desktop and is ignored.
    if (XdgConfigHome && XdgConfigHome[0] == '/') return WithSlash(XdgConfigHome) + "mervo/";
    return WithSlash(Home) + ".config/mervo/";
}

bool SeedProgramDirectory(const std::string &From, const std::string &Dir) {
    std::error_code ec;
    std::filesystem::create_directories(Dir, ec);
    if (!std::filesystem::is_directory(Dir, ec)) return false;
    for (const char *name : {"MERVOMSG.HTM", "MERVO.GIF"}) {
        const std::filesystem::path source = std::filesystem::path(From) / name;
        const std::filesystem::path copy = std::filesystem::path(Dir) / name;
        if (std::filesystem::exists(copy, ec) || !std::filesystem::is_regular_file(source, ec)) continue;
        std::filesystem::copy_file(source, copy, ec);  // a failed copy leaves the page empty
    }
    return true;
}

std::string ChooseProgramDirectory(const std::string &ExecutableDir, bool ExecutableDirWritable) {
    std::error_code ec;
    if (const char *home = std::getenv("MERVO_HOME"); home && *home) {
        // A relative MERVO_HOME means the directory the program was started in: the
        // location bar changes the current directory later, and the settings must not
        // follow it.
        const std::filesystem::path dir(home);
        if (dir.is_relative()) {
            const std::filesystem::path full = std::filesystem::absolute(dir, ec);
            if (!ec) return WithSlash(full.lexically_normal().string());
        }
        return WithSlash(home);
    }
    if (ExecutableDirWritable) return ExecutableDir;
    // Settings and bookmarks must be writable; the files beside the program are not.
    const std::string user = UserConfigDirectory(std::getenv("XDG_CONFIG_HOME"), HomeDirectory());
    return SeedProgramDirectory(ExecutableDir, user) ? user : ExecutableDir;
}

std::string HomeDirectory() {
    if (const char *home = std::getenv("HOME"); home && *home) return home;
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string ExtractFileName(const std::string &path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ExtractFilePath(const std::string &path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace mervo
