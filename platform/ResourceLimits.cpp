/*
 * Computes the limits once per process in function-local statics and checks files against them
 * with fstat or stat. The kernel file system test runs before the size test. A failed stat yields
 * None, so the later open reports the real error.
 */
#include "platform/ResourceLimits.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/KernelFileSystem.h"

namespace mervo {

constexpr std::int64_t kMiB = std::int64_t{1024} * 1024;

std::int64_t MaxDocumentBytes() {
    static const std::int64_t limit = [] {
        std::int64_t mb = 256;
        if (const char *text = std::getenv("MERVO_MAX_DOCUMENT_MB")) {
            std::int64_t value = 0;
            const char *end = text + std::strlen(text);
            auto [ptr, ec] = std::from_chars(text, end, value);
            // Up to 1 TiB: larger numbers would overflow as bytes and mean nothing here.
            if (ec == std::errc() && ptr == end && value > 0) mb = std::min<std::int64_t>(value, 1 << 20);
        }
        // For example, MERVO_MAX_DOCUMENT_MB=512 returns 536870912 bytes, while "0", "-3" or "12x"
        // fail the test above and keep 256 MiB.
        return mb * kMiB;
    }();
    return limit;
}

std::int64_t MaxPictureFileBytes() {
    return 64 * kMiB;
}

std::int64_t PictureMemoryBudget() {
    static const std::int64_t budget = [] {
        std::int64_t b = 512 * kMiB;
        const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
        // With 1 GiB of RAM the budget is 256 MiB; 2 GiB or more leaves 512 MiB; if sysconf cannot
        // tell, 512 MiB stands.
        if (pages > 0 && pageSize > 0) b = std::min(b, std::int64_t(pages) * pageSize / 4);
        return b;
    }();
    return budget;
}

TFileRefusal CheckReadableFile(int fd, std::int64_t maxBytes) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return TFileRefusal::None;
    // The kernel check comes first, since a file there can report a small size and still read
    // without end.
    if (IsKernelFileSystem(fd)) return TFileRefusal::KernelFileSystem;
    return std::int64_t(st.st_size) > maxBytes ? TFileRefusal::TooLarge : TFileRefusal::None;
}

TFileRefusal CheckReadableFile(const std::string &path, std::int64_t maxBytes) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return TFileRefusal::None;
    if (IsKernelFileSystem(path)) return TFileRefusal::KernelFileSystem;
    return std::int64_t(st.st_size) > maxBytes ? TFileRefusal::TooLarge : TFileRefusal::None;
}

std::string RefusalMessage(TFileRefusal refusal, const std::string &name) {
    switch (refusal) {
        case TFileRefusal::None:
            break;
        case TFileRefusal::KernelFileSystem:
            return "Can't read file: " + name;
        case TFileRefusal::TooLarge:
            return "File too large to show: " + name;
    }
    // None gives an empty message.
    return {};
}

}  // namespace mervo
