// Preformatted text: read character by character so that spaces and line ends stay;
// every line becomes its own TPreFormated section.
#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/paragraph/TSection.h"

namespace mervo {

namespace {

// Text is handed to the section in pieces of about this many characters.
constexpr std::size_t PreformattedChunk = 200;

}  // namespace

void THtmlBuilder::PreformattedFlush(std::u16string &Line) {
    CurSection->AddText(Line);
    Line.clear();
}

void THtmlBuilder::PreformattedNewLine(std::int32_t Level, std::u16string &Line) {
    PreformattedFlush(Line);
    CurCell->Add(std::move(CurSection));
    CurSection =
        std::make_unique<TPreFormated>(Level, Fonts->Top(), CurrentLink, TAlignment::Left, &Fonts->State);
}

void THtmlBuilder::BuildPreformatted(std::int32_t Level) {
    FinishParagraph();
    // With a full font stack the block keeps the current font, and so must not pop one
    // at its end that it did not push.
    const bool pushed = PushFont();
    if (pushed) {
        TMyFont &font = Fonts->Top();
        font.SetName(Document->PreFontName);
        font.SetNormalSize(*Document, 10);
        font.Fixed = true;
    }
    CurSection =
        std::make_unique<TPreFormated>(Level, Fonts->Top(), CurrentLink, TAlignment::Left, &Fonts->State);
    std::u16string line;

    try {
        for (;;) {
            const char16_t c = CurChar;
            if (c == EndOfInput) break;
            if (c == u'&') {
                NextSymbol();  // reads the entity
                line += TokenText;
                continue;
            }
            if (c == 13) {
                PreformattedNewLine(Level, line);
                NextChar();
                continue;
            }
            if (c != u'<') {
                line += c;
                if (line.size() > PreformattedChunk) PreformattedFlush(line);
                NextChar();
                continue;
            }

            NextSymbol();  // reads the tag
            if (Sym == syEndPre) break;
            switch (Sym) {
                case syP:
                case syBr:
                    PreformattedNewLine(Level, line);
                    // The line end right after the tag does not give a second line.
                    if (CurChar == 13) NextChar();
                    break;
                case syFont:
                case syBasefont:
                    PreformattedFlush(line);
                    if (FontAttributes(Sym == syBasefont, true)) ApplyFont();
                    break;
                case syEndFont:
                    PopFont();
                    PreformattedFlush(line);
                    ApplyFont();
                    break;
                case syA:
                    PreformattedFlush(line);
                    AnchorAttributes(Level);
                    break;
                case syEndA:
                    PreformattedFlush(line);
                    EndAnchor();
                    break;
                case syImg:
                    PreformattedFlush(line);
                    AddImage();
                    break;
                case syInput:
                case sySelect:
                case syTextarea:
                    PreformattedFlush(line);
                    BuildFormField();
                    break;
                case syForm:
                case syEndForm:
                    BuildFormField();
                    break;
                case syMap:
                    BuildMap();
                    break;
                default:
                    // B, STRONG, I, EM, CITE, VAR, U and their ends; every other tag
                    // (TT, SUB, SUP, BIG, SMALL, headings, lists, tables) is ignored.
                    if (SetStyleFlag(Sym)) {
                        PreformattedFlush(line);
                        ApplyFont();
                    }
                    break;
            }
        }
    } catch (const EParseError &) {
        // The input ends inside a comment: the line read so far stays in the document.
        if (CurSection) PreformattedFlush(line);
        throw;
    }

    PreformattedFlush(line);
    FinishParagraph();
    if (pushed) PopFont();
    NextSymbol();
}

}  // namespace mervo
