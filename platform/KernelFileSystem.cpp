/*
 * Asks the kernel for the file system type of an open descriptor or a path and compares it with a
 * fixed table of virtual file system magic numbers. Both entry points share one test, so a
 * descriptor and a path on the same mount give the same answer. A failed fstatfs or statfs call
 * gives false.
 */
#include "platform/KernelFileSystem.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace mervo {

// Not in every kernel header set.
constexpr long kConfigFsMagic = 0x62656570;
constexpr long kFuseControlMagic = 0x65735543;

// Recognised by the file system's type, not by where it is mounted.
static bool IsKernelType(const struct statfs &fs) {
    static const long kKernel[] = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,    DEVPTS_SUPER_MAGIC, CGROUP_SUPER_MAGIC,  CGROUP2_SUPER_MAGIC,
        DEBUGFS_MAGIC,    TRACEFS_MAGIC,  SECURITYFS_MAGIC,   BPF_FS_MAGIC,        PSTOREFS_MAGIC,
        BINFMTFS_MAGIC,   EFIVARFS_MAGIC, HUGETLBFS_MAGIC,    kConfigFsMagic,      kFuseControlMagic,
        SELINUX_MAGIC,    SMACK_MAGIC,    NSFS_MAGIC,         ANON_INODE_FS_MAGIC, SOCKFS_MAGIC,
        PIPEFS_MAGIC,     DEVMEM_MAGIC};
    // The cast gives f_type the table's element type, so the search compares values of one type.
    return std::find(std::begin(kKernel), std::end(kKernel), long(fs.f_type)) != std::end(kKernel);
}

bool IsKernelFileSystem(int fd) {
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 && IsKernelType(fs);
}

bool IsKernelFileSystem(const std::string &path) {
    struct statfs fs;
    return ::statfs(path.c_str(), &fs) == 0 && IsKernelType(fs);
}

}  // namespace mervo
