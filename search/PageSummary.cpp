#include "search/PageSummary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "search/BinaryBytes.h"
#include "search/ContentMatcher.h"
#include "search/VisibleText.h"
#include "text/TextConvert.h"
#include "text/TextDecoder.h"

namespace mervo {

namespace {

// Most pages have their title and summary within the first read; a page whose text
// starts late is read further, up to a bound: a file of tags alone (a drawing, data) is
// not read to its end for text it does not hold.
constexpr std::size_t kFirstRead = std::size_t{8} * 1024;
constexpr std::size_t kMostRead = std::size_t{1024} * 1024;
// Whether a page without a declared charset is UTF-8 is learnt from this many bytes.
constexpr std::size_t kMostChecked = std::size_t{64} * 1024 * 1024;
// Text in a HEAD that has not ended, at most: a head holding more is none (its text is
// the page's), and a page that opens one early is not read to its end to find out.
constexpr std::size_t kMostHeadText = std::size_t{16} * 1024;
// Bytes made text at a time: the summary is often full long before the first read ends.
constexpr std::size_t kPiece = 1024;
// Bytes read at a time, at most, to learn whether the rest of a page is UTF-8.
constexpr std::size_t kCheckStep = std::size_t{64} * 1024;

bool HasNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c >= 0x80; });
}

// The room one read asks for: what the file still holds by its size (and one byte more,
// to see its end) or `step`, whichever is more, so a page of some kilobytes never costs a
// buffer of `most`; never more than `most`.
std::size_t ReadRoom(std::uint64_t fileSize, std::uint64_t had, std::size_t step, std::size_t most) {
    const std::uint64_t left = fileSize > had ? fileSize - had : 0;
    return std::size_t(std::min<std::uint64_t>(most, std::max<std::uint64_t>(left + 1, step)));
}

// Reads until `bytes` holds `want` bytes in all, in steps that double; false once the end
// of the file is reached.
bool ReadUpTo(const TReadBytes &read, std::string &bytes, std::size_t want, std::uint64_t fileSize) {
    std::size_t step = kFirstRead;
    while (bytes.size() < want) {
        const std::size_t had = bytes.size();
        const std::size_t room = ReadRoom(fileSize, had, step, want - had);
        bytes.resize(had + room);
        const std::ptrdiff_t n = read(bytes.data() + had, room);
        bytes.resize(had + std::size_t(std::max<std::ptrdiff_t>(n, 0)));
        if (n <= 0) return false;
        step = std::min(step * 2, kMostRead);
    }
    return true;
}

// A page's bytes as far as they are read, and as the reader of its text takes them: as
// they are, or for a page in UTF-16 its text in UTF-8.
class TPageBytes {
  public:
    TPageBytes(const TReadBytes &read, std::uint64_t size) : Read_(read), Size_(size) {
        End_ = !ReadUpTo(Read_, Raw_, kFirstRead, Size_);
    }
    const std::string &Raw() const { return Raw_; }
    std::string_view Bytes() const { return Utf16_ ? Converted_ : Raw_; }
    // The page reads as UTF-16 after its byte-order mark.
    void ReadAsUtf16(TTextEncoding encoding, std::size_t bomLength) {
        Utf16_ = true;
        Encoding_ = encoding;
        ConvertedTo_ = bomLength;
        Convert();
    }
    // Reads on; false when the page has ended, or as much of it has been read as may be.
    bool ReadMore() {
        if (Ended()) return false;
        Want_ = std::min(Want_ * 4, kMostRead);
        End_ = !ReadUpTo(Read_, Raw_, Want_, Size_);
        if (Utf16_) Convert();
        return true;
    }
    // Whether the bytes read so far and the rest of the file, up to kMostChecked bytes in
    // all, are UTF-8. The rest is read in steps and not kept.
    bool AllUtf8() {
        bool nonAscii = false;
        std::string rest = Raw_.substr(WholeSequencesLength(Raw_, TTextEncoding::Utf8));
        if (!IsValidUtf8(std::string_view(Raw_).substr(0, Raw_.size() - rest.size()), nonAscii)) return false;
        std::uint64_t read = Raw_.size();
        bool end = Ended();
        while (!end) {
            const std::size_t had = rest.size();
            const std::size_t room =
                ReadRoom(Size_, read, kFirstRead, std::min<std::uint64_t>(kCheckStep, kMostChecked - read));
            rest.resize(had + room);
            const std::ptrdiff_t n = Read_(rest.data() + had, room);
            rest.resize(had + std::size_t(std::max<std::ptrdiff_t>(n, 0)));
            read += std::uint64_t(std::max<std::ptrdiff_t>(n, 0));
            end = n <= 0 || read >= kMostChecked;
            // A sequence cut by the end of the file is no UTF-8.
            const std::size_t whole = n <= 0 ? rest.size() : WholeSequencesLength(rest, TTextEncoding::Utf8);
            if (!IsValidUtf8(std::string_view(rest).substr(0, whole), nonAscii)) return false;
            rest.erase(0, whole);
        }
        return true;
    }

