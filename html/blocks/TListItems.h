#pragma once
// List items: paragraphs that draw a bullet (unordered), a number (ordered) or nothing
// (definition list) in front of their first row. Always left-aligned.
#include <cstdint>
#include <memory>
#include <string>

#include "html/paragraph/TSection.h"

namespace mervo {

class TUListItem : public TSection {
  public:
    TUListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
               TextStyleState *State = nullptr);
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    const char *ClassName() const override { return "TUListItem"; }

    // Plain is TSection::NoBullet: an item of a list marked PLAIN draws no bullet.
    void SetPlain(bool Plain) { NoBullet = Plain; }
    bool Plain() const { return NoBullet; }

  protected:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    TUListItem(TSectionList *Document, const TUListItem &T) : TSection(Document, T) {}
};

class TDListItem : public TUListItem {
  public:
    TDListItem(std::int32_t Level, const TMyFont &Font, const std::u16string &Link,
               TextStyleState *State = nullptr);
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    const char *ClassName() const override { return "TDListItem"; }

  protected:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    TDListItem(TSectionList *Document, const TDListItem &T) : TUListItem(Document, T) {}
};

class TOListItem : public TUListItem {
  public:
    TOListItem(std::int32_t Level, std::int32_t Number, const TMyFont &Font, const std::u16string &Link,
               TextStyleState *State = nullptr);
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    const char *ClassName() const override { return "TOListItem"; }

  protected:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    TOListItem(TSectionList *Document, const TOListItem &T) : TUListItem(Document, T) {}
};

}  // namespace mervo
