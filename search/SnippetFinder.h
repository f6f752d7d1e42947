#pragma once
// Snippets: the places where the keywords occur in a found document, each a piece of
// its visible text with the keywords marked, for the results page. The finder is fed
// the bytes the scanner has read, so a found file is not read a second time.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/VisibleText.h"

namespace mervo {

struct TSnippet {
    std::u16string Text;                                    // blanks run together
    std::vector<std::pair<std::size_t, std::size_t>> Hits;  // [begin, end) in Text, in order
    bool CutBefore = false;                                 // the document's text goes on before it
    bool CutAfter = false;                                  // ... and after it

    bool operator==(const TSnippet &) const = default;
};

// The snippets of the found files, by the file's full name.
using TSnippetMap = std::map<std::string, std::vector<TSnippet>>;

// The words a snippet marks, as a reader sees them: the keywords with their character
// references decoded and their blanks run together, compared as the search compares.
struct TSnippetWords {
    std::vector<std::u16string> Words;
    bool CaseSense = false;
};

// The words of the keyword text: the phrase as one, else each word between blanks.
TSnippetWords SnippetWordsOf(std::string_view KeywordText, bool Phrase, bool CaseSense);

class TSnippetFinder {
  public:
    static constexpr std::size_t kMostSnippets = 3;
    // Characters of text a snippet shows, about.
    static constexpr std::size_t kSnippetLength = 160;
    // Characters shown before the first hit of a snippet, about.
    static constexpr std::size_t kLeadLength = 60;

    explicit TSnippetFinder(TSnippetWords Words);

    // Starts on a document. FromDocumentStart false: the bytes fed begin somewhere in
    // its middle. First bytes decide how the rest is decoded when they are the start.
    void Start(bool FromDocumentStart);
    void Feed(std::string_view Bytes);
    // True when the text fed so far gives every snippet the finder makes: reading on
    // would change nothing.
    bool Enough();
    // The snippets of everything fed; the document ends there.
    std::vector<TSnippet> Finish();

  private:
    struct TWindow {
        std::size_t From, To;
    };
    void FindHits(std::size_t upTo);
    std::size_t MatchAt(const std::u16string &text, std::size_t at) const;
    // The snippet windows the hits found so far give, within text [0, limit).
    std::vector<TWindow> Windows(std::size_t limit, bool final) const;
    TSnippet MakeSnippet(const TWindow &w) const;

    TSnippetWords words_;
    std::size_t longest_ = 0;
    bool fromStart_ = true;
    bool started_ = false;
    TVisibleText text_;
    std::size_t searchedTo_ = 0;  // hits starting before this are found
    std::vector<std::pair<std::size_t, std::size_t>> hits_;
};

// The snippet as a line of the results page: its text escaped for HTML, the hits in
// bold, "..." where the document's text goes on.
std::string SnippetHtml(const TSnippet &Snippet);

}  // namespace mervo