  private:
    bool Ended() const { return End_ || Raw_.size() >= kMostRead; }
    void Convert() {
        const std::string_view rest = std::string_view(Raw_).substr(ConvertedTo_);
        const std::size_t whole = Ended() ? rest.size() : WholeSequencesLength(rest, Encoding_);
        AppendUtf8(Converted_, DecodeBytes(rest.substr(0, whole), Encoding_));
        ConvertedTo_ += whole;
    }

    const TReadBytes &Read_;
    std::uint64_t Size_;
    std::string Raw_;
    bool End_ = false;
    std::size_t Want_ = kFirstRead;
    bool Utf16_ = false;
    TTextEncoding Encoding_ = TTextEncoding::Utf8;
    std::size_t ConvertedTo_ = 0;
    std::string Converted_;
};

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlankByte(text[at])) ++at;
    return at;
}

// An attribute's value as written at tag[at] (after the "=" and its blanks): quoted or
// up to the next blank. `at` moves past it.
std::string_view ReadValue(std::string_view tag, std::size_t &at) {
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        const std::size_t end = std::min(tag.find(tag[at], at + 1), tag.size());
        const std::string_view value = tag.substr(at + 1, end - at - 1);
        at = end + 1;
        return value;
    }
    const std::size_t from = at;
    while (at < tag.size() && !IsBlankByte(tag[at]) && tag[at] != '>') ++at;
    return tag.substr(from, at - from);
}

// The next attribute in the bytes of a tag after its name, from `at` on: its name and its
// value as written (empty without one); false when none is left.
bool NextAttribute(std::string_view tag, std::size_t &at, std::string_view &name, std::string_view &value) {
    while (at < tag.size() && (IsBlankByte(tag[at]) || tag[at] == '/')) ++at;
    if (at >= tag.size() || tag[at] == '>') return false;
    const std::size_t from = at;
    // A stray "=" or quote is taken for a name of its own.
    do ++at;
    while (at < tag.size() && !IsBlankByte(tag[at]) && tag[at] != '=' && tag[at] != '>' && tag[at] != '/');
    name = tag.substr(from, at - from);
    value = {};
    const std::size_t afterName = SkipBlanks(tag, at);
    if (afterName < tag.size() && tag[afterName] == '=') {
        at = SkipBlanks(tag, afterName + 1);
        value = ReadValue(tag, at);
    }
    return true;
}

// The value of the attribute `wanted` in the bytes of a tag after its name, as written;
// none when the tag has no such attribute.
std::optional<std::string_view> AttributeValue(std::string_view tag, std::string_view wanted) {
    std::size_t at = 0;
    std::string_view name, value;
    while (NextAttribute(tag, at, name, value))
        if (SameTextAscii(name, wanted)) return value;
    return std::nullopt;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
    return text;
}

