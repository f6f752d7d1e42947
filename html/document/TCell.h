#pragma once
// A list of sections with its own indentation manager: the document's body and the
// content of every table cell.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/document/IndentManager.h"
#include "html/document/PaintContext.h"
#include "html/document/TSectionBase.h"

namespace mervo {

class DumpWriter;
class TSectionList;

class TCell {
  public:
    explicit TCell(TSectionList *Document);
    virtual ~TCell();
    TCell(const TCell &) = delete;
    TCell &operator=(const TCell &) = delete;
    // Appends copies of T's sections, made for this cell's document.
    void AddCopies(const TCell &T);

    // Appends Section: an empty preformatted block first receives " ", a paragraph's text
    // is completed; then SetParent(Document).
    void Add(Owned<TSectionBase> Section);
    std::int32_t Count() const { return std::int32_t(Sections.size()); }
    TSectionBase &operator[](std::int32_t I) const { return *Sections[std::size_t(I)]; }
    // Frees every section.
    void ClearSections() { Sections.clear(); }

    // Lays the sections out from document Y for Width; returns the height (floating
    // images hanging below included). A section whose layout raises EProcessError is
    // reported through the dialog service and removed.
    virtual std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, std::int32_t Width,
                                std::int32_t &MaxWidth, std::int32_t &Curs);
    // Moves the cell as last laid out so that it starts at document Y and position Curs,
    // as Layout at the same width would leave it, and advances Curs past it; returns its
    // height. Refuses (nullopt, nothing moved) where a layout there could turn out
    // otherwise: near MaxDocumentCoordinate, where sections are cut and sums saturate.
    std::optional<std::int32_t> MoveLaidOutTo(std::int32_t Y, std::int32_t &Curs);
    // Moves the cell as last laid out DY pixels down and DPos positions on.
    void MoveLaidOut(std::int32_t DY, std::int32_t DPos);
    // The largest minimum and maximum widths of the sections.
    virtual void WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth);
    // Draws with the cell's left edge at X and its top at document Y; returns the bottom Y.
    virtual std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect,
                              std::int32_t ClipWidth, std::int32_t X, std::int32_t Y);
    // The link under (X, Y relative to the cell's top).
    virtual bool UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL);
    // The position under (X, Y relative to the cell's top), or -1; YR relative to the cell.
    TPositionHit PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y);
    std::int32_t FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase);
    bool PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y);
    void UpdateFonts();
    // The cell's part of the document selection into the document's clip buffer.
    void CopySelection();
    // The section at Y (relative to the cell's top) with its top and index, or nullptr.
    TSectionBase *SectionAtY(std::int32_t Y, std::int32_t &SectionTop, std::int32_t &Index) const;
    // Dump lines of every section.
    void DumpSections(DumpWriter &Writer) const;

    TSectionList *Document;  // for the document itself: itself
    std::int32_t Top = 0;
    std::int32_t FirstPos = 0;
    std::int32_t PosCount = 0;
    IndentManager Indents;
    std::vector<Owned<TSectionBase>> Sections;

  private:
    // The height the last Layout returned: every section's layout returns its
    // SectionHeight; floating images may hang below them.
    std::int32_t LaidOutHeight() const;
    void CutSectionsFrom(std::size_t Index);
};

}  // namespace mervo
