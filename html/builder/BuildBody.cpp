// The body grammar: BuildBody and HandleCommon.
#include "html/blocks/BlockSections.h"
#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TSection.h"

namespace mervo {

// Reads until the end of input or the end of BODY, handing common markup to HandleCommon at level
// 0. A common symbol is handled even when it is in Terms; any other symbol in Terms returns with
// that symbol still current for the caller.
void THtmlBuilder::BuildBody(const TSymbolSet &Terms) {
    while (Sym != syEof && Sym != syEndBody) {
        switch (Sym) {
            case syTitle:
                NextSymbol();
                // The title's text runs are joined. The first symbol that is not text is left
                // current, and the outer loop handles it without skipping it.
                while (Sym == syText) {
                    Title += TokenText;
                    NextSymbol();
                }
                break;
            case syBody:
                BodyAttributes();
                NextSymbol();
                break;
            case syBase:
                if (const TAttribute *href = Attributes.Find(syHref)) Base = href->Text;
                NextSymbol();
                break;
            case syHr:
                BuildRule();
                break;
            case syOl:
            case syUl:
            case syDir:
            case syMenu:
            case syDl:
            case syBlockquote:
                // Of these, only a blockquote closes the open paragraph before the nested
                // structure is built.
                if (Sym == syBlockquote) FinishParagraph();
                BuildList(1, Sym, Terms);
                // The list's end tag is consumed; a terminator stays for the caller.
                if (!Terms[Sym]) NextSymbol();
                break;
            default:
                if (IsCommonSymbol(Sym))
                    HandleCommon(0);
                else if (Terms[Sym])
                    return;
                else
                    NextSymbol();  // ignored here
                break;
        }
    }
    // At the top level everything after the end of BODY is ignored.
    NextSymbol();
}

void THtmlBuilder::ParagraphTag(std::int32_t Level) {
    // A run of paragraph tags gives one space; the last tag's alignment counts. A list
    // item or term that has no text yet keeps its marker and takes no space: <LI><P> is
    // one item.
    const bool emptyItem =
        CurSection && CurSection->TextLength() == 0 && CurSection->ItemKind != TItemKind::Paragraph;
    // Otherwise the open paragraph is closed and one gap is added, however many paragraph tags
    // follow.
    if (!emptyItem) {
        FinishParagraph();
        AddParagraphGap();
    }
    SkipWhite();
    // The alignment is read before NextSymbol, while Attributes still hold this tag's. Each
    // further P or /P in the run replaces it.
    TAlignment align = ParagraphAlignment();
    NextSymbol();
    while (Sym == syP || Sym == syEndP) {
        align = ParagraphAlignment();
        SkipWhite();
        NextSymbol();
    }
    // An empty item keeps its section and marker and only takes the new alignment.
    if (emptyItem)
        CurSection->Alignment = align;
    else
        CurSection = NewParagraph(Level, align);
}

void THtmlBuilder::DivisionTag(std::int32_t Level) {
    // A division starts a new paragraph without a gap; its ALIGN holds for its content,
    // and its end brings back the alignment around it.
    if (Sym == syDiv) {
        // The alignment outside the division is saved so that its end tag can bring it back. An
        // end tag with nothing saved keeps the current alignment.
        DivAligns.push_back(Justify);
        Justify = ParagraphAlignment();
    } else if (!DivAligns.empty()) {
        Justify = DivAligns.back();
        DivAligns.pop_back();
    }
    StartBlock(Level, Justify);
    NextSymbol();
}

void THtmlBuilder::HeadingTag(std::int32_t Level) {
    // With a full font stack a heading has no effect at all.
    if (Fonts->Depth() < FontStack::MaxDepth) {
        FinishParagraph();
        std::int32_t level = HeadingLevel;
        TAlignment align = ParagraphAlignment();
        PushFont();
        TMyFont &font = Fonts->Top();
        font.SetNormalSize(*Document, HeadingNormalSize(level));
        // A heading written without its digit is not bold.
        if (level >= 1 && level <= 6) font.SetStyle(font.Style() | fsBold);
        // The gap goes into the current cell before the heading's paragraph, so it lies above the
        // heading text. The /H case adds the matching gap below and pops the font.
        CurCell->Add(MakePart<THeadingSpace>(Document, level));
        CurSection = NewParagraph(Level, align);
    }
    NextSymbol();
}

// Handles markup that may appear at any level. The P, DIV and H cases call NextSymbol inside their
// helpers; PRE and TABLE call no NextSymbol here.
void THtmlBuilder::HandleCommon(std::int32_t Level) {
    TextStyleState &state = Fonts->State;
    switch (Sym) {
        case syText:
            EnsureParagraph(Level);
            CurSection->AddText(TokenText);
            NextSymbol();
            return;

        case syP:
        case syEndP:
            ParagraphTag(Level);
            return;

        case syBr: {
            // An empty paragraph gets a space first, so the empty line keeps its height.
            TAlignment align = CurSection ? CurSection->EnsureLine() : Justify;
            FinishParagraph();
            CurSection = NewParagraph(Level, align);
            // The clear setting is read from this BR's attributes before NextSymbol replaces them.
            CurSection->SetClear(Attributes);
            NextSymbol();
            return;
        }

        case syDiv:
        case syEndDiv:
            DivisionTag(Level);
            return;

        case syCenter:
        case syEndCenter:
            FinishParagraph();
            Justify = Sym == syCenter ? TAlignment::Center : TAlignment::Left;  // CENTER does not nest
            CurSection = NewParagraph(Level, Justify);
            NextSymbol();
            return;

        case syH:
            HeadingTag(Level);
            return;

        case syEndH:
            // Depth 1 is the base font, so an /H with no heading open adds no gap and pops
            // nothing.
            if (Fonts->Depth() > 1) {
                FinishParagraph();
                CurCell->Add(MakePart<THeadingSpace>(Document, HeadingLevel));
                PopFont();
            }
            NextSymbol();
            return;

        case sySub:
        case sySup:
        case syEndSub:
        case syEndSup:
            // Either end tag sets the shift back to 0, whichever script is open.
            state.ScriptShift = Sym == sySub ? 1 : Sym == sySup ? 2 : 0;
            ApplyFont();
            NextSymbol();
            return;

        case syTt:
        case syCode:
        case syKbd:
        case sySamp:
            // The font is reapplied only when PushFixed returns true.
            if (Fonts->PushFixed(*Document)) ApplyFont();
            NextSymbol();
            return;

        case syEndTt:
        case syEndCode:
        case syEndKbd:
        case syEndSamp:
        case syEndFont:
        case syEndBig:
        case syEndSmall:
            PopFont();
            ApplyFont();
            NextSymbol();
            return;

        case syFont:
        case syBasefont:
            if (FontAttributes(FontTagOf(Sym), TPitch::Proportional)) ApplyFont();
            NextSymbol();
            return;

        case syBig:
        case sySmall:
            if (Sym == syBig ? Fonts->PushBigger(*Document) : Fonts->PushSmaller(*Document)) ApplyFont();
            NextSymbol();
            return;

        case syAddress:
            FinishParagraph();
            // ADDRESS is italic only when a font could be pushed; the new paragraph starts either
            // way.
            if (PushFont()) Fonts->Top().SetStyle(Fonts->Top().Style() | fsItalic);
            CurSection = NewParagraph(Level, Justify);
            NextSymbol();
            return;

        case syEndAddress:
            FinishParagraph();
            PopFont();
            NextSymbol();
            return;

        case syA:
            AnchorAttributes(Level);
            NextSymbol();
            return;

        case syEndA:
            EndAnchor();
            NextSymbol();
            return;

        case syImg:
            // An image needs a paragraph to sit in, as text does.
            EnsureParagraph(Level);
            AddImage();
            NextSymbol();
            return;

        case syPre:
            BuildPreformatted(Level);
            return;

        case syTable:
            BuildTable(Level);
            return;

        case syForm:
        case syEndForm:
        case syInput:
        case sySelect:
        case syTextarea:
        case syEndTextarea:
            BuildFormField(Level);
            NextSymbol();
            return;

        case syMap:
            BuildMap();
            NextSymbol();
            return;

        default:
            // Any other common symbol is passed to SetStyleFlag, and the font is reapplied only
            // when that returns true.
            if (SetStyleFlag(Sym)) ApplyFont();
            NextSymbol();
            return;
    }
}

// The rule closes the paragraph and is added to the current cell as its own section, with SIZE and
// WIDTH taken from the HR tag's attributes.
void THtmlBuilder::BuildRule() {
    FinishParagraph();
    CurCell->Add(MakePart<THorzLine>(Document, Attributes));
    NextSymbol();
}

}  // namespace mervo
