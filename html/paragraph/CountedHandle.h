#pragma once
// A handle to a block that counts its holders itself, so a holder is one pointer: for
// what the runs of a document share by the thousand (fonts, link targets). Counter::Of
// reaches the block's count (std::atomic<std::uint32_t>), and Counter::Free lets the
// block go when its last holder does.
#include <atomic>
#include <cstdint>
#include <utility>

namespace mervo {

template <class T, class Counter>
class TCountedHandle {
  public:
    TCountedHandle() = default;
    // Takes over a block whose count (1) stands for this handle.
    explicit TCountedHandle(T *Adopted) noexcept : Block_(Adopted) {}
    TCountedHandle(const TCountedHandle &Other) noexcept : Block_(Other.Block_) {
        if (Block_) Counter::Of(*Block_).fetch_add(1, std::memory_order_relaxed);
    }
    TCountedHandle(TCountedHandle &&Other) noexcept : Block_(std::exchange(Other.Block_, nullptr)) {}
    // Copied or moved in, then swapped: safe when assigned to itself.
    TCountedHandle &operator=(TCountedHandle Other) noexcept {
        std::swap(Block_, Other.Block_);
        return *this;
    }
    ~TCountedHandle() {
        if (Block_ && Counter::Of(*Block_).fetch_sub(1, std::memory_order_acq_rel) == 1)
            Counter::Free(Block_);
    }

    T *get() const noexcept { return Block_; }

  private:
    T *Block_ = nullptr;
};

}  // namespace mervo
