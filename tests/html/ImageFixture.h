#pragma once
// Shared pieces of the image tests: attribute lists, a font run, and tiny GIF files
// written byte by byte (Qt has no GIF writer).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "html/paragraph/TFontObj.h"
#include "platform/Color.h"
#include "text/TAttribute.h"

namespace mervo::test {

inline TAttributeList Attrs(std::initializer_list<TAttribute> List) {
    TAttributeList list;
    for (const TAttribute &a : List) list.AddOwned(a.Symbol, a.Number, a.Text);
    return list;
}

// A run of the default 12-point font (6 pixels a character, 16 high, descent 3).
inline std::unique_ptr<TFontObj> MakeRun(bool Linked, TColor Color = clBlack, std::int32_t Size = 12) {
    TMyFont font;
    font.SetSize(Size);
    font.SetColor(Color);
    auto run = std::make_unique<TFontObj>(TSharedFont::Make(font), 0);
    if (Linked) run->LinkTarget = TSharedLink(u"map.htm");
    return run;
}

// A GIF of at most four colours, one image, uncompressed LZW codes.
struct GifSpec {
    bool Gif89 = true;
    std::int32_t Width = 4, Height = 4;
    std::vector<TColor> Palette{clRed, clLime, clBlue, clWhite};
    std::vector<std::uint8_t> Pixels;  // palette indices, row by row; empty = all 0
    std::int32_t Transparent = -1;     // index declared transparent, -1 none
    bool TransparentFlag = true;       // the flag bit of the control extension
};

inline std::string MakeGif(const GifSpec &G) {
    std::string s = G.Gif89 ? "GIF89a" : "GIF87a";
    auto le16 = [&s](std::int32_t v) {
        s += char(v & 0xFF);
        s += char((v >> 8) & 0xFF);
    };
    le16(G.Width);
    le16(G.Height);
    s += char(0x80 | 0x10 | 0x01);  // global table of 4 colours
    s += char(0);
    s += char(0);
    for (std::size_t i = 0; i < 4; ++i) {
        TColor c = i < G.Palette.size() ? G.Palette[i] : clBlack;
        s += char(RedOf(c));
        s += char(GreenOf(c));
        s += char(BlueOf(c));
    }
    if (G.Transparent >= 0) {
        s += "\x21\xF9\x04";
        s += char(G.TransparentFlag ? 1 : 0);
        s += std::string(2, '\0');
        s += char(G.Transparent);
        s += char(0);
    }
    s += char(0x2C);
    le16(0);
    le16(0);
    le16(G.Width);
    le16(G.Height);
    s += char(0);
    s += char(2);  // minimum code size: 3-bit codes, clear 4, end 5
    std::vector<std::uint8_t> bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    auto put = [&](std::uint32_t code) {
        acc |= code << bits;
        bits += 3;
        while (bits >= 8) {
            bytes.push_back(std::uint8_t(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    // A clear code before every second pixel keeps the code width at 3 bits.
    const std::size_t count = std::size_t(G.Width) * std::size_t(G.Height);
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 2 == 0) put(4);
        put(i < G.Pixels.size() ? G.Pixels[i] : 0);
    }
    put(5);
    if (bits > 0) bytes.push_back(std::uint8_t(acc & 0xFF));
    for (std::size_t i = 0; i < bytes.size(); i += 255) {
        std::size_t n = std::min<std::size_t>(255, bytes.size() - i);
        s += char(n);
        s.append(reinterpret_cast<const char *>(bytes.data() + i), n);
    }
    s += char(0);
    s += char(0x3B);
    return s;
}

}  // namespace mervo::test
