#pragma once
// The document's font: a face, point size, colour and style, derived from the document's
// four font settings and the markup around the text. A font measures through the screen
// measurer of the document it was derived from, which resolves it once per face, size
// and style; copies keep the measurer and the resolved font.
//
// Font runs do not own a font each: they share immutable snapshots (Shared), so the runs
// and paragraphs made while the builder's font stays the same hold one font between them.
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "html/paragraph/CountedHandle.h"
#include "html/paragraph/TSharedLink.h"
#include "platform/Canvas.h"

namespace mervo {

class TSectionList;

// MulDiv of the original platform: A * B / C rounded to nearest (halves away from zero);
// C = 0 yields -1.
std::int32_t MulDiv(std::int32_t A, std::int32_t B, std::int32_t C);

class TMyFont;

// A font that no one changes any more, held by every run and paragraph that uses it.
// Runs are many, so a holder is one pointer: the font itself counts its holders.
class TSharedFont {
  public:
    TSharedFont() = default;
    // A snapshot of Font, held by the result alone.
    static TSharedFont Make(const TMyFont &Font);

    const TMyFont *get() const { return Font_.get(); }
    const TMyFont *operator->() const { return Font_.get(); }
    const TMyFont &operator*() const { return *Font_.get(); }
    explicit operator bool() const { return Font_.get() != nullptr; }
    // The same snapshot (not merely a font alike).
    friend bool operator==(const TSharedFont &A, const TSharedFont &B) { return A.get() == B.get(); }

  private:
    struct Counter {
        static std::atomic<std::uint32_t> &Of(const TMyFont &Font);
        static void Free(const TMyFont *Font);
    };
    explicit TSharedFont(const TMyFont *Font) : Font_(Font) {}
    TCountedHandle<const TMyFont, Counter> Font_;
};

// The snapshots made while one document is built, so that fonts alike are one font,
// however often the markup builds them anew (every link pushes a font of its own).
// The link targets of the runs in those fonts are pooled alongside.
class TFontPool {
  public:
    // The pooled snapshot that is Source with style Style, made when there is none.
    TSharedFont Snapshot(const TMyFont &Source, TFontStyles Style);

    TLinkPool Links;

  private:
    std::unordered_multimap<std::size_t, TSharedFont> Fonts_;
};

class TMyFont {
  public:
    TMyFont() = default;
    // A copy shares no snapshot with its source.
    TMyFont(const TMyFont &Source)
        : Spec_(Source.Spec_),
          Measurer_(Source.Measurer_),
          Resolved_(Source.Resolved_),
          Pool_(Source.Pool_),
          NormalSize(Source.NormalSize),
          Fixed(Source.Fixed) {}
    TMyFont &operator=(const TMyFont &Source) {
        Assign(Source);
        return *this;
    }

    // Copies NormalSize, Fixed, the measurer and the resolved font, then face, size,
    // colour and style.
    void Assign(const TMyFont &Source);
    // An immutable copy of this font with AddedStyle OR-ed into its style. Asked again
    // while this font is unchanged, it hands out the same snapshot; a font in a pool
    // hands out the pool's snapshot of any font alike.
    TSharedFont Shared(TFontStyles AddedStyle = 0) const;
    // Snapshots of this font and of its copies come from Pool (which must outlive them).
    void UsePool(TFontPool *Pool) { Pool_ = Pool; }
    // A link to Target for a run in this font: the pooled one while a document is built.
    TSharedLink LinkTo(std::u16string_view Target) const {
        return Pool_ ? Pool_->Links.Shared(Target) : TSharedLink(Target);
    }
    // Whether this font is Source with style Style: face, size, colour, NormalSize,
    // Fixed and measurer alike.
    bool Matches(const TMyFont &Source, TFontStyles Style) const;
    // NormalSize := Value; point size := Document.FontSize * Value / 12 (rounded). These
    // two also take the document's screen measurer.
    void SetNormalSize(const TSectionList &Document, std::int32_t Value);
    // Face from the document (PreFontName when Fixed), size from NormalSize, colour := Color.
    void UpdateFont(const TSectionList &Document, TColor Color);

    const FontSpec &AsFontSpec() const { return Spec_; }
    // The screen measurer: the document's, or the fixed metrics before any document.
    TextMeasurer &Measurer() const;
    // The font as the screen measurer resolved it; looked up only on first use after a
    // change of face, size, style or measurer.
    MeasuredFont &Resolved() const;
    // Makes this font current on AMeasurer, handing over the resolved font.
    void Select(mervo::Measurer &AMeasurer) const { AMeasurer.SetMeasuredFont(Spec_, Resolved()); }
    const std::u16string &Name() const { return Spec_.Name; }
    std::int32_t Size() const { return Spec_.Size; }
    TColor Color() const { return Spec_.Color; }
    TFontStyles Style() const { return Spec_.Style; }
    void SetName(const std::u16string &Name);
    void SetSize(std::int32_t Size);
    void SetColor(TColor Color);
    void SetStyle(TFontStyles Style);

    // Hash of the fields Matches compares, with style Style.
    std::size_t Hash(TFontStyles Style) const;

  private:
    friend class TFontPool;
    friend class TSharedFont;
    // The snapshot itself: a copy with style Style, in no pool.
    TSharedFont MakeSnapshot(TFontStyles Style) const;
    void UseMeasurer(TextMeasurer &AMeasurer);
    FontSpec Spec_;
    TextMeasurer *Measurer_ = nullptr;
    mutable MeasuredFont *Resolved_ = nullptr;  // Spec_'s shape, by Measurer(); null until asked
    // The last snapshots handed out, with no style added and with some; checked against
    // this font before they are handed out again, so a change of any field drops them.
    mutable TSharedFont Plain_;
    mutable TSharedFont Styled_;
    TFontPool *Pool_ = nullptr;
    // The TSharedFonts holding this font, when it is a snapshot (a copy starts unheld).
    mutable std::atomic<std::uint32_t> Holders_{0};

  public:
    std::int32_t NormalSize = 12;  // twelfths of the document's base size
    bool Fixed = false;            // the fixed-pitch face of the document
};

inline std::atomic<std::uint32_t> &TSharedFont::Counter::Of(const TMyFont &Font) {
    return Font.Holders_;
}

inline void TSharedFont::Counter::Free(const TMyFont *Font) {
    delete Font;
}

}  // namespace mervo
