#include "html/document/DocumentStore.h"

namespace mervo {

namespace {

// One size for every block, and below the size at which the C library maps memory of
// its own: a document loaded again after a clear reuses the very blocks it gave back,
// where blocks growing in size would leave holes the next load cannot fill.
constexpr std::size_t BlockBytes = std::size_t(64) * 1024;
// A part larger than this gets a block of its own rather than waste the rest of one.
constexpr std::size_t LargestShared = BlockBytes / 8;

std::size_t AlignUp(std::size_t Offset, std::size_t Alignment) {
    return (Offset + Alignment - 1) / Alignment * Alignment;
}

}  // namespace

void *DocumentStore::Allocate(std::size_t Bytes, std::size_t Alignment) {
    // Blocks come from operator new, aligned for any part.
    if (Bytes > LargestShared) {
        Block own(static_cast<std::byte *>(::operator new(Bytes)));
        OwnBlocks_.push_back(std::move(own));
        Held_ += Bytes;
        return OwnBlocks_.back().get();
    }
    std::size_t at = AlignUp(Used_, Alignment);
    if (Blocks_.empty() || at + Bytes > BlockBytes) {
        Block fresh(static_cast<std::byte *>(::operator new(BlockBytes)));
        Blocks_.push_back(std::move(fresh));
        Held_ += BlockBytes;
        at = 0;
    }
    Used_ = at + Bytes;
    return Blocks_.back().get() + at;
}

void DocumentStore::Release() {
    Blocks_.clear();
    OwnBlocks_.clear();
    Used_ = 0;
    Held_ = 0;
}

}  // namespace mervo
