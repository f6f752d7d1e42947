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

TSnippetFinder::TSnippetFinder(TSnippetWords Words) : words_(std::move(Words)) {
    // The longest first, so that of two words starting at one place the whole is marked.
    std::stable_sort(words_.Words.begin(), words_.Words.end(),
                     [](const std::u16string &a, const std::u16string &b) { return a.size() > b.size(); });
    if (!words_.CaseSense)
        for (std::u16string &w : words_.Words) w = LowerAscii(w);
    std::vector<std::string> pieces;
    for (const std::u16string &w : words_.Words) {
        pieces.push_back(LongestPlainPiece(w));
        if (pieces.back().size() < kShortestPiece) return;
        longestNeedle_ = std::max(longestNeedle_, pieces.back().size());
    }
    if (!pieces.empty()) needles_ = std::make_unique<TNeedleSet>(pieces, words_.CaseSense);
}

TSnippetFinder::~TSnippetFinder() = default;

void TSnippetFinder::Start(bool FromDocumentStart) {
    fromStart_ = FromDocumentStart;
    started_ = false;
    done_ = false;
    fed_ = 0;
    kept_.clear();
    document_ = {};
    candidateFrom_ = 0;
    skimPos_ = 0;
    checkpoints_.clear();
    firstCheckpointStarts_ = true;
    running_ = false;
    snippets_.clear();
}

void TSnippetFinder::Begin(std::string_view firstBytes) {
    // A page that names a charset other than UTF-8 is read in windows-1252 as the
    // reader reads it; otherwise bytes that are no UTF-8 read as windows-1252 one by one.
    TVisibleText::TBytes kind = TVisibleText::TBytes::Utf8OrWindows1252;
    if (fromStart_) {
        const std::string charset = FindMetaCharset(firstBytes);
        if (!charset.empty() && !SameTextAscii(charset, "utf-8") && !SameTextAscii(charset, "utf8"))
            kind = TVisibleText::TBytes::Windows1252;
    }
    skim_.Start(kind, fromStart_);
    checkpoints_.push_back({0, skim_});
    if (needles_) return;
    // Without a piece to look for, the whole document is made text.
    run_.Start(skim_, 0, true, fromStart_);
    running_ = true;
}

void TSnippetFinder::Feed(std::string_view Bytes) {
    if (!started_) {
        started_ = true;
        Begin(Bytes);
    }
    if (Enough()) return;
    Bytes = Bytes.substr(0, kMostBytes - fed_);
    fed_ += Bytes.size();
    if (kept_.empty()) {
        // The first piece is worked on where it lies: most pages give their snippets early.
        document_ = Bytes;
        Process(false);
        if (!Complete()) {
            kept_.assign(Bytes);
            document_ = kept_;
        }
        return;
    }
    kept_.append(Bytes);
    document_ = kept_;
    Process(false);
}

bool TSnippetFinder::Complete() const {
    return done_ || snippets_.size() == kMostSnippets;
}

bool TSnippetFinder::Enough() const {
    return words_.Words.empty() || Complete() || fed_ >= kMostBytes;
}

std::vector<TSnippet> TSnippetFinder::Finish() {
    if (words_.Words.empty() || !started_) return {};
    if (!Complete()) {
        document_ = kept_;
        Process(true);
    }
    return std::move(snippets_);
}

void TSnippetFinder::Process(bool atEnd) {
    while (!Complete())
        if (!(running_ ? StepRunning(atEnd) : StepSkimming(atEnd))) return;
}

// Where a word may begin next: a piece of one outside what is made text already; npos
// when the bytes fed hold none (yet).
std::size_t TSnippetFinder::NextCandidate(bool atEnd) {
    const std::size_t size = document_.size();
    if (candidateFrom_ < size) {
        const std::size_t found =
            needles_->FindFirst(document_.data() + candidateFrom_, size - candidateFrom_);
        if (found < size - candidateFrom_) return candidateFrom_ + found;
    }
    // One may still begin in the last bytes and end in the next piece.
    const std::size_t rest = atEnd ? 0 : longestNeedle_ - 1;
    if (size > rest) candidateFrom_ = std::max(candidateFrom_, size - rest);
    return std::string_view::npos;
}

bool TSnippetFinder::StepSkimming(bool atEnd) {
    const std::size_t candidate = NextCandidate(atEnd);
    if (candidate == std::string_view::npos) {
        done_ = atEnd;
        return false;
    }
    SkimTo(candidate);
    candidateFrom_ = candidate + 1;
    // In a tag, a comment, a script or the title, it is no text.
    if (skim_.InText()) StartRun(candidate);
    return true;
}

