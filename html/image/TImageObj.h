#pragma once
// An inline image (IMG): one place-holder character of a paragraph that is drawn as the
// picture from the document's image cache, with an optional frame and ALT text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "html/paragraph/TInlineObj.h"
#include "platform/Bitmap.h"

namespace mervo {

class TAttributeList;

class TImageObj : public TInlineObj {
  public:
    // Reads SRC, ALT, ALIGN, BORDER, WIDTH, HEIGHT, TRANSP, ISMAP and USEMAP.
    // The paragraph sets TextPos when the image is added (TSection::AddImage).
    TImageObj(std::int32_t Position, const TAttributeList &Attributes);
    // A copy for printing: shares the pictures; has no client map (printed pages have
    // no hot spots).
    std::unique_ptr<TInlineObj> CreateCopy() const override;
    // Loads the picture at the first layout with images shown, then sets PicWidth,
    // PicHeight, Framed, BoxWidth and BoxHeight.
    void DetermineSize(TSectionList &Document, Measurer &AMeasurer, const TFontObj &Run) override;
    // Draws the picture (or place-holder), frame and ALT text; records DrawLeft/DrawTop.
    void Draw(Canvas &ACanvas, const PaintContext &Paint, std::int32_t X, std::int32_t TopY,
              std::int32_t BaselineY, const TFontObj &Run) override;
    // The hit test of a point on the picture as last drawn: client map, server map
    // ("target?x,y") or the link around the image.
    bool TargetAt(std::int32_t X, std::int32_t Y, const TFontObj &Run, std::u16string &Target) const override;
    // Whether the document point (X, Y) lies on the picture as last drawn (inside the
    // frame); IX and IY receive the point relative to the picture's top-left pixel.
    bool PtInImage(std::int32_t X, std::int32_t Y, std::int32_t &IX, std::int32_t &IY) const;

    std::int32_t AttrHeight = 0;  // HEIGHT and WIDTH as written (0 when absent or not positive)
    std::int32_t AttrWidth = 0;
    bool HeightPercent = false;  // the value was written with "%"
    bool WidthPercent = false;
    std::int32_t PicHeight = 0;  // the size the picture is drawn at
    std::int32_t PicWidth = 0;
    std::optional<std::u16string> SrcText;
    std::optional<std::u16string> AltText;  // present also when empty
    bool BorderOff = false;                 // BORDER=0
    const Bitmap *Picture = nullptr;        // not owned: the cache's or a place-holder
    const Bitmap *MaskPicture = nullptr;    // not owned; white = transparent
    TSectionList *OwnerDoc = nullptr;       // the document last laid out in
    std::uint8_t TranspMode = 0;            // 0 opaque, 1 TRANSP, 2 declared colour
    bool IsServerMap = false;
    bool HasClientMap = false;
    bool Framed = false;
    std::int32_t DrawLeft = 0;     // picture's left edge as last drawn, document X
    std::int32_t DrawTop = 0;      // picture's top edge as last drawn, document Y
    std::u16string ClientMapName;  // trimmed, upper case, without a leading "#"

  private:
    TImageObj() = default;
    // PicWidth and PicHeight (the picture's own size on entry) from WIDTH and HEIGHT.
    void ScaleToAttributes();
    // Draws P at (X, Y) in paint coordinates; DrawTop records it in document Y.
    void DrawPicture(Canvas &ACanvas, const Bitmap &P, const Bitmap *Mask, std::int32_t X, std::int32_t Y,
                     std::int32_t YOff);
};

}  // namespace mervo
