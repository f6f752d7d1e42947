/*
 * Implements TPixelBitmap, a row-major store of TColor pixels, and draws the two built-in
 * place-holder pictures with it. SetPixel clips single points, and Fill clips its rectangle and
 * then calls SetPixel, so the drawing code may pass coordinates at or past the edges.
 * NotShownPicture and FailedPicture each build their picture on the first call. They return a
 * reference to that one static instance on every call after it.
 */
#include "html/image/ImagePictures.h"

#include <algorithm>
#include <cstdlib>

namespace mervo {

// Sizes are clamped before the vector is sized, so a negative width cannot become a huge size_t
// count. Pixels_ is declared after Width_ and Height_, so it is built from the clamped values.
TPixelBitmap::TPixelBitmap(std::int32_t Width, std::int32_t Height, TColor Fill)
    : Width_(std::max(0, Width)),
      Height_(std::max(0, Height)),
      Pixels_(std::size_t(Width_) * std::size_t(Height_), Fill) {}

TColor TPixelBitmap::PixelAt(std::int32_t X, std::int32_t Y) const {
    // Reads outside the picture give black rather than failing.
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return clBlack;
    return Pixels_[std::size_t(Y) * std::size_t(Width_) + std::size_t(X)];
}

void TPixelBitmap::SetPixel(std::int32_t X, std::int32_t Y, TColor Color) {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return;
    Pixels_[std::size_t(Y) * std::size_t(Width_) + std::size_t(X)] = Color;
}

void TPixelBitmap::Fill(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, TColor Color) {
    // The loop bounds are clipped first, so only the visible part is visited. A rectangle with X2
    // < X1 or Y2 < Y1 draws nothing. For example, Fill(-5, 0, 3, 0) on a 32-wide picture sets only
    // x = 0..3.
    for (std::int32_t y = std::max(0, Y1); y <= std::min(Y2, Height_ - 1); ++y)
        for (std::int32_t x = std::max(0, X1); x <= std::min(X2, Width_ - 1); ++x) SetPixel(x, y, Color);
}

std::unique_ptr<Bitmap> TPixelBitmap::CreateMask(TColor Transparent) const {
    auto mask = std::make_unique<TPixelBitmap>(Width_, Height_, clBlack);
    // Only the low 24 bits are compared on both sides, so higher bits do not stop a match. Mask
    // pixels start black and turn white where the picture is transparent.
    const TColor key = Transparent & 0xFFFFFF;
    for (std::size_t i = 0; i < Pixels_.size(); ++i)
        if ((Pixels_[i] & 0xFFFFFF) == key) mask->Pixels_[i] = clWhite;
    return mask;
}

namespace {

void Outline(TPixelBitmap &B, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, TColor C) {
    B.Fill(X1, Y1, X2, Y1, C);
    B.Fill(X1, Y2, X2, Y2, C);
    B.Fill(X1, Y1, X1, Y2, C);
    B.Fill(X2, Y1, X2, Y2, C);
}

// A raised grey tile holding a small framed landscape: "there is a picture here".
std::unique_ptr<TPixelBitmap> MakeNotShown() {
    auto b = std::make_unique<TPixelBitmap>(32, 32, clSilver);
    b->Fill(0, 0, 31, 0, clWhite);
    b->Fill(0, 0, 0, 31, clWhite);
    b->Fill(1, 31, 31, 31, clGray);
    b->Fill(31, 1, 31, 31, clGray);
    const TColor sky = RGBColor(160, 208, 255), hill = RGBColor(0, 144, 64);
    b->Fill(7, 8, 24, 23, sky);
    // The sun: a filled disc of radius 3 around (20, 12).
    for (std::int32_t y = -3; y <= 3; ++y)
        for (std::int32_t x = -3; x <= 3; ++x)
            if (x * x + y * y <= 10) b->SetPixel(20 + x, 12 + y, clYellow);
    // Two hills rising from the bottom edge.
    for (std::int32_t x = 7; x <= 24; ++x)
        b->Fill(x, std::min(14 + std::abs(x - 12), 18 + std::abs(x - 21)), x, 23, hill);
    Outline(*b, 6, 7, 25, 24, clBlack);
    return b;
}

// A white page with a folded corner, torn by a red cross: "this picture failed".
std::unique_ptr<TPixelBitmap> MakeFailed() {
    auto b = std::make_unique<TPixelBitmap>(27, 30, clSilver);
    const std::int32_t l = 2, t = 1, r = 23, bt = 28, fold = 6;
    b->Fill(l, t, r, bt, clWhite);
    // Cut the folded corner off, then draw its edges.
    for (std::int32_t i = 0; i < fold; ++i) b->Fill(r - fold + 1 + i, t, r, t + i, clSilver);
    b->Fill(l, t, r - fold, t, clBlack);
    b->Fill(l, t, l, bt, clBlack);
    b->Fill(l, bt, r, bt, clBlack);
    b->Fill(r, t + fold, r, bt, clBlack);
    for (std::int32_t i = 0; i <= fold; ++i) b->SetPixel(r - fold + i, t + i, clBlack);
    b->Fill(r - fold, t, r - fold, t + fold, clGray);
    b->Fill(r - fold, t + fold, r, t + fold, clGray);
    // The cross, two pixels thick.
    for (std::int32_t i = 0; i <= 11; ++i) {
        b->Fill(7 + i, 11 + i, 8 + i, 11 + i, clRed);
        b->Fill(18 - i, 11 + i, 19 - i, 11 + i, clRed);
    }
    return b;
}

}  // namespace

const Bitmap &NotShownPicture() {
    static const std::unique_ptr<TPixelBitmap> picture = MakeNotShown();
    return *picture;
}

const Bitmap &FailedPicture() {
    static const std::unique_ptr<TPixelBitmap> picture = MakeFailed();
    return *picture;
}

}  // namespace mervo
