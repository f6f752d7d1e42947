#pragma once
// Numbers a document's outermost table layouts and width measurements. Tables nested in
// cells keep what they found for the rest of such a pass (see TableLayoutPass); the
// count belongs to the document, so documents laid out side by side (a page and its
// printed copy, or documents on other threads) never share it.
#include <cstdint>

namespace mervo {

struct LayoutPassCounter {
    std::uint64_t Current = 0;  // the number of the latest outermost pass (0: none yet)
    std::int32_t Depth = 0;     // passes in progress, nested
};

}  // namespace mervo
