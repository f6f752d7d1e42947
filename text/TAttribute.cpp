#include "text/TAttribute.h"

namespace mervo {

const TAttribute *TAttributeList::Find(THtmlSymbol symbol) const {
    for (const TAttribute &attribute : Items) {
        if (attribute.Symbol == symbol) return &attribute;
    }
    return nullptr;
}

bool TAttributeList::Find(THtmlSymbol symbol, const TAttribute *&attribute) const {
    const TAttribute *found = Find(symbol);
    if (!found) return false;
    attribute = found;
    return true;
}

}  // namespace mervo
