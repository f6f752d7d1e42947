#pragma once
// Table cells laid out in one table layout pass are moved, not laid out again, when the
// pass asks for them again at the same width. The document counts both, for tests and
// benchmarks, and can turn the moving off to compare it with fresh layouts.
#include <cstdint>

namespace mervo {

struct CellLayoutReuse {
    bool Enabled = true;
    std::uint64_t LaidOut = 0;  // cell contents laid out
    std::uint64_t Moved = 0;    // cell contents moved instead
};

}  // namespace mervo
