#pragma once
// Marks one outermost table layout or width measurement. Tables nested in cells are laid
// out again and again for the same width within such a pass (once to measure the cell,
// once for real, and the same for every enclosing table); they keep what they found for
// the rest of the pass instead of laying their own cells out again, so nesting costs
// time in proportion to its depth, not exponential in it.
#include <cstdint>

#include "html/document/LayoutPassCounter.h"

namespace mervo {

class TableLayoutPass {
  public:
    // Opens a pass on Counter (the document's), numbering it when it is the outermost.
    explicit TableLayoutPass(LayoutPassCounter &Counter) : Counter_(Counter) {
        if (Counter_.Depth++ == 0) ++Counter_.Current;
    }
    ~TableLayoutPass() { --Counter_.Depth; }
    TableLayoutPass(const TableLayoutPass &) = delete;
    TableLayoutPass &operator=(const TableLayoutPass &) = delete;

    // The number of the pass in progress (never 0).
    std::uint64_t Id() const { return Counter_.Current; }

  private:
    LayoutPassCounter &Counter_;
};

}  // namespace mervo
