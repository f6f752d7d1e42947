#pragma once
// Marks one outermost table layout or width measurement. Tables nested in cells are laid
// out again and again for the same width within such a pass (once to measure the cell,
// once for real, and the same for every enclosing table); they keep what they found for
// the rest of the pass instead of laying their own cells out again, so nesting costs
// time in proportion to its depth, not exponential in it.
#include <cstdint>

namespace mervo {

class TableLayoutPass {
  public:
    TableLayoutPass() {
        if (Depth_++ == 0) ++Current_;
    }
    ~TableLayoutPass() { --Depth_; }
    TableLayoutPass(const TableLayoutPass &) = delete;
    TableLayoutPass &operator=(const TableLayoutPass &) = delete;

    // The number of the pass in progress (never 0).
    static std::uint64_t Id() { return Current_; }

  private:
    static thread_local inline std::uint64_t Current_ = 0;
    static thread_local inline std::int32_t Depth_ = 0;
};

}  // namespace mervo
