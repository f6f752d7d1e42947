#include "search/PageSummary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "search/ContentMatcher.h"
#include "search/StripTags.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

constexpr std::size_t kMostLines = 100;
// Most documents have their title and first lines within the first read; a page written
// on few long lines is read further, up to a bound that keeps memory in check.
constexpr std::size_t kFirstRead = std::size_t{8} * 1024;
constexpr std::size_t kMostRead = std::size_t{64} * 1024 * 1024;

std::size_t CharacterCount(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Text cut after `count` characters, never inside a UTF-8 sequence.
void CutCharacters(std::string &utf8, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((utf8[i] & 0xC0) == 0x80) continue;
        if (chars++ == count) {
            utf8.resize(i);
            return;
        }
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The start of a title tag in upper-cased text: "<TITLE" followed by ">" or a blank, so
// "<TITLE lang=en>" counts and "<TITLES>" does not.
std::size_t FindTitleStart(const std::string &upper, std::size_t from = 0) {
    for (std::size_t at = upper.find("<TITLE", from); at != std::string::npos;
         at = upper.find("<TITLE", at + 1)) {
        const std::size_t after = at + 6;
        if (after >= upper.size() || upper[after] == '>' || IsBlank(upper[after]) || upper[after] == '/')
            return at;
    }
    return std::string::npos;
}

// Collects the title from the lines as they come and takes it out of them, so that its
// text does not also stand in the summary. The title may run over several lines.
class TTitleTaker {
  public:
    void Take(std::string &line) {
        if (State_ == TState::Done) return;
        const std::string upper = UpperAscii(line);
        std::size_t cutFrom = 0, textFrom = 0;
        if (State_ == TState::Before) {
            cutFrom = FindTitleStart(upper);
            if (cutFrom == std::string::npos) return;
            const std::size_t close = upper.find('>', cutFrom);
            // A start tag whose attributes run on to the next line: its text starts there.
            textFrom = close == std::string::npos ? line.size() : close + 1;
            State_ = close == std::string::npos ? TState::InStartTag : TState::Inside;
        } else if (State_ == TState::InStartTag) {
            const std::size_t close = upper.find('>');
            textFrom = close == std::string::npos ? line.size() : close + 1;
            if (close != std::string::npos) State_ = TState::Inside;
        }
        if (State_ == TState::InStartTag) {
            line.erase(cutFrom);
            return;
        }
        const std::size_t end = upper.find("</TITLE", textFrom);
        if (end == std::string::npos) {
            Title_.append(line, textFrom);
            Title_ += ' ';
            line.erase(cutFrom);
            return;
        }
        Title_.append(line, textFrom, end - textFrom);
        line.erase(cutFrom, end - cutFrom);
        State_ = TState::Done;
    }
    std::string Title() const {
        std::string title = CollapseBlanks(Title_);
        return title.empty() ? "NO TITLE" : title;
    }

  private:
    enum class TState { Before, InStartTag, Inside, Done };
    TState State_ = TState::Before;
    std::string Title_;
};

bool HasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c >= 0x80; });
}

// Reads until `bytes` holds `want` bytes in all; false once the end of the file is
// reached. The room asked for in one read is what the file still holds by its size (and
// one byte more, to see its end) or a step that doubles, whichever is more, so a page of
// some kilobytes never costs a buffer of `want`.
bool ReadUpTo(const TReadBytes &read, std::string &bytes, std::size_t want, std::uint64_t fileSize) {
    std::size_t step = kFirstRead;
    while (bytes.size() < want) {
        const std::size_t had = bytes.size();
        const std::uint64_t left = fileSize > had ? fileSize - had : 0;
        const std::size_t room =
            std::size_t(std::min<std::uint64_t>(want - had, std::max<std::uint64_t>(left + 1, step)));
        bytes.resize(had + room);
        const std::ptrdiff_t n = read(bytes.data() + had, room);
        bytes.resize(had + std::size_t(std::max<std::ptrdiff_t>(n, 0)));
        if (n <= 0) return false;
        step = std::min(step * 2, kMostRead);
    }
    return true;
}

}  // namespace

TPageSummary SummarizeText(std::string_view Text, bool AtEnd, bool *NeedMore) {
    if (NeedMore) *NeedMore = false;
    TTitleTaker title;
    std::string summary;
    bool inTag = false;
    std::size_t lines = 0, length = 1;
    std::size_t at = 0;
    while (at < Text.size() && lines < kMostLines && length < kSummaryLength) {
        std::size_t end = Text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            if (!AtEnd) {
                if (NeedMore) *NeedMore = true;
                break;
            }
            end = Text.size();
        }
        std::string line(Text.substr(at, end - at));
        at = end;
        // A line ends with LF, CR LF or a lone CR.
        if (at < Text.size())
            at += (Text[at] == '\r' && at + 1 < Text.size() && Text[at + 1] == '\n') ? 2 : 1;
        ++lines;
        title.Take(line);
        StripTagsFromLine(line, inTag);
        length += CharacterCount(line);
        summary += line;
        summary += ' ';
    }
    CutCharacters(summary, kSummaryLength);
    return {title.Title(), summary};
}

bool ReadPageSummary(const std::string &Path, TPageSummary &Out) {
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st;
    if (fd < 0) {
        // A file that is still there but cannot be read keeps its place on the page.
        if (::stat(Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
        Out = SummarizeText({}, true);
        return true;
    }
    struct TCloser {
        int fd;
        ~TCloser() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;

    const TReadBytes read = [fd](char *buffer, std::size_t size) {
        return ReadRetryingInterrupts(fd, buffer, size);
    };
    Out = SummarizeFrom(read, std::uint64_t(st.st_size));
    return true;
}

TPageSummary SummarizeFrom(const TReadBytes &Read, std::uint64_t Size) {
    std::string bytes;
    std::size_t want = kFirstRead;
    while (true) {
        bool atEnd = !ReadUpTo(Read, bytes, want, Size);
        // Without a byte-order mark or META charset, whether non-ASCII bytes are UTF-8
        // depends on the whole file.
        if (!atEnd && HasNonAscii(bytes)) {
            const TDetectedEncoding detected = DetectEncoding(bytes);
            if (detected.BomLength == 0 && FindMetaCharset(bytes).empty())
                atEnd = !ReadUpTo(Read, bytes, kMostRead, Size);
        }
        if (bytes.size() >= kMostRead) atEnd = true;
        bool needMore = false;
        TPageSummary summary = SummarizeText(ToUtf8(DecodeHtmlBytes(bytes)), atEnd, &needMore);
        if (!needMore || atEnd) return summary;
        want = std::min(want * 4, kMostRead);
    }
}

}  // namespace mervo
