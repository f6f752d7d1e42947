/*
 * Builds the layout dump. DumpWriter appends indented lines and fields into one string and can
 * flush it to a stream, while AppendDumpQuote turns UTF-16 row text into a quoted, escaped UTF-8
 * field. DumpLayout writes the document's header line, then its sections and image maps one level
 * deeper.
 */
#include "html/document/LayoutDump.h"

#include <charconv>

#include "html/document/PlaceHolderChars.h"
#include "html/document/TSectionList.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The escape of a character that is not written as itself, or nullptr.
const char *EscapeOf(char16_t C) {
    switch (C) {
        case ImageChar:
            return "{img}";
        case ControlChar:
            return "{ctl}";
        case u'\\':
            return "\\\\";
        case u'"':
            return "\\\"";
        case u'\n':
            return "\\n";
        case u'\r':
            return "\\r";
        case u'\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// Printable ASCII except the two characters that need a backslash; the place-holders, being below
// 0x20, fall through to EscapeOf.
bool IsPlainAscii(char16_t C) {
    return C >= 0x20 && C < 0x80 && C != u'\\' && C != u'"';
}

void AppendControlEscape(std::string &Out, char16_t C) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Two hex digits of the low byte; only characters below 0x80 reach here, so 0x1B gives \x1B.
    const char escape[] = {'\\', 'x', Hex[(C >> 4) & 0xF], Hex[C & 0xF]};
    Out.append(escape, sizeof escape);
}

}  // namespace

DumpWriter &DumpWriter::Begin(std::string_view Head) {
    // Two spaces per depth level, so depth 2 gives four spaces.
    Text_.append(std::size_t(Depth_) * 2, ' ');
    Text_.append(Head);
    return *this;
}

void DumpWriter::Flush() {
    // Without a stream the text stays buffered for Text or TakeText.
    if (!Stream_ || Text_.empty()) return;
    std::fwrite(Text_.data(), 1, Text_.size(), Stream_);
    Text_.clear();
}

DumpWriter &DumpWriter::Field(std::string_view Name, std::int64_t Value) {
    Text_.push_back(' ');
    Text_.append(Name);
    Text_.push_back('=');
    return Number(Value);
}

DumpWriter &DumpWriter::Number(std::int64_t Value) {
    // 24 bytes hold any int64 in decimal, which takes at most 20 characters with the sign, so
    // to_chars cannot run out of room here.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, Value);
    Text_.append(digits, result.ptr);
    return *this;
}

DumpWriter &DumpWriter::Append(std::string_view Text) {
    Text_.append(Text);
    return *this;
}

DumpWriter &DumpWriter::Quoted(const char16_t *Text, std::int32_t Count) {
    Text_.push_back(' ');
    AppendDumpQuote(Text_, Text, Count);
    return *this;
}

void AppendDumpQuote(std::string &Out, const char16_t *Text, std::int32_t Count) {
    Out.push_back('"');
    for (std::int32_t i = 0; i < Count;) {
        const char16_t c = Text[i];
        if (c >= 0x80) {
            // Every character from 80 up goes out as UTF-8, a run at a time (a surrogate
            // pair as one character, a lone surrogate as U+FFFD).
            std::int32_t end = i + 1;
            while (end < Count && Text[end] >= 0x80) ++end;
            AppendUtf8(Out, std::u16string_view(Text + i, std::size_t(end - i)));
            i = end;
            continue;
        }
        // Order matters: plain characters come first, then named escapes such as {img}, then the
        // hex form for any other control character.
        if (IsPlainAscii(c)) {
            Out.push_back(char(c));
        } else if (const char *escape = EscapeOf(c)) {
            Out.append(escape);
        } else {
            AppendControlEscape(Out, c);
        }
        ++i;
    }
    Out.push_back('"');
}

std::string DumpQuote(const char16_t *Text, std::int32_t Count) {
    std::string out;
    AppendDumpQuote(out, Text, Count);
    return out;
}

void DumpLayout(const TSectionList &Document, DumpWriter &Writer) {
    Writer.Begin("TSectionList")
        .Field("height", Document.LayoutHeight)
        .Field("positions", Document.PosCount)
        .End();
    Writer.Indent();
    Document.DumpSections(Writer);
    for (const auto &map : Document.MapList) map->Dump(Writer);
    Writer.Outdent();
}

std::string DumpLayout(const TSectionList &Document, DumpRuns Runs) {
    DumpWriter writer(Runs);
    DumpLayout(Document, writer);
    // No stream is given here, so the whole dump is held and moved out, and the writer's
    // destructor then flushes nothing.
    return writer.TakeText();
}

}  // namespace mervo
