#pragma once
// The room a document's parts are made in: sections and table rows and cells are placed
// one after another in blocks of one size, and the blocks are freed together when the
// document is cleared or destroyed, instead of one heap allocation and one free per part.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "html/document/Owned.h"

namespace mervo {

class DocumentStore {
  public:
    DocumentStore() = default;
    ~DocumentStore() { Release(); }
    DocumentStore(const DocumentStore &) = delete;
    DocumentStore &operator=(const DocumentStore &) = delete;

    // A T made in the store; the handle destroys it, Release frees its room.
    template <class T, class... Args>
    Owned<T> Make(Args &&...Arguments) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        void *room = Allocate(sizeof(T), alignof(T));
        return Owned<T>::Stored(::new (room) T(std::forward<Args>(Arguments)...));
    }
    // A T made in Store, or on the heap when there is none (parts built without a
    // document). Parts whose constructors are not public befriend the store.
    template <class T, class... Args>
    static Owned<T> MakeIn(DocumentStore *Store, Args &&...Arguments) {
        if (Store) return Store->Make<T>(std::forward<Args>(Arguments)...);
        return Owned<T>(std::unique_ptr<T>(new T(std::forward<Args>(Arguments)...)));
    }
    // Frees the room of everything made so far. Every object made here must have been
    // destroyed by its handle first: their own heap parts are not freed here.
    void Release();
    // The bytes the store holds from the heap.
    std::size_t BytesHeld() const { return Held_; }

  private:
    struct FreeBlock {
        void operator()(std::byte *Block) const { ::operator delete(Block); }
    };
    using Block = std::unique_ptr<std::byte, FreeBlock>;

    // Room for Bytes at a multiple of Alignment.
    void *Allocate(std::size_t Bytes, std::size_t Alignment);

    std::vector<Block> Blocks_;     // of BlockBytes each, the one being filled last
    std::vector<Block> OwnBlocks_;  // one part each, too large to share a block
    std::size_t Used_ = 0;          // bytes used of the last block
    std::size_t Held_ = 0;
};

}  // namespace mervo
