#pragma once
// A file layer for tests that fails the way disks and programs do: a disk that fills up
// after a number of bytes, a flush or rename that fails, a program killed in the middle
// of a write. It counts what was asked of it, and is installed for its lifetime.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>

#include "platform/FileLayer.h"

namespace mervo::test {

// Thrown by the layer where a killed program would stop: nothing after it runs.
struct TProgramKilled {};

class TFaultyFileLayer : public TFileLayer {
  public:
    TFaultyFileLayer() { SetFileLayer(this); }
    ~TFaultyFileLayer() override { SetFileLayer(nullptr); }
    TFaultyFileLayer(const TFaultyFileLayer &) = delete;
    TFaultyFileLayer &operator=(const TFaultyFileLayer &) = delete;

    // Bytes the disk still takes; a write beyond them is cut short, then refused with
    // ENOSPC, as a full disk does.
    std::size_t SpaceLeft = std::numeric_limits<std::size_t>::max();
    // Bytes written before the program is killed (TProgramKilled is thrown).
    std::size_t KillAfter = std::numeric_limits<std::size_t>::max();
    int SyncError = 0;    // errno for every flush, 0 for success
    int RenameError = 0;  // errno for every rename, 0 for success

    // What was asked.
    std::size_t BytesWritten = 0;
    int Renames = 0;
    int Truncations = 0;

    ssize_t Write(int Fd, const char *Data, std::size_t Size) override {
        const std::size_t kill = KillAfter > BytesWritten ? KillAfter - BytesWritten : 0;
        if (kill == 0) throw TProgramKilled{};
        std::size_t n = std::min({Size, SpaceLeft, kill});
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t done = SystemFileLayer().Write(Fd, Data, n);
        if (done > 0) {
            SpaceLeft -= std::size_t(done);
            BytesWritten += std::size_t(done);
        }
        return done;
    }
    int Sync(int Fd) override {
        if (SyncError == 0) return SystemFileLayer().Sync(Fd);
        errno = SyncError;
        return -1;
    }
    int Rename(const std::string &From, const std::string &To) override {
        ++Renames;
        if (RenameError == 0) return SystemFileLayer().Rename(From, To);
        errno = RenameError;
        return -1;
    }
    int Truncate(int Fd, off_t Size) override {
        ++Truncations;
        return SystemFileLayer().Truncate(Fd, Size);
    }
};

}  // namespace mervo::test