void TSnippetFinder::SkimTo(std::size_t to) {
    while (skimPos_ < to) {
        // Pieces end before a tag: outside markup, a run may start there with the text
        // from there on the document's.
        std::size_t mark = std::max(checkpoints_.back().Pos + kCheckpointGap, skimPos_ + kCheckpointGap / 4);
        if (mark < to) mark = document_.find('<', mark);
        if (mark >= to) {
            skim_.Skip(document_.substr(skimPos_, to - skimPos_));
            skimPos_ = to;
            return;
        }
        skim_.Skip(document_.substr(skimPos_, mark - skimPos_));
        skimPos_ = mark;
        if (skim_.InText() && !skim_.Waiting()) checkpoints_.push_back({mark, skim_});
    }
}

void TSnippetFinder::StartRun(std::size_t candidate) {
    runCandidate_ = candidate;
    lookBackSteps_ = 0;
    // The last checkpoint with about enough text after it to show the text before a hit.
    const std::size_t letters = skim_.SkippedLetters();
    const std::size_t enough = letters > kLeadLetters ? letters - kLeadLetters : 0;
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), enough,
                                        [](std::size_t n, const TCheckpoint &c) { return n < c.Letters(); });
    const std::size_t i = after == checkpoints_.begin() ? 0 : std::size_t(after - checkpoints_.begin()) - 1;
    if (i == 0 && !firstCheckpointStarts_)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::RunFrom(std::size_t checkpoint) {
    runCheckpoint_ = checkpoint;
    const TCheckpoint &c = checkpoints_[checkpoint];
    run_.Start(c.Reader, c.Pos, checkpoint == 0 && firstCheckpointStarts_, fromStart_);
    running_ = true;
    ConvertThrough(runCandidate_);
}

// The run's first hit comes too early to show the text before it: it starts again further
// back, or goes on from the run before.
void TSnippetFinder::LookFurtherBack() {
    if (runCheckpoint_ == 0) {
        run_.TakeLeadAsKnown();
        return;
    }
    lookBackSteps_ = lookBackSteps_ == 0 ? 2 : lookBackSteps_ * 2;
    const std::size_t i = runCheckpoint_ > lookBackSteps_ ? runCheckpoint_ - lookBackSteps_ : 0;
    if (i == 0 && !firstCheckpointStarts_)
        ContinuePreviousRun();
    else
        RunFrom(i);
}

void TSnippetFinder::ContinuePreviousRun() {
    run_ = std::move(previous_);
    runCheckpoint_ = 0;
    running_ = true;
    ConvertThrough(runCandidate_);
}

void TSnippetFinder::ConvertThrough(std::size_t candidate) {
    run_.Convert(document_, std::min(document_.size(), candidate + longestNeedle_), words_);
}

bool TSnippetFinder::StepRunning(bool atEnd) {
    switch (run_.TakeSnippets(snippets_, kMostSnippets)) {
        case TSnippetRun::TNeed::LeadText:
            LookFurtherBack();
            return true;
        case TSnippetRun::TNeed::Text:
            return ReadOn(atEnd, kRunStep);
        case TSnippetRun::TNeed::Nothing:
            break;
    }
    if (Complete()) return true;
    if (!needles_) return ReadOn(atEnd, kWholeStep);
    const std::size_t candidate = NextCandidate(atEnd);
    if (candidate != std::string_view::npos && candidate < run_.Pos() + kRunGap) {
        // Near enough: making the text between costs less than starting again.
        candidateFrom_ = candidate + 1;
        ConvertThrough(candidate);
        return true;
    }
    // A hit may begin in the last characters made.
    if (!run_.HitsFound(words_)) return ReadOn(atEnd, kRunStep);
    if (candidate == std::string_view::npos) {
        done_ = atEnd;
        return false;
    }
    EndRun();
    return true;
}

// Makes text of up to `step` more bytes; false when the bytes fed are used up.
bool TSnippetFinder::ReadOn(bool atEnd, std::size_t step) {
    if (run_.Pos() < document_.size()) {
        run_.Convert(document_, std::min(document_.size(), run_.Pos() + step), words_);
        return true;
    }
    if (!atEnd) return false;
    if (run_.Finished()) {
        done_ = true;
        return true;
    }
    run_.FinishText(words_);
    return true;
}

void TSnippetFinder::EndRun() {
    running_ = false;
    skim_ = run_.Reader();
    skim_.ClearText();
    skimPos_ = run_.Pos();
    if (!run_.AnyHit()) return;
    // Runs start after it from now on, or go on from it.
    previous_ = std::move(run_);
    checkpoints_.clear();
    checkpoints_.push_back({skimPos_, skim_});
    firstCheckpointStarts_ = false;
}

std::string SnippetHtml(const TSnippet &Snippet) {
    std::string html = Snippet.CutBefore ? "... " : "";
    std::size_t at = 0;
    const std::u16string_view text = Snippet.Text;
    for (const auto &[b, e] : Snippet.Hits) {
        html += EscapeHtml(ToUtf8(text.substr(at, b - at)));
        html += "<B>" + EscapeHtml(ToUtf8(text.substr(b, e - b))) + "</B>";
        at = e;
    }
    html += EscapeHtml(ToUtf8(text.substr(at)));
    if (Snippet.CutAfter) html += " ...";
    return html;
}

}  // namespace mervo
