#pragma once
// A font run: a font tied to a stretch of a paragraph's text, with the font's screen
// metrics cached (read once per font change), and the run list of one paragraph.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/paragraph/TMyFont.h"

namespace mervo {

class TSectionList;

class TFontObj {
  public:
    // A run of Font from Pos, measured now.
    TFontObj(TSharedFont Font, std::int32_t Pos);
    // Runs are held in their list by value; a copy shares the font and the link target.
    TFontObj(const TFontObj &) = default;
    TFontObj &operator=(const TFontObj &) = default;
    TFontObj(TFontObj &&) = default;
    TFontObj &operator=(TFontObj &&) = default;

    // The run in another font, measured.
    void SetFont(TSharedFont NewFont);
    // Reads the font's metrics from its screen measurer into the four metric fields.
    void Measure();

    TSharedFont Font;  // changed through SetFont, which measures it
    // Shared by the runs of one link.
    std::shared_ptr<const std::u16string> LinkTarget;
    std::int32_t StartPos = 0;    // first character of the run in the paragraph's text
    std::int32_t LineHeight = 0;  // height + external leading
    std::int32_t TextHeight = 0;
    std::int32_t Overhang = 0;
    std::int32_t Descent = 0;
    std::uint8_t ScriptShift = 0;  // 0 normal, 1 subscript, 2 superscript
};

// The runs of one paragraph in ascending StartPos order; the first starts at 0 and a
// run extends to the next one's start (the last to the end of the text).
// Re-derives fonts from the document's settings (face, size, colour) as
// TMyFont::UpdateFont does, sharing the result among the runs that shared a font: a
// font that comes out the same stays as it is.
class TFontUpdates {
  public:
    explicit TFontUpdates(const TSectionList &Document) : Document_(Document) {}
    TSharedFont Of(const TSharedFont &Font, TColor Color);

  private:
    struct Done {
        TSharedFont From;  // held, so no new font can take its address meanwhile
        TColor Color;
        TSharedFont To;
    };
    const TSectionList &Document_;
    std::vector<Done> Done_;
};

class TFontList {
  public:
    void Add(TFontObj Run);
    std::int32_t Count() const { return std::int32_t(Items.size()); }
    TFontObj &operator[](std::int32_t I) { return Items[std::size_t(I)]; }
    const TFontObj &operator[](std::int32_t I) const { return Items[std::size_t(I)]; }
    TFontObj &Last() { return Items.back(); }
    const TFontObj &Last() const { return Items.back(); }

    // Re-derives every run's font from the document: link colour for links.
    void UpdateFonts(const TSectionList &Document);
    // The font of the run covering Pos; Overhang receives the run's overhang.
    const TMyFont &FontAt(std::int32_t Pos, std::int32_t &Overhang) const;
    // The run covering Pos (the last run whose StartPos <= Pos, the first when none); Index its index.
    TFontObj &RunAt(std::int32_t Pos, std::int32_t &Index) {
        return Items[std::size_t(Index = RunIndexAt(Pos))];
    }
    const TFontObj &RunAt(std::int32_t Pos, std::int32_t &Index) const {
        return Items[std::size_t(Index = RunIndexAt(Pos))];
    }
    TFontObj &RunAt(std::int32_t Pos) { return Items[std::size_t(RunIndexAt(Pos))]; }
    const TFontObj &RunAt(std::int32_t Pos) const { return Items[std::size_t(RunIndexAt(Pos))]; }
    // Characters from Pos to the next run's start, or to TextLength from the last run.
    std::int32_t RunLengthAt(std::int32_t Pos, std::int32_t TextLength) const;

    std::vector<TFontObj> Items;

  private:
    std::int32_t RunIndexAt(std::int32_t Pos) const;
};

}  // namespace mervo
