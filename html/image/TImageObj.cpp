/*
 * Implements the inline image. The constructor reads the IMG attributes. DetermineSize fetches the
 * picture from the document's cache and computes the box, Draw paints into that box, and TargetAt
 * maps a later click to a target through PtInImage. Draw and the hit tests rely on state set
 * earlier: OwnerDoc and Framed come from DetermineSize, and DrawLeft and DrawTop from the last
 * DrawPicture. Picture and MaskPicture point into the cache or at a static place-holder and are
 * never freed here.
 */
#include "html/image/TImageObj.h"

#include <algorithm>

#include "html/document/TSectionList.h"
#include "html/image/ImagePictures.h"
#include "html/paragraph/TFontObj.h"
#include "text/TAttribute.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Attribute sizes were 16-bit numbers; keeping them there keeps every sum of widths
// and heights in the layout far from overflow.
constexpr std::int32_t MaxAttrSize = 32767;

std::u16string_view Trimmed(std::u16string_view S) {
    std::size_t b = 0, e = S.size();
    while (b < e && S[b] <= u' ') ++b;
    while (e > b && S[e - 1] <= u' ') --e;
    return S.substr(b, e - b);
}

std::u16string Decimal(std::int32_t N) {
    std::string s = std::to_string(N);
    return std::u16string(s.begin(), s.end());
}

// Restores the canvas font on leaving, so measuring and drawing an image leaves the
// paragraph's current font in place.
class FontKeeper {
  public:
    // The font is saved on construction and put back by the destructor, so it is restored on every
    // way out of the scope.
    explicit FontKeeper(Measurer &C) : C_(C), Saved_(C.Font()) {}
    ~FontKeeper() { C_.SetFont(Saved_); }

  private:
    Measurer &C_;
    FontSpec Saved_;
};

}  // namespace

TImageObj::TImageObj(std::int32_t Position, const TAttributeList &Attributes) {
    TextPos = Position;
    Placement = TPlacement::Bottom;
    for (const TAttribute &a : Attributes) {
        switch (a.Symbol) {
            case sySrc:
                SrcText = a.Text;
                break;
            case syAlt:
                AltText = a.Text;
                break;
            case syAlign: {
                std::u16string v = UpperAscii(a.Text);
                if (v == u"TOP")
                    Placement = TPlacement::Top;
                else if (v == u"MIDDLE")
                    Placement = TPlacement::Middle;
                else if (v == u"LEFT")
                    Placement = TPlacement::Left;
                else if (v == u"RIGHT")
                    Placement = TPlacement::Right;
                break;
            }
            case syBorder:
                BorderOff = a.Number == 0;
                break;
            case syWidth:
                // Clamped to 0..32767, so a negative value counts as absent. The percent flag
                // comes from a '%' anywhere in the raw text, apart from the number.
                AttrWidth = std::clamp(a.Number, 0, MaxAttrSize);
                WidthPercent = a.Text.find(u'%') != std::u16string::npos;
                break;
            case syHeight:
                AttrHeight = std::clamp(a.Number, 0, MaxAttrSize);
                HeightPercent = a.Text.find(u'%') != std::u16string::npos;
                break;
            case syTransp:
                // The cache may raise this to 2 when the file or the host declares its own
                // transparent colour.
                TranspMode = 1;
                break;
            case syIsmap:
                IsServerMap = true;
                break;
            case syUsemap: {
                HasClientMap = true;
                ClientMapName = UpperAscii(Trimmed(a.Text));
                // A lone "#" stays as the name. Longer names lose one leading '#' so that they
                // compare equal to the MAP names in TargetAt.
                if (ClientMapName.size() > 1 && ClientMapName[0] == u'#') ClientMapName.erase(0, 1);
                break;
            }
            default:
                break;
        }
    }
    if (AttrWidth == 0) WidthPercent = false;
    if (AttrHeight == 0) HeightPercent = false;
}

