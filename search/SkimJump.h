#pragma once
// Passing over a long stretch of a page without following each of its tags. How a reader
// stands after the stretch is found by starting readers a little before its end, one at
// each place a reader may stand at there, and letting them read on until they stand
// alike. When the stretch opens no comment nor skipped content, the reader that followed
// it would stand at one of those places, and so from where they agree it stands as they do.
#include <cstddef>
#include <string_view>
#include <vector>

#include "search/VisibleText.h"

namespace mervo {

// Where the first start of a comment or of skipped content ("<!--", "<script" ... in
// either letter case) begins in Bytes; npos when none does.
std::size_t FindCommentOrSkippedContent(std::string_view Bytes);
// The longest such start, "<textarea".
inline constexpr std::size_t kLongestCommentOrSkippedContentStart = 9;

// The places of TVisibleText::TPlace a reader that stands as Known does at the start of
// Bytes may stand at at their end, when Bytes open no comment nor skipped content: in
// text or a tag always; in a quoted value only when the last such quote in Bytes may have
// opened one (or Known stands in one and Bytes hold no such quote).
std::vector<TVisibleText::TPlace> PossiblePlaces(std::string_view Bytes, const TVisibleText &Known);
// In a value quoted either way.
bool IsQuotedPlace(TVisibleText::TPlace Place);

// Readers of Like's kind of bytes, one at each of Places at the start of Bytes, skip
// Bytes together until they stand alike. Returns where they do, Out being the reader
// there; npos when they do not within Bytes.
std::size_t AgreeOnReader(std::string_view Bytes, const TVisibleText &Like,
                          const std::vector<TVisibleText::TPlace> &Places, TVisibleText &Out);

}  // namespace mervo
