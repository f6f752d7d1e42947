#pragma once
// The document builder: the upper layer of the HTML reader. It drives the lexer and
// fills an empty document with sections (paragraphs, list items, spaces, rules,
// preformatted lines, images), deciding element by element the font, style, alignment,
// indentation level and link target of the text, and collects anchor names, the title
// and the base reference.
//
// The grammar is a few mutually recursive procedures over one state: BuildBody (a run
// of elements up to a set of terminating symbols), HandleCommon (what may occur
// anywhere), BuildList (lists, definition lists, block quotes) and BuildPreformatted.
// Tables plug in through BuildTable (BuildTable.cpp), form fields and maps through
// BuildFormField and BuildMap (BuildForms.cpp). Bad markup never fails: what is not expected is
// skipped; missing end tags are supplied by the end of input.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/builder/TNameList.h"
#include "html/document/Alignment.h"
#include "html/document/Owned.h"
#include "html/paragraph/FontStack.h"
#include "html/reader/THtmlReader.h"

namespace mervo {

class TCell;
class TableBuildSteps;
class TSection;
class TSectionList;
class ThtmlForm;

/// A set of symbols that end BuildBody or BuildList without being consumed.
using TSymbolSet = std::bitset<256>;

class THtmlBuilder : protected THtmlReader {
    friend class TableBuildSteps;  // the steps of BuildTable

  public:
    THtmlBuilder();
    ~THtmlBuilder();
    THtmlBuilder(const THtmlBuilder &) = delete;
    THtmlBuilder &operator=(const THtmlBuilder &) = delete;
    using THtmlReader::SetPieceBytes;

    // ---- Entry operations. Each fills the (empty) Document and the (emptied) NameList.

    /// Reads the named file. Throws std::system_error when it cannot be read (nothing is
    /// read then). An unterminated comment is absorbed: the document keeps what came
    /// before it.
    void ParseFile(TSectionList &Document, TNameList &NameList, const std::string &FileName);
    /// Reads a list of lines, each followed by a line end. Throws EParseError for an
    /// unterminated comment (the document keeps what came before it).
    void ParseStrings(TSectionList &Document, TNameList &NameList, const std::vector<std::u16string> &Lines);
    /// As above, for lines held as UTF-8.
    void ParseStrings(TSectionList &Document, TNameList &NameList, const std::vector<std::string> &Lines);
    /// Reads a block of bytes (decoded as a file would be). Throws EParseError for an
    /// unterminated comment (the document keeps what came before it).
    void ParseBuffer(TSectionList &Document, TNameList &NameList, const void *Buffer, std::size_t Length);

    /// The text of TITLE and the HREF of BASE of the last parse; kept until the next.
    std::u16string Title;
    std::u16string Base;

    /// List levels deeper than this are laid out at this level (see BuildList).
    static constexpr std::int32_t MaxListLevel = 32;

  protected:
    // ---- The grammar ----

    /// Elements until end of input or the end of BODY (then one more symbol is read), or
    /// until a symbol of Terms, which is left current.
    void BuildBody(const TSymbolSet &Terms);
    /// The elements that may occur anywhere; Level is the indentation level of the
    /// paragraphs made here. Consumes the current symbol (and what belongs to it).
    void HandleCommon(std::int32_t Level);
    /// A list (OL, UL, DIR, MENU, DL) or block quote at Level (1 for an outermost one).
    /// Returns with the list's end symbol current (the caller consumes it), or with a
    /// symbol of Terms current, or at the end of input.
    void BuildList(std::int32_t Level, THtmlSymbol ListSym, const TSymbolSet &Terms);
    /// One open list: what its items need (BuildList.cpp).
    struct TListFrame;
    /// Handles the current symbol inside List; false when the list ends on a symbol of
    /// Terms, which is left current.
    bool ListContent(std::int32_t Level, TListFrame &List, std::vector<TListFrame> &Outer,
                     const TSymbolSet &Terms);
    /// LI: a new item of List at Level.
    void StartListItem(std::int32_t Level, TListFrame &List);
    /// HR: a rule of its own after the paragraph, in the body and in lists alike.
    void BuildRule();
    /// A list tag inside List: built one level deeper, or below MaxListLevel kept at Level
    /// with List saved on Outer. False when the outer list ends on it too.
    bool NestedList(std::int32_t Level, TListFrame &List, std::vector<TListFrame> &Outer,
                    const TSymbolSet &Terms);
    /// PRE up to its end tag; Sym is syPre and CurChar the character after its ">".
    /// Returns with the symbol after the block current.
    void BuildPreformatted(std::int32_t Level);

