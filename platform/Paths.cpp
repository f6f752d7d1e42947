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
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return WithSlash(std::filesystem::current_path(ec).string());
    return WithSlash(exe.parent_path().string());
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
