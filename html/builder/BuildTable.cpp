// TABLE with its rows (TR), cells (TD, TH) and CAPTION. Cell contents are built by
// BuildBody with the table tags as terminators, so a table tag ends a cell from inside
// lists and other elements too. Tables nest through BuildBody -> HandleCommon ->
// BuildTable; each call keeps its own state.
#include <algorithm>
#include <memory>
#include <optional>

#include "html/builder/THtmlBuilder.h"
#include "html/builder/TableBuilder.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TSection.h"
#include "html/table/ThtmlTable.h"

namespace mervo {

namespace {

// The symbols that end a cell (and a caption, and text between table tags).
TSymbolSet CellTerminators() {
    TSymbolSet terms;
    for (THtmlSymbol s : {syEndTable, syTd, syEndTd, syTr, syTh, syEndTh, syCaption, syEndCaption})
        terms.set(s);
    return terms;
}

// The indentation level of the last paragraph in Cell (0 when it has none).
std::int32_t LastParagraphLevel(const TCell &Cell) {
    for (auto it = Cell.Sections.rbegin(); it != Cell.Sections.rend(); ++it)
        if (const auto *section = dynamic_cast<const TSection *>(it->get())) return section->ListLevel;
    return 0;
}

}  // namespace

// One table being built: what the builder had before it (restored at the table's end
// and, for fonts, at each cell's end), and the row and cell that are open.
class TableBuildSteps {
  public:
    TableBuildSteps(THtmlBuilder &Builder, std::int32_t Depth)
        : B(Builder),
          Depth(Depth),
          SavedCell(Builder.CurCell),
          SavedJustify(Builder.Justify),
          SavedFlags(Builder.Fonts->State.Style),
          SavedDivs(Builder.DivAligns.size()),
          SavedFontDepth(Builder.Fonts->Depth()),
          SavedInLink(Builder.InLink),
          Table(
              MakePart<ThtmlTable>(Builder.Document, Builder.Document, Builder.Attributes, Builder.Justify)),
          Row(MakePart<TCellList>(Builder.Document)) {
        B.CurCell = nullptr;
    }

    // Reads rows, cells and the caption up to the table's own end or the end of input.
    void ReadContent() {
        while (B.Sym != syEof) {
            if (B.Sym == syEndTable) {
                if (B.TableDepth == Depth) return;
                --B.TableDepth;  // the end of a table left out for depth
                B.NextSymbol();
                continue;
            }
            ReadTableTag();
        }
    }

    // Ends the table: the open cell and row are finished and the table joins the cell
    // that was current before it; style and alignment are as they were.
    void FinishTable() {
        FinishCell();
        Table->AddRow(std::move(Row));
        B.CurCell = SavedCell;
        B.CurCell->Add(std::move(Table));
        RestoreFonts();
        B.Fonts->State.Style = SavedFlags;
        B.Justify = SavedJustify;
        B.DivAligns.resize(std::min(B.DivAligns.size(), SavedDivs));  // DIVs left open in cells
        B.TableDepth = Depth - 1;
    }

  private:
    void ReadTableTag() {
        switch (B.Sym) {
            case syTd:
            case syTh:
                StartCell();
                break;
            case syEndTd:
            case syEndTh:
                FinishCell();
                B.NextSymbol();
                break;
            case syTr:
                StartRow();
                break;
            case syCaption:
                ReadCaption();
                break;
            case syText:
                ReadTextBetweenTags();
                break;
            default:
                B.NextSymbol();  // ignored between table tags
                break;
        }
    }

    // Fonts opened in a cell and left open end with it, and with the table.
    void RestoreFonts() {
        // A link left open in a cell pushed one of these fonts; it ends with them.
        if (B.InLink && !SavedInLink && B.Fonts->Depth() > SavedFontDepth) {
            B.CurrentLink.clear();
            B.InLink = false;
        }
        while (B.Fonts->Depth() > SavedFontDepth) B.PopFont();
    }

    // Ends the open cell: its paragraph goes into it and the cell joins the row.
    void FinishCell() {
        if (!B.CurCell) return;
        B.FinishParagraph();
        if (CellObject && B.CurCell == CellObject->Cell.get()) {
            THtmlBuilder::DropEdgeGaps(*B.CurCell);
            Row->Add(std::move(CellObject));
        }
        B.CurCell = nullptr;
        RestoreFonts();
    }

