#include "app/BookmarkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "html/viewer/EInOutError.h"
#include "platform/FileLayer.h"
#include "platform/FileReplacement.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace fs = std::filesystem;

namespace {

constexpr const char *kLineEnd = "\r\n";

// Escapes that stand for the characters a location on one line cannot hold.
struct TLocationEscape {
    char Character;
    const char *Escape;
};
constexpr TLocationEscape kLocationEscapes[] = {{' ', "%20"}, {'\r', "%0D"}, {'\n', "%0A"}};

std::string DecodeLocation(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool decoded = false;
        if (text[i] == '%' && i + 2 < text.size()) {
            for (const TLocationEscape &e : kLocationEscapes) {
                if (text[i + 1] == e.Escape[1] && UpperAscii(text[i + 2]) == e.Escape[2]) {
                    out += e.Character;
                    i += 2;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) out += text[i];
    }
    return out;
}

std::string EncodeLocation(const std::string &location) {
    std::string out;
    out.reserve(location.size());
    for (char c : location) {
        const char *escape = nullptr;
        for (const TLocationEscape &e : kLocationEscapes)
            if (c == e.Character) escape = e.Escape;
        if (escape)
            out += escape;
        else
            out += c;
    }
    return out;
}

// A line as UTF-8: kept when it is valid UTF-8, else read as windows-1252.
std::string LineAsUtf8(const std::string &bytes) {
    const std::string asUtf8 = ToUtf8(DecodeBytes(bytes, TTextEncoding::Utf8));
    // Malformed UTF-8 decodes to replacement characters, so only valid text comes back
    // byte for byte.
    if (asUtf8 == bytes) return bytes;
    return ToUtf8(DecodeBytes(bytes, TTextEncoding::Windows1252));
}

}  // namespace

TBookmark ParseBookmarkLine(const std::string &Line) {
    const std::size_t blank = Line.find(' ');
    if (blank == std::string::npos) return {"", Line};
    return {DecodeLocation(Line.substr(0, blank)), Line.substr(blank + 1)};
}

std::string BookmarkLine(const TBookmark &Bookmark) {
    std::string title = Bookmark.Title;
    for (char &c : title)
        if (c == '\r' || c == '\n') c = ' ';
    return EncodeLocation(Bookmark.Location) + " " + title;
}

std::vector<TBookmark> ReadBookmarkFile(const std::string &FileName) {
    std::vector<TBookmark> bookmarks;
    std::error_code ec;
    if (!fs::exists(FileName, ec)) return bookmarks;
    errno = 0;
    // Only a regular file is read: a FIFO or device would block or never end.
    if (!fs::is_regular_file(FileName, ec)) ThrowFileError("Cannot read file: ", FileName, EINVAL);
    std::ifstream in(FileName, std::ios::binary);
    if (!in.is_open()) ThrowFileError("Cannot read file: ", FileName, errno);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) ThrowFileError("Cannot read file: ", FileName, errno);
    std::string text = content.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bookmarks.push_back(ParseBookmarkLine(LineAsUtf8(line)));
        start = end + 1;
    }
    return bookmarks;
}

void AppendBookmark(const std::string &FileName, const TBookmark &Bookmark) {
    errno = 0;
    const int fd = ::open(FileName.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) ThrowFileError("Cannot write file: ", FileName, errno);
    struct stat before {};
    std::string text = BookmarkLine(Bookmark) + kLineEnd;
    if (::fstat(fd, &before) == 0 && before.st_size > 0) {
        // A last line without its end (written by hand) must not take the new one in.
        char last = '\n';
        if (::pread(fd, &last, 1, before.st_size - 1) == 1 && last != '\n') text.insert(0, kLineEnd);
    }
    // A whole line or none: what a full disk let through is cut off again, so the next
    // bookmark does not land on half a line.
    const bool written = WriteAll(fd, text) && FileLayer().Sync(fd) == 0;
    const int code = errno;
    if (!written) FileLayer().Truncate(fd, before.st_size);
    ::close(fd);
    if (!written) ThrowFileError("Cannot write file: ", FileName, code);
}

void WriteBookmarkFile(const std::string &FileName, const std::vector<TBookmark> &Bookmarks) {
    std::string text;
    for (const TBookmark &b : Bookmarks) text += BookmarkLine(b) + kLineEnd;
    if (const int code = ReplaceFileContent(FileName, text))
        ThrowFileError("Cannot write file: ", FileName, code);
}

}  // namespace mervo