// The summary of a text: its first kSummaryLength characters, line ends as blanks, none
// at either end.
std::string SummaryOf(std::u16string_view text) {
    const auto isBlank = [](char16_t c) { return c == u' ' || c == u'\n'; };
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        // The second half of a surrogate pair is no character of its own.
        const bool secondHalf = text[end] >= 0xDC00 && text[end] <= 0xDFFF;
        if (!secondHalf && characters++ == kSummaryLength) break;
    }
    std::size_t begin = 0;
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string summary = ToUtf8(text.substr(begin, end - begin));
    std::replace(summary.begin(), summary.end(), '\n', ' ');
    return summary;
}

// Reads a page's title and summary from its bytes, fed piece by piece.
class TSummaryReader {
  public:
    explicit TSummaryReader(TVisibleText::TBytes bytes) {
        Head_.KeepBefore = kSummaryLength;
        Reader_.Start(bytes, true);
        Reader_.ReadHeadApart(Head_);
    }
    TSummaryReader(const TSummaryReader &) = delete;
    TSummaryReader &operator=(const TSummaryReader &) = delete;

    void Feed(std::string_view bytes) {
        Reader_.Feed(bytes);
        TakeMetas();
        if (Head_.InHead && Reader_.Text().size() - Head_.HeadTextFrom > kMostHeadText) Finish();
    }
    void Finish() {
        Reader_.Finish();
        TakeMetas();
        Ended_ = true;
    }
    // Reading on would change neither the title nor the summary, or the page is read as
    // far as it may be.
    bool Full() const {
        // A title that has not ended by the most a title keeps holds the rest of the page.
        if (Ended_ || (Head_.TitleOpen && Head_.Title.size() >= TPageHead::kMostKeptBytes)) return true;
        if (Head_.TitleOpen) return false;
        if (Description_ && Head_.TitleEnded) return true;
        return Reader_.HoldsCharactersOutsideHead(kSummaryLength);
    }
    TPageSummary Summary() const {
        TPageSummary summary;
        if (Head_.TitleOpen || Head_.TitleEnded) summary.Title = ToUtf8(Reader_.CharactersOf(Head_.Title));
        if (summary.Title.empty()) summary.Title = kNoTitle;
        summary.Summary =
            SummaryOf(Description_ ? std::u16string_view(*Description_) : Reader_.TextOutsideHead());
        return summary;
    }

  private:
    void TakeMetas() {
        for (const std::string &tag : Head_.Metas) {
            if (Description_) break;
            const std::optional<std::string_view> name = AttributeValue(tag, "name");
            if (!name || !SameTextAscii(TrimBlanks(*name), "description")) continue;
            std::u16string description = Reader_.CharactersOf(AttributeValue(tag, "content").value_or(""));
            if (!description.empty()) Description_ = std::move(description);
        }
        Head_.Metas.clear();
    }

    TPageHead Head_;
    TVisibleText Reader_;
    std::optional<std::u16string> Description_;
    bool Ended_ = false;  // Finish was called
};

// Feeds the reader bytes from `at` on, reading on as it needs, until its title and
// summary are full or the page has ended: where it stopped.
std::size_t FeedUntilFull(TSummaryReader &reader, TPageBytes &page, std::size_t at) {
    while (true) {
        const std::string_view bytes = page.Bytes();
        for (; at < bytes.size() && !reader.Full(); at += kPiece) reader.Feed(bytes.substr(at, kPiece));
        at = std::min(at, bytes.size());
        if (reader.Full()) return at;
        if (!page.ReadMore()) {
            reader.Finish();
            return at;
        }
    }
}

// Opens a file to read its summary, never blocking (a FIFO that replaced it): -1 when it
// cannot be opened, -2 when it is no regular file.
int OpenForSummary(const std::string &path, struct stat &st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -2;
    }
    return fd;
}

