#include "html/paragraph/TSharedLink.h"

#include <algorithm>
#include <new>

namespace mervo {

TSharedLink::TSharedLink(std::u16string_view Target) {
    void *block = ::operator new(sizeof(Rep) + Target.size() * sizeof(char16_t));
    Rep_ = new (block) Rep;
    Rep_->Length = std::uint32_t(Target.size());
    std::copy(Target.begin(), Target.end(), reinterpret_cast<char16_t *>(Rep_ + 1));
}

void TSharedLink::Release() noexcept {
    if (!Rep_ || Rep_->Holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    Rep_->~Rep();
    ::operator delete(Rep_);
    Rep_ = nullptr;
}

TSharedLink TLinkPool::Shared(std::u16string_view Target) {
    if (auto found = Links_.find(Target); found != Links_.end()) return *found;
    return *Links_.insert(TSharedLink(Target)).first;
}

}  // namespace mervo
