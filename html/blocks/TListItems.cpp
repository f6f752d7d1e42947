/*
 * Sets up the three list-item kinds on top of TSection. Each constructor gets left alignment
 * through TUListItem and records its ItemKind, and TOListItem also records its ItemNumber.
 * CreateCopy makes a copy of the same class in the target document through the protected copy
 * constructors that DocumentStore can reach.
 */
#include "html/blocks/TListItems.h"

#include "html/document/TSectionList.h"

namespace mervo {

TUListItem::TUListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
                       TextStyleState *State)
    : TSection(Level, Font, Link, TAlignment::Left, State) {
    ItemKind = TItemKind::Unordered;
}

Owned<TSectionBase> TUListItem::CreateCopy(TSectionList *ADocument) const {
    return MakePart<TUListItem>(ADocument, ADocument, *this);
}

TDListItem::TDListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
                       TextStyleState *State)
    : TUListItem(Level, Font, Link, State) {
    // Set after the TUListItem constructor has run, so it replaces Unordered.
    ItemKind = TItemKind::Definition;
}

Owned<TSectionBase> TDListItem::CreateCopy(TSectionList *ADocument) const {
    return MakePart<TDListItem>(ADocument, ADocument, *this);
}

TOListItem::TOListItem(std::int32_t Level, std::int32_t Number, const TMyFont &Font,
                       const std::u16string &Link, TextStyleState *State)
    : TUListItem(Level, Font, Link, State) {
    ItemNumber = Number;
    ItemKind = TItemKind::Ordered;
}

Owned<TSectionBase> TOListItem::CreateCopy(TSectionList *ADocument) const {
    return MakePart<TOListItem>(ADocument, ADocument, *this);
}

}  // namespace mervo
