#include "html/document/DocumentStore.h"

namespace mervo {

namespace {

// The first block; later ones grow geometrically, so a large document needs few.
// Room a block leaves untouched costs address space only, not resident memory.
constexpr std::size_t FirstBlockBytes = std::size_t(16) * 1024;

}  // namespace

DocumentStore::DocumentStore() : Memory_(FirstBlockBytes, &Blocks_) {}

DocumentStore::~DocumentStore() = default;

void DocumentStore::Release() {
    Memory_.release();
}

void *DocumentStore::CountingHeap::do_allocate(std::size_t Bytes, std::size_t Alignment) {
    void *block = std::pmr::new_delete_resource()->allocate(Bytes, Alignment);
    Held_ += Bytes;
    return block;
}

void DocumentStore::CountingHeap::do_deallocate(void *Block, std::size_t Bytes, std::size_t Alignment) {
    std::pmr::new_delete_resource()->deallocate(Block, Bytes, Alignment);
    Held_ -= Bytes;
}

}  // namespace mervo
