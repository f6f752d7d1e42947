#pragma once
// A paragraph: running text in one buffer with font runs, inline images and form
// controls as one-character place-holders, broken into rows by layout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/document/IndentManager.h"
#include "html/document/TSectionBase.h"
#include "html/paragraph/FontStack.h"
#include "html/paragraph/TFontObj.h"
#include "html/paragraph/TInlineControl.h"
#include "html/paragraph/TInlineObj.h"

namespace mervo {

class TAttributeList;

// What a paragraph is in a list: plain, a numbered or bulleted item, or a definition.
enum class TItemKind : std::uint8_t { Paragraph, Ordered, Unordered, Definition };

// One text row as layout keeps it, rebuilt by every layout. Rows are many, so a row
// holds only what differs from row to row: its length follows from the next row's start,
// and the room objects take above and below it is kept by the paragraphs that have
// objects (TSection::Row assembles the whole row).
struct LineRec {
    std::int32_t TextStart = 0;   // index of the row's first character in TextBuf
    std::int32_t RowHeight = 0;   // largest LineHeight of the row's runs
    std::int32_t RowDescent = 0;  // the descent of that run
    std::int32_t RowLeft = 0;     // left edge of the first character from the cell's left edge
    std::int32_t FlowTop = 0;     // document Y of the row's top as laid out
};

// A laid-out row with all it covers.
struct TRow : LineRec {
    std::int32_t CharCount = 0;
    std::int32_t ExtraAbove = 0;  // clearance (first row) and objects rising above the text
    std::int32_t ExtraBelow = 0;  // objects hanging below the text

    std::int32_t FlowHeight() const { return ExtraAbove + RowHeight + ExtraBelow; }
};

class TSection : public TSectionBase {
  public:
    // A paragraph at list level Level whose first run is a copy of Font with State's
    // style bits OR-ed in, linked to Link when it is not empty. State's script shift is
    // reset to 0 (a new paragraph starts without sub- or superscript).
    TSection(std::int32_t Level, const TMyFont &Font, const std::u16string &Link, TAlignment Alignment,
             TextStyleState *State = nullptr);

