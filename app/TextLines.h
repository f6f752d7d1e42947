#pragma once
// Whole text files as lines: documents read the way the reader decodes them, lines
// written as UTF-8.
#include <string>
#include <vector>

namespace mervo {

// The lines of the file File, decoded as HTML is (byte-order mark, META charset, valid
// UTF-8, else windows-1252), in UTF-8. Lines end at CR LF, LF or CR; an empty file has
// no lines. Throws EInOutError when File is not a regular file or cannot be read.
std::vector<std::string> ReadDecodedLines(const std::string &File);

// Writes Lines to File (created or replaced), each followed by a line feed. Throws
// EInOutError when File cannot be written.
void WriteTextLines(const std::string &File, const std::vector<std::string> &Lines);

}  // namespace mervo
