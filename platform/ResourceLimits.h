#pragma once
// The bounds that keep any input from exhausting the program: how large a document or
// a picture file may be, and how much memory the decoded pictures of one document may
// take. Each is read once per process.
#include <cstdint>
#include <string>

namespace mervo {

// The largest document read, in bytes: 256 MiB, or MERVO_MAX_DOCUMENT_MB mebibytes when
// that environment variable holds a positive whole number.
std::int64_t MaxDocumentBytes();

// The largest picture file decoded, in bytes (64 MiB).
std::int64_t MaxPictureFileBytes();

// The memory the decoded pictures of one document may take together, in bytes: 512 MiB,
// or a quarter of the physical memory when that is less.
std::int64_t PictureMemoryBudget();

// Why a file may not be read as a document or a picture.
enum class TFileRefusal {
    None,
    KernelFileSystem,  // on proc, sysfs or their kind: no document, maybe endless
    TooLarge,          // larger than the limit given
};

// Checks the open file fd against the kernel file systems and a size limit in bytes.
TFileRefusal CheckReadableFile(int fd, std::int64_t maxBytes);
// The same for a path (links followed); None when the path cannot be looked at, so
// that opening it reports why.
TFileRefusal CheckReadableFile(const std::string &path, std::int64_t maxBytes);

// The message for a document that is refused: "File too large to show: NAME", or
// "Can't read file: NAME" for one on a kernel file system.
std::string RefusalMessage(TFileRefusal refusal, const std::string &name);

}  // namespace mervo
