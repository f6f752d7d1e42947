#include "html/blocks/TListItems.h"

namespace mervo {

TUListItem::TUListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
                       TextStyleState *State)
    : TSection(Level, Font, Link, TAlignment::Left, State) {
    ItemKind = TItemKind::Unordered;
}

std::unique_ptr<TSectionBase> TUListItem::CreateCopy(TSectionList *ADocument) const {
    return std::unique_ptr<TSectionBase>(new TUListItem(ADocument, *this));
}

TDListItem::TDListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
                       TextStyleState *State)
    : TUListItem(Level, Font, Link, State) {
    ItemKind = TItemKind::Definition;
}

std::unique_ptr<TSectionBase> TDListItem::CreateCopy(TSectionList *ADocument) const {
    return std::unique_ptr<TSectionBase>(new TDListItem(ADocument, *this));
}

TOListItem::TOListItem(std::int32_t Level, std::int32_t Number, const TMyFont &Font,
                       const std::u16string &Link, TextStyleState *State)
    : TUListItem(Level, Font, Link, State) {
    ItemNumber = Number;
    ItemKind = TItemKind::Ordered;
}

std::unique_ptr<TSectionBase> TOListItem::CreateCopy(TSectionList *ADocument) const {
    return std::unique_ptr<TSectionBase>(new TOListItem(ADocument, *this));
}

}  // namespace mervo
