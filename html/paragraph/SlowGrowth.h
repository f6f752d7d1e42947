#pragma once
// Room for one more element in a list that usually stays short (the runs or rows of
// a paragraph): it grows by one element up to four, then by half, instead of doubling,
// so a finished paragraph holds little unused room.
#include <cstddef>
#include <vector>

namespace mervo {

template <class T>
void ReserveOneMore(std::vector<T> &List) {
    const std::size_t size = List.size();
    if (size == List.capacity()) List.reserve(size < 4 ? size + 1 : size + size / 2);
}

}  // namespace mervo
