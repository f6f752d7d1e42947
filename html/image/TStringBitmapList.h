#pragma once
// The document's image cache: pictures decoded once and shared by every image that
// names the same file (however its SRC spells it), across documents, until they have
// gone unused for more than MaxAge loads. Pictures the host hands out through the
// bitmap request are kept by their SRC text, trimmed and upper-cased. All pictures
// held share one memory budget: a picture that does not fit is not kept, and its
// image shows the failure picture.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "html/document/DocumentHooks.h"
#include "html/image/TBitmapItem.h"

namespace mervo {

class TStringBitmapList : public TImageCacheBase {
  public:
    // Request, when given, is the document's bitmap request (TSectionList::OnGetBitmap);
    // it is read at each lookup, so it may be assigned later.
    explicit TStringBitmapList(const TGetBitmapEvent *Request = nullptr);
    ~TStringBitmapList() override;

    // The picture for Source: from the cache, else from the bitmap request, else from
    // the file ResolveFileName names, decoded by Loader. nullptr for an empty source or
    // a failure.
    const Bitmap *GetPicture(const std::u16string &Source, ImageLoader &Loader, std::uint8_t &TranspMode,
                             const Bitmap *&Mask) override;
    // Before every document load: every entry gets one load older; entries older than
    // MaxAge are freed. What the last document's sources led to is forgotten.
    void AgeAll() override;
    // Frees the entries older than N (negative counts as 0), then MaxAge := N.
    void SetMaxAge(std::int32_t N) override;
    // Frees every entry. Images still pointing at the pictures must be gone first.
    void Clear();

    // The key of a source: leading and trailing blanks removed, ASCII letters upper-cased.
    static std::u16string KeyOf(const std::u16string &Source);
    // The entry for a key, or nullptr.
    TBitmapItem *Find(const std::u16string &Key) const;
    std::int32_t Count() const { return std::int32_t(Items_.size()); }
    std::int32_t MaxAge() const { return MaxAge_; }

    // The bytes the pictures and masks held may take together; PictureMemoryBudget()
    // unless set. Pictures of earlier documents make room for those of the current one.
    void SetMemoryBudget(std::int64_t Bytes) { Budget_ = Bytes; }
    std::int64_t MemoryBudget() const { return Budget_; }
    // The bytes the pictures and masks held take now.
    std::int64_t MemoryUsed() const { return Used_; }

    // Turns a source into the UTF-8 path of a file (the viewer's ResolveFileName).
    // Unset: the source trimmed, with "\" read as "/".
    std::function<std::string(const std::u16string &Source)> ResolveFileName;

  private:
    // The picture the host's bitmap request hands out for Source, kept under Key.
    const Bitmap *FromRequest(const std::u16string &Key, const std::u16string &Source,
                              std::uint8_t &TranspMode, const Bitmap *&Mask);
    const Bitmap *Share(TBitmapItem &Item, std::uint8_t &TranspMode, const Bitmap *&Mask);
    const Bitmap *Keep(std::u16string Key, std::unique_ptr<Bitmap> Picture, std::unique_ptr<Bitmap> Mask,
                       std::uint8_t TranspMode, const Bitmap *&ResultMask);
    // Frees pictures no image of the current document uses (Age above 0), oldest first,
    // until Bytes more fit; false when they cannot.
    bool MakeRoom(std::int64_t Bytes);
    void Erase(std::map<std::u16string, std::unique_ptr<TBitmapItem>>::iterator At);

    const TGetBitmapEvent *Request_;
    std::map<std::u16string, std::unique_ptr<TBitmapItem>> Items_;  // sorted by key
    std::int32_t MaxAge_ = 4;
    // What the file sources of the current document led to: the file key of each source
    // key (empty when no file was found), the file of each file key, and the file keys
    // that could not be decoded or held. Forgotten when the next document loads.
    std::map<std::u16string, std::u16string> Resolved_;
    std::map<std::u16string, std::string> Files_;
    std::set<std::u16string> Failed_;
    std::int64_t Budget_;
    std::int64_t Used_ = 0;
};

}  // namespace mervo
