#pragma once
// The base of every section of a document: paragraphs, spacers, rules, tables. Its
// virtual operations are the whole contract between the document and its parts.
#include <cstdint>
#include <memory>
#include <string>

#include "html/document/Owned.h"
#include "html/document/PaintContext.h"
#include "platform/Canvas.h"

namespace mervo {

class DumpWriter;
class IndentManager;
class TCell;
class TSectionList;

// What lies under a point: the document position (-1 when there is none), the caret
// there (CaretY relative to the top of the section asked), and the cell that holds it.
struct TPositionHit {
    std::int32_t Pos = -1;
    std::int32_t CaretX = 0;
    std::int32_t CaretY = 0;
    std::int32_t CaretHeight = 0;
    TCell *Cell = nullptr;
};

class TSectionBase {
  public:
    TSectionBase() = default;
    virtual ~TSectionBase() = default;
    TSectionBase(const TSectionBase &) = delete;
    TSectionBase &operator=(const TSectionBase &) = delete;

    // A copy for printing that belongs to Document, made in its store.
    virtual Owned<TSectionBase> CreateCopy(TSectionList *Document) const = 0;
    // Adds the section's part of the document selection to the clip buffer.
    virtual void CopySelection() {}
    // Lays out at document Y; returns the height. Base: no positions, height
    // SectionHeight, MaxWidth := the manager's Width.
    virtual std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents,
                                std::int32_t &MaxWidth, std::int32_t &Curs);
    // Moves the section as last laid out DY pixels down and DPos positions on, leaving it
    // as a layout there would: every document Y and position it holds moves. Base: Top
    // and FirstPos.
    virtual void MoveLaidOut(std::int32_t DY, std::int32_t DPos) {
        Top += DY;
        FirstPos += DPos;
    }
    // Draws into ARect (paint coordinates; document Y minus YOff), the cell's left
    // edge at X and the section's top at document Y; returns the Y below the section.
    virtual std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect,
                              IndentManager &Indents, std::int32_t X, std::int32_t Y);
    // The link under (X, Y relative to the section's top), if any.
    virtual bool UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) {
        (void)AMeasurer, (void)X, (void)Y, (void)URL;
        return false;
    }
    // The document position and caret under (X, Y relative to the section's top).
    virtual TPositionHit PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) {
        (void)AMeasurer, (void)X, (void)Y;
        return {};
    }
    // The first position at or after From where ToFind occurs, or -1.
    virtual std::int32_t FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) {
        (void)From, (void)ToFind, (void)MatchCase;
        return -1;
    }
    // The point (X from the cell's left edge, document Y of the row top) of Pos.
    virtual bool PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) {
        (void)AMeasurer, (void)Pos, (void)X, (void)Y;
        return false;
    }
    // Re-derives fonts from the document; base: UpdateHeight.
    virtual void UpdateFonts() { UpdateHeight(); }
    // Recomputes a height that follows the document's font size.
    virtual void UpdateHeight() {}
    // The narrowest and widest the section can be laid out.
    virtual void WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) {
        (void)AMeasurer;
        MinWidth = 0;
        MaxWidth = 0;
    }

    // The top of the row holding Y, both relative to the section; a section without rows
    // is one row.
    virtual std::int32_t RowTopAt(std::int32_t Y) const {
        (void)Y;
        return 0;
    }
    // True for the blank space that follows paragraphs and headings: it puts no ink on a
    // page, so it never makes a printed page of its own.
    virtual bool IsBlankSpace() const { return false; }
    // Called as the section is added to a cell, before it joins the cell's document.
    virtual void JoiningCell() {}

    // The class name written by the layout dump.
    virtual const char *ClassName() const = 0;
    // Writes the section's dump line(s); the base writes "<ClassName> top=T height=H".
    virtual void Dump(DumpWriter &Writer) const;

    // Document := Doc, then UpdateHeight.
    void SetParent(TSectionList *Doc);

    TSectionList *Document = nullptr;  // not owned
    std::int32_t SectionHeight = 0;
    std::int32_t DrawHeight = 0;  // painted extent, at least SectionHeight
    std::int32_t Top = 0;         // document Y of the last layout or draw
    std::int32_t FirstPos = 0;
    std::int32_t PosCount = 0;

  protected:
    // The base part of a copy: SectionHeight.
    void CopyBase(const TSectionBase &T) { SectionHeight = T.SectionHeight; }
    // Begins the section's dump line: "<ClassName> top=T height=H".
    DumpWriter &DumpHead(DumpWriter &Writer) const;
};

}  // namespace mervo
