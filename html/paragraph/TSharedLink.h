#pragma once
// A link target shared by the runs of one link, held in a single block with its count
// of holders and its text: a pointer in each run, one allocation per link.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace mervo {

class TSharedLink {
  public:
    TSharedLink() = default;
    // A link to Target (an empty Target is a link too: an anchor with HREF="").
    explicit TSharedLink(std::u16string_view Target);
    TSharedLink(const TSharedLink &Other) noexcept : Rep_(Other.Rep_) {
        if (Rep_) Rep_->Holders.fetch_add(1, std::memory_order_relaxed);
    }
    TSharedLink(TSharedLink &&Other) noexcept : Rep_(std::exchange(Other.Rep_, nullptr)) {}
    TSharedLink &operator=(const TSharedLink &Other) noexcept {
        TSharedLink copy(Other);
        std::swap(Rep_, copy.Rep_);
        return *this;
    }
    TSharedLink &operator=(TSharedLink &&Other) noexcept {
        TSharedLink moved(std::move(Other));
        std::swap(Rep_, moved.Rep_);
        return *this;
    }
    ~TSharedLink() { Release(); }

    // Whether the run is in a link.
    explicit operator bool() const { return Rep_ != nullptr; }
    // The target (empty when there is no link).
    std::u16string_view operator*() const {
        return Rep_ ? std::u16string_view(Rep_->Text(), Rep_->Length) : std::u16string_view();
    }
    // Whether both are the same link (not merely the same text).
    bool SameLink(const TSharedLink &Other) const { return Rep_ == Other.Rep_; }

  private:
    // The block's head; the text follows it.
    struct Rep {
        std::atomic<std::uint32_t> Holders{1};
        std::uint32_t Length = 0;
        const char16_t *Text() const { return reinterpret_cast<const char16_t *>(this + 1); }
    };
    void Release() noexcept;
    Rep *Rep_ = nullptr;
};

// The links made while one document is built: every link to one target shares one
// block, however many anchors name it.
class TLinkPool {
  public:
    // The pooled link to Target, made when there is none.
    TSharedLink Shared(std::u16string_view Target);

  private:
    static std::u16string_view Text(std::u16string_view Target) { return Target; }
    static std::u16string_view Text(const TSharedLink &Link) { return *Link; }
    // Looked up by text, without making a link first.
    struct ByText {
        using is_transparent = void;
        template <class T>
        std::size_t operator()(const T &Key) const {
            return std::hash<std::u16string_view>()(Text(Key));
        }
        template <class A, class B>
        bool operator()(const A &Left, const B &Right) const {
            return Text(Left) == Text(Right);
        }
    };
    std::unordered_set<TSharedLink, ByText, ByText> Links_;
};

}  // namespace mervo
