/*
 * Reads the source as decoded lines, strips each line's tags while one in-tag flag carries over
 * between lines, and writes the stripped lines out.
 */
#include "app/PlainTextExport.h"

#include <vector>

#include "app/TextLines.h"
#include "search/StripTags.h"

namespace mervo {

void ExportPlainText(const std::string &Source, const std::string &Destination) {
    std::vector<std::string> lines = ReadDecodedLines(Source);
    bool inTag = false;  // carried from line to line
    for (std::string &line : lines) StripTagsFromLine(line, inTag);
    WriteTextLines(Destination, lines);
}

}  // namespace mervo
