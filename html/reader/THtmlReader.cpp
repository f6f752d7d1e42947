// The lexer: normalised characters, comments, and the symbols the builder consumes.
#include "html/reader/THtmlReader.h"

#include <algorithm>
#include <array>

#include "html/reader/TagTable.h"
#include "text/AttributeTable.h"
#include "text/EntityTable.h"
#include "text/IntegerText.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

constexpr char16_t LineEnd = 13;
constexpr std::size_t TextChunk = 100;        // characters per syText symbol
constexpr std::size_t AreaTagChunk = 150;     // characters of a "<..." symbol in a text area
constexpr std::size_t MaxTagName = 10;        // BLOCKQUOTE; longer names match nothing
constexpr std::size_t MaxAttributeName = 11;  // CELLPADDING, CELLSPACING, BORDERCOLOR
constexpr std::size_t MaxDecimalDigits = 7;
constexpr std::size_t MaxHexDigits = 6;

// Characters that end a run of text: controls other than the line end, "&", "<", ">".
constexpr std::array<bool, 128> MakeStopTable() {
    std::array<bool, 128> stop{};
    for (int c = 0; c < 32; ++c) stop[c] = c != LineEnd;
    stop['&'] = stop['<'] = stop['>'] = true;
    return stop;
}
constexpr std::array<bool, 128> StopChars = MakeStopTable();

bool IsStopChar(char16_t c) {
    return c < 128 && StopChars[c];
}
bool IsUpperLetter(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// A chunk may grow by one past its limit so that a surrogate pair is never split.
bool ChunkFull(const std::u16string &text, std::size_t limit) {
    return text.size() >= limit && !(text.size() == limit && IsHighSurrogate(text.back()));
}

// Text without its leading and trailing characters of code 32 or below.
std::u16string_view TrimControlsAndBlanks(std::u16string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] <= 32) ++first;
    std::size_t last = text.size();
    while (last > first && text[last - 1] <= 32) --last;
    return text.substr(first, last - first);
}

// Number of an attribute value: a trailing "%" is ignored; 0 when it does not convert.
// Clamped here, once, so that no arithmetic on attribute numbers can overflow.
std::int32_t ValueNumber(std::u16string_view text) {
    std::u16string_view digits = text;
    if (!digits.empty() && digits.back() == u'%') digits.remove_suffix(1);
    std::int32_t value;
    if (!TextToInt(digits, value)) return 0;
    return std::clamp(value, -MaxAttributeNumber, MaxAttributeNumber);
}

// What the character at P (before End) means for text handed out in place: it belongs
// to the chunk, ends it, or would be changed or cut by the character reader.
enum class TInPlace { Take, Stop, GiveUp };
TInPlace InPlaceStep(const char16_t *P, const char16_t *End) {
    const char16_t c = *P;
    if (c == u'<') {
        // "<!" may open a comment that the character reader would cut out.
        return P + 1 == End || P[1] == u'!' ? TInPlace::GiveUp : TInPlace::Stop;
    }
    if (c == 9 || c == 10 || c == 13) return TInPlace::GiveUp;  // a tab or a line end becomes a blank
    if (IsStopChar(c)) return TInPlace::Stop;
    // A single blank stands as it is; a run of blanks, or one before a line end, a
    // comment or the end of a line, becomes one blank.
    if (c == u' ' && (P + 1 == End || P[1] <= u' ' || P[1] == u'<')) return TInPlace::GiveUp;
    return TInPlace::Take;
}

// A numeric character reference that decodes: 9, 10, and any code point from 32 up
// that is not a surrogate.
bool IsDecodableCode(char32_t code) {
    return code == 9 || code == 10 || (code >= 32 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF));
}

bool IsAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z');
}

