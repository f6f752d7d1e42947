/*
 * Drives the conversion of HTML from a file, 16-bit or 8-bit line lists, or a raw buffer into a
 * TSectionList, and holds the helpers the block builders share. Each entry point wraps its input
 * in a TSource; Parse resets the builder, opens the reader, reads the first character and symbol,
 * then hands off to BuildBody. The open paragraph lives in CurSection until FinishParagraph moves
 * it into CurCell, and element IDs wait in PendingIds until a section exists to carry them. Font,
 * link and justification state set here are picked up by every paragraph made later, and EndParse
 * always runs last.
 */
#include "html/builder/THtmlBuilder.h"

#include <cstddef>

#include "html/blocks/BlockSections.h"
#include "html/document/TSectionList.h"
#include "html/image/TImageObj.h"
#include "html/paragraph/TSection.h"
#include "text/ColorFromString.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// A finished paragraph's text keeps no room to grow: appending leaves up to half of it
// unused, and a large document holds tens of thousands of paragraphs.
void ReleaseSpareText(TSection &Paragraph) {
    std::u16string &text = Paragraph.TextBuf;
    // Shrinks only when the spare room is more than an eighth of the text plus 8. For example,
    // with size 100 and capacity 150 the spare 50 exceeds 20, so it shrinks; with capacity 120 the
    // spare 20 does not.
    if (text.capacity() - text.size() > text.size() / 8 + 8) text.shrink_to_fit();
}

}  // namespace

THtmlBuilder::THtmlBuilder() = default;
THtmlBuilder::~THtmlBuilder() = default;

// ---------------------------------------------------------------- entry operations

void THtmlBuilder::ParseFile(TSectionList &ADocument, TNameList &ANameList, const std::string &FileName) {
    // Only the file entry catches EParseError; the string and buffer entries let it reach their
    // caller.
    TSource source{TSourceKind::File};
    source.FileName = &FileName;
    try {
        Parse(ADocument, ANameList, source);
    } catch (const EParseError &) {
        // An unterminated comment: a file shows what came before it.
    }
}

void THtmlBuilder::ParseStrings(TSectionList &ADocument, TNameList &ANameList,
                                const std::vector<std::u16string> &Lines) {
    TSource source{TSourceKind::Strings16};
    // The source holds only a pointer to Lines, which stays valid because Parse finishes within
    // this call.
    source.Lines16 = &Lines;
    Parse(ADocument, ANameList, source);
}

void THtmlBuilder::ParseStrings(TSectionList &ADocument, TNameList &ANameList,
                                const std::vector<std::string> &Lines) {
    TSource source{TSourceKind::Strings8};
    source.Lines8 = &Lines;
    Parse(ADocument, ANameList, source);
}

void THtmlBuilder::ParseBuffer(TSectionList &ADocument, TNameList &ANameList, const void *Buffer,
                               std::size_t Length) {
    TSource source{TSourceKind::Buffer};
    source.Buffer = Buffer;
    source.Length = Length;
    Parse(ADocument, ANameList, source);
}

void THtmlBuilder::Parse(TSectionList &ADocument, TNameList &ANameList, const TSource &Source) {
    ResetState(ADocument, ANameList);
    // EndParse runs on both the normal and the failing path, so what was built reaches the
    // document and the builder lets go of it before any exception leaves.
    try {
        switch (Source.Kind) {
            case TSourceKind::File:
                OpenFile(*Source.FileName);
                break;
            case TSourceKind::Strings16:
                OpenStrings(*Source.Lines16);
                break;
            case TSourceKind::Strings8:
                OpenStrings(*Source.Lines8);
                break;
            case TSourceKind::Buffer:
                OpenBuffer(Source.Buffer, Source.Length);
                break;
        }
        // NextChar loads the first character before NextSymbol reads the first token; BuildBody
        // gets an empty set, so no tag counts as ending the body.
        NextChar();
        NextSymbol();
        BuildBody(TSymbolSet());
    } catch (...) {
        EndParse();
        throw;
    }
    EndParse();
}

void THtmlBuilder::ResetState(TSectionList &ADocument, TNameList &ANameList) {
    // Every field an earlier parse may have left set is reset, so one builder can parse documents
    // in turn. The document is the outermost cell, and an empty level-0 paragraph is open from the
    // start so that text before any block tag has somewhere to go.
    Document = &ADocument;
    NameList = &ANameList;
    Title.clear();
    Base.clear();
    Fonts = std::make_unique<FontStack>(ADocument);
    CurCell = &ADocument;
    CurrentLink.clear();
    InLink = false;
    Justify = TAlignment::Left;
    BodySeen = false;
    TableDepth = 0;
    CurForm = nullptr;
    DivAligns.clear();
    PendingIds.clear();
    CurSection = NewParagraph(0, TAlignment::Left);
}

