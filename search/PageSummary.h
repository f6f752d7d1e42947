#pragma once
// The title and the summary of a found document, as its entry on the results page
// shows them.
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Reads up to the given count of bytes into the buffer: the count read, 0 at the end, -1
// on an error.
using TReadBytes = std::function<std::ptrdiff_t(char *Buffer, std::size_t Size)>;

// What ReadPageSummary makes of a file's bytes, read through Read from its start; Size is
// the file's size as far as it is known (the reads stay bounded by it, not by how far a
// summary may read).
TPageSummary SummarizeFrom(const TReadBytes &Read, std::uint64_t Size);

// What ReadPageSummary gave for each file, by its full name: no value for a file that
// was gone or no regular file.
using TSummaryMap = std::unordered_map<std::string, std::optional<TPageSummary>>;

}  // namespace mervo
