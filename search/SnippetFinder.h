#pragma once
// Snippets: the places where the keywords occur in a found document, each a piece of
// its visible text with the keywords marked, for the results page. The finder is fed
// the bytes the scanner has read, so a found file is not read a second time.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/NeedleSearch.h"
#include "search/SnippetRun.h"
#include "search/VisibleText.h"

namespace mervo {

struct TSnippet {
    std::u16string Text;                                    // blanks run together
    std::vector<std::pair<std::size_t, std::size_t>> Hits;  // [begin, end) in Text, in order
    bool CutBefore = false;                                 // the document's text goes on before it
    bool CutAfter = false;                                  // ... and after it

    bool operator==(const TSnippet &) const = default;
};

// The snippets of the found files as lines of the results page (SnippetHtml), by the
// file's full name. They are made on the thread that read the file, while the scan goes on.
using TSnippetMap = std::map<std::string, std::vector<std::string>>;

// The words a snippet marks, as a reader sees them: the keywords with their character
// references decoded and their blanks run together, compared as the search compares.
struct TSnippetWords {
    std::vector<std::u16string> Words;
    bool CaseSense = false;
};

// The words of the keyword text: the phrase as one, else each word between blanks.
TSnippetWords SnippetWordsOf(std::string_view KeywordText, bool Phrase, bool CaseSense);

// How the snippet finder passes a long stretch of a page with no word in it: instead of
// following every tag of a stretch of at least Stretch bytes, it finds how the page stands
// Lead bytes before its end (SkimJump.h). Stretch 0: every tag is followed. The snippets
// are the same either way, but for a word whose letters are cut by markup: such a word
// is found only where a run makes text on both sides of the cut, and jumps move where
// runs start.
struct TSnippetJumps {
    std::size_t Stretch = std::size_t{4} * 1024;
    std::size_t Lead = 1024;
};

class TSnippetFinder {
  public:
    static constexpr std::size_t kMostSnippets = 3;
    // Characters of text a snippet shows, about.
    static constexpr std::size_t kSnippetLength = 160;
    // Characters shown before the first hit of a snippet, about.
    static constexpr std::size_t kLeadLength = 60;

    explicit TSnippetFinder(TSnippetWords Words, TSnippetJumps Jumps = {});
    ~TSnippetFinder();
    TSnippetFinder(const TSnippetFinder &) = delete;
    TSnippetFinder &operator=(const TSnippetFinder &) = delete;

    // Starts on a document. FromDocumentStart false: the bytes fed begin somewhere in
    // its middle. When they are the start, a charset named in the first bytes (as many as
    // a page may name it in) decides how all are decoded, however the pieces are cut.
    void Start(bool FromDocumentStart);
    void Feed(std::string_view Bytes);
    // True when the text fed so far gives every snippet the finder makes: reading on
    // would change nothing.
    bool Enough() const;
    // The snippets of everything fed; the document ends there.
    std::vector<TSnippet> Finish();
    // Feeds the document's last bytes and finishes: a document that comes in one piece
    // is worked on where it lies, never copied.
    std::vector<TSnippet> FinishWith(std::string_view LastBytes);

  private:
    // A place where a run may start: before a tag in text, the reader having skipped
    // Letters there. The first may be anywhere; its reader is kept whole (FirstReader_).
    struct TCheckpoint {
        std::size_t Pos;
        std::size_t Letters;
    };
    bool Complete() const;
    // Starts reading the document, whose first bytes (those that may name its charset) are these.
    void Begin(std::string_view firstBytes);
    void Process(bool atEnd);
    bool StepSkimming(bool atEnd);
    bool StepRunning(bool atEnd);
    bool ReadOn(bool atEnd, std::size_t step);
    std::size_t NextCandidate(bool atEnd);
    void SkimTo(std::size_t to);
    // Skims to `to` following every tag, leaving checkpoints.
    void SkimAlong(std::size_t to);
    // Passes over most of a long stretch before `to` (TSnippetJumps) when it may.
    void JumpTowards(std::size_t to);
    // Where the readers that agree on how the page stands start before `to`: JumpLead_
    // bytes before it, or after the next quote that may close a value open there. Places
    // receives where a reader may stand there.
    std::size_t JumpStart(std::size_t to, std::vector<TVisibleText::TPlace> &places) const;
    // The skim lands where a tag begins in text, from `at` on and before `to`, the reader
    // standing at `at`: a run that starts there makes the document's text from its first
    // character. Without such a place it stays where it is.
    void LandAtTag(TVisibleText reader, std::size_t at, std::size_t to);
    // A run needs text from before the place the skim jumped to: the skim goes back to
    // where it first jumped from and jumps again to further before the run's candidate.
    void JumpAgainFurtherBack();
    void FirstCheckpoint(std::size_t pos);
    void StartRun(std::size_t candidate);
    void RunFrom(std::size_t checkpoint);
    void LookFurtherBack();
    void ContinuePreviousRun();
    // The run starts again from further back: the possible hits after its candidate that
    // the run had taken on are looked for again, as a run started there would.
    void ForgetCandidatesAfterRunCandidate();
    // The run is to make text through a possible hit at `candidate`.
    void RunThrough(std::size_t candidate);
    // Makes text up to the run's target, or what of it is fed; false while bytes short of
    // it are still to come.
    bool ReachTarget(bool atEnd);
    void EndRun();

    TSnippetWords Words_;
    // The longest piece of plain letters and digits of each word, which the ways of
    // writing it in HTML keep; null when a word has none worth looking for, and all of
    // the document is made text.
    std::unique_ptr<TNeedleSet> Needles_;
    std::size_t LongestNeedle_ = 0;
    bool FromStart_ = true;
    bool Started_ = false;
    bool Done_ = false;
    std::size_t Fed_ = 0;
    std::string Kept_;  // the bytes fed, when one piece did not give every snippet
    std::string_view Document_;
    std::size_t CandidateFrom_ = 0;                   // the next place a word may begin is at or after this
    std::size_t NextFound_ = std::string_view::npos;  // the place NextCandidate found last

    // Between runs, a reader skims the bytes, leaving checkpoints where a run may start.
    struct TSkim {
        TVisibleText Reader;
        std::size_t Pos = 0;
        std::vector<TCheckpoint> Checkpoints;
        TVisibleText FirstReader;           // the reader at Checkpoints[0]
        bool FirstCheckpointStarts = true;  // Checkpoints[0] is the document's start
        // Checkpoints[0] is where the skim jumped to: the text before it is not known.
        bool FirstCheckpointJumpedTo = false;
    };
    TSkim Skim_;
    // The skim as it stood before it first jumped since the last run that held hits.
    TSkim BeforeJumps_;
    TSnippetJumps Jumps_;
    std::size_t JumpLead_ = 0;  // where the skim jumps to: this many bytes before a possible hit, about

    bool Running_ = false;
    TSnippetRun Run_;
    std::size_t RunCheckpoint_ = 0;
    std::size_t RunCandidate_ = 0;
    std::size_t RunTarget_ = 0;  // the byte the run makes text up to before it decides anything
    std::size_t LookBackSteps_ = 0;
    // The last run that held hits: a run that cannot start after it goes on from it.
    TSnippetRun Previous_;

    std::vector<TSnippet> Snippets_;
};

// The snippet as a line of the results page: its text escaped for HTML, the hits in
// bold, "..." where the document's text goes on.
std::string SnippetHtml(const TSnippet &Snippet);

}  // namespace mervo
