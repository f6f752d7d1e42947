#pragma once
// The document's font: a face, point size, colour and style, derived from the document's
// four font settings and the markup around the text. Every change notifies the owner
// (the font run re-measures itself). A font measures through the screen measurer of the
// document it was derived from, which resolves it once per face, size and style; copies
// keep the measurer and the resolved font.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Canvas.h"

namespace mervo {

class TSectionList;

// MulDiv of the original platform: A * B / C rounded to nearest (halves away from zero);
// C = 0 yields -1.
std::int32_t MulDiv(std::int32_t A, std::int32_t B, std::int32_t C);

class TMyFont {
  public:
    TMyFont() = default;
    // A copy has no change notification of its own.
    TMyFont(const TMyFont &Source)
        : Spec_(Source.Spec_),
          Measurer_(Source.Measurer_),
          Resolved_(Source.Resolved_),
          NormalSize(Source.NormalSize),
          Fixed(Source.Fixed) {}
    TMyFont &operator=(const TMyFont &Source) {
        Assign(Source);
        return *this;
    }

    // Copies NormalSize, Fixed, the measurer and the resolved font, then face, size,
    // colour and style; notifies once.
    void Assign(const TMyFont &Source);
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

    // Called after every change of face, size, colour or style.
    std::function<void()> OnChange;

  private:
    void Changed();
    void UseMeasurer(TextMeasurer &AMeasurer);
    FontSpec Spec_;
    TextMeasurer *Measurer_ = nullptr;
    mutable MeasuredFont *Resolved_ = nullptr;  // Spec_'s shape, by Measurer(); null until asked

  public:
    std::int32_t NormalSize = 12;  // twelfths of the document's base size
    bool Fixed = false;            // the fixed-pitch face of the document
};

}  // namespace mervo
