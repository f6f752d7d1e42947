#pragma once
// One entry of the image cache: a decoded picture, its mask, and how many document
// loads ago it was last used.
#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"

namespace mervo {

struct TBitmapItem {
    std::int32_t Age = 0;                 // loads since the entry was last used
    std::uint8_t TranspKind = 0;          // 0, 1 or 2 as TImageObj::TranspMode: the kind of mask held
    std::unique_ptr<Bitmap> Picture;      // owned
    std::unique_ptr<Bitmap> MaskPicture;  // owned, may be null
};

}  // namespace mervo