// A numeric reference in an attribute value, Text[At] on its "#": the character and
// where it ends, or {0, 0} when it stays as written.
std::pair<char32_t, std::size_t> NumericAttributeReference(std::u16string_view Text, std::size_t At) {
    std::size_t i = At + 1;
    const bool hex = i < Text.size() && (Text[i] | 0x20) == u'x';
    if (hex) ++i;
    const std::size_t maxDigits = hex ? MaxHexDigits : MaxDecimalDigits;
    const std::size_t start = i;
    char32_t code = 0;
    for (; i < Text.size() && i - start <= maxDigits && (hex ? IsHexDigit(Text[i]) : IsDigit(Text[i])); ++i) {
        const char16_t c = Text[i];
        code = code * (hex ? 16 : 10) + char32_t(IsDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10);
    }
    const std::size_t digits = i - start;
    if (digits == 0 || digits > maxDigits || !IsDecodableCode(code)) return {0, 0};
    if (i < Text.size() && Text[i] == u';') ++i;
    if (code >= 128 && code <= 159) code = Windows1252ToUnicode((unsigned char)code);
    return {code, i};
}

// A named reference in an attribute value, Text[At] on its first letter: the
// character and where it ends, or {0, 0}. As in HTML, a name without its ";" is decoded
// only where no letter, digit or "=" follows, so a link's query "?a=1&copy=2" keeps
// its text.
std::pair<char32_t, std::size_t> NamedAttributeReference(std::u16string_view Text, std::size_t At) {
    std::string name;
    std::size_t i = At;
    for (; i < Text.size() && name.size() <= MaxEntityNameLength && IsAsciiAlnum(Text[i]); ++i)
        name += char(Text[i]);
    if (name.empty() || name.size() > MaxEntityNameLength) return {0, 0};
    const bool closed = i < Text.size() && Text[i] == u';';
    if (!closed && i < Text.size() && Text[i] == u'=') return {0, 0};
    const char32_t code = LookupEntity(name);
    if (!code) return {0, 0};
    return {code, closed ? i + 1 : i};
}

// The character a reference at Text[At] (on its "&") stands for in an attribute value,
// and how many characters it takes; 0 when it stays as written.
std::pair<char32_t, std::size_t> AttributeReference(std::u16string_view Text, std::size_t At) {
    const bool numeric = At + 1 < Text.size() && Text[At + 1] == u'#';
    const auto [code, end] =
        numeric ? NumericAttributeReference(Text, At + 1) : NamedAttributeReference(Text, At + 1);
    return {code, end == 0 ? 0 : end - At};
}

// An attribute value with its character references decoded ("Q&amp;A.htm" is the file
// "Q&A.htm").
void DecodeAttributeReferences(std::u16string &Text) {
    if (Text.find(u'&') == std::u16string::npos) return;
    std::u16string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == u'&') {
            const auto [code, length] = AttributeReference(Text, i);
            if (length > 0) {
                AppendCodePoint(out, code);
                i += length;
                continue;
            }
        }
        out += Text[i++];
    }
    Text = std::move(out);
}

}  // namespace

// ---- Sources ----

void THtmlReader::ResetState() {
    CurAt_ = nullptr;
    PendingChar = 0;
    HasPending = false;
    InComment = false;
    CommentErrorPending = false;
    CurChar = CurUpper = EndOfInput;
    CurIsTab = false;
    Sym = syEof;
    TokenBuffer_.clear();
    HeadingLevel = 0;
    Attributes.Clear();
    KeptValues_.Clear();
    TagId.clear();
}

void THtmlReader::OpenFile(const std::string &fileName) {
    ResetState();
    Source.OpenFile(fileName);
}

void THtmlReader::OpenBuffer(const void *data, std::size_t length) {
    ResetState();
    Source.OpenBuffer(data, length);
}

void THtmlReader::OpenStrings(const std::vector<std::u16string> &lines) {
    ResetState();
    Source.OpenLines(lines);
}

void THtmlReader::OpenStrings(const std::vector<std::string> &lines) {
    ResetState();
    Source.OpenLines(lines);
}

void THtmlReader::Close() {
    Source.Close();
    ResetState();
}

// ---- Characters ----

char16_t THtmlReader::NextRaw() {
    if (HasPending) {
        HasPending = false;
        return PendingChar;
    }
    return Source.ReadRawChar();
}

