#include "search/SnippetFinder.h"

#include <algorithm>

#include "search/ResultsPage.h"
#include "search/SearchKeywords.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

// Document bytes looked at most: a page this long has long since given its snippets or
// holds none worth the memory.
constexpr std::size_t kMostBytes = std::size_t{8} * 1024 * 1024;
// A word is looked for by its longest piece of plain letters and digits when that has
// at least this many; otherwise all of the document is made text.
constexpr std::size_t kShortestPiece = 2;
// Bytes between two places a run may start from, at least.
constexpr std::size_t kCheckpointGap = 256;
// Letters of text before a possible hit made text at first, for the text shown before
// it (TSnippetFinder::kLeadLength characters); a run starts further back when they fall short.
constexpr std::size_t kLeadLetters = 100;
// A run goes on to a possible hit fewer bytes ahead than this instead of stopping.
constexpr std::size_t kRunGap = 1024;
// Bytes made text at a time while a snippet is open, and when all is made text.
constexpr std::size_t kRunStep = 256;
constexpr std::size_t kWholeStep = std::size_t{16} * 1024;

std::u16string WithBlanksRunTogether(std::u16string_view text) {
    std::u16string out;
    bool blank = false;
    for (char16_t c : text) {
        if (IsTextBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

bool IsPlainLetterOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The longest run of ASCII letters and digits in the word: however a page writes it
// (accents as references, the blanks of a phrase as line ends or with tags between), the
// run stays as it is, unless a tag or a reference cuts into the run itself.
std::string LongestPlainPiece(std::u16string_view word) {
    std::string longest, piece;
    for (char16_t c : word) {
        if (IsPlainLetterOrDigit(c)) {
            piece += char(c);
            continue;
        }
        if (piece.size() > longest.size()) longest = piece;
        piece.clear();
    }
    return piece.size() > longest.size() ? piece : longest;
}

}  // namespace

TSnippetWords SnippetWordsOf(std::string_view KeywordText, bool Phrase, bool CaseSense) {
    std::vector<std::string> pieces;
    if (Phrase)
        pieces.emplace_back(KeywordText);
    else
        SplitText(KeywordText, pieces, ' ');
    TSnippetWords words;
    words.CaseSense = CaseSense;
    for (const std::string &piece : pieces) {
        std::u16string word = WithBlanksRunTogether(DecodeCharacterReferences(FromUtf8(piece)));
        if (!word.empty() && std::find(words.Words.begin(), words.Words.end(), word) == words.Words.end())
            words.Words.push_back(std::move(word));
    }
    return words;
}

TSnippetFinder::TSnippetFinder(TSnippetWords Words) : Words_(std::move(Words)) {
    // The longest first, so that of two words starting at one place the whole is marked.
    std::stable_sort(Words_.Words.begin(), Words_.Words.end(),
                     [](const std::u16string &a, const std::u16string &b) { return a.size() > b.size(); });
    if (!Words_.CaseSense)
        for (std::u16string &w : Words_.Words) w = LowerAscii(w);
    std::vector<std::string> pieces;
    for (const std::u16string &w : Words_.Words) {
        pieces.push_back(LongestPlainPiece(w));
        if (pieces.back().size() < kShortestPiece) return;
        LongestNeedle_ = std::max(LongestNeedle_, pieces.back().size());
    }
    if (!pieces.empty()) Needles_ = std::make_unique<TNeedleSet>(pieces, Words_.CaseSense);
}

TSnippetFinder::~TSnippetFinder() = default;

void TSnippetFinder::Start(bool FromDocumentStart) {
    FromStart_ = FromDocumentStart;
    Started_ = false;
    Done_ = false;
    Fed_ = 0;
    Kept_.clear();
    Document_ = {};
    CandidateFrom_ = 0;
    NextFound_ = std::string_view::npos;
    SkimPos_ = 0;
    Checkpoints_.clear();
    FirstCheckpointStarts_ = true;
    Running_ = false;
    RunTarget_ = 0;
    Snippets_.clear();
}

void TSnippetFinder::Begin(std::string_view firstBytes) {
    Started_ = true;
    // A page that names a charset other than UTF-8 is read in windows-1252 as the
    // reader reads it; otherwise bytes that are no UTF-8 read as windows-1252 one by one.
    TVisibleText::TBytes kind = TVisibleText::TBytes::Utf8OrWindows1252;
    if (FromStart_) {
        const std::string charset = FindMetaCharset(firstBytes);
        if (!charset.empty() && !SameTextAscii(charset, "utf-8") && !SameTextAscii(charset, "utf8"))
            kind = TVisibleText::TBytes::Windows1252;
    }
    Skim_.Start(kind, FromStart_);
    FirstCheckpoint(0);
    if (Needles_) return;
    // Without a piece to look for, the whole document is made text.
    Run_.Start(Skim_, 0, true, FromStart_);
    Running_ = true;
}

void TSnippetFinder::Feed(std::string_view Bytes) {
    if (Enough()) return;
    Bytes = Bytes.substr(0, kMostBytes - Fed_);
    Fed_ += Bytes.size();
    if (!Started_ && Kept_.empty() && (Bytes.size() >= DeclarationWindow || !FromStart_)) {
        // The first piece is worked on where it lies: most pages give their snippets early.
        Begin(Bytes);
        Document_ = Bytes;
        Process(false);
        if (!Complete()) {
            Kept_.assign(Bytes);
            Document_ = Kept_;
        }
        return;
    }
    Kept_.append(Bytes);
    Document_ = Kept_;
    if (!Started_) {
        // The charset a page names is looked for in its first bytes, however they come.
        if (Kept_.size() < DeclarationWindow) return;
        Begin(Kept_);
    }
    Process(false);
}

bool TSnippetFinder::Complete() const {
    return Done_ || Snippets_.size() == kMostSnippets;
}

bool TSnippetFinder::Enough() const {
    return Words_.Words.empty() || Complete() || Fed_ >= kMostBytes;
}

std::vector<TSnippet> TSnippetFinder::Finish() {
    if (Words_.Words.empty()) return {};
    if (!Started_) {
        if (Kept_.empty()) return {};
        Begin(Kept_);
    }
    if (!Complete()) {
        Document_ = Kept_;
        Process(true);
    }
    return std::move(Snippets_);
}

void TSnippetFinder::Process(bool atEnd) {
    while (!Complete())
        if (!(Running_ ? StepRunning(atEnd) : StepSkimming(atEnd))) return;
}

// Where a word may begin next: a piece of one outside what is made text already; npos
// when the bytes fed hold none (yet). Only a place with room for the longest piece after
// it is certain to be the first: a longer piece may begin before a shorter one yet end
// in bytes not fed, so that what is found never depends on where the pieces were cut.
std::size_t TSnippetFinder::NextCandidate(bool atEnd) {
    const std::size_t size = Document_.size();
    // A place found before and not passed yet is still the next: none begins before it.
    if (NextFound_ != std::string_view::npos && NextFound_ >= CandidateFrom_) return NextFound_;
    const std::size_t rest = atEnd ? 0 : LongestNeedle_ - 1;
    const std::size_t settled = size > rest ? size - rest : 0;
    if (CandidateFrom_ < settled) {
        const std::size_t found =
            Needles_->FindFirst(Document_.data() + CandidateFrom_, size - CandidateFrom_);
        if (found < settled - CandidateFrom_) return NextFound_ = CandidateFrom_ + found;
    }
    CandidateFrom_ = std::max(CandidateFrom_, settled);
    return std::string_view::npos;
}

bool TSnippetFinder::StepSkimming(bool atEnd) {
    const std::size_t candidate = NextCandidate(atEnd);
    if (candidate == std::string_view::npos) {
        Done_ = atEnd;
        return false;
    }
    SkimTo(candidate);
    CandidateFrom_ = candidate + 1;
    // In a tag, a comment, a script or the title, it is no text.
    if (Skim_.InText()) StartRun(candidate);
    return true;
}

void TSnippetFinder::SkimTo(std::size_t to) {
    while (SkimPos_ < to) {
        // Pieces end before a tag: outside markup, a run may start there with the text
        // from there on the document's.
        std::size_t mark = std::max(Checkpoints_.back().Pos + kCheckpointGap, SkimPos_ + kCheckpointGap / 4);
        if (mark < to) mark = Document_.find('<', mark);
        if (mark >= to) {
            Skim_.Skip(Document_.substr(SkimPos_, to - SkimPos_));
            SkimPos_ = to;
            return;
        }
        Skim_.Skip(Document_.substr(SkimPos_, mark - SkimPos_));
        SkimPos_ = mark;
        if (Skim_.InText() && !Skim_.Waiting()) Checkpoints_.push_back({mark, Skim_.SkippedLetters()});
    }
}

void TSnippetFinder::FirstCheckpoint(std::size_t pos) {
    Checkpoints_.clear();
    Checkpoints_.push_back({pos, Skim_.SkippedLetters()});
    FirstReader_ = Skim_;
}

void TSnippetFinder::StartRun(std::size_t candidate) {
    RunCandidate_ = candidate;
    LookBackSteps_ = 0;
    // The last checkpoint with about enough text after it to show the text before a hit.
    const std::size_t letters = Skim_.SkippedLetters();
    const std::size_t enough = letters > kLeadLetters ? letters - kLeadLetters : 0;
    const auto after = std::upper_bound(Checkpoints_.begin(), Checkpoints_.end(), enough,
                                        [](std::size_t n, const TCheckpoint &c) { return n < c.Letters; });
    const std::size_t i = after == Checkpoints_.begin() ? 0 : std::size_t(after - Checkpoints_.begin()) - 1;
    if (i == 0 && !FirstCheckpointStarts_)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::RunFrom(std::size_t checkpoint) {
    RunCheckpoint_ = checkpoint;
    const TCheckpoint &c = Checkpoints_[checkpoint];
    Run_.Start(checkpoint == 0 ? FirstReader_ : Skim_.AtTagInText(c.Letters), c.Pos,
               checkpoint == 0 && FirstCheckpointStarts_, FromStart_);
    Running_ = true;
    RunThrough(RunCandidate_);
}

// The run's first hit comes too early to show the text before it: it starts again further
// back, or goes on from the run before.
void TSnippetFinder::LookFurtherBack() {
    if (RunCheckpoint_ == 0) {
        Run_.TakeLeadAsKnown();
        return;
    }
    LookBackSteps_ = LookBackSteps_ == 0 ? 2 : LookBackSteps_ * 2;
    const std::size_t i = RunCheckpoint_ > LookBackSteps_ ? RunCheckpoint_ - LookBackSteps_ : 0;
    if (i == 0 && !FirstCheckpointStarts_)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::ContinuePreviousRun() {
    Run_ = std::move(Previous_);
    RunCheckpoint_ = 0;
    Running_ = true;
    RunThrough(RunCandidate_);
}

void TSnippetFinder::RunThrough(std::size_t candidate) {
    RunTarget_ = std::max(Run_.Pos(), candidate + LongestNeedle_);
}

bool TSnippetFinder::ReachTarget(bool atEnd) {
    Run_.Convert(Document_, std::min(Document_.size(), RunTarget_), Words_);
    return atEnd || Run_.Pos() >= RunTarget_;
}

// Every decision below is taken on text made up to a place the document's bytes fix (the
// run's target, or the document's end), never up to where the bytes fed happen to end.
bool TSnippetFinder::StepRunning(bool atEnd) {
    if (!ReachTarget(atEnd)) return false;
    switch (Run_.TakeSnippets(Snippets_, kMostSnippets)) {
        case TSnippetRun::TNeed::LeadText:
            LookFurtherBack();
            return true;
        case TSnippetRun::TNeed::Text:
            return ReadOn(atEnd, kRunStep);
        case TSnippetRun::TNeed::Nothing:
            break;
    }
    if (Complete()) return true;
    if (!Needles_) return ReadOn(atEnd, kWholeStep);
    const std::size_t candidate = NextCandidate(atEnd);
    // Whether a word may begin near is not known until the bytes up to there are fed.
    if (candidate == std::string_view::npos && !atEnd && CandidateFrom_ < Run_.Pos() + kRunGap) return false;
    if (candidate != std::string_view::npos && candidate < Run_.Pos() + kRunGap) {
        // Near enough: making the text between costs less than starting again.
        CandidateFrom_ = candidate + 1;
        RunThrough(candidate);
        return true;
    }
    // A hit may begin in the last characters made.
    if (!Run_.HitsFound(Words_)) return ReadOn(atEnd, kRunStep);
    if (candidate == std::string_view::npos) {
        Done_ = atEnd;
        return false;
    }
    EndRun();
    return true;
}

// Makes text of `step` more bytes; false when it must wait for bytes not fed yet.
bool TSnippetFinder::ReadOn(bool atEnd, std::size_t step) {
    if (Run_.Pos() < Document_.size()) {
        RunTarget_ = Run_.Pos() + step;
        return ReachTarget(atEnd);
    }
    if (!atEnd) return false;
    if (Run_.Finished()) {
        Done_ = true;
        return true;
    }
    Run_.FinishText(Words_);
    return true;
}

void TSnippetFinder::EndRun() {
    Running_ = false;
    Skim_ = Run_.Reader();
    Skim_.ClearText();
    SkimPos_ = Run_.Pos();
    if (!Run_.AnyHit()) return;
    // Runs start after it from now on, or go on from it.
    Previous_ = std::move(Run_);
    FirstCheckpoint(SkimPos_);
    FirstCheckpointStarts_ = false;
}

std::string SnippetHtml(const TSnippet &Snippet) {
    std::string html;
    html.reserve(Snippet.Text.size() + 8 * Snippet.Hits.size() + 8);
    if (Snippet.CutBefore) html += "... ";
    std::size_t at = 0;
    const std::u16string_view text = Snippet.Text;
    for (const auto &[b, e] : Snippet.Hits) {
        AppendEscapedHtml(html, text.substr(at, b - at));
        html += "<B>";
        AppendEscapedHtml(html, text.substr(b, e - b));
        html += "</B>";
        at = e;
    }
    AppendEscapedHtml(html, text.substr(at));
    if (Snippet.CutAfter) html += " ...";
    return html;
}

}  // namespace mervo
