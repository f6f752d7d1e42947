#pragma once
// The Canvas on a QPainter (screen, off-screen image or printer). "Times New Roman" and
// "Courier New" resolve to the Liberation fonts; kerning is off and character advances
// are cached per font, so a string's width is the sum of its characters' advances and
// text is drawn glyph by glyph at exactly those advances. System colours resolve through
// the application's QPalette.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <memory>

#include "platform/Canvas.h"

namespace mervo {

struct QtFontEntry;  // cached glyphs and advances of one font

// Fonts are sized for a screen of this many pixels per inch, whatever the display
// reports; printing scales from it to the printer's resolution.
inline constexpr int kScreenPixelsPerInch = 96;

// The colour of a TColor (system colours through QPalette).
QColor ToQColor(TColor Color);
// The QFont for a FontSpec (Liberation substitutes, kerning off, pixel-exact hinting).
QFont ToQFont(const FontSpec &Font);

// Measuring with the Qt fonts; install as the screen measurer in the program.
class QtMeasurer : public TextMeasurer {
  public:
    MeasuredFont &Resolve(const FontSpec &Font) override;
};

class QtCanvas : public Canvas {
  public:
    // Draws on Painter (not owned; nullptr for a measuring-only canvas).
    explicit QtCanvas(QPainter *Painter);
    ~QtCanvas() override;

    void SetFont(const FontSpec &Font) override;
    void SetMeasuredFont(const FontSpec &Font, MeasuredFont &Resolved) override;
    const FontSpec &Font() const override { return Font_; }
    TTextMetrics TextMetrics() override;
    std::int32_t TextWidth(const char16_t *Text, std::int32_t Count) override;
    std::int32_t FitChars(const char16_t *Text, std::int32_t Count, std::int32_t MaxWidth) override;
    using Canvas::TextWidth;

    void SetTextColor(TColor Color) override { TextColor_ = Color; }
    void SetBkMode(BkMode Mode) override { BkMode_ = Mode; }
    void SetBkColor(TColor Color) override { BkColor_ = Color; }
    void TextOut(std::int32_t X, std::int32_t BaselineY, const char16_t *Text, std::int32_t Count) override;

    void SetPen(TColor Color, std::int32_t Width = 1) override;
    void SetBrush(TColor Color, BrushStyle Style = BrushStyle::Solid) override;
    TColor PenColor() const override { return Pen_; }
    TColor BrushColor() const override { return Brush_; }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(const TRect &R) override;
    void FillRect(const TRect &R) override;
    void Ellipse(const TRect &R) override;
    void DrawBitmap(const Bitmap &Picture, const TRect &Dest, const Bitmap *Mask = nullptr) override;
    void PushClip(const TRect &R) override;
    void PopClip() override;

    QPainter *Painter() const { return Painter_; }

  private:
    void ApplyPen();
    void ApplyBrush();
    QPainter *Painter_;
    FontSpec Font_;
    QtFontEntry *Entry_ = nullptr;  // cached data of Font_ (shared, lives for the program)
    TColor TextColor_ = clBlack;
    BkMode BkMode_ = BkMode::Transparent;
    TColor BkColor_ = clWhite;
    TColor Pen_ = clBlack;
    std::int32_t PenWidth_ = 1;
    TColor Brush_ = clWhite;
    BrushStyle BrushStyle_ = BrushStyle::Solid;
    QPoint PenPos_;
    int ClipDepth_ = 0;
};

}  // namespace mervo
