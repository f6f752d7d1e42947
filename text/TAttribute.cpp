/*
 * Keeps a list of attributes whose entries refer to their text by view. AddOwned stores each text
 * in Owned and points the new entry at that stored copy. Copying rebuilds the list through
 * AddOwned, so a copy never refers to the source's strings. Find returns the first entry with a
 * given symbol.
 */
#include "text/TAttribute.h"

namespace mervo {

TAttributeList::TAttributeList(const TAttributeList &Other) {
    *this = Other;
}

TAttributeList &TAttributeList::operator=(const TAttributeList &Other) {
    if (this == &Other) return *this;
    Clear();
    // The reader's texts live only as long as the reader keeps them: a copy keeps its own.
    for (const TAttribute &attribute : Other.Items)
        AddOwned(attribute.Symbol, attribute.Number, attribute.Text);
    return *this;
}

void TAttributeList::AddOwned(THtmlSymbol symbol, std::int32_t number, std::u16string_view text) {
    const std::u16string &kept = Owned.emplace_back(text);
    Items.push_back(TAttribute{symbol, number, kept});
}

const TAttribute *TAttributeList::Find(THtmlSymbol symbol) const {
    for (const TAttribute &attribute : Items) {
        if (attribute.Symbol == symbol) return &attribute;
    }
    return nullptr;
}

// On a miss, attribute is left as it was and the result is false.
bool TAttributeList::Find(THtmlSymbol symbol, const TAttribute *&attribute) const {
    const TAttribute *found = Find(symbol);
    if (!found) return false;
    attribute = found;
    return true;
}

}  // namespace mervo