    // ---- The plug-ins of the later builders (each in its own file) ----

    /// TABLE (BuildTable.cpp) at indentation Level. Sym is syTable with its attributes;
    /// returns with the symbol after the table current. When an exception passes,
    /// CurCell must again be a live cell (the one current at entry).
    void BuildTable(std::int32_t Level);
    /// FORM, the end of FORM, INPUT, SELECT, TEXTAREA and the end of TEXTAREA
    /// (BuildForms.cpp); a field made without a paragraph starts one at Level. Consumes
    /// the element up to its last ">" but does not read the next symbol: the caller does
    /// (NextSymbol in the body, CurChar in preformatted text).
    void BuildFormField(std::int32_t Level);
    /// MAP with its AREAs up to the end of MAP (BuildForms.cpp); the same contract.
    void BuildMap();
    /// SELECT with its OPTIONs up to the end of SELECT or of the input.
    void BuildSelectOptions(std::int32_t Level);
    /// TEXTAREA with its lines up to its end tag (consumed with its ">") or the end of input.
    void BuildTextArea(std::int32_t Level);

    // ---- Builder operations ----

    /// Reads the next symbol as the lexer does, and first gives the IDs of the tags
    /// consumed so far their section (see PendingIds).
    void NextSymbol();
    /// P and the end of P (a run of them gives one gap), DIV and its end, and a heading's
    /// start tag; each consumes its symbols.
    void ParagraphTag(std::int32_t Level);
    void DivisionTag(std::int32_t Level);
    void HeadingTag(std::int32_t Level);
    /// Starts a block (DIV, P) at Level aligned Align. An empty list item or term keeps
    /// its marker, and an empty paragraph at Level is re-used: either is only re-aligned.
    void StartBlock(std::int32_t Level, TAlignment Align);

    /// Adds CurSection to CurCell (if there is one); CurSection becomes empty.
    void FinishParagraph();
    /// Adds a paragraph gap to CurCell unless it ends with one already (empty
    /// paragraphs after a gap take no room and do not count).
    void AddParagraphGap();
    /// Removes the gaps above the first block and below the last block of a finished
    /// cell or caption (empty paragraphs around them go too, they take no room).
    static void DropEdgeGaps(TCell &Cell);
    /// Makes a paragraph at Level, aligned with Justify, when there is none.
    void EnsureParagraph(std::int32_t Level);
    /// A new paragraph in the top font with the style state and the current link.
    Owned<TSection> NewParagraph(std::int32_t Level, TAlignment Align);
    /// Gives CurSection (if any) the top font with the current style state.
    void ApplyFont();
    /// Pushes a copy of the top font; false at the stack's limit.
    bool PushFont() { return Fonts->Push(); }
    /// Frees the top font (never the base font).
    void PopFont() { Fonts->Pop(); }
    /// Sets or clears a style bit for B, STRONG, I, EM, CITE, VAR, U, INS, S (STRIKE,
    /// DEL) and their ends;
    /// false for other symbols.
    bool SetStyleFlag(THtmlSymbol Symbol);
    /// Which of the two font tags is being read: BASEFONT sets only the base size.
    enum class TFontTag { Font, BaseFont };
    static TFontTag FontTagOf(THtmlSymbol Symbol) {
        return Symbol == syBasefont ? TFontTag::BaseFont : TFontTag::Font;
    }
    /// FONT and BASEFONT attributes, sizes taken from the row of Pitch; true when a font
    /// was pushed.
    bool FontAttributes(TFontTag Tag, TPitch Pitch);
    /// What a FONT or BASEFONT tag asks for: a markup size 1..7 (0 none), colour, face.
    struct TFontRequest {
        std::int32_t Size = 0;
        std::optional<TColor> Color;
        std::optional<std::u16string> Face;
    };
    TFontRequest ReadFontRequest(TFontTag Tag);
    /// The NAME and HREF attributes of A; a NAME makes a paragraph at Level if needed.
    void AnchorAttributes(std::int32_t Level);
    /// The end of A.
    void EndAnchor();
    /// Adds an IMG of the current Attributes to CurSection.
    void AddImage();
    /// BODY attributes (only for the first BODY, and only while CurCell holds no section).
    void BodyAttributes();
    /// Alignment of P or H from ALIGN (Justify for the end of P or without ALIGN).
    TAlignment ParagraphAlignment() const;
    /// True for the symbols HandleCommon handles.
    static bool IsCommonSymbol(THtmlSymbol Symbol);

