#pragma once
// Plain text from a line of HTML, for summaries and the plain-text export.
#include <string>
#include <string_view>

namespace mervo {

// Replaces every occurrence of From by To, ignoring ASCII letter case, until none is left.
// To must not contain From, or the text would never settle.
void ReplaceAllNoCase(std::string &Text, std::string_view From, std::string_view To);

// Removes the tags from one line of HTML (UTF-8). A closing heading tag leaves a blank
// before the text after it, "<BR>" and "<P>" become blanks, entity references stay as
// written. InTag carries a tag that runs on to the next line: pass false for a file's
// first line and the value it is left with for each following one.
void StripTagsFromLine(std::string &Line, bool &InTag);

}  // namespace mervo
