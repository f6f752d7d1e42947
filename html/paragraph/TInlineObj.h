#pragma once
// What a paragraph needs of an object in its text that is drawn as a box: an image
// (TImageObj derives from TInlineObj) and, in copies made for printing, the outline
// that stands for a form control. The object occupies one place-holder character.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "html/document/Alignment.h"
#include "html/document/PaintContext.h"
#include "html/document/PlaceHolderChars.h"
#include "platform/Canvas.h"

namespace mervo {

class TFontObj;
class TSectionList;

// The distance to the next image or control when none follows: text is measured in
// pieces of at most this many characters.
constexpr std::int32_t NoObjectAhead = 9999;

class TInlineObj {
  public:
    virtual ~TInlineObj() = default;
    // A copy for printing (the paragraph's CreateCopy calls it for every object).
    virtual std::unique_ptr<TInlineObj> CreateCopy() const = 0;
    // The width sizes given in percent are taken from: the paragraph's column at its
    // last layout (0 before any). The paragraph sets it before DetermineSize.
    std::int32_t PercentBase = 0;
    // Decides BoxWidth and BoxHeight for Document and Canvas; Run covers the object's position.
    virtual void DetermineSize(TSectionList &Document, Measurer &AMeasurer, const TFontObj &Run) = 0;
    // Draws the object with its left edge at X; TopY is the top of the row (or of the
    // float) and BaselineY the row's base line, both document Y (the paint context's
    // YOff still to be subtracted).
    virtual void Draw(Canvas &ACanvas, const PaintContext &Paint, std::int32_t X, std::int32_t TopY,
                      std::int32_t BaselineY, const TFontObj &Run) = 0;
    // Whether the document point (X, Y) lies on the object as last drawn. When it does,
    // Target receives the link the point leads to (empty for none); Run covers the object.
    virtual bool TargetAt(std::int32_t X, std::int32_t Y, const TFontObj &Run, std::u16string &Target) const {
        (void)X, (void)Y, (void)Run, (void)Target;
        return false;
    }

    bool IsFloat() const { return Placement == TPlacement::Left || Placement == TPlacement::Right; }
    // The top of the box for its placement in a row whose text starts at TopY with its
    // base line at BaselineY (a float's box starts at TopY).
    std::int32_t BoxTop(std::int32_t TopY, std::int32_t BaselineY, const TFontObj &Run) const;

    std::int32_t TextPos = 0;  // position of the place-holder in the paragraph's text
    std::int32_t BoxWidth = 0;
    std::int32_t BoxHeight = 0;
    TPlacement Placement = TPlacement::Bottom;
    std::int32_t FloatLeft = 0;  // offset from the cell's left edge, set for floats by PlaceImage
    // The box as laid out: left from the cell's left edge, top as document Y. Set by
    // PlaceImage for floats (drawing reads the float's top from here) and by the
    // paragraph for objects in its rows.
    std::int32_t LaidLeft = 0;
    std::int32_t LaidTop = 0;
};

// A paragraph's objects in ascending TextPos order (owning).
class TImageList {
  public:
    TImageList() = default;
    // Copies of every object, in order.
    static std::unique_ptr<TImageList> CreateCopy(const TImageList &List);

    void Add(std::unique_ptr<TInlineObj> Obj) { Items.push_back(std::move(Obj)); }
    std::int32_t Count() const { return std::int32_t(Items.size()); }
    TInlineObj &operator[](std::int32_t I) const { return *Items[std::size_t(I)]; }

    // The object at TextPos, or nullptr.
    TInlineObj *FindImage(std::int32_t TextPos) const;
    // BoxWidth / BoxHeight of the object at TextPos and its placement; -1 when none.
    std::int32_t WidthAt(std::int32_t TextPos, TPlacement &Placement) const;
    std::int32_t HeightAt(std::int32_t TextPos, TPlacement &Placement) const;
    // TextPos of the first object at or after Pos, minus Pos; NoObjectAhead when none.
    std::int32_t DistanceToImage(std::int32_t Pos) const;

    std::vector<std::unique_ptr<TInlineObj>> Items;
};

}  // namespace mervo
