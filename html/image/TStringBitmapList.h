#pragma once
// The document's image cache: pictures by key (the SRC text trimmed and upper-cased),
// decoded once and shared by every image with that key, across documents, until they
// have gone unused for more than MaxAge loads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "html/document/DocumentHooks.h"
#include "html/image/TBitmapItem.h"

namespace mervo {

class TStringBitmapList : public TImageCacheBase {
  public:
    // Request, when given, is the document's bitmap request (TSectionList::OnGetBitmap);
    // it is read at each lookup, so it may be assigned later.
    explicit TStringBitmapList(const TGetBitmapEvent *Request = nullptr) : Request_(Request) {}
    ~TStringBitmapList() override;

    // The picture for Source: from the cache, else from the bitmap request, else from
    // the file ResolveFileName names. nullptr for an empty source or a failure.
    const Bitmap *GetPicture(const std::u16string &Source, std::uint8_t &TranspMode,
                             const Bitmap *&Mask) override;
    // Before every document load: every entry gets one load older; entries older than
    // MaxAge are freed.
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

    // Turns a source into the UTF-8 path of a file (the viewer's ResolveFileName).
    // Unset: the source trimmed, with "\" read as "/".
    std::function<std::string(const std::u16string &Source)> ResolveFileName;

  private:
    const TGetBitmapEvent *Request_;
    std::map<std::u16string, std::unique_ptr<TBitmapItem>> Items_;  // sorted by key
    std::int32_t MaxAge_ = 4;
};

}  // namespace mervo
