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

#include "search/FileScanTypes.h"

namespace mervo {

// Plain text in UTF-8, without control characters; the results page escapes it.
struct TPageSummary {
    std::string Title;  // the text of the page's TITLE, blanks run together; "NO TITLE" when it has none
    std::string
        Summary;  // the first text a reader sees, or the META description; at most kSummaryLength characters
};

// Characters a summary keeps at most.
constexpr std::size_t kSummaryLength = 255;
// The title of a page without one.
inline constexpr std::string_view kNoTitle = "NO TITLE";
// The summary of a file that holds binary bytes (HoldsBinaryBytes).
inline constexpr std::string_view kBinaryFileSummary = "(binary file)";

// Reads a file's title and summary. False when the file does not exist or is no regular
// file; a file that cannot be read gets an empty summary and "NO TITLE". Start: the
// file's first bytes as a scan read them; the file is opened only when they fall short.
bool ReadPageSummary(const std::string &Path, TPageSummary &Out, const TFoundStart &Start = {});

// Reads up to the given count of bytes into the buffer: the count read, 0 at the end, -1
// on an error.
using TReadBytes = std::function<std::ptrdiff_t(char *Buffer, std::size_t Size)>;

// What ReadPageSummary makes of a file's bytes, read through Read from its start; Size is
// the file's size as far as it is known (the reads stay bounded by it, not by how far a
// summary may read).
//
// The page is decoded as documents are (byte-order mark, META charset, UTF-8, else
// windows-1252), and only as far as its title and summary need: the summary is the text
// outside HEAD, without scripts, styles and comments, blanks run together, cut after
// kSummaryLength characters, unless a META tag named "description" before that text gives
// one; the title is that of the first TITLE before it.
TPageSummary SummarizeFrom(const TReadBytes &Read, std::uint64_t Size);

// SummarizeFrom of a page held whole in memory.
TPageSummary SummarizeBytes(std::string_view Page);

// What ReadPageSummary gave for each file, by its full name: no value for a file that
// was gone or no regular file.
using TSummaryMap = std::unordered_map<std::string, std::optional<TPageSummary>>;

}  // namespace mervo
