#include "search/VisibleText.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "text/EntityTable.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

// The most bytes a character reference can take: "&#x10FFFF;" or an 8-letter name and ";".
constexpr std::size_t kLongestReference = 11;
// Tag names longer than this are no names the decisions below care about.
constexpr std::size_t kLongestTagName = 10;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes that go on a word of plain text: ASCII but blanks, controls, "<" and "&".
constexpr auto kPlainWordByte = [] {
    std::array<bool, 256> plain{};
    for (int c = '!'; c < 0x7F; ++c) plain[std::size_t(c)] = c != '<' && c != '&';
    return plain;
}();

// A control character is no text: like a blank, it parts the words on either side. (A
// page cut off at one in the results page, an end of input to the HTML reader, taught
// that.)
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Tags whose content is no text of the page.
constexpr std::array<std::string_view, 4> kSkippedContent = {"SCRIPT", "STYLE", "TEXTAREA", "TITLE"};
// Tags that start or end a block: the text on either side does not run together.
constexpr std::array<std::string_view, 37> kBlockTags = {
    "ADDRESS", "BLOCKQUOTE", "BODY",    "BR",    "CAPTION", "CENTER", "DD",  "DIR",       "DIV",  "DL",
    "DT",      "FORM",       "H1",      "H2",    "H3",      "H4",     "H5",  "H6",        "HEAD", "HR",
    "HTML",    "LI",         "LISTING", "MENU",  "OL",      "OPTION", "P",   "PLAINTEXT", "PRE",  "SELECT",
    "TABLE",   "TD",         "TH",      "TITLE", "TR",      "UL",     "XMP",
};

static_assert(std::is_sorted(kSkippedContent.begin(), kSkippedContent.end()));
static_assert(std::is_sorted(kBlockTags.begin(), kBlockTags.end()));

// A tag name of letters and digits, up to kLongestTagName of them, as one number that
// sorts as the names do: six bits a character, in either letter case.
constexpr std::uint64_t NameCode(char letterOrDigit) {
    const char c = UpperAscii(letterOrDigit);
    return c >= 'A' ? std::uint64_t(c - 'A' + 11) : std::uint64_t(c - '0' + 1);
}
// The codes of a name's characters, `length` of them, made a key of kLongestTagName places.
constexpr std::uint64_t AlignedKey(std::uint64_t codes, std::size_t length) {
    return length <= kLongestTagName ? codes << (6 * (kLongestTagName - length)) : 0;
}
constexpr std::uint64_t PackedName(std::string_view name) {
    std::uint64_t codes = 0;
    for (std::size_t i = 0; i < name.size() && i < kLongestTagName; ++i)
        codes = (codes << 6) | NameCode(name[i]);
    return AlignedKey(codes, std::min(name.size(), kLongestTagName));
}

// What a tag's name tells the reader: it starts or ends a block, its content is skipped
// (up to the end tag kRawEnds names), or a reader that reads the head apart follows it.
enum : std::uint8_t { kBlockName = 1, kSkippedName = 2, kHeadName = 4 };
struct TNameEntry {
    std::uint64_t Key = 0;  // packed (PackedName)
    std::uint8_t Kind = 0;
    std::uint8_t Skipped = 0;  // the index in kSkippedContent
};
constexpr std::array<std::string_view, kSkippedContent.size()> kRawEnds = {"</SCRIPT", "</STYLE",
                                                                           "</TEXTAREA", "</TITLE"};
static_assert([] {
    for (std::size_t i = 0; i < kSkippedContent.size(); ++i)
        if (kRawEnds[i].substr(0, 2) != "</" || kRawEnds[i].substr(2) != kSkippedContent[i]) return false;
    return true;
}());
constexpr std::array<std::string_view, 5> kHeadNames = {"BODY", "HEAD", "HTML", "META", "TITLE"};

