/*
 * Routes file writes, syncs, renames and truncations through one swappable layer. A file-scope
 * pointer starts at the system layer, which forwards each call to the matching POSIX or C call.
 * SetFileLayer swaps the pointer, and FileLayer reads it on every call, so WriteAll follows
 * whatever layer is installed at that moment.
 */
#include "platform/FileLayer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mervo {

namespace {

class TSystemFileLayer final : public TFileLayer {
  public:
    ssize_t Write(int Fd, const char *Data, std::size_t Size) override { return ::write(Fd, Data, Size); }
    int Sync(int Fd) override { return ::fsync(Fd); }
    int Rename(const std::string &From, const std::string &To) override {
        return std::rename(From.c_str(), To.c_str());
    }
    int Truncate(int Fd, off_t Size) override { return ::ftruncate(Fd, Size); }
};

TSystemFileLayer SystemLayer;
TFileLayer *Installed = &SystemLayer;

}  // namespace

TFileLayer &FileLayer() {
    return *Installed;
}

TFileLayer &SystemFileLayer() {
    return SystemLayer;
}

void SetFileLayer(TFileLayer *Layer) {
    Installed = Layer ? Layer : &SystemLayer;
}

bool WriteAll(int Fd, std::string_view Text) {
    while (!Text.empty()) {
        // The layer is fetched again on each pass. A short write of 4 of 10 bytes leaves 6, which
        // remove_prefix passes to the next call.
        const ssize_t n = FileLayer().Write(Fd, Text.data(), Text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;  // a write that makes no progress would loop for ever
            return false;
        }
        Text.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace mervo