    // Appends text (the leading-space rules apply). The whole text is kept.
    virtual void AddText(std::u16string_view S);
    // A font change at the current end of the text (re-uses a run that holds no
    // character yet; a link continues across the change).
    void ChangeFont(const TSectionList &Document, const TMyFont &NewFont, const TextStyleState &State);
    // ChangeFont, then Mode '>' starts a link to Target, '=' ends the link.
    void ChangeFontAndLink(char16_t Mode, const TSectionList &Document, const std::u16string &Target,
                           const TMyFont &NewFont, const TextStyleState &State);
    // Adds an image (or other boxed object) at the current end of the text.
    void AddImage(std::unique_ptr<TInlineObj> Image);
    // Adds a form control (owned by its form) at the current end of the text.
    void AddControl(TInlineControl *Control);
    // Sets ClearSide from a CLEAR value: "left" 1, "right" 2, anything else 3 (case ignored).
    void SetClear(std::u16string_view ClearValue);
    // SetClear with the CLEAR attribute of a line break's attributes, when present.
    void SetClear(const TAttributeList &Attributes);
    // Stores a single space in an empty paragraph (an empty line keeps a row's height);
    // returns Alignment.
    TAlignment EnsureLine();
    // The number of characters (and positions) in the text.
    std::int32_t TextLength() const { return std::int32_t(TextBuf.size()); }

    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    void CopySelection() override;
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override;
    // Also the rows' tops and the laid-out tops of the images.
    void MoveLaidOut(std::int32_t DY, std::int32_t DPos) override;
    std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                      std::int32_t X, std::int32_t Y) override;
    bool UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) override;
    TPositionHit PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) override;
    std::int32_t FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) override;
    bool PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) override;
    void UpdateFonts() override;
    void WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) override;
    const char *ClassName() const override { return "TSection"; }
    // "<ClassName> top height first count level align", a line per row and, after each
    // row, an "img" line per object in it (its laid-out box and placement).
    void Dump(DumpWriter &Writer) const override;

    // Whether a row's trailing spaces count in its width (not when it is aligned).
    enum class TTrailingSpaces { Counted, Stripped };
    // Width of N characters from Start (Stripped: without trailing spaces, but at least
    // one character).
    std::int32_t RangeWidth(Measurer &AMeasurer, std::int32_t Start, std::int32_t N,
                            TTrailingSpaces Trailing = TTrailingSpaces::Counted);
    // How many of the N characters of the row starting at Start fit into DX pixels.
    std::int32_t CharsBefore(Measurer &AMeasurer, std::int32_t DX, std::int32_t Start, std::int32_t N);
    // The rows of the last layout; Row(I) for I below RowCount().
    std::size_t RowCount() const { return Rows_.size(); }
    TRow Row(std::size_t I) const;
    // The document top of the row holding Y (relative to the section), as the sum of the
    // rows' paint heights above it; the sum of all rows when Y lies below them.
    std::int32_t RowTopAt(std::int32_t Y) const override;
    // The height row I covers when painted: its text, the objects in it and the floats
    // placed beside or below it, without the first row's clearance.
    std::int32_t RowPaintHeight(std::size_t I) const;

    // The images and form controls standing in the text (empty lists when there are none).
    const TImageList &Images() const;
    const TFormControlList &Controls() const;

    // The indent of the paragraph's list level.
    std::int32_t LevelIndent() const { return ListLevel * ListIndentStep; }

    // Paragraphs are many: the fields are in an order that leaves no room unused.
    std::int32_t ListLevel = 0;
    std::int32_t ItemNumber = 0;
    std::int32_t FirstLeft = 0;
    std::u16string TextBuf;
    TFontList Runs;
    TSharedFont BaseFont;
    TItemKind ItemKind = TItemKind::Paragraph;
    TAlignment Alignment = TAlignment::Left;
    TClearSide ClearSide = TClearSide::None;
    bool NoBullet = false;  // an unordered item of a PLAIN list draws no bullet

  protected:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    // Copies the paragraph's fields from T (CreateCopy of subclasses).
    TSection(TSectionList *Document, const TSection &T);
    // Whether layout fits rows into 32000 pixels (preformatted text).
    virtual bool IsPreformatted() const { return false; }
    // Appends S without the leading-space rules.
    void AppendRaw(std::u16string_view S);

  private:
    struct LayoutState;
    struct RowFit;
    // Writes Row's dump line, then the lines of the images and controls standing in it.
    void DumpRow(DumpWriter &Writer, const TRow &Row) const;
    // Sizes the images for this layout; the widest of Width and every object's box.
    std::int32_t SizeObjects(Measurer &AMeasurer, std::int32_t Width);
    // How many of the R characters from P fit into W pixels (objects and floats included).
    std::int32_t FitCount(Measurer &AMeasurer, LayoutState &St, std::int32_t W, std::int32_t P,
                          std::int32_t R);
    // Adds an object to a row being fitted; false when the row ends before it.
    bool FitObject(LayoutState &St, TInlineObj &Image, std::int32_t W, std::int32_t Counted, RowFit &Fit);
    // The length of a row from P of which N characters fit, ended where a break is allowed.
    std::int32_t BreakRow(std::int32_t P, std::int32_t N) const;
    // Completes Row, the N characters from St.P, places its objects and keeps it.
    void CloseRow(Measurer &AMeasurer, LayoutState &St, TRow &Row, std::int32_t N);
    // Row's RowHeight and RowDescent: those of its tallest run.
    void MeasureRowHeight(TRow &Row) const;
    // Adds the room the objects in Row take above its text to its ExtraAbove, and sets
    // its ExtraBelow to the room they take below.
    void MeasureRowObjects(TRow &Row) const;
    // Records the laid-out box of every object in Row that is not a float.
    void PlaceRowObjects(Measurer &AMeasurer, const TRow &Row);
    // The index of the row whose flow extent holds Y (relative to the section's top),
    // or RowCount() when none does.
    std::size_t RowAtY(std::int32_t Y) const;
    std::int32_t ClearanceHeight(const IndentManager &Indents, std::int32_t Y) const;
    // Draws the rows that reach into ARect (the section's top at document Y).
    void DrawRows(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, IndentManager &Indents,
                  std::int32_t X, std::int32_t Y);
    void DrawMarker(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row, std::int32_t X,
                    std::int32_t Y);
    void DrawRowChars(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row, IndentManager &Indents,
                      std::int32_t X, std::int32_t Y);
    // The steps of DrawRowChars; each returns how far X advances.
    std::int32_t DrawRowImage(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                              IndentManager &Indents, std::int32_t X, std::int32_t Y, std::int32_t Q);
    std::int32_t DrawRowControl(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row, std::int32_t X,
                                std::int32_t Y, std::int32_t Q);
    // A run of text in one font, drawn at (X, base line of a row whose bottom is Y).
    struct TextPiece {
        std::int32_t Start, Count, X, Y;
        bool Selected = false;
        bool Highlighted = false;  // a searched word: drawn on Behind
        TColor Behind = clWhite;
    };
    // Cuts the piece where the selection or a highlighted hit begins or ends, and marks it.
    void SplitAtMarks(TextPiece &Piece) const;
    std::int32_t DrawTextPiece(Canvas &ACanvas, const PaintContext &Paint, const TRow &Row,
                               IndentManager &Indents, const TextPiece &Piece);
    // X of the cell's left edge where rows were last painted (0 after layout): hit tests
    // find the rows where they were painted.
    std::int32_t PaintLeft_ = 0;
    std::vector<LineRec> Rows_;
    // The objects standing in the text and what they add to the rows. Most paragraphs
    // have none, so they are made only for the paragraphs that do.
    struct TObjects {
        TImageList Images;
        TFormControlList Controls;
        // Controls standing in for form controls in a copy made for printing (owned).
        std::vector<std::unique_ptr<TInlineControl>> Outlines;
        // What the objects add to every row: room above and below its text, and the
        // height it paints (floats can make a row paint taller than it is).
        struct TRowExtent {
            std::int32_t Above = 0;  // without the first row's clearance
            std::int32_t Below = 0;
            std::int32_t PaintHeight = 0;
        };
        std::vector<TRowExtent> RowExtents;
        // Where the rows end when the page was cut before the text did (-1: at its end).
        std::int32_t CutEnd = -1;
    };
    // The objects, made on first use.
    TObjects &Objects();
    std::unique_ptr<TObjects> Objects_;
    // The text so far consists only of floating images' place-holders.
    bool OnlyFloats_ = false;
    std::int32_t Clearance_ = 0;  // the first row's clearance, part of its ExtraAbove
};

// Preformatted text: rows break only where the text was split; drawn clipped.
class TPreFormated : public TSection {
  public:
    using TSection::TSection;
    // Appends text without the leading-space rule.
    void AddText(std::u16string_view S) override;
    Owned<TSectionBase> CreateCopy(TSectionList *Document) const override;
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override;
    // MaxWidth: the whole line's width plus the level indent; MinWidth the same, up to the
    // width preformatted rows are fitted into.
    void WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) override;
    // An empty block takes a blank, so that it keeps a row's height.
    void JoiningCell() override {
        if (TextLength() == 0) AddText(u" ");
    }
    const char *ClassName() const override { return "TPreFormated"; }

  protected:
    // Copies are made in the print document's store.
    friend class DocumentStore;
    TPreFormated(TSectionList *Document, const TPreFormated &T) : TSection(Document, T) {}
    bool IsPreformatted() const override { return true; }
};

}  // namespace mervo