    void StartCell() {
        const bool header = B.Sym == syTh;
        NoRowYet = false;
        FinishCell();
        B.Justify = CellAlignment(B.Attributes)
                        .value_or(RowAlign.value_or(header ? TAlignment::Center : TAlignment::Left));
        // Every cell starts in plain text (bold for a header): an I, U, S or EM left
        // open in one cell does not run on into the next.
        B.Fonts->State.Style = header ? fsBold : TFontStyles(0);
        CellObject = MakePart<TCellObj>(B.Document, B.Document, VerticalAlignment(B.Attributes, RowVAlign),
                                        &B.Attributes);
        B.CurCell = CellObject->Cell.get();
        B.NextSymbol();
        B.BuildBody(Terminators());
    }

    void StartRow() {
        if (NoRowYet) {
            NoRowYet = false;
        } else {
            FinishCell();
            Table->AddRow(std::move(Row));
            Row = MakePart<TCellList>(B.Document);
        }
        RowAlign = CellAlignment(B.Attributes);
        RowVAlign = VerticalAlignment(B.Attributes, TVerticalAlignment::Middle);
        B.NextSymbol();
    }

    void ReadCaption() {
        FinishCell();
        if (const TAttribute *align = B.Attributes.Find(syAlign))
            Table->CaptionOnTop = !IsBottom(align->Text);
        B.CurCell = Table->Caption->Cell.get();
        B.Justify = TAlignment::Center;
        B.NextSymbol();
        B.BuildBody(Terminators());
        B.FinishParagraph();
        THtmlBuilder::DropEdgeGaps(*B.CurCell);
        B.CurCell = nullptr;
        RestoreFonts();
        if (B.Sym == syEndCaption) B.NextSymbol();
    }

    void ReadTextBetweenTags() {
        // Blank text between table tags (the line ends of the source) makes no paragraph.
        if (B.TokenText.find_first_not_of(u' ') == std::u16string::npos) {
            B.NextSymbol();
            return;
        }
        // A cell whose content ended without a table tag (</BODY> inside it) is
        // complete; text outside any cell goes into the enclosing cell, before the table.
        FinishCell();
        B.CurCell = SavedCell;
        B.BuildBody(Terminators());
        B.FinishParagraph();
        B.CurCell = nullptr;
    }

    static const TSymbolSet &Terminators() {
        static const TSymbolSet terms = CellTerminators();
        return terms;
    }

    THtmlBuilder &B;
    const std::int32_t Depth;
    TCell *const SavedCell;
    const TAlignment SavedJustify;
    const TFontStyles SavedFlags;
    const std::size_t SavedDivs;
    const std::int32_t SavedFontDepth;
    const bool SavedInLink;
    Owned<ThtmlTable> Table;
    Owned<TCellList> Row;
    Owned<TCellObj> CellObject;
    bool NoRowYet = true;
    std::optional<TAlignment> RowAlign;
    TVerticalAlignment RowVAlign = TVerticalAlignment::Middle;
};

void THtmlBuilder::BuildTable(std::int32_t Level) {
    // Deeper tables are not built: their tags are read as if they were not there, so
    // their rows and cells continue the deepest table built and their text is kept.
    // This bounds the recursion of the builder and of layout.
    if (TableDepth >= MaxTableDepth) {
        ++TableDepth;  // an open table that was left out; its end tag is skipped
        NextSymbol();
        return;
    }
    const std::int32_t depth = ++TableDepth;
    // A table is laid out at the indentation of the paragraph before it. Right after
    // the end tag of a list or quotation that is the list's last item, so an empty
    // paragraph at Level first closes the list's indentation (as the blank of a line
    // end between the two tags does); at the start of a quotation it opens its own.
    if (!CurSection && LastParagraphLevel(*CurCell) != Level) CurSection = NewParagraph(Level, Justify);
    FinishParagraph();
    TableBuildSteps steps(*this, depth);
    try {
        NextSymbol();
        steps.ReadContent();
    } catch (...) {
        // What was read before the failure stays in the document, as at the end of input.
        steps.FinishTable();
        throw;
    }
    steps.FinishTable();
    NextSymbol();
}

}  // namespace mervo
