#pragma once
// Turning the keyword text of the search screen into what the scanner looks for: the
// accented letters written as HTML entities, the text split into keywords, and each
// keyword's other byte forms, so that a page is found however it writes the word.
#include <string>
#include <string_view>
#include <vector>

namespace mervo {

// The search screen's search types, in the order of its drop-down list.
enum class TKeywordMode { AllWords, AnyWord, Phrase };

// Replaces each accented letter of the entity table (37 letters and the copyright sign)
// in UTF-8 text by its entity text: "café" becomes "caf&eacute;". Other text is kept.
std::string EntityEncodeAccents(std::string_view Text);

// Adds the pieces of Text, split at Separator, to List. Text that is empty or a single
// blank or control character adds nothing; otherwise every separator ends a piece, so
// two separators in a row give an empty piece and a trailing one an empty last piece.
void SplitText(std::string_view Text, std::vector<std::string> &List, char Separator);

// The UTF-8 text in windows-1252 bytes; false when a character has no byte there.
bool EncodeWindows1252(std::string_view Utf8, std::string &Out);

// The keywords and, for each, the byte forms any one of which finds it.
struct TSearchKeywords {
    std::vector<std::string> Keywords;            // the scanner's SearchStrings
    std::vector<std::vector<std::string>> Forms;  // Forms[i]: further forms of Keywords[i]
};

// Prepares the keyword text for a scan. The phrase is one keyword, even when empty (it
// then finds nothing); the words are split at blanks and empty ones left out. Each
// keyword is looked for as written in UTF-8 and in windows-1252 bytes (when it fits that
// code page), and with convertSymbol also with its accents written as entities.
TSearchKeywords PrepareKeywords(std::string_view KeywordText, TKeywordMode Mode, bool ConvertSymbol);

class TFileScan;

// Hands the prepared keywords to a scanner with the search type that goes with the mode:
// every keyword for all the words, any one for any of the words and for the phrase.
void ConfigureKeywords(TFileScan &Scan, std::string_view KeywordText, TKeywordMode Mode, bool ConvertSymbol);

}  // namespace mervo
