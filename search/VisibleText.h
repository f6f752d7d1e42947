#pragma once
// The text a reader sees in an HTML document, made from its bytes as they are read:
// tags, comments, scripts, styles and the title left out, character references
// decoded, control characters taken for blanks, runs of blanks written as one blank,
// and a line end where a block (a paragraph, a heading, a table cell ...) begins or
// ends. Fed piece by piece, so the scanner can hand over the blocks it reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mervo {

// Named and numeric character references in text decoded the way the reader decodes
// them: "caf&eacute;" -> "café"; unknown names stay as written.
std::u16string DecodeCharacterReferences(std::u16string_view Text);

// A byte the reader takes for a blank, in text and between the parts of a tag.
inline bool IsBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// What a reader that reads a page's head apart (TVisibleText::ReadHeadApart) keeps of it,
// for a summary: the title and the META tags as written, taken from before the text
// outside the head reaches KeepBefore characters.
struct TPageHead {
    std::size_t KeepBefore = 0;      // set by the caller before reading
    std::string Title;               // the content of the first TITLE, at most kMostKeptBytes
    bool TitleOpen = false;          // that TITLE has begun, and its end is not read yet
    bool TitleEnded = false;         // its end is read
    std::vector<std::string> Metas;  // each META tag after its name, once it has ended; the caller empties it
    std::string OpenMeta;            // the META tag being read, up to kMostKeptBytes
    bool InHead = false;             // HEAD has begun and not ended
    std::size_t HeadTextFrom = 0;    // where the text made in HEAD begins

    // Bytes kept of one title or tag: far more than any a page means to show.
    static constexpr std::size_t kMostKeptBytes = std::size_t{16} * 1024;
};

class TVisibleText {
  public:
    // How the bytes are read: UTF-8 where they form it and windows-1252 for a byte that
    // does not, or windows-1252 throughout (a page that names such a charset).
    enum class TBytes { Utf8OrWindows1252, Windows1252 };

    // Starts over. FromDocumentStart false: the bytes begin somewhere in the middle of a
    // document, possibly inside a tag, which is then skipped.
    void Start(TBytes Bytes, bool FromDocumentStart);
    // After Start, for a summary: the text of HEAD is left out (it ends at its end tag,
    // BODY, a tag that begins a block, or the end of the document), and the title and META
    // tags are kept in Head, which must outlive the reading. Such a reader is fed, never
    // skipped.
    void ReadHeadApart(TPageHead &Head);
    // Adds the visible text of the next bytes. A reference, tag name or character cut at
    // the end waits for the next piece.
    void Feed(std::string_view Bytes);
    // The document ends: what waits is taken as it is.
    void Finish();
    // Follows the next bytes as Feed does, but only where tags, comments and skipped
    // content begin and end: no text is made. A reader copied after Skip and fed from
    // there makes the text that follows those bytes.
    void Skip(std::string_view Bytes);
    // Between tags, outside comments and skipped content: the next bytes may be text.
    bool InText() const { return State_ == TState::Text; }
    // Bytes wait for the next piece: a tag name, a reference or a character cut short.
    bool Waiting() const { return !Pending_.empty(); }
    // Bytes other than blanks passed over in text by Skip so far: about the characters
    // of text they hold.
    std::size_t SkippedLetters() const { return SkippedLetters_; }
    // The reader that Skip left at the start of a tag in text, after skipping Letters
    // letters (SkippedLetters): such a reader holds nothing else of the bytes skipped, so
    // a place to start reading again from is kept as its position and letters alone.
    TVisibleText AtTagInText(std::size_t Letters) const;
    // Where a skipping reader may stand between two bytes of a page outside comments and
    // skipped content: in text, in a tag (with "=" the last thing in it or not), or in a
    // value quoted either way.
    enum class TPlace : std::uint8_t { Text, Tag, TagAfterEquals, DoubleQuoted, SingleQuoted };
    // A reader of the same kind of bytes standing at Place, nothing skipped or waiting.
    TVisibleText AssumedAt(TPlace Place) const;
    // Stands at one of the places TPlace names, with nothing waiting.
    bool AtAPlace() const;
    // Both take the bytes that follow alike (their letters and text aside).
    bool ReadsOnAlike(const TVisibleText &Other) const;
    // Forgets the text made so far; the text of the bytes fed next starts afresh.
    void ClearText() {
        Text_.clear();
        Blank_ = false;
    }
    const std::u16string &Text() const { return Text_; }
    // Text() without what an open HEAD made (ReadHeadApart).
    std::u16string_view TextOutsideHead() const;
    // TextOutsideHead holds at least this many characters.
    bool HoldsCharactersOutsideHead(std::size_t Count) const;
    // The characters of Bytes, read as this reader reads those of text but with no markup
    // in them (as in a title or an attribute's value): references decoded, blanks run
    // together, none at either end.
    std::u16string CharactersOf(std::string_view Bytes) const;

  private:
    enum class TState { Text, Tag, Quoted, Comment, RawText };
    void Run(std::string_view in, bool atEnd);
    std::size_t FastSteps(std::string_view in, std::size_t at);
    // FastSteps while skipping.
    std::size_t SkimSteps(std::string_view in, std::size_t at);
    // A tag's start at in[at] ("<"), taken at once: after its name; `at` when StepMarkup
    // must decide.
    std::size_t FastTagStart(std::string_view in, std::size_t at);
    std::size_t StepPlainText(std::string_view in, std::size_t at);
    // A tag opens whose name packed (NameKey) is key.
    void OpenTag(std::uint64_t key, bool endTag);
    std::size_t Step(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepTag(std::string_view in, std::size_t at);
    // The ">" at `end` ends the tag: after it.
    std::size_t EndTag(std::size_t end);
    std::size_t StepText(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepMarkup(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepReference(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepCharacter(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepRawText(std::string_view in, std::size_t at, bool atEnd);
    std::size_t StepQuoted(std::string_view in, std::size_t at);
    // StepTag or StepQuoted, keeping the bytes of a META tag in Head_.
    std::size_t StepKeptTag(std::string_view in, std::size_t at);
    // A tag that opens while the head is read apart.
    void HeadTag(std::uint64_t key, bool endTag, bool block);
    void EndHead();
    void Emit(char32_t c);
    void Blank() { Blank_ = true; }
    void Break();

    TBytes Bytes_ = TBytes::Utf8OrWindows1252;
    TState State_ = TState::Text;
    char Quote_ = 0;
    bool AfterEquals_ = false;   // in a tag, the last thing seen was "=": a quote opens a value
    bool StartsInside_ = false;  // the first bytes may be the rest of a tag
    bool Skipping_ = false;      // within Skip: text is passed over, not made
    bool NoMarkup_ = false;      // "<" is a character like any other (CharactersOf)
    bool KeepingTag_ = false;    // the tag being read goes to Head_->Metas
    TPageHead *Head_ = nullptr;  // the head is read apart (ReadHeadApart)
    std::size_t SkippedLetters_ = 0;
    bool Blank_ = false;   // a blank waits to be written before the next character
    std::string RawEnd_;   // "</SCRIPT" and its kind: where skipped content ends
    std::string Pending_;  // bytes kept back for the next piece
    std::u16string Text_;
};

}  // namespace mervo
