/*
 * Turns the user's keyword text into the scanner's search strings. The text is split into words,
 * or kept whole as a phrase. Each word gets a primary form, with accented letters written as HTML
 * entities when asked. It also gets a list of other byte forms of the same word that differ from
 * the primary: its plain UTF-8 text and its windows-1252 encoding. ConfigureKeywords stores both
 * lists on the scan, together with the search type and the snippet words.
 */
#include "search/SearchKeywords.h"

#include <algorithm>

#include "search/SnippetFinder.h"
#include "search/TFileScan.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

struct TSymbolRow {
    char16_t Char;
    const char *Text;
};

// Searched in this order. "&igrave" has no semicolon: matching is by substring, so it
// still finds the entity with its semicolon.
constexpr TSymbolRow kSymbolTable[] = {
    {u'À', "&Agrave;"}, {u'à', "&agrave;"}, {u'á', "&aacute;"}, {u'Á', "&Aacute;"}, {u'â', "&acirc;"},
    {u'ã', "&atilde;"}, {u'å', "&aring;"},  {u'ä', "&auml;"},   {u'Ä', "&Auml;"},   {u'é', "&eacute;"},
    {u'ê', "&ecirc;"},  {u'è', "&egrave;"}, {u'ë', "&euml;"},   {u'ð', "&eth;"},    {u'ç', "&ccedil;"},
    {u'ì', "&igrave"},  {u'í', "&iacute;"}, {u'î', "&icirc;"},  {u'ï', "&iuml;"},   {u'ò', "&ograve;"},
    {u'ó', "&oacute;"}, {u'ô', "&ocirc;"},  {u'õ', "&otilde;"}, {u'ö', "&ouml;"},   {u'Ö', "&Ouml;"},
    {u'ù', "&ugrave;"}, {u'ú', "&uacute;"}, {u'û', "&ucirc;"},  {u'ü', "&uuml;"},   {u'Ü', "&Uuml;"},
    {u'ý', "&yacute;"}, {u'ÿ', "&yuml;"},   {u'æ', "&aelig;"},  {u'þ', "&thorn;"},  {u'ø', "&oslash;"},
    {u'ß', "&szlig;"},  {u'©', "&copy;"},
};
static_assert(std::size(kSymbolTable) == 37);

const char *EntityOf(char16_t c) {
    // A linear search where the first row holding the character wins; a character not in the table
    // gives null.
    for (const TSymbolRow &row : kSymbolTable)
        if (row.Char == c) return row.Text;
    return nullptr;
}

void AddForm(std::vector<std::string> &forms, const std::string &keyword, std::string form) {
    // A form equal to the primary, or already listed, is dropped. For an ASCII word without
    // ConvertSymbol, every form equals the primary and the list stays empty.
    if (form != keyword && std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
}

}  // namespace

std::string EntityEncodeAccents(std::string_view Text) {
    // Entity texts are ASCII, so widening each byte to a UTF-16 unit keeps them intact. Example:
    // "é" becomes "&eacute;".
    const std::u16string wide = FromUtf8(Text);
    std::u16string out;
    out.reserve(wide.size());
    for (char16_t c : wide) {
        if (const char *entity = EntityOf(c))
            for (const char *p = entity; *p; ++p) out += char16_t(*p);
        else
            out += c;
    }
    return ToUtf8(out);
}

void SplitText(std::string_view Text, std::vector<std::string> &List, char Separator) {
    // An empty text, or one lone blank or control character, adds nothing. Any other text adds one
    // piece per separator plus one, empty pieces included: "a  b" split at ' ' gives "a", "" and
    // "b".
    if (Text.empty() || (Text.size() == 1 && static_cast<unsigned char>(Text[0]) <= ' ')) return;
    std::string piece;
    for (char c : Text) {
        if (c == Separator) {
            List.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    List.push_back(std::move(piece));
}

bool EncodeWindows1252(std::string_view Utf8, std::string &Out) {
    Out.clear();
    for (char16_t c : FromUtf8(Utf8)) {
        // ASCII and U+00A0 to U+00FF have the same value as their windows-1252 byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            Out += char(c);
            continue;
        }
        // The bytes 80 to 9F stand for other characters in windows-1252.
        bool found = false;
        for (int b = 0x80; b <= 0x9F && !found; ++b) {
            // The c != b test stops a character in U+0080 to U+009F from being written as its own
            // byte whenever Windows1252ToUnicode gives that byte back unchanged.
            if (Windows1252ToUnicode((unsigned char)b) == c && c != char16_t(b)) {
                Out += char(b);
                found = true;
            }
        }
        // One character without a windows-1252 byte means the word has no such form; the caller
        // then ignores the partial Out.
        if (!found) return false;
    }
    return true;
}

TSearchKeywords PrepareKeywords(std::string_view KeywordText, TKeywordMode Mode, bool ConvertSymbol) {
    std::vector<std::string> words;
    if (Mode == TKeywordMode::Phrase) {
        // A phrase stays one keyword, its blanks included.
        words.emplace_back(KeywordText);
    } else {
        SplitText(KeywordText, words, ' ');
        // Repeated or trailing blanks would give empty keywords, which no page holds.
        std::erase_if(words, [](const std::string &w) { return w.empty(); });
    }
    TSearchKeywords result;
    for (const std::string &word : words) {
        std::string primary = ConvertSymbol ? EntityEncodeAccents(word) : word;
        std::vector<std::string> forms;
        // The unconverted word becomes a form only when ConvertSymbol changed it.
        AddForm(forms, primary, word);
        // Example: "é" in windows-1252 is the single byte E9 rather than its two UTF-8 bytes, so
        // it adds a form; for ASCII the encoding equals the word and is dropped.
        if (std::string cp1252; EncodeWindows1252(word, cp1252)) AddForm(forms, primary, cp1252);
        result.Keywords.push_back(std::move(primary));
        result.Forms.push_back(std::move(forms));
    }
    return result;
}

void ConfigureKeywords(TFileScan &Scan, std::string_view KeywordText, TKeywordMode Mode, bool ConvertSymbol) {
    TSearchKeywords keywords = PrepareKeywords(KeywordText, Mode, ConvertSymbol);
    Scan.SearchStrings = std::move(keywords.Keywords);
    Scan.SearchStringForms = std::move(keywords.Forms);
    // Every mode other than AllWords, Phrase included, searches with st_Or.
    Scan.SearchType = Mode == TKeywordMode::AllWords ? st_And : st_Or;
    // The case of the words is the scanner's, taken when the scan starts.
    Scan.SnippetWords = SnippetWordsOf(KeywordText, Mode == TKeywordMode::Phrase, false);
}

}  // namespace mervo
