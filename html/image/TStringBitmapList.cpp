#include "html/image/TStringBitmapList.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "html/image/ImageFiles.h"
#include "platform/ResourceLimits.h"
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

// The bytes a picture takes, at four bytes a pixel.
std::int64_t BytesOf(const Bitmap *Picture) {
    if (!Picture) return 0;
    return 4 * std::int64_t(std::max(0, Picture->Width())) * std::max(0, Picture->Height());
}

std::int64_t BytesOf(const TBitmapItem &Item) {
    return BytesOf(Item.Picture.get()) + BytesOf(Item.MaskPicture.get());
}

// The key of a file: its device and inode, so that every spelling of its name
// ("x.png", "././x.png", a link to it) finds the one picture. It starts with a control
// character, which no SRC key holds at its start. Empty when the file cannot be found.
std::u16string FileKey(const std::string &File) {
    struct stat st;
    if (File.empty() || ::stat(File.c_str(), &st) != 0) return {};
    const std::string key = "\x01" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    return std::u16string(key.begin(), key.end());
}

}  // namespace

TStringBitmapList::TStringBitmapList(const TGetBitmapEvent *Request)
    : Request_(Request), Budget_(PictureMemoryBudget()) {}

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

const Bitmap *TStringBitmapList::GetPicture(const std::u16string &Source, ImageLoader &Loader,
                                            std::uint8_t &TranspMode, const Bitmap *&Mask) {
    Mask = nullptr;
    const std::u16string key = KeyOf(Source);
    if (key.empty()) return nullptr;

    if (Request_ && *Request_) return FromRequest(key, Source, TranspMode, Mask);
    std::unique_ptr<Bitmap> picture, mask;

    // A source this document named before is not looked up again, found or missing.
    std::u16string fileKey;
    if (auto known = Resolved_.find(key); known != Resolved_.end()) {
        fileKey = known->second;
    } else {
        std::string file;
        try {
            file = ResolveFileName ? ResolveFileName(Source) : PlainFileName(Source);
        } catch (...) {
            return nullptr;
        }
        fileKey = FileKey(file);
        Resolved_.emplace(key, fileKey);
        Files_.emplace(fileKey, std::move(file));
    }
    if (fileKey.empty() || Failed_.count(fileKey)) return nullptr;
    if (TBitmapItem *item = Find(fileKey)) return Share(*item, TranspMode, Mask);
    const std::string &file = Files_[fileKey];

    // What the budget can still hold, counting the pictures of earlier documents that
    // may make room; a picture declaring more pixels is not decoded at all.
    std::int64_t available = Budget_ - Used_;
    for (const auto &entry : Items_)
        if (entry.second->Age > 0) available += BytesOf(*entry.second);
    if (available >= 4) picture = LoadPicture(Loader, file, TranspMode, mask, available / 4);
    const Bitmap *kept =
        picture ? Keep(fileKey, std::move(picture), std::move(mask), TranspMode, Mask) : nullptr;
    // A file that cannot be decoded, or not held, is not tried again for this document.
    if (!kept) Failed_.insert(fileKey);
    return kept;
}

const Bitmap *TStringBitmapList::FromRequest(const std::u16string &Key, const std::u16string &Source,
                                             std::uint8_t &TranspMode, const Bitmap *&Mask) {
    if (TBitmapItem *item = Find(Key)) return Share(*item, TranspMode, Mask);
    std::unique_ptr<Bitmap> returned, mask;
    TColor color = -1;
    try {
        (*Request_)(Source, returned, color);
    } catch (...) {
        returned.reset();
    }
    if (!returned) return nullptr;
    if (color != -1) {
        mask = MakeMask(*returned, color);
        TranspMode = 2;
    } else if (TranspMode == 1) {
        mask = MakeMaskFromCorner(*returned);
    }
    return Keep(Key, std::move(returned), std::move(mask), TranspMode, Mask);
}

const Bitmap *TStringBitmapList::Share(TBitmapItem &Item, std::uint8_t &TranspMode, const Bitmap *&Mask) {
    Item.Age = 0;
    if (Item.TranspKind == 2) {
        TranspMode = 2;
    } else if (TranspMode == 1) {
        if (!Item.MaskPicture) {
            std::unique_ptr<Bitmap> mask = MakeMaskFromCorner(*Item.Picture);
            if (mask && MakeRoom(BytesOf(mask.get()))) {
                Used_ += BytesOf(mask.get());
                Item.MaskPicture = std::move(mask);
            }
        }
        if (Item.MaskPicture) Item.TranspKind = 1;
    }
    Mask = Item.MaskPicture.get();
    return Item.Picture.get();
}

const Bitmap *TStringBitmapList::Keep(std::u16string Key, std::unique_ptr<Bitmap> Picture,
                                      std::unique_ptr<Bitmap> Mask, std::uint8_t TranspMode,
                                      const Bitmap *&ResultMask) {
    auto item = std::make_unique<TBitmapItem>();
    item->TranspKind = Mask ? TranspMode : 0;
    item->Picture = std::move(Picture);
    item->MaskPicture = std::move(Mask);
    const std::int64_t bytes = BytesOf(*item);
    if (!MakeRoom(bytes)) return nullptr;
    Used_ += bytes;
    ResultMask = item->MaskPicture.get();
    const Bitmap *result = item->Picture.get();
    Items_[std::move(Key)] = std::move(item);
    return result;
}

bool TStringBitmapList::MakeRoom(std::int64_t Bytes) {
    if (Used_ + Bytes <= Budget_) return true;
    std::vector<decltype(Items_)::iterator> idle;
    for (auto it = Items_.begin(); it != Items_.end(); ++it)
        if (it->second->Age > 0) idle.push_back(it);
    std::stable_sort(idle.begin(), idle.end(),
                     [](auto a, auto b) { return a->second->Age > b->second->Age; });
    for (auto it : idle) {
        if (Used_ + Bytes <= Budget_) break;
        Erase(it);
    }
    return Used_ + Bytes <= Budget_;
}

void TStringBitmapList::Erase(std::map<std::u16string, std::unique_ptr<TBitmapItem>>::iterator At) {
    Used_ -= BytesOf(*At->second);
    Items_.erase(At);
}

void TStringBitmapList::AgeAll() {
    Resolved_.clear();
    Files_.clear();
    Failed_.clear();
    for (auto it = Items_.begin(); it != Items_.end();) {
        auto next = std::next(it);
        if (++it->second->Age > MaxAge_) Erase(it);
        it = next;
    }
}

void TStringBitmapList::SetMaxAge(std::int32_t N) {
    // A negative age would drop the pictures the shown document still draws.
    N = std::max(0, N);
    for (auto it = Items_.begin(); it != Items_.end();) {
        auto next = std::next(it);
        if (it->second->Age > N) Erase(it);
        it = next;
    }
    MaxAge_ = N;
}

void TStringBitmapList::Clear() {
    Items_.clear();
    Resolved_.clear();
    Files_.clear();
    Failed_.clear();
    Used_ = 0;
}

}  // namespace mervo