// The names in an open-addressed table: text is made around every tag of a page's
// navigation, and a name is looked up with a probe or two.
constexpr std::size_t kNameTableSize = 128;
constexpr std::size_t NameSlot(std::uint64_t key) {
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 57);
}
constexpr void AddName(std::array<TNameEntry, kNameTableSize> &table, std::string_view name,
                       std::uint8_t kind, std::uint8_t skipped = 0) {
    const std::uint64_t key = PackedName(name);
    std::size_t slot = NameSlot(key);
    while (table[slot].Key != 0 && table[slot].Key != key) slot = (slot + 1) % kNameTableSize;
    table[slot].Key = key;
    table[slot].Kind |= kind;
    if (kind == kSkippedName) table[slot].Skipped = skipped;
}
constexpr auto kNameTable = [] {
    std::array<TNameEntry, kNameTableSize> table{};
    for (const std::string_view name : kBlockTags) AddName(table, name, kBlockName);
    for (std::size_t i = 0; i < kSkippedContent.size(); ++i)
        AddName(table, kSkippedContent[i], kSkippedName, std::uint8_t(i));
    for (const std::string_view name : kHeadNames) AddName(table, name, kHeadName);
    return table;
}();

// Adds bytes to a title or tag kept of the head, as far as it has room.
void KeepBytes(std::string &kept, std::string_view bytes) {
    kept.append(
        bytes.substr(0, TPageHead::kMostKeptBytes - std::min(kept.size(), TPageHead::kMostKeptBytes)));
}

// The names a reader that reads the head apart looks for.
constexpr std::uint64_t kBodyKey = PackedName("BODY");
constexpr std::uint64_t kHeadKey = PackedName("HEAD");
constexpr std::uint64_t kHtmlKey = PackedName("HTML");
constexpr std::uint64_t kMetaKey = PackedName("META");
constexpr std::uint64_t kTitleKey = PackedName("TITLE");

// A name (letters and digits, any case) packed, or 0 when it is longer than any name
// the decisions below care about.
std::uint64_t NameKey(std::string_view name) {
    return name.size() <= kLongestTagName ? PackedName(name) : 0;
}

TNameEntry LookUpName(std::uint64_t key) {
    if (key == 0) return {};
    for (std::size_t slot = NameSlot(key); kNameTable[slot].Key != 0; slot = (slot + 1) % kNameTableSize)
        if (kNameTable[slot].Key == key) return kNameTable[slot];
    return {};
}

// The searches and steps taken for every tag are inlined into the loops that take them
// (FastSteps, SkimSteps): a page's navigation has thousands of tags, and calls would cost
// more than the searches.

// Where the first byte of in[at, size) that `match` marks in a 16-byte block is;
// in.size() when there is none. Tags and the text between are short, so a library call
// costs more than the search itself.
template <typename TMatch, typename TByte>
[[gnu::always_inline]] inline std::size_t FindFirstMarked(std::string_view in, std::size_t at, TMatch match,
                                                          TByte isOne) {
    std::size_t p = at;
#ifdef __SSE2__
    for (; p + 16 <= in.size(); p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in.data() + p));
        if (const int mask = _mm_movemask_epi8(match(v)))
            return p + std::size_t(__builtin_ctz(unsigned(mask)));
    }
#else
    (void)match;
#endif
    for (; p < in.size(); ++p)
        if (isOne(in[p])) return p;
    return p;
}

#ifdef __SSE2__
using TBlock = __m128i;
TBlock Equal(TBlock v, char c) {
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}
TBlock Either(TBlock a, TBlock b) {
    return _mm_or_si128(a, b);
}
#else
struct TBlock {};
TBlock Equal(TBlock, char) {
    return {};
}
TBlock Either(TBlock, TBlock) {
    return {};
}
#endif

// The next ">" or quote: what ends a stretch of names and unquoted values in a tag.
[[gnu::always_inline]] inline std::size_t FindTagStop(std::string_view in, std::size_t at) {
    return FindFirstMarked(
        in, at, [](TBlock v) { return Either(Equal(v, '>'), Either(Equal(v, '"'), Equal(v, '\''))); },
        [](char c) { return c == '>' || c == '"' || c == '\''; });
}