std::unique_ptr<TInlineObj> TImageObj::CreateCopy() const {
    // HasClientMap and ClientMapName are not copied, so the copy's TargetAt never consults a map.
    // OwnerDoc, Framed, PicWidth and PicHeight keep their defaults until the copy is laid out.
    std::unique_ptr<TImageObj> copy(new TImageObj());
    copy->TextPos = TextPos;
    copy->BoxHeight = BoxHeight;
    copy->BoxWidth = BoxWidth;
    copy->AttrHeight = AttrHeight;
    copy->AttrWidth = AttrWidth;
    copy->WidthPercent = WidthPercent;
    copy->HeightPercent = HeightPercent;
    copy->PercentBase = PercentBase;
    copy->Placement = Placement;
    copy->BorderOff = BorderOff;
    copy->Picture = Picture;
    copy->MaskPicture = MaskPicture;
    copy->TranspMode = TranspMode;
    copy->IsServerMap = IsServerMap;
    copy->SrcText = SrcText;
    copy->AltText = AltText;
    return copy;
}

void TImageObj::DetermineSize(TSectionList &Document, Measurer &AMeasurer, const TFontObj &Run) {
    OwnerDoc = &Document;
    const bool imagesOff = !Document.ShowImages;
    // A Picture already set, including the failure picture, is kept on later layouts, so this
    // object never retries a failed source.
    if (!imagesOff && !Picture) {
        const Bitmap *mask = nullptr;
        Picture = SrcText ? Document.GetPicture(*SrcText, TranspMode, mask) : nullptr;
        MaskPicture = mask;
        if (!Picture) {
            // A missing SRC or a cache failure leaves the failure picture, drawn without a mask.
            // It is later recognised by its address.
            Picture = &FailedPicture();
            MaskPicture = nullptr;
        }
    }
    const Bitmap &p = imagesOff ? NotShownPicture() : *Picture;
    const bool failed = &p == &FailedPicture();
    PicWidth = p.Width();
    PicHeight = p.Height();
    if (!imagesOff && !failed) ScaleToAttributes();
    BoxHeight = PicHeight;
    BoxWidth = PicWidth;

    const bool linked = bool(Run.LinkTarget);
    const bool placeHolder = imagesOff || failed;
    // A real picture is framed only inside a link and without BORDER=0. A place-holder is framed
    // whenever it has ALT text or a link. The one-pixel frame adds 2 to each dimension.
    Framed = (!imagesOff && linked && !BorderOff) || (placeHolder && (AltText || linked));
    if (Framed) {
        BoxHeight += 2;
        BoxWidth += 2;
    }
    if (AltText && placeHolder) {
        FontKeeper keep(AMeasurer);
        Run.Font->Select(AMeasurer);
        // Room is made for the ALT text right of the picture, with 2 pixels on each side. The box
        // grows to the text's line height if that is taller.
        BoxWidth += AMeasurer.TextWidth(*AltText) + 4;
        BoxHeight = std::max(BoxHeight, AMeasurer.TextMetrics().Height);
    }
}

void TImageObj::ScaleToAttributes() {
    // A percentage is taken from the width of the paragraph's column.
    auto resolve = [this](std::int32_t Value, bool Percent) {
        // For example, WIDTH=50% in a 600-pixel column gives MulDiv(600, 50, 100) = 300, capped at
        // 32767.
        return Percent ? std::min(MulDiv(PercentBase, Value, 100), MaxAttrSize) : Value;
    };
    const std::int32_t w = resolve(AttrWidth, WidthPercent), h = resolve(AttrHeight, HeightPercent);
    const std::int32_t naturalW = PicWidth, naturalH = PicHeight;
    // One side given: the other keeps the picture's proportions.
    if (AttrWidth > 0 && AttrHeight > 0) {
        PicWidth = w;
        PicHeight = h;
    } else if (AttrWidth > 0) {
        PicWidth = w;
        // For example, a 200 x 100 picture with only WIDTH=50 gets PicHeight = MulDiv(100, 50,
        // 200) = 25. A picture of zero width keeps its height rather than divide by zero.
        PicHeight = naturalW > 0 ? std::min(MulDiv(naturalH, w, naturalW), MaxAttrSize) : naturalH;
    } else if (AttrHeight > 0) {
        PicHeight = h;
        PicWidth = naturalH > 0 ? std::min(MulDiv(naturalW, h, naturalH), MaxAttrSize) : naturalW;
    }
}

