#pragma once
// A tag's attributes as the lexer read them, in the order they were written.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text/HtmlSymbols.h"

namespace mervo {

/// The largest size of an attribute number: no page needs more pixels, points, items or
/// columns, and arithmetic on numbers this size (n + 1, a sum of a few, n * 10) cannot
/// overflow 32 bits.
constexpr std::int32_t MaxAttributeNumber = 100'000'000;

/// One attribute of a tag.
struct TAttribute {
    /// The attribute symbol (syHref, syWidth ...), syNoAttr for an unknown name.
    THtmlSymbol Symbol = syNoAttr;
    /// The value read as a number, within +-MaxAttributeNumber: 0 when it is not one; a
    /// bare BORDER is 1.
    std::int32_t Number = 0;
    /// The value as written (quoted values trimmed, number values upper-cased), full length.
    /// A view, valid while the list holds it (the reader's list until the reader is
    /// closed, a copied list for its lifetime); a view taken out of the list is valid
    /// until the reader reads on.
    std::u16string_view Text;
};

/// The attributes of one tag. The texts are views (see TAttribute), except those added
/// with AddOwned, which the list keeps.
class TAttributeList {
  public:
    TAttributeList() = default;
    TAttributeList(TAttributeList &&) = default;
    TAttributeList &operator=(TAttributeList &&) = default;
    /// A copy keeps its own copies of the texts.
    TAttributeList(const TAttributeList &Other);
    TAttributeList &operator=(const TAttributeList &Other);
    ~TAttributeList() = default;

    /// The first attribute with this symbol, or nullptr when the tag has none.
    const TAttribute *Find(THtmlSymbol symbol) const;
    /// Sets attribute to the first attribute with this symbol and returns true; false
    /// (attribute untouched) when there is none.
    bool Find(THtmlSymbol symbol, const TAttribute *&attribute) const;
    /// Removes every attribute.
    void Clear() {
        Items.clear();
        Owned.clear();
    }
    /// Appends an attribute after those already in the list; its text must outlive the
    /// list's use.
    void Add(const TAttribute &attribute) { Items.push_back(attribute); }
    /// Appends an attribute whose text the list keeps a copy of (lists made by hand).
    void AddOwned(THtmlSymbol symbol, std::int32_t number, std::u16string_view text);
    /// Points the attribute at index to another copy of its text, which must outlive the
    /// list's use.
    void SetText(std::size_t index, std::u16string_view text) { Items[index].Text = text; }

    /// The number of attributes.
    std::size_t Count() const { return Items.size(); }
    /// True when the list holds no attribute.
    bool Empty() const { return Items.empty(); }
    /// The attribute at index (0 to Count() - 1), in written order.
    const TAttribute &operator[](std::size_t index) const { return Items[index]; }
    /// Iteration in written order.
    std::vector<TAttribute>::const_iterator begin() const { return Items.begin(); }
    std::vector<TAttribute>::const_iterator end() const { return Items.end(); }

  private:
    std::vector<TAttribute> Items;
    std::deque<std::u16string> Owned;  // a deque: growing it never moves a kept text
};

}  // namespace mervo