[[gnu::always_inline]] inline std::size_t FindByte(std::string_view in, std::size_t at, char byte) {
    return FindFirstMarked(
        in, at, [byte](TBlock v) { return Equal(v, byte); }, [byte](char c) { return c == byte; });
}

// Where `what` ("</" and an upper-case name) starts in `in` from `at`, ignoring ASCII
// letter case; npos when it does not.
std::size_t FindNoCase(std::string_view in, std::size_t at, std::string_view what) {
    for (std::size_t p = in.find(what[0], at); p != std::string_view::npos; p = in.find(what[0], p + 1)) {
        if (in.size() - p < what.size()) return std::string_view::npos;
        if (SameTextAscii(in.substr(p, what.size()), what)) return p;
    }
    return std::string_view::npos;
}

// The next "<" from `at`, adding about the number of characters before it to `letters`:
// the bytes after the blanks at its start.
[[gnu::always_inline]] inline std::size_t FindTagCountingLetters(std::string_view in, std::size_t at,
                                                                 std::size_t &letters) {
    // Tags often follow one another with no text between.
    if (at < in.size() && in[at] == '<') return at;
    const std::size_t tag = FindByte(in, at, '<');
    while (at < tag && IsBlankByte(in[at])) ++at;
    letters += tag - at;
    return tag;
}

// Whether the start tag whose name begins at in[at] may have skipped content, judged by
// its first two letters (SCRIPT, STYLE, TEXTAREA, TITLE): most names are told apart
// without reading them whole. True when the name is cut after its first letter.
[[gnu::always_inline]] inline bool MayHaveSkippedContent(std::string_view in, std::size_t at) {
    const char first = UpperAscii(in[at]);
    if (first != 'S' && first != 'T') return false;
    if (at + 1 == in.size()) return true;
    const char second = UpperAscii(in[at + 1]);
    return first == 'S' ? second == 'C' || second == 'T' : second == 'E' || second == 'I';
}

// "&#233;" or "&#xE9;" at in[at]: its length, or 0 when there is none or the reader
// keeps the code as written.
std::size_t ReadNumericReference(std::string_view in, std::size_t at, char32_t &code) {
    std::size_t p = at + 2;
    const bool hex = p < in.size() && (in[p] == 'x' || in[p] == 'X');
    if (hex) ++p;
    const std::size_t from = p, most = hex ? 6 : 7;
    std::uint32_t value = 0;
    for (; p < in.size() && p - from < most; ++p) {
        const int digit = hex ? HexValue(in[p]) : (IsDigit(in[p]) ? in[p] - '0' : -1);
        if (digit < 0) break;
        value = value * (hex ? 16 : 10) + std::uint32_t(digit);
    }
    if (p == from) return 0;
    if (p < in.size() && in[p] == ';') ++p;
    if (value >= 128 && value <= 159) value = Windows1252ToUnicode((unsigned char)value);
    if ((value < 32 && value != 9 && value != 10) || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    code = value;
    return p - at;
}

// "&eacute;" (the semicolon may be missing) at in[at]: its length, or 0 when the name is
// no entity.
std::size_t ReadNamedReference(std::string_view in, std::size_t at, char32_t &code) {
    std::size_t p = at + 1;
    std::size_t letters = 0;  // leading letters, before the first digit
    while (p < in.size() && p - at - 1 < MaxEntityNameLength &&
           (IsLetter(in[p]) || (p > at + 1 && IsDigit(in[p])))) {
        if (letters == p - at - 1 && IsLetter(in[p])) ++letters;
        ++p;
    }
    const std::string_view name = in.substr(at + 1, p - at - 1);
    if (name.empty()) return 0;
    if (const char32_t c = LookupEntity(name)) {
        code = c;
        if (p < in.size() && in[p] == ';') ++p;
        return p - at;
    }
    // "&amp2" reads as "&" and "2".
    const char32_t prefix = letters < name.size() ? LookupEntity(name.substr(0, letters)) : 0;
    if (prefix == 0) return 0;
    code = prefix;
    return 1 + letters;
}

// A character reference at in[at] (an "&"): its length, or 0 when there is none.
std::size_t ReadReference(std::string_view in, std::size_t at, char32_t &code) {
    if (at + 1 < in.size() && in[at + 1] == '#') return ReadNumericReference(in, at, code);
    return ReadNamedReference(in, at, code);
}

// The length of a well-formed UTF-8 sequence at in[at], 0 when it is not one, or
// npos when it is cut by the end of the input.
std::size_t Utf8Length(std::string_view in, std::size_t at, char32_t &code) {
    const auto b0 = (unsigned char)in[at];
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, code = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, code = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (at + i >= in.size()) return std::string_view::npos;
        const auto b = (unsigned char)in[at + i];
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    return n;
}

}  // namespace

