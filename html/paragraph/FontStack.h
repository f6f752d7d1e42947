#pragma once
// The builder's font stack and text style state: at most 25 fonts, the base font at the
// bottom; size changes by markup size, relative size, larger and smaller text, and
// heading fonts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/paragraph/TMyFont.h"

namespace mervo {

class TSectionList;

// The style the builder applies to every new font run: style bits OR-ed into the run's
// font, and the script state (0 normal, 1 subscript, 2 superscript).
struct TextStyleState {
    TFontStyles Style = 0;
    std::uint8_t ScriptShift = 0;
};

// Which row of sizes a markup size picks: fixed-pitch text (PRE) has its own.
enum class TPitch { Proportional, Fixed };

// NormalSize of a markup size 1..7 in the row of Pitch; 0 outside 1..7.
std::int32_t NormalSizeOfMarkup(std::int32_t MarkupSize, TPitch Pitch);
// NormalSize of a heading level 1..6; 12 for any other level.
std::int32_t HeadingNormalSize(std::int32_t Level);

class FontStack {
  public:
    static constexpr std::int32_t MaxDepth = 25;

    // A stack of depth 1 holding the base font of Document: face FontName, NormalSize 12,
    // colour FontColor; BaseMarkupSize 3, style state cleared.
    explicit FontStack(const TSectionList &Document);
    // Back to depth 1 with a fresh base font for Document.
    void Reset(const TSectionList &Document);

    // Pushes a copy of the top; false (and no change) at depth 25.
    bool Push();
    // Frees the top; nothing at depth 1.
    void Pop();
    TMyFont &Top() const { return *Fonts_.back(); }
    std::int32_t Depth() const { return std::int32_t(Fonts_.size()); }

    // The markup size a SIZE value names: "+n"/"-n" relative to BaseMarkupSize, else
    // absolute; 0 when the text is not a number or the size falls outside 1..7.
    std::int32_t MarkupSizeOf(const std::u16string &SizeText) const;
    // Sets the top font's NormalSize from a markup size 1..7 (fixed-pitch row when
    // FixedPitch); false and no change outside 1..7.
    bool SetMarkupSize(const TSectionList &Document, std::int32_t MarkupSize, TPitch Pitch);
    // The typewriter-style elements (TT, CODE, KBD, SAMP): pushes the fixed-pitch face at
    // five sixths of the current size (10 in text of 12, 20 in a heading of 24), keeping
    // the style; a fixed font keeps its size. False (nothing pushed) when the stack is full.
    bool PushFixed(const TSectionList &Document);
    // Larger text: pushes the font one proportional markup size up; false (nothing pushed)
    // at size 7, when the top's NormalSize is not in the row, or when the stack is full.
    bool PushBigger(const TSectionList &Document);
    // Smaller text: as PushBigger, one size down (nothing from size 1).
    bool PushSmaller(const TSectionList &Document);
    // A fresh font from Current with the heading NormalSize of Level, bold.
    static TMyFont HeadingFont(const TSectionList &Document, const TMyFont &Current, std::int32_t Level);

    std::int32_t BaseMarkupSize = 3;
    TextStyleState State;

  private:
    bool PushStep(const TSectionList &Document, std::int32_t Step);
    std::vector<std::unique_ptr<TMyFont>> Fonts_;
    // The snapshots of this stack's fonts for the document being built.
    std::unique_ptr<TFontPool> Pool_;
};

}  // namespace mervo
