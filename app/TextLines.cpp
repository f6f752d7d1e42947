/*
 * Reads a whole file as decoded UTF-8 lines and writes lines back as a text file; the file is
 * decoded with DecodeHtmlBytes and ToUtf8 before it is split, and lines are written through
 * TFileReplacement.
 */
#include "app/TextLines.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "html/viewer/EInOutError.h"
#include "platform/FileReplacement.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

std::vector<std::string> ReadDecodedLines(const std::string &File) {
    // Cleared so that a failure which sets no errno reports 0, not a leftover code.
    errno = 0;
    std::error_code ec;
    // A FIFO or device would block or never end.
    if (!std::filesystem::is_regular_file(File, ec)) ThrowFileError("Cannot read file: ", File, errno);
    std::ifstream in(File, std::ios::binary);
    if (!in.is_open()) ThrowFileError("Cannot read file: ", File, errno);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading to the end sets only eof and fail, so bad() catches real read errors alone.
    if (in.bad()) ThrowFileError("Cannot read file: ", File, errno);

    const std::string text = ToUtf8(DecodeHtmlBytes(bytes));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF ends one line: "a\r\nb" gives "a" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The last line may lack a line end; "a\n" gives one line, not two.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

void WriteTextLines(const std::string &File, const std::vector<std::string> &Lines) {
    // Written beside the file and renamed over it: a full disk leaves the old file whole.
    TFileReplacement out(File);
    if (out.Failed()) ThrowFileError("Cannot create file: ", File, out.Error());
    for (const std::string &line : Lines) {
        out.Write(line);
        out.Write("\n");
    }
    if (const int code = out.Commit()) ThrowFileError("Cannot write file: ", File, code);
}

}  // namespace mervo
