#pragma once
// The kernel's virtual file systems (proc, sysfs, debugfs and their kind) hold no
// documents: their "regular" files may be endless (/proc/self/pagemap reads as 256 GB),
// block, or have side effects when read. Nothing MERVO reads as a document, a picture or
// a scan candidate may lie on one.
#include <string>

namespace mervo {

// True when the open file or directory fd lies on a kernel file system.
bool IsKernelFileSystem(int fd);
// The same for a path (links followed); false when the path cannot be looked at.
bool IsKernelFileSystem(const std::string &path);

}  // namespace mervo
