#include "search/ResultsPage.h"

#include <algorithm>
#include <cstring>

#include "search/PageSummary.h"
#include "search/ScanSink.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

const char *const kNewSearchLine = "<H3><A HREF=\"MERVO\">New Search</A></H3>";

// What stands for c in generated HTML; null when c stands for itself. A control
// character other than tab and the line ends shows as the replacement character: 0x1A
// would end the page where the reader meets it, and NUL has no business in text.
const char *EntityOf(char c) {
    if ((unsigned char)c < 0x20 && c != '\t' && c != '\n' && c != '\r') return "\xEF\xBF\xBD";
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return nullptr;
    }
}

// Appends Text to Out with what EntityOf names written in its place, but for a quote
// unless `quotes`.
void AppendEscaped(std::string &out, std::string_view text, bool quotes) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const char *entity = c == '"' && !quotes ? nullptr : EntityOf(c);
        if (!entity) continue;
        out.append(text.substr(from, at - from));
        out += entity;
        from = at + 1;
    }
    out.append(text.substr(from));
}

// A found file as a link target: a "file:" URL, which the link resolver takes as exactly
// that path. Every byte that could be read as something else (an anchor, an escape, a
// line end, a character reference, "\" for "/", a quote) or that is no valid UTF-8 is
// written %XX; the rest, letters of every script included, stands as it is.
std::string LinkTarget(const std::string &fileName) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string target = fileName.starts_with('/') ? "file://" : "file:";
    for (const char byte : fileName) {
        const auto c = (unsigned char)byte;
        if (c > ' ' && c < 0x7F && !std::strchr("\"#%&'<>?\\", c)) {
            target += char(c);
            continue;
        }
        target += '%';
        target += kHex[c >> 4];
        target += kHex[c & 15];
    }
    return target;
}

// The file's title and summary, as read ahead or read now; false when it is gone.
bool SummaryOf(const std::string &file, const TSummaryMap *readAhead, TPageSummary &out) {
    if (readAhead)
        if (const auto found = readAhead->find(file); found != readAhead->end()) {
            if (!found->second) return false;
            out = *found->second;
            return true;
        }
    return ReadPageSummary(file, out);
}

}  // namespace

std::string EscapeHtmlText(std::string_view Text) {
    std::string out;
    out.reserve(Text.size() + 16);
    AppendEscaped(out, Text, false);
    return out;
}

std::string EscapeHtml(std::string_view Text) {
    std::string out;
    out.reserve(Text.size() + 16);
    AppendEscaped(out, Text, true);
    return out;
}

void AppendEscapedHtml(std::string &Out, std::u16string_view Text) {
    for (std::size_t i = 0; i < Text.size();) {
        std::size_t end = i;
        if (Text[i] >= 0x80) {
            // Characters beyond ASCII go in as a run, so that a pair of surrogates stays whole.
            while (end < Text.size() && Text[end] >= 0x80) ++end;
            AppendUtf8(Out, Text.substr(i, end - i));
        } else if (const char *entity = EntityOf(char(Text[i]))) {
            Out += entity;
            ++end;
        } else {
            while (end < Text.size() && Text[end] < 0x80 && !EntityOf(char(Text[end]))) ++end;
            const std::size_t size = Out.size();
            Out.resize(size + end - i);
            char *to = Out.data() + size;
            for (std::size_t k = i; k < end; ++k) *to++ = char(Text[k]);
        }
        i = end;
    }
}

std::string FoundFileOf(const std::string &ScanLine) {
    if (ScanLine.empty() || ScanLine == kAbortLine || ScanLine == kLimitLine ||
        ScanLine.rfind(kErrorScanningPrefix, 0) == 0)
        return {};
    // A match line is the file's name and one blank.
    return ScanLine.substr(0, ScanLine.size() - 1);
}

void SortResultLines(std::vector<std::string> &Lines) {
    std::stable_sort(Lines.begin(), Lines.end(), [](const std::string &a, const std::string &b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return (unsigned char)UpperAscii(x) < (unsigned char)UpperAscii(y);
        });
    });
}

std::vector<std::string> BuildResultsPage(const std::vector<std::string> &ScanLines,
                                          const TResultsPageInput &Input, const TSummaryProgress &Progress) {
    std::vector<std::string> entries;
    std::size_t documents = 0;
    for (std::size_t i = 0; i < ScanLines.size(); ++i) {
        if (Progress) Progress(i);
        const std::string file = FoundFileOf(ScanLines[i]);
        if (file.empty()) continue;
        TPageSummary summary;
        // A file that vanished since the scan is left out.
        if (!SummaryOf(file, Input.Summaries, summary)) continue;
        ++documents;
        const std::string target = LinkTarget(file);
        const std::string shown = EscapeHtml(file);
        entries.push_back("<B><A HREF=\"" + target + "\">" + EscapeHtmlText(summary.Title) + "<BR></A></B>");
        entries.push_back("<BLOCKQUOTE>" + EscapeHtmlText(summary.Summary));
        if (Input.Snippets)
            if (auto found = Input.Snippets->find(file); found != Input.Snippets->end())
                for (const std::string &snippet : found->second) entries.push_back("<BR>" + snippet);
        entries.push_back("<BR><I><A HREF=\"" + target + "\">" + shown + "</A></I>");
        entries.push_back("</BLOCKQUOTE><P>");
    }

    std::vector<std::string> page;
    page.reserve(entries.size() + 5);
    page.push_back("<TITLE>Search Results for " + EscapeHtml(Input.KeywordText) + "</TITLE>");
    page.push_back(Input.Banner);
    page.push_back(std::string(kNewSearchLine) + "<H1>" + std::to_string(documents) +
                   (documents == 1 ? " document found</H1>" : " documents found</H1>"));
    if (Input.Aborted) page.push_back("<H3>*** Search Aborted by User ***</H3>");
    page.insert(page.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    page.push_back(kNewSearchLine);
    return page;
}

}  // namespace mervo