void THtmlBuilder::EndParse() {
    Close();
    // IDs still waiting are placed on the open paragraph before it is handed to its cell; any left
    // over are dropped.
    PlacePendingIds();
    PendingIds.clear();
    if (CurSection) {
        // A table that was being built when an exception passed hands CurCell back;
        // should it not have, the document itself takes the paragraph.
        TCell *cell = CurCell ? CurCell : Document;
        ReleaseSpareText(*CurSection);
        cell->Add(std::move(CurSection));
    }
    // Clearing these leaves nothing pointing at the caller's document or name list once the parse
    // is over.
    CurCell = nullptr;
    Fonts.reset();
    NameList = nullptr;
    Document = nullptr;
}

// ---------------------------------------------------------------- builder operations

void THtmlBuilder::NextSymbol() {
    // IDs from the previous tag are placed first, while CurSection is still the section that tag
    // opened or continued. Only after that is the new tag's ID queued, upper-cased, to wait for
    // its own section; text and character tokens queue nothing.
    PlacePendingIds();
    THtmlReader::NextSymbol();
    if (!TagId.empty() && Sym != syText && Sym != syChar) {
        PendingIds.push_back(UpperAscii(TagId));
        TagId.clear();
    }
}

void THtmlBuilder::PlacePendingIds() {
    // Until a section exists (right after a table or list tag) the IDs wait.
    if (PendingIds.empty() || !CurSection) return;
    for (const std::u16string &id : PendingIds) NameList->Add(id, CurSection.get());
    PendingIds.clear();
}

void THtmlBuilder::StartBlock(std::int32_t Level, TAlignment Align) {
    // An empty open section is reused rather than finished, with only its alignment changed. An
    // empty list item or definition keeps its kind at any Level, whereas an empty paragraph is
    // reused only at the same Level. So <P><P> gives one empty paragraph, but an empty level-2
    // paragraph before a level-0 block is finished and a new one is opened.
    if (CurSection && CurSection->TextLength() == 0 &&
        (CurSection->ItemKind != TItemKind::Paragraph || CurSection->ListLevel == Level)) {
        CurSection->Alignment = Align;
        return;
    }
    FinishParagraph();
    CurSection = NewParagraph(Level, Align);
}

void THtmlBuilder::FinishParagraph() {
    // CurSection is empty after the move, which is how later code knows no paragraph is open;
    // CurCell must be set whenever one is.
    if (!CurSection) return;
    ReleaseSpareText(*CurSection);
    CurCell->Add(std::move(CurSection));
}

void THtmlBuilder::AddParagraphGap() {
    // Walks back over empty paragraphs; if a gap comes first, none is added, so gaps never stack
    // with only empty paragraphs between them. For example, [gap, empty P] adds nothing, while
    // [text P] adds a gap.
    for (auto it = CurCell->Sections.rbegin(); it != CurCell->Sections.rend(); ++it) {
        const auto *section = dynamic_cast<const TSection *>(it->get());
        if (section && section->ItemKind == TItemKind::Paragraph && section->TextLength() == 0) continue;
        if (dynamic_cast<const TParagraphSpace *>(it->get())) return;
        break;
    }
    CurCell->Add(MakePart<TParagraphSpace>(Document));
}

void THtmlBuilder::DropEdgeGaps(TCell &Cell) {
    // Browsers lay a cell of <P>x</P> out as tall as a cell of x: the gap a paragraph
    // or heading opens with at the cell's top, and the one it closes with at the bottom,
    // take no room. Only text-free sections go; the text keeps its positions.
    auto &sections = Cell.Sections;
    auto isEmptyParagraph = [](const TSectionBase &S) {
        const auto *section = dynamic_cast<const TSection *>(&S);
        return section && section->ItemKind == TItemKind::Paragraph && section->TextLength() == 0;
    };
    auto isGap = [](const TSectionBase &S) {
        return dynamic_cast<const TParagraphSpace *>(&S) || dynamic_cast<const THeadingSpace *>(&S);
    };
    // From the top, gaps are erased and empty paragraphs stepped over, stopping at the first
    // section of any other kind; i stays put after an erase because the next section slides into
    // its place.
    for (std::size_t i = 0; i < sections.size();) {
        if (isGap(*sections[i]))
            sections.erase(sections.begin() + std::ptrdiff_t(i));
        else if (isEmptyParagraph(*sections[i]))
            ++i;
        else
            break;
    }
    // The same from the bottom; decrementing before the test keeps i valid after an erase.
    for (std::size_t i = sections.size(); i > 0;) {
        --i;
        if (isGap(*sections[i]))
            sections.erase(sections.begin() + std::ptrdiff_t(i));
        else if (!isEmptyParagraph(*sections[i]))
            break;
    }
}

