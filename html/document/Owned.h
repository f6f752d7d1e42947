#pragma once
// The owning handle of a document's parts (sections, table rows and cells). A part made
// in a document's store is only destroyed when its handle lets go: the store frees the
// room of all its parts at once. A part made without a document lives on the heap and
// is deleted. The handle is as small as a pointer and converts from derived to base
// like std::unique_ptr.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define MERVO_STORE_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MERVO_STORE_POISON 1
#endif
#endif
#ifdef MERVO_STORE_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace mervo {

class DocumentStore;

template <class T>
class Owned {
  public:
    Owned() noexcept = default;
    Owned(std::nullptr_t) noexcept {}
    // Takes over a heap object; it is deleted when the handle lets go.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Owned(std::unique_ptr<U> Heap) noexcept : Bits_(Tag(Heap.release(), true)) {
        static_assert(std::is_same_v<U, T> || std::has_virtual_destructor_v<T>);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Owned(Owned<U> &&Other) noexcept : Bits_(Tag(static_cast<T *>(Other.get()), Other.OnHeap())) {
        static_assert(std::is_same_v<U, T> || std::has_virtual_destructor_v<T>);
        Other.Bits_ = 0;
    }
    Owned(Owned &&Other) noexcept : Bits_(Other.Bits_) { Other.Bits_ = 0; }
    Owned &operator=(Owned &&Other) noexcept {
        if (this != &Other) {
            reset();
            Bits_ = Other.Bits_;
            Other.Bits_ = 0;
        }
        return *this;
    }
    Owned &operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    ~Owned() { reset(); }

    T *get() const noexcept { return reinterpret_cast<T *>(Bits_ & ~std::uintptr_t(1)); }
    T &operator*() const noexcept { return *get(); }
    T *operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return Bits_ != 0; }

    // Destroys the object held, if any: a heap object is deleted, a stored one only
    // destroyed (its room goes with the store's).
    void reset() noexcept {
        T *object = get();
        if (!object) return;
        const bool heap = OnHeap();
        Bits_ = 0;
        if (heap) {
            delete object;
        } else {
            object->~T();
#ifdef MERVO_STORE_POISON
            // A stored part used after its handle let go reads poisoned memory.
            ASAN_POISON_MEMORY_REGION(object, sizeof(T));
#endif
        }
    }

  private:
    template <class>
    friend class Owned;
    friend class DocumentStore;

    bool OnHeap() const noexcept {
        return (Bits_ & 1U) != 0;
    }
    static std::uintptr_t Tag(T *Object, bool Heap) noexcept {
        static_assert(alignof(T) >= 2, "the lowest address bit marks a heap object");
        return reinterpret_cast<std::uintptr_t>(Object) | std::uintptr_t(Heap && Object ? 1U : 0U);
    }
    // A handle for an object placed in a store's room.
    static Owned Stored(T *Object) noexcept {
        Owned handle;
        handle.Bits_ = Tag(Object, false);
        return handle;
    }

    std::uintptr_t Bits_ = 0;  // the object's address; bit 0 set when it lives on the heap
};

}  // namespace mervo
