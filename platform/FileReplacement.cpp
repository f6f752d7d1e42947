/*
 * Writes a file's new content to a sibling made by mkstemp and renames it over the target once it
 * is flushed. The constructor resolves symbolic links and copies permissions, Write appends
 * through the file layer, and Commit syncs, closes and renames. The first errno is kept in Error_,
 * and after that every later step does nothing and returns it. The destructor closes a still-open
 * descriptor and unlinks the temporary file unless the rename succeeded.
 */
#include "platform/FileReplacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileLayer.h"

namespace mervo {

namespace fs = std::filesystem;

namespace {

// The file a write replaces: the target of a symbolic link, so the link stays.
std::string WriteTarget(const std::string &FileName) {
    std::error_code ec;
    if (fs::is_symlink(FileName, ec)) {
        // weakly_canonical follows the whole chain of links; on error the given name is used as it
        // is.
        const fs::path target = fs::weakly_canonical(FileName, ec);
        if (!ec) return target.string();
    }
    return FileName;
}

}  // namespace

TFileReplacement::TFileReplacement(const std::string &Target) : Target_(WriteTarget(Target)) {
    // mkstemp replaces the six X's in place, so name holds the real path only after the call.
    std::string name = Target_ + ".XXXXXX";
    Fd_ = ::mkstemp(name.data());
    if (Fd_ < 0) {
        Fail();
        return;
    }
    Temporary_ = std::move(name);
    // The new file gets the old one's permissions, or the usual ones for a new file.
    struct stat old {};
    if (::stat(Target_.c_str(), &old) == 0) {
        ::fchmod(Fd_, old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once; a mask
        // of 022 gives mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(Fd_, 0666 & ~mask);
    }
}

TFileReplacement::~TFileReplacement() {
    if (Fd_ >= 0) ::close(Fd_);
    if (!Committed_ && !Temporary_.empty()) ::unlink(Temporary_.c_str());
}

void TFileReplacement::Fail() {
    // Only the first error is kept, and an errno of 0 still records EIO, so Failed() turns true.
    if (Error_ == 0) Error_ = errno != 0 ? errno : EIO;
}

void TFileReplacement::Write(std::string_view Text) {
    if (Failed()) return;
    if (!WriteAll(Fd_, Text)) Fail();
}

int TFileReplacement::Commit() {
    if (Failed()) return Error_;
    if (FileLayer().Sync(Fd_) != 0) {
        Fail();
        return Error_;
    }
    const int fd = Fd_;
    // Cleared before close so the destructor never closes the descriptor a second time, even when
    // close fails.
    Fd_ = -1;
    // On a failed close or rename, Committed_ stays false, so the destructor unlinks the temporary
    // file and the target keeps its old content.
    if (::close(fd) != 0 || FileLayer().Rename(Temporary_, Target_) != 0) {
        Fail();
        return Error_;
    }
    Committed_ = true;
    return 0;
}

int ReplaceFileContent(const std::string &FileName, std::string_view Content) {
    TFileReplacement file(FileName);
    file.Write(Content);
    return file.Commit();
}

}  // namespace mervo
