// TABLE with its rows (TR), cells (TD, TH) and CAPTION. Cell contents are built by
// BuildBody with the table tags as terminators, so a table tag ends a cell from inside
// lists and other elements too. Tables nest through BuildBody -> HandleCommon ->
// BuildTable; each call keeps its own state.
#include <algorithm>
#include <memory>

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

}  // namespace

void THtmlBuilder::BuildTable() {
    // Deeper tables are not built: their tags are read as if they were not there, so
    // their rows and cells continue the deepest table built and their text is kept.
    // This bounds the recursion of the builder and of layout.
    if (TableDepth >= MaxTableDepth) {
        ++TableDepth;  // an open table that was left out; its end tag is skipped
        NextSymbol();
        return;
    }
    const std::int32_t depth = ++TableDepth;
    static const TSymbolSet terms = CellTerminators();

    FinishParagraph();
    TCell *const savedCell = CurCell;
    const TAlignment savedJustify = Justify;
    const TFontStyles savedFlags = Fonts->State.Style;
    const std::size_t savedDivs = DivAligns.size();
    // Fonts opened in a cell and left open end with it, and with the table.
    const std::int32_t savedFontDepth = Fonts->Depth();
    const bool savedInLink = InLink;
    auto restoreFonts = [&] {
        // A link left open in a cell pushed one of these fonts; it ends with them.
        if (InLink && !savedInLink && Fonts->Depth() > savedFontDepth) {
            CurrentLink.clear();
            InLink = false;
        }
        while (Fonts->Depth() > savedFontDepth) PopFont();
    };
    CurCell = nullptr;
    auto table = std::make_unique<ThtmlTable>(Document, Attributes, Justify);
    auto row = std::make_unique<TCellList>();
    std::unique_ptr<TCellObj> cellObject;
    bool noRowYet = true;
    std::optional<TAlignment> rowAlign;
    TVerticalAlignment rowVAlign = TVerticalAlignment::Middle;

    // Ends the open cell: its paragraph goes into it and the cell joins the row.
    auto finishCell = [&] {
        if (!CurCell) return;
        if (CurSection) CurCell->Add(std::move(CurSection));
        if (cellObject && CurCell == cellObject->Cell.get()) row->Add(std::move(cellObject));
        CurCell = nullptr;
        restoreFonts();
    };
    // Ends the table: the open cell and row are finished and the table joins the cell
    // that was current before it; style and alignment are as they were.
    auto finishTable = [&] {
        finishCell();
        table->AddRow(std::move(row));
        CurCell = savedCell;
        CurCell->Add(std::move(table));
        restoreFonts();
        Fonts->State.Style = savedFlags;
        Justify = savedJustify;
        DivAligns.resize(std::min(DivAligns.size(), savedDivs));  // DIVs left open in cells
        TableDepth = depth - 1;
    };

    try {
        NextSymbol();
        while (Sym != syEof) {
            if (Sym == syEndTable) {
                if (TableDepth == depth) break;
                --TableDepth;  // the end of a table left out for depth
                NextSymbol();
                continue;
            }
            switch (Sym) {
                case syTd:
                case syTh: {
                    noRowYet = false;
                    finishCell();
                    Justify = rowAlign.value_or(Sym == syTh ? TAlignment::Center : TAlignment::Left);
                    if (Sym == syTh)
                        Fonts->State.Style |= fsBold;
                    else
                        Fonts->State.Style &= TFontStyles(~fsBold);
                    if (const std::optional<TAlignment> align = CellAlignment(Attributes)) Justify = *align;
                    cellObject = std::make_unique<TCellObj>(
                        Document, VerticalAlignment(Attributes, rowVAlign), &Attributes);
                    CurCell = cellObject->Cell.get();
                    NextSymbol();
                    BuildBody(terms);
                    break;
                }
                case syEndTd:
                case syEndTh:
                    finishCell();
                    NextSymbol();
                    break;
                case syTr:
                    if (noRowYet) {
                        noRowYet = false;
                    } else {
                        finishCell();
                        table->AddRow(std::move(row));
                        row = std::make_unique<TCellList>();
                    }
                    rowAlign = CellAlignment(Attributes);
                    rowVAlign = VerticalAlignment(Attributes, TVerticalAlignment::Middle);
                    NextSymbol();
                    break;
                case syCaption:
                    finishCell();
                    if (const TAttribute *align = Attributes.Find(syAlign))
                        table->CaptionOnTop = !IsBottom(align->Text);
                    CurCell = table->Caption->Cell.get();
                    Justify = TAlignment::Center;
                    NextSymbol();
                    BuildBody(terms);
                    FinishParagraph();
                    CurCell = nullptr;
                    restoreFonts();
                    if (Sym == syEndCaption) NextSymbol();
                    break;
                case syText:
                    // Blank text between table tags (the line ends of the source)
                    // makes no paragraph.
                    if (TokenText.find_first_not_of(u' ') == std::u16string::npos) {
                        NextSymbol();
                        break;
                    }
                    // A cell whose content ended without a table tag (</BODY> inside it)
                    // is complete; text outside any cell goes into the enclosing cell,
                    // before the table.
                    finishCell();
                    CurCell = savedCell;
                    BuildBody(terms);
                    FinishParagraph();
                    CurCell = nullptr;
                    break;
                default:
                    NextSymbol();  // ignored between table tags
                    break;
            }
        }
    } catch (...) {
        // What was read before the failure stays in the document, as at the end of input.
        finishTable();
        throw;
    }
    finishTable();
    NextSymbol();
}

}  // namespace mervo
