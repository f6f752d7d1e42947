// The three character sources. Files and buffers are kept as bytes in pieces, each
// decoded when the lexer reaches it; string lists are walked line by line.
#include "html/reader/CharacterSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/ResourceLimits.h"

namespace mervo {

namespace {

[[noreturn]] void ThrowFileError(int error, const std::string &fileName) {
    throw std::system_error(error, std::generic_category(), fileName);
}

// The content of a regular file of at most MaxDocumentBytes, in pieces of PieceBytes;
// a file on a kernel file system is refused as not permitted, a larger one as too large.
std::vector<std::string> ReadFileInPieces(const std::string &fileName, std::size_t pieceBytes) {
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; such a file is refused just
    // below as not regular.
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowFileError(errno, fileName);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        ThrowFileError(error, fileName);
    }
    // Directories report EISDIR; any other non-regular file, such as a FIFO, device or socket,
    // reports EINVAL.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowFileError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, fileName);
    }
    const std::int64_t limit = MaxDocumentBytes();
    // ThrowFileError never returns, so each refusal closes the descriptor and the cases cannot
    // fall through.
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
    std::vector<std::string> pieces;
    std::int64_t total = 0;
    for (bool atEnd = false; !atEnd;) {
        // Each piece is allocated at full size and filled by repeated reads, since one read may
        // return fewer bytes than asked.
        std::string piece(pieceBytes, '\0');
        std::size_t filled = 0;
        while (filled < piece.size()) {
            const ssize_t got = ::read(fd, piece.data() + filled, piece.size() - filled);
            if (got < 0) {
                // A read interrupted by a signal is retried without losing the bytes already
                // filled.
                if (errno == EINTR) continue;
                const int error = errno;
                ::close(fd);
                ThrowFileError(error, fileName);
            }
            if (got == 0) {
                atEnd = true;
                break;
            }
            filled += std::size_t(got);
        }
        total += std::int64_t(filled);
        // The size was checked before reading, but the file may grow meanwhile; the running total
        // enforces the limit after every piece.
        if (total > limit) {  // the file grew past the limit while it was read
            ::close(fd);
            ThrowFileError(EFBIG, fileName);
        }
        piece.resize(filled);
        // The last read usually leaves a short or empty piece; empty ones are dropped, so an empty
        // file yields no pieces.
        if (filled > 0) pieces.push_back(std::move(piece));
    }
    ::close(fd);
    return pieces;
}

}  // namespace

void TCharacterSource::Reset(TKind kind) {
    SourceKind = kind;
    Decoded.clear();
    Raw_.clear();
    NextPiece_ = 0;
    Pieces_.clear();
    Lines16 = nullptr;
    Lines8 = nullptr;
    NextLine = 0;
    LineEndDue = false;
    Pos = End = nullptr;
    Ended = false;
    UsedEncoding = TTextEncoding::Utf8;
}

void TCharacterSource::OpenFile(const std::string &fileName) {
    // The file is read before Reset, so a failed open throws and leaves the current source as it
    // was.
    std::vector<std::string> pieces = ReadFileInPieces(fileName, PieceBytes_);
    Reset(TKind::File);
    Raw_ = std::move(pieces);
    PrepareRaw();
    // Points Pos and End into the first decoded piece; with no pieces they stay null from Reset.
    DecodeNextPiece();
}

void TCharacterSource::OpenBuffer(const void *data, std::size_t length) {
    Reset(TKind::Buffer);
    // A null pointer counts as zero bytes. For example, 10000 bytes with PieceBytes_ 4096 split
    // into 4096, 4096 and 1808.
    const std::string_view bytes(static_cast<const char *>(data), data ? length : 0);
    for (std::size_t at = 0; at < bytes.size(); at += PieceBytes_)
        Raw_.emplace_back(bytes.substr(at, PieceBytes_));
    PrepareRaw();
    DecodeNextPiece();
}