void THtmlReader::ReadChar() {
    CurAt_ = nullptr;
    char16_t c = NextRaw();
    if (c == 13 || c == 10) {
        // CR LF, LF CR, a lone CR and a lone LF each make one line end.
        char16_t partner = c == 13 ? 10 : 13;
        char16_t next = Source.ReadRawChar();
        if (next != partner) {
            PendingChar = next;
            HasPending = true;
        }
        c = LineEnd;
    }
    CurIsTab = c == 9;
    if (CurIsTab) c = u' ';
    CurChar = c;
    CurUpper = UpperAscii(c);
    if (c == EndOfInput && InComment) {
        InComment = false;
        throw EParseError(OpenCommentMessage);
    }
}

void THtmlReader::NextCharSlow() {
    for (;;) {
        ReadChar();
        if (CurChar != u'<') return;
        // After ReadChar nothing is pending unless the character was a line end.
        char16_t next = Source.ReadRawChar();
        if (next != u'!') {
            PendingChar = next;
            HasPending = true;
            return;
        }
        SkipComment();
        // Go on with the character after the comment's ">": comments in a row vanish together.
    }
}

void THtmlReader::SkipComment() {
    InComment = true;
    ReadChar();
    bool dashes = false;
    if (CurChar == u'-') {
        ReadChar();
        dashes = CurChar == u'-';
    }
    if (dashes) {
        SkipDashComment();
    } else {
        // A declaration such as <!DOCTYPE ...> runs to the next ">".
        while (CurChar != u'>') ReadChar();
    }
    InComment = false;
}

void THtmlReader::SkipDashComment() {
    ReadChar();
    for (;;) {
        if (CurChar != u'-') {
            ReadChar();
            continue;
        }
        ReadChar();
        if (CurChar != u'-') continue;  // a single "-" ends nothing
        while (CurChar == u'-') ReadChar();
        while (CurChar == u' ' || CurChar == LineEnd) ReadChar();
        if (CurChar == u'>') return;
        // Not the end after all: the search goes on from this character.
    }
}

void THtmlReader::SkipWhite() {
    while (CurChar == u' ' || CurChar == LineEnd) NextChar();
}

// ---- Symbols ----

void THtmlReader::NextSymbol() {
    TokenText = {};
    TokenBuffer_.clear();
    ReleaseSourceBehind();
    ReadSymbol();
    if (TokenText.empty()) TokenText = TokenBuffer_;
}

// The previous symbol's views are done with; the attribute list is kept until a tag
// replaces it, so its texts move out of the source before the text behind is released.
void THtmlReader::ReleaseSourceBehind() {
    if (!Source.HoldsPiecesBehind() || (CurAt_ && Source.InPieceBehind(CurAt_))) return;
    for (std::size_t i = 0; i < Attributes.Count(); ++i) {
        const std::u16string_view text = Attributes[i].Text;
        if (!text.empty() && Source.InPieceBehind(text.data())) Attributes.SetText(i, KeptValues_.Keep(text));
    }
    Source.ReleaseBehind();
}

void THtmlReader::ReadSymbol() {
    if (CommentErrorPending) {
        CommentErrorPending = false;
        throw EParseError(OpenCommentMessage);
    }
    if (CurChar == EndOfInput) {
        Sym = syEof;
    } else if (CurChar == u'<') {
        ReadTag();
        // A script or style sheet with its content is skipped whole: what follows it
        // is the symbol (a loop, so no run of them deepens the stack).
        while (Sym == syScript || Sym == syStyle) {
            if (CurChar == EndOfInput) {
                Sym = syEof;
            } else if (CurChar == u'<') {
                ReadTag();
            } else {
                ReadSymbol();
                return;
            }
        }
    } else if (CurChar == u'&') {
        ReadEntity();
    } else if (!ReadText()) {
        Sym = syChar;
        TokenBuffer_.assign(1, CurChar);
        NextChar();
    }
}

