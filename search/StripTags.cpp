/*
 * Turns lines of HTML into plain text. First, case-blind replacements turn heading ends, "<BR>"
 * and "<P>" into blanks. Then a scan drops everything from "<" to ">", and InTag carries an
 * unclosed tag across calls. FindNoCase is the case-blind search that the replacements rely on.
 */
#include "search/StripTags.h"

#include "text/TextConvert.h"

namespace mervo {

namespace {

// The first place at or after `from` where What occurs, ignoring ASCII letter case.
std::size_t FindNoCase(std::string_view text, std::string_view what, std::size_t from) {
    // The closing '\0' is needed because the array reaches find_first_of as a C string.
    const char firsts[] = {UpperAscii(what[0]), LowerAscii(what[0]), '\0'};
    for (std::size_t at = text.find_first_of(firsts, from); at != std::string_view::npos;
         at = text.find_first_of(firsts, at + 1)) {
        // Fewer bytes than What remain here, so no later place can match either.
        if (text.size() - at < what.size()) break;
        if (SameTextAscii(text.substr(at, what.size()), what)) return at;
    }
    return std::string_view::npos;
}

}  // namespace

void ReplaceAllNoCase(std::string &Text, std::string_view From, std::string_view To) {
    if (From.empty()) return;
    // A replacement can form a new occurrence with the text around it: repeat until none.
    for (std::size_t at = FindNoCase(Text, From, 0); at != std::string::npos;
         at = FindNoCase(Text, From, 0)) {
        std::string out(Text, 0, at);
        std::size_t copied = at;
        for (; at != std::string::npos; at = FindNoCase(Text, From, copied)) {
            out.append(Text, copied, at - copied);
            out += To;
            copied = at + From.size();
        }
        out.append(Text, copied);
        Text = std::move(out);
    }
}

void StripTagsFromLine(std::string &Line, bool &InTag) {
    ReplaceAllNoCase(Line, "</H", " <H");
    ReplaceAllNoCase(Line, "<BR>", " ");
    ReplaceAllNoCase(Line, "<P>", " ");
    std::string kept;
    kept.reserve(Line.size());
    std::size_t at = 0;
    while (at < Line.size()) {
        if (InTag) {
            const std::size_t close = Line.find('>', at);
            // With no ">" on this line, the rest of the line is dropped and InTag stays true for
            // the next line.
            if (close == std::string::npos) break;
            InTag = false;
            at = close + 1;
            continue;
        }
        const std::size_t mark = Line.find_first_of("<>", at);
        kept.append(Line, at, mark == std::string::npos ? std::string::npos : mark - at);
        if (mark == std::string::npos) break;
        // "<" opens a tag; a stray ">" is dropped.
        if (Line[mark] == '<') InTag = true;
        at = mark + 1;
    }
    Line = std::move(kept);
}

}  // namespace mervo
