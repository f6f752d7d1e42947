#pragma once
// The document's font: a face, point size, colour and style, derived from the document's
// four font settings and the markup around the text. Every change notifies the owner
// (the font run re-measures itself).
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
        : Spec_(Source.Spec_), NormalSize(Source.NormalSize), Fixed(Source.Fixed) {}
    TMyFont &operator=(const TMyFont &Source) {
        Assign(Source);
        return *this;
    }

    // Copies NormalSize and Fixed, then face, size, colour and style; notifies once.
    void Assign(const TMyFont &Source);
    // NormalSize := Value; point size := Document.FontSize * Value / 12 (rounded).
    void SetNormalSize(const TSectionList &Document, std::int32_t Value);
    // Face from the document (PreFontName when Fixed), size from NormalSize, colour := Color.
    void UpdateFont(const TSectionList &Document, TColor Color);

    const FontSpec &AsFontSpec() const { return Spec_; }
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
    FontSpec Spec_;

  public:
    std::int32_t NormalSize = 12;  // twelfths of the document's base size
    bool Fixed = false;            // the fixed-pitch face of the document
};

}  // namespace mervo