void TImageObj::Draw(Canvas &ACanvas, const PaintContext &Paint, std::int32_t X, std::int32_t TopY,
                     std::int32_t BaselineY, const TFontObj &Run) {
    const std::int32_t yOff = Paint.YOff;
    // These arrive in document coordinates and move to paint coordinates here. DrawPicture adds
    // YOff back to record DrawTop in document Y.
    TopY -= yOff;
    BaselineY -= yOff;
    const bool imagesOn = OwnerDoc && OwnerDoc->ShowImages;
    const Bitmap *p = &NotShownPicture();
    const Bitmap *mask = nullptr;
    if (imagesOn && Picture) {
        p = Picture;
        mask = MaskPicture;
    }
    ACanvas.SetBrush(ACanvas.BrushColor(), BrushStyle::Clear);
    ACanvas.SetPen(clBlack);

    const std::int32_t boxTop = BoxTop(TopY, BaselineY, Run);
    const std::int32_t frame = Framed ? 1 : 0;
    DrawPicture(ACanvas, *p, mask, X + frame, boxTop + frame, yOff);

    const bool placeHolder = !imagesOn || p == &FailedPicture();
    const TRect outline{X, boxTop, X + BoxWidth, boxTop + BoxHeight};
    const TColor runColor = Run.Font->Color();
    if (AltText && placeHolder) {
        FontKeeper keep(ACanvas);
        Run.Font->Select(ACanvas);
        ACanvas.SetTextColor(runColor);
        ACanvas.SetBkMode(BkMode::Transparent);
        ACanvas.SetPen(runColor);
        TTextMetrics tm = ACanvas.TextMetrics();
        // The text is centred vertically in the box. The y passed is textTop + Height - Descent,
        // the baseline of a line whose top is textTop.
        std::int32_t textTop = boxTop + (BoxHeight - tm.Height) / 2;
        ACanvas.TextOut(X + p->Width() + 2, textTop + tm.Height - tm.Descent, AltText->data(),
                        std::int32_t(AltText->size()));
        ACanvas.Rectangle(outline);
    } else if (Run.LinkTarget && Framed) {
        ACanvas.SetPen(runColor);
        ACanvas.Rectangle(outline);
    }
}

void TImageObj::DrawPicture(Canvas &ACanvas, const Bitmap &P, const Bitmap *Mask, std::int32_t X,
                            std::int32_t Y, std::int32_t YOff) {
    DrawLeft = X;
    DrawTop = Y + YOff;
    // Masked drawing leaves the transparent areas as they are: the page on screen, the
    // white paper when printing.
    const Bitmap *mask = TranspMode != 0 ? Mask : nullptr;
    if (mask && (mask->Width() != P.Width() || mask->Height() != P.Height())) mask = nullptr;
    try {
        // The picture is stretched to PicWidth x PicHeight, the size DetermineSize chose, whatever
        // its own size.
        ACanvas.DrawBitmap(P, TRect{X, Y, X + PicWidth, Y + PicHeight}, mask);
    } catch (...) {
        // A picture that cannot be drawn leaves its area as it was.
    }
}

bool TImageObj::PtInImage(std::int32_t X, std::int32_t Y, std::int32_t &IX, std::int32_t &IY) const {
    // The box width includes the ALT text of a place-holder, so a point on that text also counts
    // as a hit.
    std::int32_t w = BoxWidth, h = BoxHeight;
    if (Framed) {
        // The frame itself is not part of the picture.
        w -= 2;
        h -= 2;
    }
    // DrawLeft and DrawTop are the picture's top-left inside any frame, so IX and IY are picture
    // pixels. Before any Draw, both are 0.
    IX = X - DrawLeft;
    IY = Y - DrawTop;
    return IX >= 0 && IX < w && IY >= 0 && IY < h;
}

bool TImageObj::TargetAt(std::int32_t X, std::int32_t Y, const TFontObj &Run, std::u16string &Target) const {
    std::int32_t ix, iy;
    if (!PtInImage(X, Y, ix, iy)) return false;
    Target.clear();
    // Only the first map with the matching name is used. When none matches, the image behaves as
    // if it had no USEMAP.
    if (HasClientMap && OwnerDoc) {
        for (const auto &map : OwnerDoc->MapList) {
            if (map->MapName == ClientMapName) {
                // The map decides alone: outside its areas there is no target.
                if (!map->GetTarget(ix, iy, Target)) Target.clear();
                return true;
            }
        }
    }
    if (!Run.LinkTarget) return true;
    Target = *Run.LinkTarget;
    // For example, the link "map.cgi" and a click at picture pixel (12, 7) give "map.cgi?12,7".
    if (IsServerMap) Target += u"?" + Decimal(ix) + u"," + Decimal(iy);
    return true;
}

}  // namespace mervo