std::u16string DecodeCharacterReferences(std::u16string_view Text) {
    const std::string in = ToUtf8(Text);
    std::string out;
    for (std::size_t at = 0; at < in.size();) {
        char32_t code = 0;
        const std::size_t n = in[at] == '&' ? ReadReference(in, at, code) : 0;
        if (n == 0) {
            out += in[at++];
            continue;
        }
        std::u16string one;
        AppendCodePoint(one, code);
        AppendUtf8(out, one);
        at += n;
    }
    return FromUtf8(out);
}

void TVisibleText::Start(TBytes Bytes, bool FromDocumentStart) {
    Bytes_ = Bytes;
    // In the middle of a document the bytes may begin inside a tag: what comes before
    // the first ">" that no "<" precedes is taken for its rest.
    State_ = TState::Text;
    Quote_ = 0;
    AfterEquals_ = false;
    Blank_ = false;
    RawEnd_.clear();
    Pending_.clear();
    Text_.clear();
    StartsInside_ = !FromDocumentStart;
    SkippedLetters_ = 0;
    NoMarkup_ = false;
    KeepingTag_ = false;
    Head_ = nullptr;
}

void TVisibleText::ReadHeadApart(TPageHead &Head) {
    Head_ = &Head;
}

std::u16string_view TVisibleText::TextOutsideHead() const {
    const std::u16string_view text = Text_;
    return Head_ && Head_->InHead ? text.substr(0, Head_->HeadTextFrom) : text;
}

std::u16string TVisibleText::CharactersOf(std::string_view Bytes) const {
    TVisibleText reader;
    reader.Bytes_ = Bytes_;
    reader.NoMarkup_ = true;
    reader.Run(Bytes, true);
    return std::move(reader.Text_);
}

bool TVisibleText::HoldsCharactersOutsideHead(std::size_t Count) const {
    const std::u16string_view text = TextOutsideHead();
    // Each character is one or two units.
    if (text.size() < Count) return false;
    if (text.size() >= 2 * Count) return true;
    // The second half of a surrogate pair is no character of its own.
    const auto halves =
        std::count_if(text.begin(), text.end(), [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; });
    return text.size() - std::size_t(halves) >= Count;
}

TVisibleText TVisibleText::AtTagInText(std::size_t Letters) const {
    // Between tags the state of a tag (its quote, its "=", skipped content's end) is
    // settled, and skipping makes no text and no blank.
    TVisibleText reader;
    reader.Bytes_ = Bytes_;
    reader.SkippedLetters_ = Letters;
    return reader;
}

