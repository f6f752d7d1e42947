#include "search/StripTags.h"

#include "text/TextConvert.h"

namespace mervo {

void ReplaceAllNoCase(std::string &Text, std::string_view From, std::string_view To) {
    if (From.empty()) return;
    // A replacement can form a new occurrence with the text around it: repeat until none.
    for (bool replaced = true; replaced;) {
        replaced = false;
        std::string out;
        std::size_t i = 0;
        while (i < Text.size()) {
            if (Text.size() - i >= From.size() &&
                SameTextAscii(std::string_view(Text).substr(i, From.size()), From)) {
                out += To;
                i += From.size();
                replaced = true;
            } else {
                out += Text[i++];
            }
        }
        if (replaced) Text = std::move(out);
    }
}

void StripTagsFromLine(std::string &Line, bool &InTag) {
    ReplaceAllNoCase(Line, "</H", " <H");
    ReplaceAllNoCase(Line, "<BR>", " ");
    ReplaceAllNoCase(Line, "<P>", " ");
    std::string kept;
    kept.reserve(Line.size());
    for (char c : Line) {
        if (InTag) {
            if (c == '>') InTag = false;
        } else if (c == '<') {
            InTag = true;
        } else if (c != '>') {
            kept += c;
        }
    }
    Line = std::move(kept);
}

}  // namespace mervo
