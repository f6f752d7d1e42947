#pragma once
// The layout dump: a laid-out document as text, one line per object, children indented
// by two spaces, so layouts can be read and compared with expectation files.
//
//   TSectionList height=H positions=N
//     TSection top=T height=H first=F count=C level=L align=A
//       row top=T left=L height=H above=A below=B chars=N "text"
//       img left=L top=T width=W height=H placement=P
//       run at=P size=S [fixed] [bold] [italic] [underline] [strike]   (with DumpRuns::Yes)
//       ctl pos=P width=W height=H [box]
//     THorzLine top=T height=H
//     ThtmlTable top=T height=H left=L cols=W1,W2 width=W
//       tr height=H
//         td col=C left=L colspan=S rowspan=R width=W height=H
//     map name=NAME
//       area shape=S left=L top=T right=R bottom=B "target"
//
// Lefts are measured from the left edge of the enclosing cell (or page); tops are
// document Y. An image line follows the row holding the image, a control line (its
// character position, size, and "box" when it sits on the base line) the row holding
// the form control. The image maps come
// after the sections, each area with its bounding box in picture pixels (right and
// bottom outside).
//
// Row text escapes \ and " with a backslash and writes an image place-holder {img},
// a control place-holder {ctl}. Text is written as UTF-8.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mervo {

class TSectionList;

// Whether a dump lists the font runs of every paragraph after its rows.
enum class DumpRuns { No, Yes };

// Writes dump lines straight into one buffer: a line is begun, given its fields and
// ended, with numbers formatted in place. Given a stream, the writer hands the buffer
// to it whenever a line ends past kStreamChunk bytes, so a large document's dump is
// never held whole.
class DumpWriter {
  public:
    static constexpr std::size_t kStreamChunk = std::size_t{64} * 1024;
    explicit DumpWriter(DumpRuns Runs = DumpRuns::No, std::FILE *Stream = nullptr)
        : Runs(Runs), Stream_(Stream) {}
    ~DumpWriter() { Flush(); }
    DumpWriter(const DumpWriter &) = delete;
    DumpWriter &operator=(const DumpWriter &) = delete;
    // Begins a line at the current depth with Head.
    DumpWriter &Begin(std::string_view Head);
    // Appends " Name=Value".
    DumpWriter &Field(std::string_view Name, std::int64_t Value);
    // Appends Value in decimal.
    DumpWriter &Number(std::int64_t Value);
    // Appends Text as it is.
    DumpWriter &Append(std::string_view Text);
    // Appends a space and Count characters of Text quoted as DumpQuote does.
    DumpWriter &Quoted(const char16_t *Text, std::int32_t Count);
    // Ends the line.
    void End() {
        Text_.push_back('\n');
        if (Stream_ && Text_.size() >= kStreamChunk) Flush();
    }
    // Hands what is buffered to the stream (nothing without one).
    void Flush();
    // Writes one whole line at the current depth.
    void Line(std::string_view Text) { Begin(Text).End(); }
    // Lines written until the matching Outdent are indented two more spaces.
    void Indent() { ++Depth_; }
    void Outdent() {
        if (Depth_ > 0) --Depth_;
    }
    // The text written (since the last flush, when streaming).
    const std::string &Text() const { return Text_; }
    // The text written, moved out.
    std::string TakeText() { return std::move(Text_); }

    const DumpRuns Runs;
    // When set, every paragraph adds the targets of its links here, in document order,
    // each link once (mervo-cli layout --links).
    std::vector<std::u16string> *Links = nullptr;

  private:
    std::string Text_;
    std::FILE *Stream_ = nullptr;
    std::int32_t Depth_ = 0;
};

// Row text for a dump line: quoted, escaped, place-holders named, UTF-8.
std::string DumpQuote(const char16_t *Text, std::int32_t Count);
// DumpQuote appended to Out.
void AppendDumpQuote(std::string &Out, const char16_t *Text, std::int32_t Count);

// Writes the dump of Document as last laid out into Writer (every line ends with a newline).
void DumpLayout(const TSectionList &Document, DumpWriter &Writer);
// The dump of Document as last laid out.
std::string DumpLayout(const TSectionList &Document, DumpRuns Runs = DumpRuns::No);

}  // namespace mervo