TVisibleText TVisibleText::AssumedAt(TPlace Place) const {
    TVisibleText reader;
    reader.Bytes_ = Bytes_;
    switch (Place) {
        case TPlace::Text:
            break;
        case TPlace::Tag:
        case TPlace::TagAfterEquals:
            reader.State_ = TState::Tag;
            reader.AfterEquals_ = Place == TPlace::TagAfterEquals;
            break;
        case TPlace::DoubleQuoted:
        case TPlace::SingleQuoted:
            reader.State_ = TState::Quoted;
            reader.Quote_ = Place == TPlace::DoubleQuoted ? '"' : '\'';
            break;
    }
    return reader;
}

bool TVisibleText::AtAPlace() const {
    return (State_ == TState::Text || State_ == TState::Tag || State_ == TState::Quoted) && RawEnd_.empty() &&
           Pending_.empty() && !StartsInside_;
}

bool TVisibleText::ReadsOnAlike(const TVisibleText &Other) const {
    if (State_ != Other.State_ || RawEnd_ != Other.RawEnd_ || Bytes_ != Other.Bytes_) return false;
    if (!Pending_.empty() || !Other.Pending_.empty() || StartsInside_ || Other.StartsInside_) return false;
    if (State_ == TState::Tag && AfterEquals_ != Other.AfterEquals_) return false;
    return State_ != TState::Quoted || Quote_ == Other.Quote_;
}

void TVisibleText::Feed(std::string_view Bytes) {
    if (StartsInside_) {
        StartsInside_ = false;
        const std::size_t mark = Bytes.find_first_of("<>");
        if (mark != std::string_view::npos && Bytes[mark] == '>') Bytes.remove_prefix(mark + 1);
    }
    if (Pending_.empty()) {
        Run(Bytes, false);
        return;
    }
    std::string joined = std::move(Pending_);
    joined.append(Bytes);
    Pending_.clear();
    Run(joined, false);
}

void TVisibleText::Skip(std::string_view Bytes) {
    Skipping_ = true;
    Feed(Bytes);
    Skipping_ = false;
}

void TVisibleText::Finish() {
    std::string rest = std::move(Pending_);
    Pending_.clear();
    Run(rest, true);
    // A head that never ended is no head: its text is the page's.
    if (Head_) Head_->InHead = false;
}

void TVisibleText::Run(std::string_view in, bool atEnd) {
    std::size_t at = 0;
    while (at < in.size()) {
        at = FastSteps(in, at);
        if (at == in.size()) return;
        const std::size_t next = Step(in, at, atEnd);
        if (next == at) {
            Pending_.assign(in.substr(at));
            return;
        }
        at = next;
    }
}

std::size_t TVisibleText::StepPlainText(std::string_view in, std::size_t at) {
    while (at < in.size()) {
        const auto c = (unsigned char)in[at];
        if (c == '<' || c == '&' || c >= 0x80) return at;
        if (c <= ' ' || c == 0x7F) {
            Blank();
            do ++at;
            while (at < in.size() && ((unsigned char)in[at] <= ' ' || in[at] == 0x7F));
            continue;
        }
        // A word of plain characters goes in at once, after the blank that waits (as
        // Emit writes it).
        std::size_t end = at + 1;
        while (end < in.size() && kPlainWordByte[(unsigned char)in[end]]) ++end;
        if (Blank_ && !Text_.empty() && Text_.back() != u' ' && Text_.back() != u'\n') Text_ += u' ';
        Blank_ = false;
        const std::size_t size = Text_.size();
        Text_.resize(size + end - at);
        char16_t *to = Text_.data() + size;
        for (std::size_t i = at; i < end; ++i) *to++ = char16_t((unsigned char)in[i]);
        at = end;
    }
    return at;
}

std::size_t TVisibleText::Step(std::string_view in, std::size_t at, bool atEnd) {
    switch (State_) {
        case TState::Text:
            return StepText(in, at, atEnd);
        case TState::Tag:
            return KeepingTag_ ? StepKeptTag(in, at) : StepTag(in, at);
        case TState::Quoted:
            return KeepingTag_ ? StepKeptTag(in, at) : StepQuoted(in, at);
        case TState::Comment: {
            const std::size_t close = in.find("-->", at);
            if (close != std::string_view::npos) {
                State_ = TState::Text;
                return close + 3;
            }
            // The last two bytes may begin the end of the comment.
            return atEnd ? in.size() : std::max(at, in.size() < 2 ? 0 : in.size() - 2);
        }
        case TState::RawText:
            return StepRawText(in, at, atEnd);
    }
    return at + 1;
}

