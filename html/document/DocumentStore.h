#pragma once
// The room a document's parts are made in: sections and table rows and cells are placed
// one after another in large blocks, and the blocks are freed together when the document
// is cleared or destroyed, instead of one heap allocation and one free per part.
#include <cstddef>
#include <memory_resource>
#include <new>
#include <utility>

#include "html/document/Owned.h"

namespace mervo {

class DocumentStore {
  public:
    DocumentStore();
    ~DocumentStore();
    DocumentStore(const DocumentStore &) = delete;
    DocumentStore &operator=(const DocumentStore &) = delete;

    // A T made in the store; the handle destroys it, Release frees its room.
    template <class T, class... Args>
    Owned<T> Make(Args &&...Arguments) {
        void *room = Memory_.allocate(sizeof(T), alignof(T));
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
    std::size_t BytesHeld() const { return Blocks_.BytesHeld(); }

  private:
    // The heap, counting what the store holds from it.
    class CountingHeap : public std::pmr::memory_resource {
      public:
        std::size_t BytesHeld() const { return Held_; }

      private:
        void *do_allocate(std::size_t Bytes, std::size_t Alignment) override;
        void do_deallocate(void *Block, std::size_t Bytes, std::size_t Alignment) override;
        bool do_is_equal(const std::pmr::memory_resource &Other) const noexcept override {
            return this == &Other;
        }
        std::size_t Held_ = 0;
    };

    CountingHeap Blocks_;
    std::pmr::monotonic_buffer_resource Memory_;
};

}  // namespace mervo