    // ---- Builder state (one parse) ----

    TSectionList *Document = nullptr;
    TNameList *NameList = nullptr;
    /// The cell finished sections go to: the document, or a table cell or caption.
    TCell *CurCell = nullptr;
    /// The paragraph being filled, or empty.
    Owned<TSection> CurSection;
    /// The font stack (its State holds the style flags and the script state).
    std::unique_ptr<FontStack> Fonts;
    /// The link target of the anchor being read; empty outside links.
    std::u16string CurrentLink;
    /// An anchor with HREF pushed a font that its end tag pops.
    bool InLink = false;
    /// Default alignment of new paragraphs: 1 left, 2 centre, 3 right.
    TAlignment Justify = TAlignment::Left;
    /// A BODY tag has been applied.
    bool BodySeen = false;
    /// Open tables (BuildTable bounds its own nesting with it).
    std::int32_t TableDepth = 0;
    /// The form new controls join (owned by the document); nullptr outside forms.
    ThtmlForm *CurForm = nullptr;
    /// The alignments that open DIVs restore at their end, innermost last.
    std::vector<TAlignment> DivAligns;
    /// IDs of tags read but not yet placed: an ID marks the section that is current once
    /// its tag has been handled (the heading, cell or paragraph the tag starts).
    std::vector<std::u16string> PendingIds;

  private:
    enum class TSourceKind { File, Strings16, Strings8, Buffer };
    struct TSource {
        TSourceKind Kind;
        const std::string *FileName = nullptr;
        const std::vector<std::u16string> *Lines16 = nullptr;
        const std::vector<std::string> *Lines8 = nullptr;
        const void *Buffer = nullptr;
        std::size_t Length = 0;
    };
    // The steps every entry runs: reset, open, build, and clean up whatever happens.
    void Parse(TSectionList &ADocument, TNameList &ANameList, const TSource &Source);
    void ResetState(TSectionList &ADocument, TNameList &ANameList);
    void EndParse();
    void PlacePendingIds();
    // The line of preformatted text being read: text not yet handed to CurSection, and
    // the column the next character goes to (tabs advance to a multiple of 8).
    struct TPreLine {
        std::int32_t Level = 0;
        std::u16string Text;
        std::int32_t Column = 0;
    };
    // Steps of BuildPreformatted.
    bool PreformattedStep(TPreLine &Line);
    bool PreformattedTag(TPreLine &Line);
    void PreformattedOpenLine(TPreLine &Line);
    void PreformattedAppend(TPreLine &Line, std::u16string_view Text);
    void PreformattedEndLine(TPreLine &Line);
    void PreformattedFlush(TPreLine &Line);
};

}  // namespace mervo