void THtmlBuilder::EnsureParagraph(std::int32_t Level) {
    if (!CurSection) CurSection = NewParagraph(Level, Justify);
}

Owned<TSection> THtmlBuilder::NewParagraph(std::int32_t Level, TAlignment Align) {
    // A new paragraph starts in the current top font, link and style state, so changes made while
    // no paragraph was open still take effect.
    return MakePart<TSection>(Document, Level, Fonts->Top(), CurrentLink, Align, &Fonts->State);
}

void THtmlBuilder::ApplyFont() {
    if (CurSection) CurSection->ChangeFont(*Document, Fonts->Top(), Fonts->State);
}

// Returns false for tags that are not style tags, leaving the flags untouched, so callers can use
// it as a test.
bool THtmlBuilder::SetStyleFlag(THtmlSymbol Symbol) {
    TFontStyles bit = 0;
    bool set = true;
    switch (Symbol) {
        case syB:
        case syStrong:
            bit = fsBold;
            break;
        case syEndB:
        case syEndStrong:
            bit = fsBold, set = false;
            break;
        case syI:
        case syEm:
        case syCite:
        case syVar:
            bit = fsItalic;
            break;
        case syEndI:
        case syEndEm:
        case syEndCite:
        case syEndVar:
            bit = fsItalic, set = false;
            break;
        case syU:
        case syIns:
            bit = fsUnderline;
            break;
        case syEndU:
        case syEndIns:
            bit = fsUnderline, set = false;
            break;
        case syS:
            bit = fsStrikeOut;
            break;
        case syEndS:
            bit = fsStrikeOut, set = false;
            break;
        default:
            return false;
    }
    // Flags, not counts: '<B><B>x</B>' ends bold.
    if (set)
        Fonts->State.Style |= bit;
    else
        Fonts->State.Style &= TFontStyles(~bit);
    return true;
}

// A signed SIZE is relative to BaseMarkupSize: with a base of 3, "+2" gives 5 and "-4" gives -1,
// which falls outside 1..7 and is skipped. BASEFONT moves the base, so later relative sizes follow
// it. FACE is cut to 50 characters.
THtmlBuilder::TFontRequest THtmlBuilder::ReadFontRequest(TFontTag Tag) {
    const bool isBase = Tag == TFontTag::BaseFont;
    TFontRequest request;
    for (const TAttribute &a : Attributes) {
        TColor color = 0;
        if (a.Symbol == sySize) {
            std::int32_t n = a.Number;
            if (a.Text.size() >= 2 && (a.Text[0] == u'+' || a.Text[0] == u'-')) n += Fonts->BaseMarkupSize;
            if (n < 1 || n > 7) continue;
            request.Size = n;
            if (isBase) Fonts->BaseMarkupSize = n;
        } else if (isBase) {
            // BASEFONT sets only the size.
        } else if (a.Symbol == syColor && ColorFromString(a.Text, color)) {
            request.Color = color;
        } else if (a.Symbol == syFace && !a.Text.empty()) {
            request.Face = a.Text.substr(0, 50);
        }
    }
    return request;
}

bool THtmlBuilder::FontAttributes(TFontTag Tag, TPitch Pitch) {
    const TFontRequest request = ReadFontRequest(Tag);
    // Returns whether a font was pushed: false when no attribute was usable, and false when the
    // stack is full.
    if (request.Size == 0 && !request.Color && !request.Face) return false;
    if (!PushFont()) return false;
    TMyFont &top = Fonts->Top();
    if (request.Color) top.SetColor(*request.Color);
    // The markup size 1..7 becomes a point size through NormalSizeOfMarkup, which also takes the
    // pitch.
    if (request.Size != 0) top.SetNormalSize(*Document, NormalSizeOfMarkup(request.Size, Pitch));
    if (request.Face) top.SetName(*request.Face);
    return true;
}