void THtmlReader::ReadTag() {
    NextChar();  // past "<"
    bool isEnd = false;
    if (CurUpper == u'/') {
        isEnd = true;
        NextChar();
    }
    Sym = syOtherTag;
    char name[MaxTagName];
    const std::size_t length = ReadUpperName(name, MaxTagName);
    THtmlSymbol found;
    if (length <= MaxTagName && LookupTag(std::string_view(name, length), isEnd, found)) Sym = found;

    SkipWhite();
    HeadingLevel = 0;
    if ((Sym == syH || Sym == syEndH) && CurUpper >= u'1' && CurUpper <= u'6') {
        HeadingLevel = CurUpper - u'0';
        NextChar();
    }
    bool keep = KeepsAttributes(Sym);
    if (keep) Attributes.Clear();
    TagId.clear();
    TAttribute attribute;
    while (ReadAttribute(attribute)) {
        if (attribute.Symbol == syId) TagId = attribute.Text;
        if (keep) Attributes.Add(attribute);
    }
    while (CurUpper != u'>' && CurUpper != EndOfInput) NextChar();
    if (!isEnd && (Sym == syScript || Sym == syStyle)) {
        SkipRawText(Sym == syScript ? "SCRIPT" : "STYLE");
        return;
    }
    NextChar();
}

void THtmlReader::SkipRawText(std::string_view EndName) {
    // Script and style sheet source is not shown: everything up to "</NAME" goes,
    // and neither "<" nor "<!--" inside it starts anything.
    ReadChar();  // past the start tag's ">"
    for (;;) {
        if (CurChar == EndOfInput) return;
        if (CurChar != u'<') {
            ReadChar();
            continue;
        }
        ReadChar();
        if (CurChar != u'/') continue;
        ReadChar();
        std::size_t matched = 0;
        while (matched < EndName.size() && CurUpper == char16_t(EndName[matched])) {
            ++matched;
            ReadChar();
        }
        if (matched == EndName.size() && !IsUpperLetter(CurUpper)) break;
    }
    while (CurChar != u'>' && CurChar != EndOfInput) ReadChar();
    NextChar();
}

std::size_t THtmlReader::ReadUpperName(char *Name, std::size_t Max) {
    std::size_t length = 0;
    bool tooLong = false;
    while (IsUpperLetter(CurUpper)) {
        if (length < Max) {
            Name[length++] = char(CurUpper);
        } else {
            tooLong = true;
        }
        NextChar();
    }
    return tooLong ? Max + 1 : length;
}

bool THtmlReader::ReadAttribute(TAttribute &attribute) {
    SkipWhite();
    if (!IsUpperLetter(CurUpper)) return false;
    char name[MaxAttributeName];
    const std::size_t length = ReadUpperName(name, MaxAttributeName);
    attribute.Symbol = length > MaxAttributeName ? syNoAttr : LookupAttribute(std::string_view(name, length));
    SkipWhite();
    attribute.Text = {};
    attribute.Number = attribute.Symbol == syBorder ? 1 : 0;  // a bare BORDER means 1
    if (CurUpper == u'=') {
        NextChar();
        SkipWhite();
        if (CurUpper == u'"' || CurUpper == u'\'') {
            ReadQuotedValue(attribute);
        } else if (CurUpper == u'+' || CurUpper == u'-' || IsDigit(CurUpper)) {
            ReadNumberValue(attribute);
        } else {
            ReadPlainValue(attribute);
        }
    }
    return true;
}

void THtmlReader::ReadQuotedValue(TAttribute &attribute) {
    const char16_t quote = CurChar;
    // Most values stand in the source as they are delivered: they are handed out in
    // place. The run stops before anything that needs the character reader (a line end,
    // a "<" that may open a comment, the end of a line-by-line source's line).
    std::u16string_view run;
    // A reference needs decoding: the run stops before it.
    if (!HasPending) run = Source.TakeOrdinaryRun(quote, u'&');
    NextChar();  // past the opening quote, or to the character after the run
    if (CurChar == quote) {
        NextChar();
        attribute.Text = TrimControlsAndBlanks(run);
        attribute.Number = ValueNumber(attribute.Text);
        return;
    }
    std::u16string &text = ValueScratch_;
    text.assign(run);
    // A ">" inside the quotes belongs to the value; line ends are dropped. The value
    // keeps its full length: a cut link target would be a broken link.
    while (CurChar != quote && CurChar != EndOfInput) {
        if (CurChar != LineEnd) text += CurChar;
        NextChar();
    }
    if (CurChar == quote) NextChar();
    DecodeAttributeReferences(text);
    attribute.Text = KeptValues_.Keep(TrimControlsAndBlanks(text));
    attribute.Number = ValueNumber(attribute.Text);
}

