#pragma once
// A link target shared by the runs of one link, held in a single block with its count
// of holders and its text: a pointer in each run, one allocation per link.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "html/paragraph/CountedHandle.h"

namespace mervo {

class TSharedLink {
  public:
    TSharedLink() = default;
    // A link to Target (an empty Target is a link too: an anchor with HREF="").
    explicit TSharedLink(std::u16string_view Target);

    // Whether the run is in a link.
    explicit operator bool() const { return Rep_.get() != nullptr; }
    // The target (empty when there is no link).
    std::u16string_view operator*() const {
        const Rep *rep = Rep_.get();
        return rep ? std::u16string_view(rep->Text(), rep->Length) : std::u16string_view();
    }
    // Whether both are the same link (not merely the same text).
    bool SameLink(const TSharedLink &Other) const { return Rep_.get() == Other.Rep_.get(); }

  private:
    // The block's head; the text follows it.
    struct Rep {
        std::atomic<std::uint32_t> Holders{1};
        std::uint32_t Length = 0;
        const char16_t *Text() const { return reinterpret_cast<const char16_t *>(this + 1); }
    };
    struct Counter {
        static std::atomic<std::uint32_t> &Of(Rep &Block) { return Block.Holders; }
        static void Free(Rep *Block) noexcept;
    };
    TCountedHandle<Rep, Counter> Rep_;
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
