#pragma once
// The surfaces the layout engine measures and draws through. The engine never sees Qt:
// platform/qt/QtCanvas implements these for the screen, images and printers, and the
// fixed-metrics canvas of the tests implements them with exact, font-free numbers.
//
// Text is UTF-16. Fonts are measured with kerning off, so the width of a string is the
// sum of the advances of its characters; implementations cache advances per font.
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

namespace mervo {

// Font style bits, the values of the original toolkit's style set.
using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// A font as the engine asks for it. Measuring ignores Color.
struct FontSpec {
    std::u16string Name = u"Times New Roman";
    std::int32_t Size = 12;  // points
    TColor Color = clBlack;
    TFontStyles Style = 0;

    bool operator==(const FontSpec &other) const = default;
    // Equal for measuring: same face, size and style (colour ignored).
    bool SameShape(const FontSpec &other) const {
        return Size == other.Size && Style == other.Style && Name == other.Name;
    }
};

// The text metrics of a font, in pixels.
struct TTextMetrics {
    std::int32_t Height = 0;  // ascent + descent
    std::int32_t Ascent = 0;
    std::int32_t Descent = 0;
    std::int32_t ExternalLeading = 0;  // recommended gap between lines
    std::int32_t Overhang = 0;         // extra width synthesised bold or italic adds
};

// A font a TextMeasurer has looked up: its metrics and character advances are reached
// through it without another look-up by description. It stays valid as long as the
// measurer that resolved it, so documents keep it with their fonts.
class MeasuredFont {
  public:
    virtual ~MeasuredFont() = default;
    // The metrics of the font.
    const TTextMetrics &Metrics() const { return Metrics_; }
    // The width in pixels of Count characters from Text.
    virtual std::int32_t Width(const char16_t *Text, std::int32_t Count) = 0;

  protected:
    TTextMetrics Metrics_;
};

// Measuring fonts without a surface: the screen's metrics, given to each document as
// one of its host services. Fonts read their metrics once per change from it, so
// metrics are screen metrics even while printing.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The font described by Font (colour ignored); the same object for the same face,
    // size and style, valid while this measurer lives.
    virtual MeasuredFont &Resolve(const FontSpec &Font) = 0;
    // The metrics of Font.
    TTextMetrics MetricsOf(const FontSpec &Font) { return Resolve(Font).Metrics(); }
    // The width in pixels of Count characters from Text drawn in Font.
    std::int32_t WidthOf(const FontSpec &Font, const char16_t *Text, std::int32_t Count) {
        return Resolve(Font).Width(Text, Count);
    }
};

enum class BkMode { Transparent, Opaque };
enum class BrushStyle { Solid, Clear };

// Measuring text on a surface (screen or paper) with a current font: all that layout,
// width ranges and hit tests need. The Canvas adds drawing to it.
class Measurer {
  public:
    virtual ~Measurer() = default;

    // Makes Font the current font for measuring and text drawing (its colour is the text colour).
    virtual void SetFont(const FontSpec &Font) = 0;
    // SetFont with the font a document's screen measurer resolved for Font: a surface
    // that measures with the same fonts takes it instead of looking Font up.
    virtual void SetMeasuredFont(const FontSpec &Font, MeasuredFont &Resolved) {
        (void)Resolved;
        SetFont(Font);
    }
    // The current font.
    virtual const FontSpec &Font() const = 0;
    // The metrics of the current font on this surface.
    virtual TTextMetrics TextMetrics() = 0;
    // The width in pixels of Count characters from Text in the current font.
    virtual std::int32_t TextWidth(const char16_t *Text, std::int32_t Count) = 0;
    // The largest k <= Count with TextWidth(Text, k) <= MaxWidth (0 when MaxWidth < the
    // first character's width); the default bisects with TextWidth.
    virtual std::int32_t FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth);
    std::int32_t TextWidth(const std::u16string &Text) {
        return TextWidth(Text.data(), std::int32_t(Text.size()));
    }
};

// A drawing surface with a current font, pen and brush, in the manner of a device
// context. Coordinates are pixels of the surface. System colours (negative values) are
// resolved by the implementation.
class Canvas : public Measurer {
  public:
    // --- text drawing ---
    // Colour used for text instead of the font's colour until the next SetFont.
    virtual void SetTextColor(TColor Color) = 0;
    // Transparent text leaves the background; opaque text first fills its cell with BkColor.
    virtual void SetBkMode(BkMode Mode) = 0;
    virtual void SetBkColor(TColor Color) = 0;
    // Draws Count characters in the current font with their base line at BaselineY,
    // starting at X; advances are those TextWidth reports.
    virtual void TextOut(std::int32_t X, std::int32_t BaselineY, const char16_t *Text,
                         std::int32_t Count) = 0;

    // --- pens, brushes and shapes ---
    // Lines and outlines are drawn in Color, Width pixels wide.
    virtual void SetPen(TColor Color, std::int32_t Width = 1) = 0;
    // Shapes are filled with Color, or not at all with BrushStyle::Clear.
    virtual void SetBrush(TColor Color, BrushStyle Style = BrushStyle::Solid) = 0;
    virtual TColor PenColor() const = 0;
    virtual TColor BrushColor() const = 0;
    // Moves the pen without drawing.
    virtual void MoveTo(std::int32_t X, std::int32_t Y) = 0;
    // Draws a line from the pen to (X, Y), excluding the end point, and moves the pen there.
    virtual void LineTo(std::int32_t X, std::int32_t Y) = 0;
    // Outlines R (right and bottom exclusive) with the pen and fills it with the brush.
    virtual void Rectangle(const TRect &R) = 0;
    // Fills R with the brush colour, without outline.
    virtual void FillRect(const TRect &R) = 0;
    // The ellipse inscribed in R, outlined with the pen and filled with the brush.
    virtual void Ellipse(const TRect &R) = 0;

    // --- pictures ---
    // Draws Picture stretched into Dest; with a Mask (same size as Picture), pixels whose
    // mask pixel is white are left transparent.
    virtual void DrawBitmap(const Bitmap &Picture, const TRect &Dest, const Bitmap *Mask = nullptr) = 0;

    // --- clipping ---
    // Restricts drawing to R intersected with the current clip, until the matching PopClip.
    virtual void PushClip(const TRect &R) = 0;
    virtual void PopClip() = 0;
};

}  // namespace mervo
