#pragma once
// Where the lexer's characters come from: decoded file or buffer text, or the lines
// of a string list. Every source ends in the character 26, delivered for ever.
//
// A file or buffer is kept as bytes in pieces and decoded a piece at a time as the
// lexer reaches it; the pieces it has left behind are released when the lexer says so
// (ReleaseBehind), so a large document's text is never held whole.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextDecoder.h"

namespace mervo {

/// The end-of-input character; a 26 inside the data ends the input too.
constexpr char16_t EndOfInput = 26;

class TCharacterSource {
  public:
    enum class TKind { None, File, Buffer, Lines };

    TCharacterSource() = default;
    // The read position points into the source's own text, so a source is not copied.
    TCharacterSource(const TCharacterSource &) = delete;
    TCharacterSource &operator=(const TCharacterSource &) = delete;

    /// Reads the whole named file, to be decoded piece by piece; throws std::system_error
    /// when the file cannot be opened or read or is not a regular file (a FIFO or device
    /// would never end).
    void OpenFile(const std::string &fileName);
    /// Takes a copy of a block of bytes, decoded piece by piece; the block need not
    /// outlive the call.
    void OpenBuffer(const void *data, std::size_t length);
    /// Delivers the lines of a string list, each followed by a 13; the list must outlive
    /// the reading. Lines keep their full length.
    void OpenLines(const std::vector<std::u16string> &lines);
    /// As OpenLines, for UTF-8 lines (each line is decoded when it is reached).
    void OpenLines(const std::vector<std::string> &lines);
    /// Releases the decoded text; afterwards the source delivers 26.
    void Close();

    /// The next character, not normalised; 26 at the end, for ever.
    char16_t ReadRawChar() {
        if (Pos < End) {
            char16_t c = *Pos++;
            if (c != EndOfInput) return c;
            Finish();
            return EndOfInput;
        }
        return Refill();
    }

    /// Takes the next character when it is an ordinary one, needing no normalisation:
    /// not a control character below 32 (line ends, tab, the end marker) and not "<".
    /// Returns false, taking nothing, otherwise.
    /// Returns where the character stands in the source's text, or nullptr.
    const char16_t *TakeOrdinary() {
        if (Pos < End && *Pos >= 32 && *Pos != u'<') return Pos++;
        return nullptr;
    }

    /// Takes the run of ordinary characters (see TakeOrdinary) up to, not including,
    /// StopA or StopB or the first character that is not ordinary, and returns it as a
    /// view that stays valid until the piece it lies in is released (see ReleaseBehind)
    /// or the source is closed. A line-by-line source of UTF-8 lines decodes each line
    /// into a buffer of its own: it takes nothing.
    std::u16string_view TakeOrdinaryRun(char16_t StopA, char16_t StopB) {
        if (!InPlace()) return {};
        const char16_t *start = Pos;
        while (Pos < End && *Pos >= 32 && *Pos != u'<' && *Pos != StopA && *Pos != StopB) ++Pos;
        return {start, std::size_t(Pos - start)};
    }

    /// True when the source's text stays where it is until it is released, so views of
    /// it may be handed out: not for UTF-8 lines, decoded one at a time.
    bool InPlace() const { return Lines8 == nullptr; }
    /// The end of the text the read position is in (the decoded piece of a file or
    /// buffer, or the current line).
    const char16_t *TextEnd() const { return End; }
    /// True when the end of that text is the end of the input (a file's or buffer's last
    /// piece); the next piece of a file or buffer goes on without a break.
    bool TextEndIsInputEnd() const {
        return (SourceKind == TKind::File || SourceKind == TKind::Buffer) && NextPiece_ >= Raw_.size();
    }
    /// True when the text of pieces before the read position's is still held.
    bool HoldsPiecesBehind() const { return Pieces_.size() > 1; }
    /// True when At points into the text of a piece before the read position's.
    bool InPieceBehind(const char16_t *At) const;
    /// Releases the text of the pieces before the read position's: views into them are
    /// no longer valid.
    void ReleaseBehind();
    /// Bytes of input in a piece (a test may make them small, so every symbol crosses
    /// pieces); takes effect at the next open.
    void SetPieceBytes(std::size_t Bytes) { PieceBytes_ = Bytes > 0 ? Bytes : 1; }
    /// Moves the read position forward to At, within the current text.
    void SkipTo(const char16_t *At) { Pos = At; }

    /// The kind of the source opened last.
    TKind Kind() const { return SourceKind; }
    /// The encoding a file or buffer was decoded from (UTF-8 for lines).
    TTextEncoding Encoding() const { return UsedEncoding; }

    static constexpr std::size_t DefaultPieceBytes = std::size_t{256} * 1024;

  private:
    char16_t Refill();
    void Finish();
    void Reset(TKind kind);
    // Decides the encoding of Raw_, drops a byte-order mark and moves piece ends so that
    // no piece ends inside a character.
    void PrepareRaw();
    void CutAtWholeSequences();
    // Decodes the next piece of Raw_ and makes it the read position's text; false at the end.
    bool DecodeNextPiece();

    const char16_t *Pos = nullptr;
    const char16_t *End = nullptr;
    TKind SourceKind = TKind::None;
    TTextEncoding UsedEncoding = TTextEncoding::Utf8;
    bool Ended = true;
    std::u16string Decoded;              // a decoded UTF-8 line
    std::vector<std::string> Raw_;       // a file's or buffer's bytes in pieces; emptied when decoded
    std::size_t NextPiece_ = 0;          // the piece of Raw_ decoded next
    std::deque<std::u16string> Pieces_;  // decoded pieces still held, the read position's last
    std::size_t PieceBytes_ = DefaultPieceBytes;
    const std::vector<std::u16string> *Lines16 = nullptr;
    const std::vector<std::string> *Lines8 = nullptr;
    std::size_t NextLine = 0;
    bool LineEndDue = false;  // the current line's 13 has not been delivered yet
};

}  // namespace mervo
