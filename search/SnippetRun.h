#pragma once
// One stretch of a document made visible text for its snippets: the hits of the words in
// it and the snippet windows they give. The snippet finder makes text only around the
// places where a word may occur; each such stretch is a run.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/VisibleText.h"

namespace mervo {

struct TSnippet;
struct TSnippetWords;

// A blank of the visible text, where the text may be cut.
inline bool IsTextBlank(char16_t c) {
    return c == u' ' || c == u'\n' || c == u'\t';
}

class TSnippetRun {
  public:
    // What the run needs before it can give its next snippet.
    enum class TNeed {
        Nothing,   // every hit so far is in a snippet
        Text,      // the text must go on to show the snippet that is open
        LeadText,  // its first hit comes too early in the run to show the text before it
    };

    // Starts at byte Pos of the document with the reader as it stands there (its text is
    // dropped). AtDocumentStart: no text of the document comes before Pos, blanks aside;
    // otherwise Pos must be where a tag begins outside markup, so that only a blank before
    // the run's first character can differ from the document's text. DocumentFromStart: the
    // document's bytes were fed from its start (a snippet at its text's start is not cut).
    void Start(const TVisibleText &Reader, std::size_t Pos, bool AtDocumentStart, bool DocumentFromStart);
    // Makes text of the document's bytes up to To, from Pos on, and finds the hits in it.
    void Convert(std::string_view Document, std::size_t To, const TSnippetWords &Words);
    // The document ends at Pos: what waits is taken as it is.
    void FinishText(const TSnippetWords &Words);
    // True when every hit that begins in the text made so far is found: none can begin
    // in its last characters and go on in bytes not made text yet.
    bool HitsFound(const TSnippetWords &Words) const;
    // Takes the text before its first hit for the document's, when nothing earlier can
    // be made text.
    void TakeLeadAsKnown() { LeadKnown_ = true; }
    // Adds the snippets that are complete to Out, up to Most in all.
    TNeed TakeSnippets(std::vector<TSnippet> &Out, std::size_t Most);

    std::size_t Pos() const { return Pos_; }
    bool Finished() const { return Finished_; }
    bool AnyHit() const { return !Hits_.empty(); }
    const TVisibleText &Reader() const { return Reader_; }

  private:
    struct TWindow {
        std::size_t From, To;
    };
    void FindHits(std::size_t upTo, const TSnippetWords &Words);
    // The window the hit `next` begins, when the text made shows all of it; `next` moves
    // past the hits it holds.
    bool WindowAt(std::size_t &next, TWindow &window) const;
    TSnippet MakeSnippet(const TWindow &window) const;

    TVisibleText Reader_;
    std::size_t Pos_ = 0;
    bool FromDocumentStart_ = false;
    bool DocumentFromStart_ = true;
    bool LeadKnown_ = false;  // the text before its hits is the document's
    bool Finished_ = false;
    std::size_t SearchedTo_ = 0;  // hits starting before this are found
    std::size_t NextHit_ = 0;     // the first hit in no snippet yet
    std::vector<std::pair<std::size_t, std::size_t>> Hits_;
};

}  // namespace mervo