void THtmlReader::ReadNumberValue(TAttribute &attribute) {
    std::u16string &text = ValueScratch_;
    text.clear();
    if (CurUpper == u'+' || CurUpper == u'-') {
        text += CurUpper;
        NextChar();
    }
    // Hexadecimal letters pass too, so colour values such as 00FF00 survive as text.
    while (IsDigit(CurUpper) || (CurUpper >= u'A' && CurUpper <= u'F')) {
        text += CurUpper;
        NextChar();
    }
    SkipWhite();
    attribute.Number = ValueNumber(text);
    if (CurChar == u'%') {
        text += u'%';
        NextChar();
    }
    attribute.Text = KeptValues_.Keep(text);
}

void THtmlReader::ReadPlainValue(TAttribute &attribute) {
    std::u16string &text = ValueScratch_;
    text.clear();
    while (CurChar != u' ' && CurChar != LineEnd && CurChar != u'>' && CurChar != EndOfInput) {
        text += CurChar;
        NextChar();
    }
    DecodeAttributeReferences(text);
    attribute.Text = KeptValues_.Keep(text);
}

void THtmlReader::NextCharInEntity() {
    try {
        NextChar();
    } catch (const EParseError &) {
        // The input ends inside a comment right after the reference: the reference is
        // still delivered (CurChar is now the end), the error comes with the next symbol.
        CommentErrorPending = true;
    }
}

void THtmlReader::ReadEntity() {
    Sym = syText;
    NextCharInEntity();  // past "&"
    if (CurChar == u'#') {
        ReadNumericEntity();
    } else {
        ReadNamedEntity();
    }
}

void THtmlReader::ReadNumericEntity() {
    NextCharInEntity();  // past "#"
    std::u16string written = u"&#";
    bool hex = false;
    if (CurChar == u'x' || CurChar == u'X') {
        hex = true;
        written += CurChar;
        NextCharInEntity();
    }
    std::size_t maxDigits = hex ? MaxHexDigits : MaxDecimalDigits;
    std::size_t digits = 0;
    char32_t code = 0;
    while (hex ? IsHexDigit(CurChar) : IsDigit(CurChar)) {
        char16_t c = CurChar;
        written += c;
        ++digits;
        NextCharInEntity();
        if (digits > maxDigits) {
            // Too long to be a character: the reference stays as written, and what
            // follows is read as text.
            TokenBuffer_ = written;
            return;
        }
        int d = IsDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10;
        code = code * (hex ? 16 : 10) + char32_t(d);
    }
    bool closed = false;
    if (CurChar == u';') {
        closed = true;
        NextCharInEntity();
    }
    if (digits > 0 && IsDecodableCode(code)) {
        // 128 to 159 are the windows-1252 characters the collections meant by them.
        if (code >= 128 && code <= 159) code = Windows1252ToUnicode((unsigned char)code);
        AppendCodePoint(TokenBuffer_, code);
        return;
    }
    TokenBuffer_ = written;
    if (closed) TokenBuffer_ += u';';
}

void THtmlReader::ReadNamedEntity() {
    // Names are letters, then letters and digits ("sup2", "frac14", "there4").
    char name[MaxEntityNameLength + 1];
    std::size_t length = 0;
    std::size_t letters = 0;  // leading letters, before the first digit
    while (IsUpperLetter(CurUpper) || (length > 0 && IsDigit(CurChar))) {
        if (length == MaxEntityNameLength) {
            // One character more than any name: the reference stays as written.
            TokenBuffer_ = u"&";
            for (std::size_t i = 0; i < length; ++i) TokenBuffer_ += char16_t(name[i]);
            TokenBuffer_ += CurChar;
            NextCharInEntity();
            return;
        }
        if (letters == length && IsUpperLetter(CurUpper)) ++letters;
        name[length++] = char(CurChar);
        NextCharInEntity();
    }
    bool closed = false;
    if (CurChar == u';') {
        closed = true;
        NextCharInEntity();
    }
    std::string_view whole(name, length);
    if (char32_t code = LookupEntity(whole)) {
        AppendCodePoint(TokenBuffer_, code);
        return;
    }
    // "&amp2" reads as "&" followed by "2", as it did when only letters were collected.
    char32_t prefix = letters < length ? LookupEntity(whole.substr(0, letters)) : 0;
    std::size_t kept = 0;
    if (prefix) {
        AppendCodePoint(TokenBuffer_, prefix);
        kept = letters;
    } else {
        TokenBuffer_ = u"&";
    }
    for (std::size_t i = kept; i < length; ++i) TokenBuffer_ += char16_t(name[i]);
    if (closed) TokenBuffer_ += u';';
}

