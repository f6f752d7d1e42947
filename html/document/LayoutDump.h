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
#include <string>

namespace mervo {

class TSectionList;

// Whether a dump lists the font runs of every paragraph after its rows.
enum class DumpRuns { No, Yes };

class DumpWriter {
  public:
    explicit DumpWriter(DumpRuns Runs = DumpRuns::No) : Runs(Runs) {}
    // Writes one line at the current depth.
    void Line(const std::string &Text);
    // Lines written until the matching Outdent are indented two more spaces.
    void Indent() { ++Depth_; }
    void Outdent() {
        if (Depth_ > 0) --Depth_;
    }
    const std::string &Text() const { return Text_; }

    const DumpRuns Runs;

  private:
    std::string Text_;
    std::int32_t Depth_ = 0;
};

// Row text for a dump line: quoted, escaped, place-holders named, UTF-8.
std::string DumpQuote(const char16_t *Text, std::int32_t Count);

// The dump of Document as last laid out (every line ends with a newline).
std::string DumpLayout(const TSectionList &Document, DumpRuns Runs = DumpRuns::No);

}  // namespace mervo