struct TCloser {
    int fd = -1;
    ~TCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// The summary of a file whose first bytes a scan has read: the rest is read from the
// file only when the summary needs it.
TPageSummary SummarizeFoundStart(const std::string &path, const TFoundStart &start) {
    TCloser file;
    bool opened = false;
    std::uint64_t at = 0;
    const TReadBytes read = [&](char *buffer, std::size_t size) -> std::ptrdiff_t {
        if (at < start.Bytes.size()) {
            const std::size_t n = std::min<std::size_t>(size, start.Bytes.size() - at);
            std::copy_n(start.Bytes.data() + at, n, buffer);
            at += n;
            return std::ptrdiff_t(n);
        }
        if (start.Whole) return 0;
        if (!opened) {
            opened = true;
            struct stat st;
            file.fd = OpenForSummary(path, st);
        }
        if (file.fd < 0) return -1;
        while (true) {
            const ssize_t n = ::pread(file.fd, buffer, size, off_t(at));
            if (n >= 0) at += std::uint64_t(n);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
    return SummarizeFrom(
        read, start.Whole ? start.Bytes.size() : std::uint64_t(std::max<std::int64_t>(start.Size, 0)));
}

}  // namespace

bool ReadPageSummary(const std::string &Path, TPageSummary &Out, const TFoundStart &Start) {
    if (!Start.Bytes.empty()) {
        Out = SummarizeFoundStart(Path, Start);
        return true;
    }
    struct stat st;
    TCloser file{OpenForSummary(Path, st)};
    if (file.fd == -2) return false;
    if (file.fd < 0) {
        // A file that is still there but cannot be read keeps its place on the page.
        if (::stat(Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
        Out = {std::string(kNoTitle), {}};
        return true;
    }
    const TReadBytes read = [fd = file.fd](char *buffer, std::size_t size) {
        return ReadRetryingInterrupts(fd, buffer, size);
    };
    Out = SummarizeFrom(read, std::uint64_t(st.st_size));
    return true;
}

TPageSummary SummarizeFrom(const TReadBytes &Read, std::uint64_t Size) {
    TPageBytes page(Read, Size);
    if (HoldsBinaryBytes(page.Raw())) return {std::string(kNoTitle), std::string(kBinaryFileSummary)};
    const std::optional<TDetectedEncoding> declared = DeclaredEncoding(page.Raw());
    std::size_t from = declared ? declared->BomLength : 0;
    if (declared &&
        (declared->Encoding == TTextEncoding::Utf16LE || declared->Encoding == TTextEncoding::Utf16BE)) {
        page.ReadAsUtf16(declared->Encoding, from);
        from = 0;
    }
    const bool windows1252 = declared && declared->Encoding == TTextEncoding::Windows1252;
    TSummaryReader reader(windows1252 ? TVisibleText::TBytes::Windows1252
                                      : TVisibleText::TBytes::Utf8OrWindows1252);
    const std::size_t to = FeedUntilFull(reader, page, from);
    // Without a declared encoding, bytes beyond ASCII are UTF-8 only when the whole page
    // is: one that is not reads as windows-1252 throughout. Its text has as many
    // characters as in UTF-8 or more, so the bytes fed give the title and summary again.
    if (declared || !HasNonAscii(page.Bytes().substr(0, to)) || page.AllUtf8()) return reader.Summary();
    TSummaryReader again(TVisibleText::TBytes::Windows1252);
    const std::string_view bytes = page.Bytes().substr(0, to);
    for (std::size_t at = 0; at < bytes.size() && !again.Full(); at += kPiece)
        again.Feed(bytes.substr(at, kPiece));
    if (!again.Full()) again.Finish();
    return again.Summary();
}

TPageSummary SummarizeBytes(std::string_view Page) {
    std::size_t at = 0;
    const TReadBytes read = [&](char *buffer, std::size_t size) {
        const std::size_t n = std::min(size, Page.size() - at);
        std::copy_n(Page.data() + at, n, buffer);
        at += n;
        return std::ptrdiff_t(n);
    };
    return SummarizeFrom(read, Page.size());
}

}  // namespace mervo
