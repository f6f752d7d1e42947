#pragma once
// One table row: its cells in column order (place-holders included after
// normalisation) and the row's height from the last layout.
#include <cstdint>
#include <vector>

#include "html/table/TCellObj.h"

namespace mervo {

class TCellList {
  public:
    // Appends Cell to the row (the row owns it).
    void Add(Owned<TCellObj> Cell) { Cells.push_back(std::move(Cell)); }
    std::int32_t Count() const { return std::int32_t(Cells.size()); }
    TCellObj &operator[](std::int32_t I) const { return *Cells[std::size_t(I)]; }

    std::vector<Owned<TCellObj>> Cells;
    std::int32_t RowHeight = 0;
};

}  // namespace mervo
