#include "html/image/TStringBitmapList.h"

#include <algorithm>

#include "html/image/ImageFiles.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The source as a file name when the host gives no resolver.
std::string PlainFileName(const std::u16string &Source) {
    std::size_t b = 0, e = Source.size();
    while (b < e && Source[b] <= u' ') ++b;
    while (e > b && Source[e - 1] <= u' ') --e;
    std::string name = ToUtf8(std::u16string_view(Source).substr(b, e - b));
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace

TStringBitmapList::~TStringBitmapList() = default;

std::u16string TStringBitmapList::KeyOf(const std::u16string &Source) {
    std::size_t b = 0, e = Source.size();
    while (b < e && Source[b] <= u' ') ++b;
    while (e > b && Source[e - 1] <= u' ') --e;
    return UpperAscii(Source.substr(b, e - b));
}

TBitmapItem *TStringBitmapList::Find(const std::u16string &Key) const {
    auto it = Items_.find(Key);
    return it == Items_.end() ? nullptr : it->second.get();
}

const Bitmap *TStringBitmapList::GetPicture(const std::u16string &Source, std::uint8_t &TranspMode,
                                            const Bitmap *&Mask) {
    Mask = nullptr;
    const std::u16string key = KeyOf(Source);
    if (key.empty()) return nullptr;

    if (TBitmapItem *item = Find(key)) {
        item->Age = 0;
        if (item->TranspKind == 2) {
            TranspMode = 2;
        } else if (TranspMode == 1) {
            if (!item->MaskPicture) item->MaskPicture = MakeMask(*item->Picture, false);
            if (item->MaskPicture) item->TranspKind = 1;
        }
        Mask = item->MaskPicture.get();
        return item->Picture.get();
    }

    std::unique_ptr<Bitmap> picture, mask;
    if (Request_ && *Request_) {
        std::unique_ptr<Bitmap> returned;
        TColor color = -1;
        try {
            (*Request_)(Source, returned, color);
        } catch (...) {
            returned.reset();
        }
        if (returned) {
            if (color != -1) {
                mask = MakeMask(*returned, true, color);
                TranspMode = 2;
            } else if (TranspMode == 1) {
                mask = MakeMask(*returned, false);
            }
            picture = std::move(returned);
        }
    } else {
        std::string file;
        try {
            file = ResolveFileName ? ResolveFileName(Source) : PlainFileName(Source);
        } catch (...) {
            return nullptr;
        }
        picture = LoadPicture(file, TranspMode, mask);
    }
    if (!picture) return nullptr;

    auto item = std::make_unique<TBitmapItem>();
    item->TranspKind = mask ? TranspMode : 0;
    item->Picture = std::move(picture);
    item->MaskPicture = std::move(mask);
    Mask = item->MaskPicture.get();
    const Bitmap *result = item->Picture.get();
    Items_[key] = std::move(item);
    return result;
}

void TStringBitmapList::AgeAll() {
    for (auto it = Items_.begin(); it != Items_.end();) {
        if (++it->second->Age > MaxAge_)
            it = Items_.erase(it);
        else
            ++it;
    }
}

void TStringBitmapList::SetMaxAge(std::int32_t N) {
    // A negative age would drop the pictures the shown document still draws.
    N = std::max(0, N);
    std::erase_if(Items_, [N](const auto &entry) { return entry.second->Age > N; });
    MaxAge_ = N;
}

void TStringBitmapList::Clear() {
    Items_.clear();
}

}  // namespace mervo
