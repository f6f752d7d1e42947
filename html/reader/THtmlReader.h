#pragma once
// The lexer layer of the HTML reader. The document builder shares this state object:
// it opens a source, calls NextChar and NextSymbol once to load the first symbol, and
// from then on calls NextSymbol whenever it has consumed Sym (or, inside preformatted
// text and text areas, works on CurChar and NextTextAreaSymbol).
//
// Single pass, one character of look-ahead, no backtracking. Text is Unicode (UTF-16)
// from the source on; bytes are decoded once when a file or buffer is opened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/reader/CharacterSource.h"
#include "html/reader/EParseError.h"
#include "html/reader/TextArena.h"
#include "text/HtmlSymbols.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

class THtmlReader {
  public:
    // ---- Character sources (each resets the character and symbol state) ----

    /// Reads and decodes the named file; throws std::system_error when it cannot be read.
    void OpenFile(const std::string &fileName);
    /// Decodes a block of bytes (a copy is decoded; the block need not stay alive).
    void OpenBuffer(const void *data, std::size_t length);
    /// Reads the lines of a string list, each followed by a line end; the list must stay
    /// alive and unchanged until the parse ends.
    void OpenStrings(const std::vector<std::u16string> &lines);
    /// As above, for lines held as UTF-8.
    void OpenStrings(const std::vector<std::string> &lines);
    /// Ends the parse: releases the source's text and clears Attributes.
    void Close();
    /// Bytes of a file or buffer decoded at a time (tests make them few, so that every
    /// symbol crosses from one piece to the next); takes effect at the next open.
    void SetPieceBytes(std::size_t Bytes) { Source.SetPieceBytes(Bytes); }
    /// The encoding the current file or buffer was read in.
    TTextEncoding Encoding() const { return Source.Encoding(); }

    // ---- Character level ----

    /// Advances to the next normalised character, removing comments; sets CurChar and
    /// CurUpper. Throws EParseError when the input ends inside a comment.
    void NextChar() {
        // Most characters need neither line-end nor comment handling.
        if (!HasPending) {
            if (const char16_t *at = Source.TakeOrdinary()) {
                CurChar = *at;
                CurUpper = UpperAscii(CurChar);
                CurIsTab = false;
                CurAt_ = at;
                return;
            }
        }
        CurAt_ = nullptr;
        NextCharSlow();
    }
    /// Calls NextChar while CurChar is a space or a line end (13).
    void SkipWhite();
    /// Advances by one normalised character without comment handling.
    void ReadChar();

    // ---- Symbol level ----

    /// Reads the symbol that starts at CurChar into Sym and TokenText (and, for tags,
    /// HeadingLevel and, for kept tags, Attributes). After a tag CurChar is the
    /// character that follows its ">".
    void NextSymbol();
    /// The symbol reader between TEXTAREA and its end tag, where markup is literal:
    /// syText, syAreaLineEnd, syOtherTag (TokenText holds what was read of the tag),
    /// syEndTextarea (its ">" not yet consumed) or syEof.
    void NextTextAreaSymbol();

    // ---- State read by the builder (written only by the lexer) ----

    /// The current character: a line end is always 13, a tab a space, the end 26.
    char16_t CurChar = EndOfInput;
    /// CurChar with only a to z changed to upper case.
    char16_t CurUpper = EndOfInput;
    /// CurChar is the space a tab became (preformatted text advances to a tab stop).
    bool CurIsTab = false;
    /// The current symbol.
    THtmlSymbol Sym = syEof;
    /// The text of a syText, syChar or text-area symbol; empty for tags. A view, valid
    /// until the next symbol is read: what is kept is copied.
    std::u16string_view TokenText;
    /// 1 to 6 after a heading tag written with its digit (H1..H6, start or end), else 0.
    int HeadingLevel = 0;
    /// The attributes of the most recent tag that keeps them (see KeepsAttributes); the
    /// tags that do not keep them leave the list as it was. Their texts stay valid while
    /// the list holds them, until the reader is closed or opened again (texts taken out
    /// of the list, until the next symbol is read).
    TAttributeList Attributes;
    /// The ID attribute of the most recent tag, of any tag; empty when it had none.
    std::u16string TagId;

  private:
    void ReleaseSourceBehind();
    void ReadSymbol();
    bool ReadTextInPlace();
    void ReadTextAreaSymbol();
    void ResetState();
    void NextCharSlow();
    void SkipComment();
    void SkipDashComment();
    void ReadTag();
    void SkipRawText(std::string_view EndName);
    bool ReadAttribute(TAttribute &attribute);
    // Reads a run of letters, upper-cased, into Name (room for Max characters); returns
    // its length, or Max + 1 when the run was longer and so names nothing in the tables.
    std::size_t ReadUpperName(char *Name, std::size_t Max);
    void ReadQuotedValue(TAttribute &attribute);
    void ReadNumberValue(TAttribute &attribute);
    void ReadPlainValue(TAttribute &attribute);
    void ReadEntity();
    void NextCharInEntity();
    void ReadNumericEntity();
    void ReadNamedEntity();
    bool ReadText();
    char16_t NextRaw();

    TCharacterSource Source;
    // Where CurChar stands in the source when it was taken as it stands there, else nullptr.
    const char16_t *CurAt_ = nullptr;
    // The text of a symbol that is not one piece of the source.
    std::u16string TokenBuffer_;
    TextArena KeptValues_;         // values that are not one piece of the source's text
    std::u16string ValueScratch_;  // such a value while it is read
    char16_t PendingChar = 0;      // one character read ahead and given back
    bool HasPending = false;       // a pending 0 is a real character, hence the flag
    bool InComment = false;
    // Text was read before an unclosed comment: it is delivered first, the error next.
    bool CommentErrorPending = false;
};

}  // namespace mervo