std::size_t TVisibleText::StepQuoted(std::string_view in, std::size_t at) {
    const std::size_t close = in.find(Quote_, at);
    if (close == std::string_view::npos) return in.size();
    State_ = TState::Tag;
    AfterEquals_ = false;
    return close + 1;
}

std::size_t TVisibleText::StepKeptTag(std::string_view in, std::size_t at) {
    const std::size_t next = State_ == TState::Tag ? StepTag(in, at) : StepQuoted(in, at);
    KeepBytes(Head_->OpenMeta, in.substr(at, next - at));
    if (State_ == TState::Tag || State_ == TState::Quoted) return next;
    KeepingTag_ = false;
    Head_->Metas.push_back(std::move(Head_->OpenMeta));
    Head_->OpenMeta.clear();
    return next;
}

[[gnu::always_inline]] inline std::size_t TVisibleText::StepTag(std::string_view in, std::size_t at) {
    // The whole tag at once. A quote opens a value only when "=" is the last thing before
    // it other than blanks; AfterEquals_ carries that from one piece to the next.
    for (std::size_t p = at; p < in.size(); ++p) {
        const std::size_t stop = FindTagStop(in, p);
        if (stop < in.size() && in[stop] == '>') return EndTag(stop);
        for (std::size_t q = stop; q > p; --q)
            if (!IsBlankByte(in[q - 1])) {
                AfterEquals_ = in[q - 1] == '=';
                break;
            }
        if (stop == in.size()) break;
        p = stop;
        if (!AfterEquals_) continue;
        AfterEquals_ = false;
        const std::size_t close = FindByte(in, p + 1, in[p]);
        if (close == in.size()) {
            Quote_ = in[p];
            State_ = TState::Quoted;
            return in.size();
        }
        // Most often the value is the tag's last: spare a search for the ">".
        if (close + 1 < in.size() && in[close + 1] == '>') return EndTag(close + 1);
        p = close;
    }
    return in.size();
}

[[gnu::always_inline]] inline std::size_t TVisibleText::EndTag(std::size_t end) {
    State_ = RawEnd_.empty() ? TState::Text : TState::RawText;
    AfterEquals_ = false;
    return end + 1;
}

[[gnu::always_inline]] inline std::size_t TVisibleText::FastTagStart(std::string_view in, std::size_t at) {
    const bool endTag = at + 1 < in.size() && in[at + 1] == '/';
    const std::size_t nameAt = at + 1 + (endTag ? 1 : 0);
    if (nameAt >= in.size() || !IsLetter(in[nameAt]) || NoMarkup_) return at;
    // The name is packed as it is read (NameKey).
    std::uint64_t codes = NameCode(in[nameAt]);
    std::size_t p = nameAt + 1;
    for (; p < in.size() && (IsLetter(in[p]) || IsDigit(in[p])); ++p) codes = (codes << 6) | NameCode(in[p]);
    // A name cut by the end of the piece waits in StepMarkup.
    if (p == in.size()) return at;
    OpenTag(AlignedKey(codes, p - nameAt), endTag);
    return p;
}

std::size_t TVisibleText::FastSteps(std::string_view in, std::size_t at) {
    // Tags, plain text and blanks as the steps below take them, in one loop; the rest
    // (references, other characters, comments, skipped content ...) goes step by step.
    if (Skipping_) return SkimSteps(in, at);
    while (at < in.size()) {
        if (State_ == TState::Tag) {
            if (KeepingTag_) return at;
            at = StepTag(in, at);
            continue;
        }
        if (State_ != TState::Text) return at;
        at = StepPlainText(in, at);
        if (at == in.size() || in[at] != '<') return at;
        const std::size_t next = FastTagStart(in, at);
        if (next == at) return at;
        at = next;
    }
    return at;
}

