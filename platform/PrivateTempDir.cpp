/*
 * Picks a per-user folder under XDG_RUNTIME_DIR, or else under TMPDIR or /tmp, and creates it with
 * mode 0700 when it is missing. It then uses lstat to check that what stands there is a real
 * directory owned by this user with no group or other permission bits. Any failure throws
 * std::runtime_error naming the folder and the reason, so a caller never receives a path it should
 * not write into.
 */
#include "platform/PrivateTempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace mervo {

namespace {

std::string Environment(const char *Name) {
    const char *value = std::getenv(Name);
    return value ? value : "";
}

// An environment value naming a folder, without trailing "/".
std::string FolderFrom(const char *Name) {
    std::string value = Environment(Name);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return value;
}

bool IsDirectory(const std::string &Path) {
    struct stat info {};
    // Only an absolute path naming an existing directory counts. An unset variable gives an empty
    // string and fails here, which passes the choice on to the next place.
    return !Path.empty() && Path[0] == '/' && stat(Path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void Fail(const std::string &Folder, const std::string &Why) {
    throw std::runtime_error("Cannot use the temporary folder " + Folder + ": " + Why);
}

}  // namespace

std::string PrivateTempDirectory() {
    std::string folder;
    if (const std::string runtime = FolderFrom("XDG_RUNTIME_DIR"); IsDirectory(runtime)) {
        folder = runtime + "/mervo";
    } else {
        std::string tmp = FolderFrom("TMPDIR");
        if (!IsDirectory(tmp)) tmp = "/tmp";
        folder = tmp + "/mervo-" + std::to_string(getuid());
    }
    // EEXIST is accepted so that a folder made by an earlier run is reused; the checks below
    // decide whether it may be used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail(folder, std::strerror(errno));
    // lstat: a link standing in the folder's place is refused, not followed.
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) Fail(folder, std::strerror(errno));
    if (!S_ISDIR(info.st_mode)) Fail(folder, "not a directory");
    if (info.st_uid != getuid()) Fail(folder, "owned by another user");
    // Mask 077 holds the group and other permission bits; any one of them set refuses the folder.
    if ((info.st_mode & 077) != 0) Fail(folder, "open to other users");
    return folder + "/";
}

}  // namespace mervo
