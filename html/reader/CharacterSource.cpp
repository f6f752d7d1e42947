// The three character sources. Files and buffers are decoded once into one text that
// the lexer walks in place; string lists are walked line by line.
#include "html/reader/CharacterSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/ResourceLimits.h"

namespace mervo {

namespace {

[[noreturn]] void ThrowFileError(int error, const std::string &fileName) {
    throw std::system_error(error, std::generic_category(), fileName);
}

// The whole content of a regular file, of at most MaxDocumentBytes; a file on a
// kernel file system is refused as not permitted, a larger one as too large.
std::string ReadWholeFile(const std::string &fileName) {
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowFileError(errno, fileName);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        ThrowFileError(error, fileName);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowFileError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, fileName);
    }
    const std::int64_t limit = MaxDocumentBytes();
    switch (CheckReadableFile(fd, limit)) {
        case TFileRefusal::None:
            break;
        case TFileRefusal::KernelFileSystem:
            ::close(fd);
            ThrowFileError(EPERM, fileName);
        case TFileRefusal::TooLarge:
            ::close(fd);
            ThrowFileError(EFBIG, fileName);
    }
    std::string bytes;
    bytes.resize(std::size_t(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {  // the file grew
            if (std::int64_t(filled) >= limit) {
                ::close(fd);
                ThrowFileError(EFBIG, fileName);
            }
            bytes.resize(bytes.size() + 65536);
        }
        ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            ThrowFileError(error, fileName);
        }
        if (got == 0) break;
        filled += std::size_t(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

}  // namespace

void TCharacterSource::Reset(TKind kind) {
    SourceKind = kind;
    Decoded.clear();
    Lines16 = nullptr;
    Lines8 = nullptr;
    NextLine = 0;
    LineEndDue = false;
    Pos = End = nullptr;
    Ended = false;
    UsedEncoding = TTextEncoding::Utf8;
}

void TCharacterSource::OpenFile(const std::string &fileName) {
    std::string bytes = ReadWholeFile(fileName);
    Reset(TKind::File);
    Decoded = DecodeHtmlBytes(bytes, &UsedEncoding);
    Pos = Decoded.data();
    End = Pos + Decoded.size();
}

void TCharacterSource::OpenBuffer(const void *data, std::size_t length) {
    Reset(TKind::Buffer);
    if (data && length) {
        Decoded = DecodeHtmlBytes(std::string_view(static_cast<const char *>(data), length), &UsedEncoding);
    }
    Pos = Decoded.data();
    End = Pos + Decoded.size();
}

void TCharacterSource::OpenLines(const std::vector<std::u16string> &lines) {
    Reset(TKind::Lines);
    Lines16 = &lines;
}

void TCharacterSource::OpenLines(const std::vector<std::string> &lines) {
    Reset(TKind::Lines);
    Lines8 = &lines;
}

void TCharacterSource::Close() {
    Reset(TKind::None);
    Decoded.shrink_to_fit();
    Ended = true;
}

void TCharacterSource::Finish() {
    Pos = End = nullptr;
    Ended = true;
}

char16_t TCharacterSource::Refill() {
    if (Ended || SourceKind != TKind::Lines) {
        Finish();
        return EndOfInput;
    }
    // Every line, however long, is delivered whole and followed by one 13.
    if (LineEndDue) {
        LineEndDue = false;
        return 13;
    }
    std::size_t count = Lines16 ? Lines16->size() : Lines8->size();
    if (NextLine >= count) {
        Finish();
        return EndOfInput;
    }
    if (Lines16) {
        const std::u16string &line = (*Lines16)[NextLine];
        Pos = line.data();
        End = Pos + line.size();
    } else {
        Decoded = DecodeBytes((*Lines8)[NextLine], TTextEncoding::Utf8);
        Pos = Decoded.data();
        End = Pos + Decoded.size();
    }
    ++NextLine;
    LineEndDue = true;
    return ReadRawChar();
}

}  // namespace mervo
