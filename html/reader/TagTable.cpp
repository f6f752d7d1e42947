// The recognised tag names. Rows 1 to 41 have an end form; the end tags of rows 42
// to 54 (LI, BR, TR, AREA ...) are not recognised and read as unknown tags. The rows
// after them are the HTML 4 elements today's documents use everywhere.
#include "html/reader/TagTable.h"

#include <array>
#include <cstdint>

namespace mervo {

namespace {

// A row maps an upper-case name to its start symbol. End is read only when HasEnd is set, so the
// rows without an end form carry syOtherTag there unused. SCRIPT and STYLE have HasEnd set with
// End syOtherTag, so their end tags are recognised as syOtherTag.
struct TTagRow {
    std::string_view Name;
    THtmlSymbol Start;
    THtmlSymbol End;
    bool HasEnd;
};

// Names must be upper case and begin with A to Z, because MakeIndex files each row under Name[0] -
// 'A'. Rows sharing a first letter are compared in this order. S, STRIKE and DEL all give syS.
constexpr TTagRow TagRows[] = {
    {"HTML", syHtml, syEndHtml, true},
    {"TITLE", syTitle, syEndTitle, true},
    {"BODY", syBody, syEndBody, true},
    {"HEAD", syHead, syEndHead, true},
    {"B", syB, syEndB, true},
    {"I", syI, syEndI, true},
    {"H", syH, syEndH, true},
    {"EM", syEm, syEndEm, true},
    {"STRONG", syStrong, syEndStrong, true},
    {"U", syU, syEndU, true},
    {"CITE", syCite, syEndCite, true},
    {"VAR", syVar, syEndVar, true},
    {"TT", syTt, syEndTt, true},
    {"CODE", syCode, syEndCode, true},
    {"KBD", syKbd, syEndKbd, true},
    {"SAMP", sySamp, syEndSamp, true},
    {"OL", syOl, syEndOl, true},
    {"UL", syUl, syEndUl, true},
    {"DIR", syDir, syEndDir, true},
    {"MENU", syMenu, syEndMenu, true},
    {"DL", syDl, syEndDl, true},
    {"A", syA, syEndA, true},
    {"ADDRESS", syAddress, syEndAddress, true},
    {"BLOCKQUOTE", syBlockquote, syEndBlockquote, true},
    {"PRE", syPre, syEndPre, true},
    {"CENTER", syCenter, syEndCenter, true},
    {"TABLE", syTable, syEndTable, true},
    {"TD", syTd, syEndTd, true},
    {"TH", syTh, syEndTh, true},
    {"CAPTION", syCaption, syEndCaption, true},
    {"FORM", syForm, syEndForm, true},
    {"TEXTAREA", syTextarea, syEndTextarea, true},
    {"SELECT", sySelect, syEndSelect, true},
    {"OPTION", syOption, syEndOption, true},
    {"FONT", syFont, syEndFont, true},
    {"SUB", sySub, syEndSub, true},
    {"SUP", sySup, syEndSup, true},
    {"BIG", syBig, syEndBig, true},
    {"SMALL", sySmall, syEndSmall, true},
    {"P", syP, syEndP, true},
    {"MAP", syMap, syEndMap, true},
    {"LI", syLi, syOtherTag, false},
    {"BR", syBr, syOtherTag, false},
    {"HR", syHr, syOtherTag, false},
    {"DD", syDd, syOtherTag, false},
    {"DT", syDt, syOtherTag, false},
    {"IMG", syImg, syOtherTag, false},
    {"BASE", syBase, syOtherTag, false},
    {"TR", syTr, syOtherTag, false},
    {"BUTTON", syButton, syOtherTag, false},
    {"INPUT", syInput, syOtherTag, false},
    {"SELECTED", sySelected, syOtherTag, false},
    {"BASEFONT", syBasefont, syOtherTag, false},
    {"AREA", syArea, syOtherTag, false},
    {"DIV", syDiv, syEndDiv, true},
    {"SCRIPT", syScript, syOtherTag, true},
    {"STYLE", syStyle, syOtherTag, true},
    {"NOSCRIPT", syNoscript, syEndNoscript, true},
    {"S", syS, syEndS, true},
    {"STRIKE", syS, syEndS, true},
    {"DEL", syS, syEndS, true},
    {"INS", syIns, syEndIns, true},
};

// Rows grouped by first letter, in table order, so a lookup compares only a few names.
struct TTagIndex {
    // Rows[letter] lists table row indexes in table order, of which the first Count[letter] are
    // used. A letter may hold at most 12 rows; S holds 11. A uint8_t index limits the table to 256
    // rows.
    std::array<std::array<std::uint8_t, 12>, 26> Rows{};
    std::array<std::uint8_t, 26> Count{};
};

// Built at compile time in one pass over the table. For 'H' it gives rows 0 (HTML), 3 (HEAD), 6
// (H) and 43 (HR), so Count is 4.
constexpr TTagIndex MakeIndex() {
    TTagIndex index;
    for (std::size_t row = 0; row < std::size(TagRows); ++row) {
        int letter = TagRows[row].Name[0] - 'A';
        index.Rows[letter][index.Count[letter]++] = std::uint8_t(row);
    }
    return index;
}

constexpr TTagIndex Index = MakeIndex();

// Indexed by the symbol's value, so every symbol passed to KeepsAttributes must be below 256.
constexpr std::array<bool, 256> MakeKeepSet() {
    std::array<bool, 256> keep{};
    for (THtmlSymbol sym :
         {syBody,   syP,      syBr,   syH,        syHr,  syBase,    syOl,    syUl,   syImg,
          syA,      syTable,  syTd,   syTr,       syTh,  syCaption, syInput, syForm, syTextarea,
          sySelect, syOption, syFont, syBasefont, syMap, syArea,    syDiv}) {
        keep[sym] = true;
    }
    return keep;
}

constexpr std::array<bool, 256> KeepSet = MakeKeepSet();

}  // namespace

// A name that is empty or starts with a non-letter fails at once; otherwise only rows of its first
// letter are compared. sym is written only when true is returned. For example, "BR" with isEnd
// finds its row, sees no end form and returns false, while "SCRIPT" with isEnd gives syOtherTag
// and true.
bool LookupTag(std::string_view upperName, bool isEnd, THtmlSymbol &sym) {
    if (upperName.empty() || upperName[0] < 'A' || upperName[0] > 'Z') return false;
    int letter = upperName[0] - 'A';
    for (std::size_t i = 0; i < Index.Count[letter]; ++i) {
        const TTagRow &row = TagRows[Index.Rows[letter][i]];
        if (row.Name != upperName) continue;
        if (!isEnd) {
            sym = row.Start;
            return true;
        }
        if (!row.HasEnd) return false;
        sym = row.End;
        return true;
    }
    return false;
}

// A plain table look-up by symbol value; false for every symbol not listed in MakeKeepSet.
bool KeepsAttributes(THtmlSymbol sym) {
    return KeepSet[sym];
}

}  // namespace mervo
