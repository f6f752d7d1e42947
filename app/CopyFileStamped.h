#pragma once
// The file copy of Save As and of "(Save to disk)" links.
#include <string>

namespace mervo {

// Copies Source's bytes to Destination (created or replaced), then gives Destination
// Source's time of last change and permission bits. Copying a file onto itself (the
// same name, or another name of the same file) leaves it intact. Throws EInOutError
// naming the file when Source cannot be read or Destination cannot be written; an
// existing destination keeps its old content then (the copy goes to a file beside it,
// renamed over it once complete).
void CopyFileStamped(const std::string &Source, const std::string &Destination);

}  // namespace mervo
