// Lists, definition lists and block quotes.
//
// Nesting is bounded: a list that would sit deeper than MaxListLevel is laid out at
// MaxListLevel. Its items keep their own kind and numbering and its end tag still ends
// just that list; only the indentation stops growing. Such lists are kept on a small
// heap stack instead of recursing, so no depth of nesting can exhaust the call stack,
// and layout never meets an indentation wider than any window.
#include <cstdint>
#include <limits>
#include <vector>

#include "html/blocks/BlockSections.h"
#include "html/blocks/TListItems.h"
#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"

namespace mervo {

namespace {

bool IsListEnd(THtmlSymbol Sym) {
    switch (Sym) {
        case syEndOl:
        case syEndUl:
        case syEndDir:
        case syEndMenu:
        case syEndDl:
        case syEndBlockquote:
            return true;
        default:
            return false;
    }
}

// Whether Section draws a bullet or a number in front of its first row.
bool DrawsMarker(const TSection &Section) {
    return Section.ItemKind == TItemKind::Ordered ||
           (Section.ItemKind == TItemKind::Unordered && !Section.NoBullet);
}

}  // namespace

// What one open list needs to make its items.
struct THtmlBuilder::TListFrame {
    THtmlSymbol ListSym = syUl;
    std::int32_t Number = 1;  // the next ordered item's number
    bool Plain = false;       // UL PLAIN: items draw no bullet
    std::int32_t ItemLevel = 0;

    // A frame for the list tag whose attributes are current.
    static TListFrame Start(THtmlSymbol ListSym, std::int32_t Level, const TAttributeList &Attributes) {
        TListFrame frame;
        frame.ListSym = ListSym;
        frame.ItemLevel = Level;
        if (ListSym == syOl) {
            const TAttribute *start = Attributes.Find(syStart);
            if (start && start->Number >= 0) frame.Number = start->Number;
        } else if (ListSym == syUl) {
            frame.Plain = Attributes.Find(syPlain) != nullptr;
        }
        return frame;
    }
};

void THtmlBuilder::BuildList(std::int32_t Level, THtmlSymbol ListSym, const TSymbolSet &Terms) {
    TListFrame list = TListFrame::Start(ListSym, Level, Attributes);
    std::vector<TListFrame> outer;  // lists held at MaxListLevel around `list`
    // A block quote is set off from its neighbours by a paragraph gap above and below,
    // as P is; a P first or last inside it adds no second gap.
    const bool quote = ListSym == syBlockquote;
    if (quote) {
        FinishParagraph();
        AddParagraphGap();
    }
    NextSymbol();
    if (IsListEnd(Sym)) return;  // an empty list: nothing to finish

    for (;;) {
        if (Sym == syEof) break;
        if (IsListEnd(Sym)) {
            // The end of any kind of list ends the innermost one.
            if (outer.empty()) break;
            FinishParagraph();
            list = outer.back();
            outer.pop_back();
            NextSymbol();
            continue;
        }
        if (!ListContent(Level, list, outer, Terms)) return;
    }
    FinishParagraph();
    if (quote) AddParagraphGap();
}

bool THtmlBuilder::ListContent(std::int32_t Level, TListFrame &List, std::vector<TListFrame> &Outer,
                               const TSymbolSet &Terms) {
    switch (Sym) {
        case syLi:
            StartListItem(Level, List);
            break;

        case syDt:
        case syDd:
            // A term sits one level left of its definition.
            FinishParagraph();
            List.ItemLevel = Sym == syDt ? Level - 1 : Level;
            CurSection =
                MakePart<TDListItem>(Document, List.ItemLevel, Fonts->Top(), CurrentLink, &Fonts->State);
            NextSymbol();
            break;

        case syOl:
        case syUl:
        case syDir:
        case syMenu:
        case syDl:
        case syBlockquote:
            return NestedList(Level, List, Outer, Terms);

        case syHr:
            BuildRule();
            break;

        case syTable:
            // An item that starts with a table keeps the line its bullet or number is
            // drawn on. Without a marker (a term, a definition, a PLAIN item, a paragraph
            // after </P>) there is nothing to keep, and a blank line would only push the
            // table down.
            if (CurSection && DrawsMarker(*CurSection)) CurSection->EnsureLine();
            BuildTable(List.ItemLevel);
            break;

        default:
            if (IsCommonSymbol(Sym))
                HandleCommon(List.ItemLevel);
            else if (Terms[Sym])
                return false;
            else
                NextSymbol();
            break;
    }
    return true;
}

void THtmlBuilder::StartListItem(std::int32_t Level, TListFrame &List) {
    FinishParagraph();
    const TMyFont &font = Fonts->Top();
    if (List.ListSym == syOl) {
        CurSection = MakePart<TOListItem>(Document, Level, List.Number, font, CurrentLink, &Fonts->State);
        // Numbers stop at the largest there is rather than wrap to negative.
        if (List.Number < std::numeric_limits<std::int32_t>::max()) ++List.Number;
    } else {
        auto item = MakePart<TUListItem>(Document, Level, font, CurrentLink, &Fonts->State);
        item->SetPlain(List.ListSym == syUl && List.Plain);
        CurSection = std::move(item);
    }
    List.ItemLevel = Level;
    NextSymbol();
}

bool THtmlBuilder::NestedList(std::int32_t Level, TListFrame &List, std::vector<TListFrame> &Outer,
                              const TSymbolSet &Terms) {
    // An open item stays open until the nested list's first item; a block quote
    // finishes it.
    if (Sym == syBlockquote) FinishParagraph();
    if (Level < MaxListLevel) {
        BuildList(Level + 1, Sym, Terms);
        if (Terms[Sym]) return false;  // the outer list ends on it too
        NextSymbol();
        return true;
    }
    Outer.push_back(List);
    List = TListFrame::Start(Sym, Level, Attributes);
    NextSymbol();
    if (IsListEnd(Sym)) {  // an empty list: nothing to finish
        List = Outer.back();
        Outer.pop_back();
        NextSymbol();
    }
    return true;
}

}  // namespace mervo
