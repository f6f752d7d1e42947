#include "app/CopyFileStamped.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "html/viewer/EInOutError.h"

namespace mervo {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string &what, const std::string &file) {
    const int code = errno;
    std::string message = what + file;
    if (code != 0) message += " (" + std::string(std::strerror(code)) + ")";
    throw EInOutError(message);
}

}  // namespace

void CopyFileStamped(const std::string &Source, const std::string &Destination) {
    std::error_code ec;
    // Opening the destination for writing would truncate the very file being read.
    if (fs::exists(Destination, ec) && fs::equivalent(Source, Destination, ec) && !ec) return;

    errno = 0;
    // A FIFO or device would block or never end; only regular files are copied.
    if (!fs::is_regular_file(Source, ec)) Fail("Cannot read file: ", Source);
    std::ifstream in(Source, std::ios::binary);
    if (!in.is_open()) Fail("Cannot read file: ", Source);
    errno = 0;
    std::ofstream out(Destination, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) Fail("Cannot create file: ", Destination);

    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got > 0 && !out.write(buffer, got)) Fail("Cannot write file: ", Destination);
    }
    if (in.bad()) Fail("Cannot read file: ", Source);
    out.close();
    if (out.fail()) Fail("Cannot write file: ", Destination);

    const fs::file_time_type stamp = fs::last_write_time(Source, ec);
    if (!ec) fs::last_write_time(Destination, stamp, ec);
    const fs::perms bits = fs::status(Source, ec).permissions();
    if (!ec) fs::permissions(Destination, bits & fs::perms::all, fs::perm_options::replace, ec);
}

}  // namespace mervo
