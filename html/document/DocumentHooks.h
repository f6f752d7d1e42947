#pragma once
// The parts of a document that later pieces of the engine supply: the forms with their
// controls (ThtmlForm), the client-side image maps (TMapItem) and the image cache
// (TStringBitmapList). The document owns them through these bases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/ImageLoader.h"

namespace mervo {

class DumpWriter;
class TInlineControl;

// A form of the page (ThtmlForm derives from it).
class TFormBase {
  public:
    virtual ~TFormBase() = default;
    // Sizes every control for Canvas; the document calls it before each layout.
    virtual void MeasureControls(Measurer &AMeasurer) = 0;
    // The form's visible controls (those with a window control), in document order.
    virtual std::vector<TInlineControl *> VisibleControls() const = 0;
    // Marks every visible control not placed, so the next draw hides those it does not place.
    virtual void MarkControlsUnplaced() = 0;
    // Hides the window controls the last draw did not place (they scrolled out of sight).
    virtual void HideUnplacedControls() = 0;
};

// A client-side image map (TMapItem derives from it).
class TMapBase {
  public:
    virtual ~TMapBase() = default;
    // The target of the first area containing (X, Y), relative to the picture; false
    // when no area holds the point or that area has no target.
    virtual bool GetTarget(std::int32_t X, std::int32_t Y, std::u16string &Target) const = 0;
    // Writes the map and its areas to a layout dump.
    virtual void Dump(DumpWriter &Writer) const { (void)Writer; }

    std::u16string MapName;  // NAME in upper case
};

// The document's image cache (TStringBitmapList derives from it). Pictures stay owned
// by the cache.
class TImageCacheBase {
  public:
    virtual ~TImageCacheBase() = default;
    // The picture for Source (decoding it with Loader when needed), or nullptr.
    // TranspMode may be raised to 2 by the picture; Mask receives its mask or nullptr.
    virtual const Bitmap *GetPicture(const std::u16string &Source, ImageLoader &Loader,
                                     std::uint8_t &TranspMode, const Bitmap *&Mask) = 0;
    // Ages every entry by one load, dropping those older than the maximum age.
    virtual void AgeAll() = 0;
    // Sets the maximum age, dropping entries already older.
    virtual void SetMaxAge(std::int32_t N) = 0;
};

// The viewer's bitmap request: SRC as written; Bitmap and Color (initially nullptr and
// -1) may be filled; a returned bitmap goes to the image cache.
using TGetBitmapEvent =
    std::function<void(const std::u16string &SRC, std::unique_ptr<Bitmap> &Bitmap, TColor &Color)>;
// A form submission: action, method and the name=value pairs.
using TFormSubmitEvent = std::function<void(const std::u16string &Action, const std::u16string &Method,
                                            std::vector<std::u16string> Results)>;

}  // namespace mervo
