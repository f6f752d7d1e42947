/*
 * Keeps a link's target in one raw block, a Rep head followed by the text, and frees it the same
 * way; TLinkPool looks targets up by text so each distinct target gets one block.
 */
#include "html/paragraph/TSharedLink.h"

#include <algorithm>
#include <new>

namespace mervo {

TSharedLink::TSharedLink(std::u16string_view Target) {
    // One allocation holds the head and Target.size() characters after it, which Rep::Text reads
    // as rep + 1.
    void *block = ::operator new(sizeof(Rep) + Target.size() * sizeof(char16_t));
    Rep *rep = new (block) Rep;
    rep->Length = std::uint32_t(Target.size());
    std::copy(Target.begin(), Target.end(), reinterpret_cast<char16_t *>(rep + 1));
    Rep_ = TCountedHandle<Rep, Counter>(rep);
}

// The block was built with placement new on raw memory, so it is destroyed by hand and released
// with the raw delete.
void TSharedLink::Counter::Free(Rep *Block) noexcept {
    Block->~Rep();
    ::operator delete(Block);
}

TSharedLink TLinkPool::Shared(std::u16string_view Target) {
    if (auto found = Links_.find(Target); found != Links_.end()) return *found;
    return *Links_.insert(TSharedLink(Target)).first;
}

}  // namespace mervo
