#pragma once
// The system calls every file MERVO writes goes through: writing bytes, flushing them
// to the disk, renaming, truncating. Tests install a layer that fails like a full disk
// or stops like a killed program, to show that no file is ever left half-written.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace mervo {

class TFileLayer {
  public:
    virtual ~TFileLayer() = default;
    // As write(2), fsync(2), rename(2) and ftruncate(2): -1 and errno on failure.
    virtual ssize_t Write(int Fd, const char *Data, std::size_t Size) = 0;
    virtual int Sync(int Fd) = 0;
    virtual int Rename(const std::string &From, const std::string &To) = 0;
    virtual int Truncate(int Fd, off_t Size) = 0;
};

// The layer in use: the system's until a test installs another.
TFileLayer &FileLayer();
// The system's own layer, whatever is installed (a test layer passes calls on to it).
TFileLayer &SystemFileLayer();
// Installs a layer (not owned); nullptr restores the system's.
void SetFileLayer(TFileLayer *Layer);

// Writes all of Text to Fd through the layer, going on after interrupted or short
// writes; false with errno set when the layer refuses.
bool WriteAll(int Fd, std::string_view Text);

}  // namespace mervo