std::size_t TVisibleText::SkimSteps(std::string_view in, std::size_t at) {
    // Only the names of skipped content matter: another tag is passed over from its name
    // on without reading it. Letters are counted in a local that stays in a register.
    std::size_t letters = SkippedLetters_;
    while (at < in.size()) {
        if (State_ == TState::Tag) {
            at = StepTag(in, at);
            continue;
        }
        if (State_ != TState::Text) break;
        at = FindTagCountingLetters(in, at, letters);
        if (at == in.size()) break;
        const bool endTag = at + 1 < in.size() && in[at + 1] == '/';
        const std::size_t nameAt = at + 1 + (endTag ? 1 : 0);
        if (nameAt >= in.size() || !IsLetter(in[nameAt])) break;
        if (!endTag && MayHaveSkippedContent(in, nameAt)) {
            const std::size_t next = FastTagStart(in, at);
            if (next == at) break;
            at = next;
            continue;
        }
        State_ = TState::Tag;
        AfterEquals_ = false;
        at = nameAt;
    }
    SkippedLetters_ = letters;
    return at;
}

std::size_t TVisibleText::StepText(std::string_view in, std::size_t at, bool atEnd) {
    const char c = in[at];
    if (c == '<') return StepMarkup(in, at, atEnd);
    // Neither a reference nor a character holds a "<": skipped text ends at the next one.
    if (Skipping_) return FindTagCountingLetters(in, at, SkippedLetters_);
    if (c == '&') return StepReference(in, at, atEnd);
    if (IsBlankByte(c) || (unsigned char)c < 32 || c == 0x7F) {
        Blank();
        return at + 1;
    }
    if ((unsigned char)c >= 0x80) return StepCharacter(in, at, atEnd);
    // A run of plain ASCII characters goes in at once.
    std::size_t end = at + 1;
    while (end < in.size()) {
        const char d = in[end];
        if (d == '<' || d == '&' || (unsigned char)d >= 0x7F || (unsigned char)d <= ' ') break;
        ++end;
    }
    Emit(char32_t((unsigned char)in[at]));
    for (std::size_t i = at + 1; i < end; ++i) Text_ += char16_t((unsigned char)in[i]);
    return end;
}

std::size_t TVisibleText::StepMarkup(std::string_view in, std::size_t at, bool atEnd) {
    if (NoMarkup_) {
        Emit(U'<');
        return at + 1;
    }
    const std::size_t left = in.size() - at;
    if (left < 4 + kLongestTagName && !atEnd && in.find('>', at) == std::string_view::npos) return at;
    if (left >= 2 && (in[at + 1] == '!' || in[at + 1] == '?')) {
        const bool comment = in.substr(at, 4) == "<!--";
        State_ = comment ? TState::Comment : TState::Tag;
        return at + (comment ? 4 : 2);
    }
    const bool endTag = left >= 2 && in[at + 1] == '/';
    const std::size_t nameAt = at + 1 + (endTag ? 1 : 0);
    if (nameAt >= in.size() || !IsLetter(in[nameAt])) {
        Emit(U'<');
        return at + 1;
    }
    std::size_t p = nameAt;
    while (p < in.size() && (IsLetter(in[p]) || IsDigit(in[p]))) ++p;
    OpenTag(NameKey(in.substr(nameAt, p - nameAt)), endTag);
    return p;
}

void TVisibleText::OpenTag(std::uint64_t key, bool endTag) {
    const TNameEntry name = LookUpName(key);
    const bool block = (name.Kind & kBlockName) != 0;
    if (!Skipping_ && block) Break();
    if (!endTag && (name.Kind & kSkippedName) != 0) RawEnd_.assign(kRawEnds[name.Skipped]);
    State_ = TState::Tag;
    AfterEquals_ = false;
    if (Head_ && name.Kind != 0) HeadTag(key, endTag, block);
}

