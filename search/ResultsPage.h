#pragma once
// The results page of a search: generated HTML, one string per line, made from the
// scanner's result lines and each found document's title and summary.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/PageSummary.h"
#include "search/SnippetFinder.h"

namespace mervo {

struct TResultsPageInput {
    std::string KeywordText;  // as the user typed it
    std::string Banner;       // HTML shown above the count, as configured
    bool Aborted = false;     // the user stopped the search
    // The places where the words occur, shown under each document's summary; none
    // (null) leaves the page without them.
    const TSnippetMap *Snippets = nullptr;
    // Titles and summaries read while the scan ran (TSummaryReadAhead); a file missing
    // from them is read when the page is made.
    const TSummaryMap *Summaries = nullptr;
};

// Called before the summary of result line `index` (from 0) is made, so the host can
// show progress and keep its window alive.
using TSummaryProgress = std::function<void(std::size_t index)>;

// The page's lines: title, banner, the number of documents found, the abort line when
// stopped, four lines per document that still exists (and a line per snippet after its
// summary), and a closing "New Search" link.
// Error, abort and limit lines of the scanner are no documents: they are neither listed
// nor counted.
std::vector<std::string> BuildResultsPage(const std::vector<std::string> &ScanLines,
                                          const TResultsPageInput &Input,
                                          const TSummaryProgress &Progress = {});

// The file a scanner line names, or an empty text for an error, abort or limit line.
std::string FoundFileOf(const std::string &ScanLine);

// Sorts result lines alphabetically without regard to ASCII letter case, as the search
// screen's list keeps them.
void SortResultLines(std::vector<std::string> &Lines);

// Text with &, <, > and " written as entities, for generated HTML; control characters
// other than tab and the line ends become U+FFFD.
std::string EscapeHtml(std::string_view Text);
// EscapeHtml for text between tags: a quote stands for itself.
std::string EscapeHtmlText(std::string_view Text);
// Appends Text in UTF-8 to Out, escaped as EscapeHtml escapes it.
void AppendEscapedHtml(std::string &Out, std::u16string_view Text);

}  // namespace mervo
