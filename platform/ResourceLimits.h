#pragma once
// The bounds that keep any input from exhausting the program: how large a document or
// a picture file may be, and how much memory the decoded pictures of one document may
// take. Each is read once per process.
#include <cstdint>

namespace mervo {

// The largest document read, in bytes: 256 MiB, or MERVO_MAX_DOCUMENT_MB mebibytes when
// that environment variable holds a positive whole number.
std::int64_t MaxDocumentBytes();

// The largest picture file decoded, in bytes (64 MiB).
std::int64_t MaxPictureFileBytes();

// The memory the decoded pictures of one document may take together, in bytes: 512 MiB,
// or a quarter of the physical memory when that is less.
std::int64_t PictureMemoryBudget();

}  // namespace mervo
