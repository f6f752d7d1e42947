#include "app/CopyFileStamped.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "html/viewer/EInOutError.h"
#include "platform/FileReplacement.h"

namespace mervo {

namespace fs = std::filesystem;

void CopyFileStamped(const std::string &Source, const std::string &Destination) {
    std::error_code ec;
    // Opening the destination for writing would truncate the very file being read.
    if (fs::exists(Destination, ec) && fs::equivalent(Source, Destination, ec) && !ec) return;

    errno = 0;
    // A FIFO or device would block or never end; only regular files are copied.
    if (!fs::is_regular_file(Source, ec)) ThrowFileError("Cannot read file: ", Source, errno);
    std::ifstream in(Source, std::ios::binary);
    if (!in.is_open()) ThrowFileError("Cannot read file: ", Source, errno);
    // Written beside the destination and renamed over it: a full disk or a failed read
    // leaves an existing destination whole.
    TFileReplacement out(Destination);
    if (out.Failed()) ThrowFileError("Cannot create file: ", Destination, out.Error());

    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got > 0) out.Write(std::string_view(buffer, std::size_t(got)));
        if (out.Failed()) ThrowFileError("Cannot write file: ", Destination, out.Error());
    }
    if (in.bad()) ThrowFileError("Cannot read file: ", Source, errno);
    if (const int code = out.Commit()) ThrowFileError("Cannot write file: ", Destination, code);

    const fs::file_time_type stamp = fs::last_write_time(Source, ec);
    if (!ec) fs::last_write_time(Destination, stamp, ec);
    const fs::perms bits = fs::status(Source, ec).permissions();
    if (!ec) fs::permissions(Destination, bits & fs::perms::all, fs::perm_options::replace, ec);
}

}  // namespace mervo