void TCharacterSource::PrepareRaw() {
    // A declaration stands in the first kilobyte, whatever the pieces.
    std::string head;
    // A declaration may straddle pieces, so the head is gathered across them up to
    // DeclarationWindow bytes.
    for (std::size_t i = 0; i < Raw_.size() && head.size() < DeclarationWindow; ++i)
        head.append(Raw_[i], 0, DeclarationWindow - head.size());
    if (const std::optional<TDetectedEncoding> declared = DeclaredEncoding(head)) {
        UsedEncoding = declared->Encoding;
        // The byte order mark may span pieces: with BomLength 3 and a first piece of 2 bytes, 2
        // are cut there and 1 from the next.
        for (std::size_t mark = declared->BomLength, i = 0; mark > 0 && i < Raw_.size(); ++i) {
            const std::size_t cut = std::min(mark, Raw_[i].size());
            Raw_[i].erase(0, cut);
            mark -= cut;
        }
        CutAtWholeSequences();
        return;
    }
    // Undeclared: UTF-8 when all of it is valid UTF-8 with a byte above 7F in it.
    UsedEncoding = TTextEncoding::Utf8;
    // Pieces are cut at whole sequences before validation, so no sequence is split between two
    // pieces and judged invalid.
    CutAtWholeSequences();
    bool valid = true, nonAscii = false;
    for (const std::string &piece : Raw_) {
        bool pieceNonAscii = false;
        valid = IsValidUtf8(piece, pieceNonAscii);
        nonAscii = nonAscii || pieceNonAscii;
        if (!valid) break;
    }
    // Text that is pure ASCII, or that is not valid UTF-8, is read as Windows-1252.
    if (!valid || !nonAscii) UsedEncoding = TTextEncoding::Windows1252;
}

void TCharacterSource::CutAtWholeSequences() {
    // Moves any partial sequence at a piece's end to the front of the next piece; the last piece
    // is never cut.
    for (std::size_t i = 0; i + 1 < Raw_.size(); ++i) {
        const std::size_t whole = WholeSequencesLength(Raw_[i], UsedEncoding);
        Raw_[i + 1].insert(0, Raw_[i], whole);
        Raw_[i].resize(whole);
    }
    // A piece that held only a partial sequence is now empty, so it is removed.
    std::erase_if(Raw_, [](const std::string &piece) { return piece.empty(); });
}

bool TCharacterSource::DecodeNextPiece() {
    if (NextPiece_ >= Raw_.size()) return false;
    std::string &piece = Raw_[NextPiece_++];
    Pieces_.push_back(DecodeBytes(piece, UsedEncoding));
    // Swapping with an empty string releases the raw bytes' memory once they are decoded.
    std::string().swap(piece);
    Pos = Pieces_.back().data();
    End = Pos + Pieces_.back().size();
    return true;
}

// Only pieces before the newest are searched; ReleaseBehind may drop them, which would leave a
// pointer into them dangling.
bool TCharacterSource::InPieceBehind(const char16_t *At) const {
    for (std::size_t i = 0; i + 1 < Pieces_.size(); ++i) {
        const std::u16string &piece = Pieces_[i];
        if (At >= piece.data() && At < piece.data() + piece.size()) return true;
    }
    return false;
}

void TCharacterSource::ReleaseBehind() {
    while (Pieces_.size() > 1) Pieces_.pop_front();
}

void TCharacterSource::OpenLines(const std::vector<std::u16string> &lines) {
    Reset(TKind::Lines);
    // Only the pointer is kept, so the caller's lines must outlive the reading.
    Lines16 = &lines;
}

void TCharacterSource::OpenLines(const std::vector<std::string> &lines) {
    Reset(TKind::Lines);
    Lines8 = &lines;
}

void TCharacterSource::Close() {
    Reset(TKind::None);
    // Reset clears these buffers but keeps their capacity; Close also gives the memory back.
    Decoded.shrink_to_fit();
    Raw_.shrink_to_fit();
    Ended = true;
}

void TCharacterSource::Finish() {
    Pos = End = nullptr;
    Ended = true;
}

char16_t TCharacterSource::Refill() {
    // For files and buffers the next piece continues the text; once none is left the source ends.
    if (!Ended && (SourceKind == TKind::File || SourceKind == TKind::Buffer) && DecodeNextPiece())
        return ReadRawChar();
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
        // Byte lines are decoded into Decoded, which the next line overwrites, so Pos is valid
        // only until then.
        Decoded = DecodeBytes((*Lines8)[NextLine], TTextEncoding::Utf8);
        Pos = Decoded.data();
        End = Pos + Decoded.size();
    }
    ++NextLine;
    LineEndDue = true;
    return ReadRawChar();
}

}  // namespace mervo
