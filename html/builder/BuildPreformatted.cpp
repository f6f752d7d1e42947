// Preformatted text: read character by character so that spaces and line ends stay;
// every line becomes its own TPreFormated section.
#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TSection.h"

namespace mervo {

namespace {

// Text is handed to the section in pieces of about this many characters.
constexpr std::size_t PreformattedChunk = 200;
// A tab advances to the next multiple of this many columns.
constexpr std::int32_t TabStop = 8;
constexpr char16_t LineEndChar = 13;

// The columns S takes: one per character, a surrogate pair being one character.
std::int32_t ColumnsOf(std::u16string_view S) {
    std::int32_t n = 0;
    for (char16_t c : S) n += c >= 0xDC00 && c < 0xE000 ? 0 : 1;
    return n;
}

}  // namespace

void THtmlBuilder::PreformattedOpenLine(TPreLine &Line) {
    if (!CurSection)
        CurSection = MakePart<TPreFormated>(Document, Line.Level, Fonts->Top(), CurrentLink, TAlignment::Left,
                                            &Fonts->State);
}

void THtmlBuilder::PreformattedFlush(TPreLine &Line) {
    if (Line.Text.empty()) return;
    CurSection->AddText(Line.Text);
    Line.Text.clear();
}

void THtmlBuilder::PreformattedAppend(TPreLine &Line, std::u16string_view Text) {
    PreformattedOpenLine(Line);
    Line.Text += Text;
    Line.Column += ColumnsOf(Text);
    if (Line.Text.size() > PreformattedChunk) PreformattedFlush(Line);
}

void THtmlBuilder::PreformattedEndLine(TPreLine &Line) {
    // An empty line is a line too. The next one is only made when something goes into
    // it, so the line end right before the end tag makes no empty last line.
    PreformattedOpenLine(Line);
    PreformattedFlush(Line);
    FinishParagraph();
    Line.Column = 0;
}

bool THtmlBuilder::PreformattedTag(TPreLine &Line) {
    switch (Sym) {
        case syEndPre:
            return false;
        case syP:
        case syBr:
            PreformattedEndLine(Line);
            // The line end right after the tag does not give a second line.
            if (CurChar == LineEndChar) NextChar();
            return true;
        case syFont:
        case syBasefont:
            PreformattedFlush(Line);
            if (FontAttributes(FontTagOf(Sym), TPitch::Fixed)) ApplyFont();
            return true;
        case syEndFont:
            PopFont();
            PreformattedFlush(Line);
            ApplyFont();
            return true;
        case syA:
            PreformattedOpenLine(Line);
            PreformattedFlush(Line);
            AnchorAttributes(Line.Level);
            return true;
        case syEndA:
            PreformattedFlush(Line);
            EndAnchor();
            return true;
        case syImg:
            PreformattedOpenLine(Line);
            PreformattedFlush(Line);
            AddImage();
            return true;
        case syInput:
        case sySelect:
        case syTextarea:
            PreformattedOpenLine(Line);
            PreformattedFlush(Line);
            BuildFormField(Line.Level);
            return true;
        case syForm:
        case syEndForm:
            BuildFormField(Line.Level);
            return true;
        case syMap:
            BuildMap();
            return true;
        default:
            // B, STRONG, I, EM, CITE, VAR, U, S, INS and their ends; every other tag
            // (TT, SUB, SUP, BIG, SMALL, headings, lists, tables) is ignored.
            if (SetStyleFlag(Sym)) {
                PreformattedFlush(Line);
                ApplyFont();
            }
            return true;
    }
}

bool THtmlBuilder::PreformattedStep(TPreLine &Line) {
    const char16_t c = CurChar;
    if (c == EndOfInput) return false;
    if (c == u'&') {
        NextSymbol();  // reads the entity
        PreformattedAppend(Line, TokenText);
        return true;
    }
    if (c == LineEndChar) {
        PreformattedEndLine(Line);
        NextChar();
        return true;
    }
    if (c == u'<') {
        NextSymbol();  // reads the tag
        return PreformattedTag(Line);
    }
    if (CurIsTab) {
        const std::u16string spaces(std::size_t(TabStop - Line.Column % TabStop), u' ');
        PreformattedAppend(Line, spaces);
    } else {
        PreformattedAppend(Line, std::u16string_view(&c, 1));
    }
    NextChar();
    return true;
}

void THtmlBuilder::BuildPreformatted(std::int32_t Level) {
    FinishParagraph();
    AddParagraphGap();
    // With a full font stack the block keeps the current font, and so must not pop one
    // at its end that it did not push.
    const bool pushed = PushFont();
    if (pushed) {
        TMyFont &font = Fonts->Top();
        font.SetName(Document->PreFontName);
        font.SetNormalSize(*Document, 10);
        font.Fixed = true;
    }
    TPreLine line;
    line.Level = Level;
    // The line end right after the start tag belongs to the markup, not to the text.
    if (CurChar == LineEndChar) NextChar();
    try {
        while (PreformattedStep(line)) {
        }
    } catch (const EParseError &) {
        // The input ends inside a comment: the line read so far stays in the document.
        if (CurSection) PreformattedFlush(line);
        throw;
    }

    PreformattedFlush(line);
    FinishParagraph();
    if (pushed) PopFont();
    AddParagraphGap();
    NextSymbol();
}

}  // namespace mervo
