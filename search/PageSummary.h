#pragma once
// The title and the summary of a found document, as its entry on the results page
// shows them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mervo {

struct TPageSummary {
    std::string Title;    // HTML text between the title tags, blanks run together; "NO TITLE" when empty
    std::string Summary;  // the text of the first lines without tags, at most kSummaryLength characters
};

// Characters a summary keeps at most.
constexpr std::size_t kSummaryLength = 255;

// Takes title and summary from a document's text (UTF-8). The lines are read while fewer
// than 100 have been read and their text without tags stays below kSummaryLength
// characters. AtEnd tells whether Text is the whole document; when it is not, a last
// line without its line end is not used, and NeedMore tells whether it was wanted.
TPageSummary SummarizeText(std::string_view Text, bool AtEnd, bool *NeedMore = nullptr);

// Reads a file's first lines, decoded as documents are (byte-order mark, META charset,
// UTF-8, else windows-1252), and summarizes them. False when the file does not exist or
// is no regular file; a file that cannot be read gets an empty summary and "NO TITLE".
bool ReadPageSummary(const std::string &Path, TPageSummary &Out);

// What ReadPageSummary gave for each file, by its full name: no value for a file that
// was gone or no regular file.
using TSummaryMap = std::unordered_map<std::string, std::optional<TPageSummary>>;

}  // namespace mervo
