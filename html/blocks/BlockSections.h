#pragma once
// The small block sections that give a document its vertical rhythm: the gap of a
// paragraph tag, the gaps around a heading, and horizontal rules.
#include <cstdint>
#include <memory>
#include <string>

#include "html/document/TSectionBase.h"

namespace mervo {

class TAttributeList;

// The gap of a paragraph tag: 14/12 of the base font size.
class TParagraphSpace : public TSectionBase {
  public:
    TParagraphSpace() = default;
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    void CopySelection() override;
    void UpdateHeight() override;
    bool IsBlankSpace() const override { return true; }
    const char *ClassName() const override { return "TParagraphSpace"; }
};

// The gap before or after a heading of level 1..6.
class THeadingSpace : public TSectionBase {
  public:
    explicit THeadingSpace(std::int32_t Level) : HeadingLevel(Level) {}
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    void CopySelection() override;
    void UpdateHeight() override;
    bool IsBlankSpace() const override { return true; }
    const char *ClassName() const override { return "THeadingSpace"; }

    std::int32_t HeadingLevel;
};

// A horizontal rule, drawn as an engraved outline.
class THorzLine : public TSectionBase {
  public:
    // SIZE and WIDTH values as written in the tag, nullptr when absent. SIZE counts
    // only from 1 to 20 (else 2 pixels); WIDTH only when its number is > 0, as a
    // percentage when its text holds "%" (then only up to 100).
    THorzLine(const std::u16string_view *SizeText, const std::u16string_view *WidthText);
    // SIZE and WIDTH read from a tag's attributes.
    explicit THorzLine(const TAttributeList &Attributes);
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    void CopySelection() override;
    std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                      std::int32_t X, std::int32_t Y) override;
    void UpdateHeight() override;
    const char *ClassName() const override { return "THorzLine"; }
    void Dump(DumpWriter &Writer) const override;

    std::int32_t RuleSize = 2;
    std::int32_t RuleWidth = -1;
    bool RulePercent = false;

  private:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    THorzLine() = default;
};

// The number an attribute value starts with (leading blanks and a sign allowed), or
// Default when it has none.
std::int32_t AttributeNumber(std::u16string_view Text, std::int32_t Default);

}  // namespace mervo
