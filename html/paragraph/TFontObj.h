#pragma once
// A font run: a font tied to a stretch of a paragraph's text, and the run list of one
// paragraph. Runs are many, so a run holds no more than its font, link and start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/paragraph/TMyFont.h"
#include "html/paragraph/TSharedLink.h"

namespace mervo {

class TSectionList;

class TFontObj {
  public:
    // A run of Font from Pos.
    TFontObj(TSharedFont AFont, std::int32_t Pos) : Font(std::move(AFont)), StartPos(Pos) {}

    // The run in another font.
    void SetFont(TSharedFont NewFont) { Font = std::move(NewFont); }

    // The font's screen metrics, read from the font, which resolves them once.
    std::int32_t LineHeight() const { return Metrics().Height + Metrics().ExternalLeading; }
    std::int32_t TextHeight() const { return Metrics().Height; }
    std::int32_t Overhang() const { return Metrics().Overhang; }
    std::int32_t Descent() const { return Metrics().Descent; }

    TSharedFont Font;
    TSharedLink LinkTarget;        // shared by the runs of one link; none outside links
    std::int32_t StartPos = 0;     // first character of the run in the paragraph's text
    std::uint8_t ScriptShift = 0;  // 0 normal, 1 subscript, 2 superscript

  private:
    const TTextMetrics &Metrics() const { return Font->Resolved().Metrics(); }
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
