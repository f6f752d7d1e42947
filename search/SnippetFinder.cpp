#include "search/SnippetFinder.h"

#include <algorithm>

#include "search/ResultsPage.h"
#include "search/SearchKeywords.h"
#include "search/SkimJump.h"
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

TSnippetFinder::TSnippetFinder(TSnippetWords Words, TSnippetJumps Jumps)
    : Words_(std::move(Words)), Jumps_(Jumps) {
    // Half the lead holds the longest start of a comment or skipped content
    // (JumpStart, JumpTowards), and the stretch the lead.
    Jumps_.Lead = std::max<std::size_t>(Jumps_.Lead, 32);
    if (Jumps_.Stretch != 0) Jumps_.Stretch = std::max(Jumps_.Stretch, 2 * Jumps_.Lead);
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
    Skim_ = {};
    BeforeJumps_ = {};
    JumpLead_ = Jumps_.Lead;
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
    Skim_.Reader.Start(kind, FromStart_);
    FirstCheckpoint(0);
    if (Needles_) return;
    // Without a piece to look for, the whole document is made text.
    Run_.Start(Skim_.Reader, 0, true, FromStart_);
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

std::vector<TSnippet> TSnippetFinder::FinishWith(std::string_view LastBytes) {
    if (Started_ || !Kept_.empty() || Enough() || LastBytes.empty()) {
        Feed(LastBytes);
        return Finish();
    }
    LastBytes = LastBytes.substr(0, kMostBytes);
    Fed_ = LastBytes.size();
    Begin(LastBytes);
    Document_ = LastBytes;
    Process(true);
    return std::move(Snippets_);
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
    if (Skim_.Reader.InText()) StartRun(candidate);
    return true;
}

void TSnippetFinder::SkimTo(std::size_t to) {
    JumpLead_ = Jumps_.Lead;
    JumpTowards(to);
    SkimAlong(to);
}

void TSnippetFinder::SkimAlong(std::size_t to) {
    TVisibleText &reader = Skim_.Reader;
    while (Skim_.Pos < to) {
        // Pieces end before a tag: outside markup, a run may start there with the text
        // from there on the document's.
        std::size_t mark =
            std::max(Skim_.Checkpoints.back().Pos + kCheckpointGap, Skim_.Pos + kCheckpointGap / 4);
        if (mark < to) mark = Document_.find('<', mark);
        if (mark >= to) {
            reader.Skip(Document_.substr(Skim_.Pos, to - Skim_.Pos));
            Skim_.Pos = to;
            return;
        }
        reader.Skip(Document_.substr(Skim_.Pos, mark - Skim_.Pos));
        Skim_.Pos = mark;
        if (reader.InText() && !reader.Waiting())
            Skim_.Checkpoints.push_back({mark, reader.SkippedLetters()});
    }
}

void TSnippetFinder::JumpTowards(std::size_t to) {
    if (Jumps_.Stretch == 0) return;
    while (to > Skim_.Pos && to - Skim_.Pos >= std::max(Jumps_.Stretch, 2 * JumpLead_)) {
        // In a comment or skipped content, or with a name cut short, the skim reads on
        // until it stands at a place the readers AgreeOnReader starts can stand at.
        if (!Skim_.Reader.AtAPlace()) {
            SkimAlong(Skim_.Pos + JumpLead_);
            continue;
        }
        std::vector<TVisibleText::TPlace> places;
        const std::size_t from = JumpStart(to, places);
        // Before `from` the page must open no comment nor skipped content; the longest
        // start of one may run on past `from`, not past `to`.
        const std::size_t opens = FindCommentOrSkippedContent(
            Document_.substr(Skim_.Pos, from + kLongestCommentOrSkippedContentStart - Skim_.Pos));
        if (opens != std::string_view::npos) {
            SkimAlong(Skim_.Pos + opens + 1);
            continue;
        }
        TVisibleText reader;
        const std::size_t at = AgreeOnReader(Document_.substr(from, to - from), Skim_.Reader, places, reader);
        if (at != std::string_view::npos) LandAtTag(std::move(reader), from + at, to);
        return;
    }
}

std::size_t TSnippetFinder::JumpStart(std::size_t to, std::vector<TVisibleText::TPlace> &places) const {
    std::size_t from = to - JumpLead_;
    places = PossiblePlaces(Document_.substr(Skim_.Pos, from - Skim_.Pos), Skim_.Reader);
    // At most one pass for each kind of quote.
    for (int tries = 0; tries < 2; ++tries) {
        const auto quoted = std::find_if(places.begin(), places.end(), IsQuotedPlace);
        if (quoted == places.end()) break;
        const char quote = *quoted == TVisibleText::TPlace::DoubleQuoted ? '"' : '\'';
        const std::size_t close = Document_.find(quote, from);
        if (close >= to - JumpLead_ / 2) break;
        from = close + 1;
        places = PossiblePlaces(Document_.substr(Skim_.Pos, from - Skim_.Pos), Skim_.Reader);
    }
    return from;
}

void TSnippetFinder::LandAtTag(TVisibleText reader, std::size_t at, std::size_t to) {
    for (std::size_t tag = Document_.find('<', at); tag < to; tag = Document_.find('<', tag + 1)) {
        reader.Skip(Document_.substr(at, tag - at));
        at = tag;
        if (!reader.InText() || reader.Waiting()) continue;
        if (!Skim_.FirstCheckpointJumpedTo) BeforeJumps_ = Skim_;
        Skim_.Reader = std::move(reader);
        Skim_.Pos = tag;
        FirstCheckpoint(tag);
        Skim_.FirstCheckpointStarts = false;
        Skim_.FirstCheckpointJumpedTo = true;
        return;
    }
}

void TSnippetFinder::JumpAgainFurtherBack() {
    ForgetCandidatesAfterRunCandidate();
    Skim_ = std::move(BeforeJumps_);
    BeforeJumps_ = {};
    Running_ = false;
    // A jump that lands twice as far back, or none.
    JumpLead_ *= 2;
    JumpTowards(RunCandidate_);
    SkimAlong(RunCandidate_);
    StartRun(RunCandidate_);
}

void TSnippetFinder::FirstCheckpoint(std::size_t pos) {
    Skim_.Checkpoints.clear();
    Skim_.Checkpoints.push_back({pos, Skim_.Reader.SkippedLetters()});
    Skim_.FirstReader = Skim_.Reader;
    Skim_.FirstCheckpointJumpedTo = false;
}

void TSnippetFinder::StartRun(std::size_t candidate) {
    RunCandidate_ = candidate;
    LookBackSteps_ = 0;
    // The last checkpoint with about enough text after it to show the text before a hit.
    const std::size_t letters = Skim_.Reader.SkippedLetters();
    const std::size_t enough = letters > kLeadLetters ? letters - kLeadLetters : 0;
    const std::vector<TCheckpoint> &checkpoints = Skim_.Checkpoints;
    const auto after = std::upper_bound(checkpoints.begin(), checkpoints.end(), enough,
                                        [](std::size_t n, const TCheckpoint &c) { return n < c.Letters; });
    const std::size_t i = after == checkpoints.begin() ? 0 : std::size_t(after - checkpoints.begin()) - 1;
    if (i == 0 && Skim_.FirstCheckpointJumpedTo && after == checkpoints.begin())
        JumpAgainFurtherBack();
    else if (i == 0 && !Skim_.FirstCheckpointStarts && !Skim_.FirstCheckpointJumpedTo)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::RunFrom(std::size_t checkpoint) {
    RunCheckpoint_ = checkpoint;
    const TCheckpoint &c = Skim_.Checkpoints[checkpoint];
    // With no letter skipped since the document's start, the text before the checkpoint is
    // blanks at most: a run from there makes the text a run from the start would, and
    // need not go back for the text before its first hit.
    const bool noTextBefore = Skim_.FirstCheckpointStarts && c.Letters == Skim_.Checkpoints.front().Letters;
    Run_.Start(checkpoint == 0 ? Skim_.FirstReader : Skim_.Reader.AtTagInText(c.Letters), c.Pos, noTextBefore,
               FromStart_);
    Running_ = true;
    RunThrough(RunCandidate_);
}

// The run's first hit comes too early to show the text before it: it starts again further
// back, or goes on from the run before.
void TSnippetFinder::LookFurtherBack() {
    if (RunCheckpoint_ == 0) {
        if (Skim_.FirstCheckpointJumpedTo)
            JumpAgainFurtherBack();
        else
            Run_.TakeLeadAsKnown();
        return;
    }
    ForgetCandidatesAfterRunCandidate();
    LookBackSteps_ = LookBackSteps_ == 0 ? 2 : LookBackSteps_ * 2;
    const std::size_t i = RunCheckpoint_ > LookBackSteps_ ? RunCheckpoint_ - LookBackSteps_ : 0;
    if (i == 0 && !Skim_.FirstCheckpointStarts && !Skim_.FirstCheckpointJumpedTo)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::ForgetCandidatesAfterRunCandidate() {
    CandidateFrom_ = RunCandidate_ + 1;
    NextFound_ = std::string_view::npos;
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
    Skim_.Reader = Run_.Reader();
    Skim_.Reader.ClearText();
    Skim_.Pos = Run_.Pos();
    if (!Run_.AnyHit()) return;
    // Runs start after it from now on, or go on from it.
    Previous_ = std::move(Run_);
    FirstCheckpoint(Skim_.Pos);
    Skim_.FirstCheckpointStarts = false;
    BeforeJumps_ = {};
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