bool THtmlReader::ReadText() {
    if (ReadTextInPlace()) return true;
    try {
        while (!ChunkFull(TokenBuffer_, TextChunk) && !IsStopChar(CurChar)) {
            if (CurChar == u' ' || CurChar == LineEnd) {
                // Any run of spaces and line ends is one space.
                TokenBuffer_ += u' ';
                SkipWhite();
            } else {
                TokenBuffer_ += CurChar;
                NextChar();
            }
        }
    } catch (const EParseError &) {
        // The text before an unclosed comment belongs to the document: hand it out
        // as this symbol and raise the error with the next one.
        if (TokenBuffer_.empty()) throw;
        CommentErrorPending = true;
    }
    if (TokenBuffer_.empty()) return false;
    Sym = syText;
    return true;
}

// Text that stands in the source as it is delivered (no line end, tab, run of blanks,
// reference, comment or end of line in the chunk) is handed out in place. The chunk
// ends where the character-by-character reader would end it, so the symbols are the same.
bool THtmlReader::ReadTextInPlace() {
    if (!CurAt_ || !Source.InPlace()) return false;
    const char16_t *start = CurAt_;
    const char16_t *end = Source.TextEnd();
    const char16_t *p = start;
    for (;; ++p) {
        const std::size_t n = std::size_t(p - start);
        if (n >= TextChunk && !(n == TextChunk && IsHighSurrogate(p[-1]))) break;
        if (p == end) {
            if (!Source.TextEndIsInputEnd()) return false;  // a line's end reads as a blank
            break;
        }
        if (*p > u'>') continue;  // above every character that needs a look
        const TInPlace step = InPlaceStep(p, end);
        if (step == TInPlace::Stop) break;
        if (step == TInPlace::GiveUp) return false;
    }
    if (p == start) return false;  // a stop character first: not text
    TokenText = std::u16string_view(start, std::size_t(p - start));
    Sym = syText;
    Source.SkipTo(p);
    try {
        NextChar();
    } catch (const EParseError &) {
        CommentErrorPending = true;  // as when the error comes within a chunk
    }
    return true;
}

void THtmlReader::NextTextAreaSymbol() {
    TokenText = {};
    TokenBuffer_.clear();
    ReadTextAreaSymbol();
    TokenText = TokenBuffer_;
}

void THtmlReader::ReadTextAreaSymbol() {
    if (CommentErrorPending) {
        CommentErrorPending = false;
        throw EParseError(OpenCommentMessage);
    }
    if (CurChar == EndOfInput) {
        Sym = syEof;
        return;
    }
    if (CurChar == LineEnd) {
        Sym = syAreaLineEnd;
        NextChar();
        return;
    }
    if (CurChar == u'<') {
        TokenBuffer_ = u"<";
        NextChar();
        // A very long "<..." is delivered in pieces rather than cut, so no text is lost.
        while (CurChar != u' ' && CurChar != LineEnd && CurChar != u'>' && CurChar != EndOfInput &&
               !ChunkFull(TokenBuffer_, AreaTagChunk)) {
            TokenBuffer_ += CurChar;
            NextChar();
        }
        Sym = SameTextAscii(TokenBuffer_, u"</textarea") ? syEndTextarea : syOtherTag;
        return;
    }
    while (CurChar != LineEnd && CurChar != EndOfInput && CurChar != u'<' &&
           !ChunkFull(TokenBuffer_, TextChunk)) {
        TokenBuffer_ += CurChar;
        NextChar();
    }
    Sym = syText;
}

}  // namespace mervo