void TVisibleText::HeadTag(std::uint64_t key, bool endTag, bool block) {
    TPageHead &head = *Head_;
    if (key == kHeadKey) {
        if (endTag) {
            EndHead();
        } else if (!head.InHead) {
            head.InHead = true;
            head.HeadTextFrom = Text_.size();
        }
        return;
    }
    // Only tags before the text holds KeepBefore characters count.
    const auto kept = [&] { return !HoldsCharactersOutsideHead(head.KeepBefore); };
    if (key == kTitleKey) {
        if (!endTag && !head.TitleEnded && kept()) head.TitleOpen = true;
        return;
    }
    if (key == kMetaKey) {
        if (!endTag && kept()) {
            head.OpenMeta.clear();
            KeepingTag_ = true;
        }
        return;
    }
    // The body begins: what follows is the page's text.
    if ((key == kBodyKey && !endTag) || (key != kHtmlKey && block)) EndHead();
}

void TVisibleText::EndHead() {
    if (!Head_->InHead) return;
    Head_->InHead = false;
    Text_.resize(Head_->HeadTextFrom);
    Blank_ = false;
    Break();
}

std::size_t TVisibleText::StepRawText(std::string_view in, std::size_t at, bool atEnd) {
    const std::size_t end = FindNoCase(in, at, RawEnd_);
    const bool title = Head_ && Head_->TitleOpen;
    if (end == std::string_view::npos) {
        // The end tag may begin in the bytes kept back.
        const std::size_t keep = RawEnd_.size() - 1;
        const std::size_t next = atEnd ? in.size() : std::max(at, in.size() < keep ? 0 : in.size() - keep);
        if (title) KeepBytes(Head_->Title, in.substr(at, next - at));
        return next;
    }
    if (title) {
        KeepBytes(Head_->Title, in.substr(at, end - at));
        Head_->TitleOpen = false;
        Head_->TitleEnded = true;
    }
    RawEnd_.clear();
    if (!Skipping_) Break();
    State_ = TState::Tag;
    return end + 2;
}

std::size_t TVisibleText::StepReference(std::string_view in, std::size_t at, bool atEnd) {
    if (in.size() - at < kLongestReference && !atEnd) return at;
    char32_t code = 0;
    const std::size_t n = ReadReference(in, at, code);
    if (n == 0) {
        Emit(U'&');
        return at + 1;
    }
    if (code == 9 || code == 10)
        Blank();
    else
        Emit(code);
    return at + n;
}

std::size_t TVisibleText::StepCharacter(std::string_view in, std::size_t at, bool atEnd) {
    const auto b = (unsigned char)in[at];
    if (Bytes_ == TBytes::Utf8OrWindows1252) {
        char32_t code = 0;
        const std::size_t n = Utf8Length(in, at, code);
        if (n == std::string_view::npos && !atEnd) return at;
        if (n != 0 && n != std::string_view::npos) {
            Emit(code);
            return at + n;
        }
    }
    Emit(Windows1252ToUnicode(b));
    return at + 1;
}

void TVisibleText::Emit(char32_t c) {
    // A byte-order mark is no character of the text.
    if (c == 0xFEFF || Skipping_) return;
    if (IsControl(c)) {
        Blank();
        return;
    }
    if (Blank_ && !Text_.empty() && Text_.back() != u' ' && Text_.back() != u'\n') Text_ += u' ';
    Blank_ = false;
    if (c < 0x10000) {
        Text_ += char16_t(c);
        return;
    }
    AppendCodePoint(Text_, c);
}

void TVisibleText::Break() {
    Blank_ = false;
    if (Text_.empty()) return;
    if (Text_.back() == u' ')
        Text_.back() = u'\n';
    else if (Text_.back() != u'\n')
        Text_ += u'\n';
}

}  // namespace mervo
