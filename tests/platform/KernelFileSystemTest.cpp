// Kernel file systems are recognised by their type, through a path or an open file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/KernelFileSystem.h"

namespace mervo {
namespace {

TEST(KernelFileSystem, ProcAndSysAreKernelFileSystemsAndTemporaryFilesAreNot) {
    // Each kernel path is checked only where it exists, so the test also runs where /proc or /sys
    // is absent. A path that also opens is checked a second time through its descriptor.
    for (const char *path : {"/proc", "/proc/self/pagemap", "/sys/kernel"}) {
        if (!std::filesystem::exists(path)) continue;
        EXPECT_TRUE(IsKernelFileSystem(path)) << path;
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        // A path that exists but cannot be opened still counts for the path check above.
        if (fd < 0) continue;
        EXPECT_TRUE(IsKernelFileSystem(fd)) << path;
        ::close(fd);
    }
    const std::string temp = std::filesystem::temp_directory_path().string();
    EXPECT_FALSE(IsKernelFileSystem(temp));
    // A missing path gives false rather than an error.
    EXPECT_FALSE(IsKernelFileSystem(std::string("/no/such/path")));
    const int fd = ::open(temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(IsKernelFileSystem(fd));
    ::close(fd);
}

}  // namespace
}  // namespace mervo