void THtmlBuilder::AnchorAttributes(std::int32_t Level) {
    // Attributes are handled in their given order; a NAME opens a paragraph if none is open, so
    // the name always has a section to point at.
    for (const TAttribute &a : Attributes) {
        if (a.Symbol == syName) {
            // The name marks the start of the paragraph that holds it.
            EnsureParagraph(Level);
            NameList->Add(UpperAscii(a.Text), CurSection.get());
        } else if (a.Symbol == syHref) {
            CurrentLink = a.Text;
            InLink = true;
            // With a full font stack the link still opens, but without the underline and hot-spot
            // colour.
            if (PushFont()) {
                TMyFont &top = Fonts->Top();
                top.SetStyle(top.Style() | fsUnderline);
                top.SetColor(Document->HotSpotColor);
            }
            // Without a paragraph yet, the next one starts inside the link.
            if (CurSection)
                CurSection->ChangeFontAndLink(u'>', *Document, CurrentLink, Fonts->Top(), Fonts->State);
        }
    }
}

void THtmlBuilder::EndAnchor() {
    // A stray </A> with no open link pops no font.
    if (!InLink) return;
    CurrentLink.clear();
    InLink = false;
    PopFont();
    if (CurSection)
        CurSection->ChangeFontAndLink(u'=', *Document, std::u16string(), Fonts->Top(), Fonts->State);
}

void THtmlBuilder::AddImage() {
    // CurSection must be open here; the preformatted path opens a line before calling this.
    CurSection->AddImage(std::make_unique<TImageObj>(0, Attributes));
}

void THtmlBuilder::BodyAttributes() {
    // A BODY after content is ignored, and so is a second one even before any section
    // is finished: it would throw away the first one's text.
    if (BodySeen || CurCell->Count() != 0) return;
    BodySeen = true;
    // Whatever came before BODY is dropped with the paragraph that held it.
    Owned<TSection> discarded = std::move(CurSection);
    for (const TAttribute &a : Attributes) {
        TColor color = 0;
        switch (a.Symbol) {
            case syBackground:
                Document->SetBackgroundName(a.Text);
                break;
            case syText:
                if (ColorFromString(a.Text, color)) {
                    Fonts->Top().SetColor(color);
                    Document->FontColor = color;
                }
                break;
            case syBgcolor:
                if (ColorFromString(a.Text, color)) Document->SetBackground(color);
                break;
            case syLink:
                if (ColorFromString(a.Text, color)) Document->HotSpotColor = color;
                break;
            default:
                break;
        }
    }
    // The new body paragraph starts outside any link, at the current justification.
    CurSection = MakePart<TSection>(Document, 0, Fonts->Top(), std::u16string(), Justify, &Fonts->State);
    // Anchor names given before BODY would otherwise point at the freed paragraph; they
    // now mark the start of the body.
    if (discarded) NameList->Redirect(discarded.get(), CurSection.get());
}

TAlignment THtmlBuilder::ParagraphAlignment() const {
    // For </P> the attributes are not consulted. Otherwise only the first 10 characters are
    // compared after lower-casing, so "CENTER" centres and any unknown value keeps Justify.
    if (Sym == syEndP) return Justify;
    const TAttribute *align = Attributes.Find(syAlign);
    if (!align) return Justify;
    std::u16string value = LowerAscii(align->Text.substr(0, 10));
    if (value == u"left") return TAlignment::Left;
    if (value == u"center") return TAlignment::Center;
    if (value == u"right") return TAlignment::Right;
    return Justify;
}

bool THtmlBuilder::IsCommonSymbol(THtmlSymbol Symbol) {
    // These are the symbols HandleCommon takes. ListContent passes them on before it tests its
    // terminators, so none of them ever ends a list.
    switch (Symbol) {
        case syP:
        case syEndP:
        case syBr:
        case syH:
        case syEndH:
        case syB:
        case syEndB:
        case syI:
        case syEndI:
        case syEm:
        case syEndEm:
        case syStrong:
        case syEndStrong:
        case syU:
        case syEndU:
        case syIns:
        case syEndIns:
        case syS:
        case syEndS:
        case syCite:
        case syEndCite:
        case syVar:
        case syEndVar:
        case syTt:
        case syCode:
        case syKbd:
        case sySamp:
        case syEndTt:
        case syEndCode:
        case syEndKbd:
        case syEndSamp:
        case syAddress:
        case syEndAddress:
        case syPre:
        case syImg:
        case syCenter:
        case syEndCenter:
        case syDiv:
        case syEndDiv:
        case syA:
        case syEndA:
        case syText:
        case syTable:
        case syInput:
        case syForm:
        case syEndForm:
        case syTextarea:
        case syEndTextarea:
        case sySelect:
        case syFont:
        case syEndFont:
        case syBasefont:
        case sySub:
        case syEndSub:
        case sySup:
        case syEndSup:
        case syBig:
        case syEndBig:
        case sySmall:
        case syEndSmall:
        case syMap:
            return true;
        default:
            return false;
    }
}

}  // namespace mervo
