#pragma once
// The document: the body's sections, the document-wide font and colour settings, the
// selection, the forms, image maps and image cache, and the callbacks into the viewer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "html/document/CellLayoutReuse.h"
#include "html/document/ClipBuffer.h"
#include "html/document/DocumentHooks.h"
#include "html/document/DocumentHost.h"
#include "html/document/DocumentStore.h"
#include "html/document/HitHighlights.h"
#include "html/document/LayoutPassCounter.h"
#include "html/document/PaintContext.h"
#include "html/document/TCell.h"

namespace mervo {

class ControlHost;  // the viewer's paint surface; form controls are placed on it

// The store comes first among the document's bases: it is made before and destroyed
// after everything the document and its cells hold.
class DocumentStorage {
  protected:
    DocumentStore Store_;
};

class TSectionList : private DocumentStorage, public TCell {
  public:
    // Host services left out of Host are the headless ones (see DocumentHost).
    explicit TSectionList(DocumentHost Host = {});
    ~TSectionList() override;
    TSectionList(const TSectionList &) = delete;
    TSectionList &operator=(const TSectionList &) = delete;
    // A copy for printing: settings from ShowImages through Background, the selection and
    // callbacks; the same host services; no background picture, no image cache, empty
    // form and map lists; copies of all sections.
    static std::unique_ptr<TSectionList> CreateCopy(const TSectionList &T);

    // Stores the six settings (names cut to 33 characters), sets the background and
    // updates every section's fonts. A new Layout is needed afterwards.
    void SetFonts(const std::u16string &AFontName, const std::u16string &APreFontName, std::int32_t AFontSize,
                  TColor AFontColor, TColor AHotSpotColor, TColor ABackground);
    // Background := Color; OnBackgroundChange is called.
    void SetBackground(TColor Color);
    // Forgets the background picture and remembers Name to load it later.
    void SetBackgroundName(std::u16string_view Name);
    // Loads the background picture through the image cache when images are shown and
    // it is not loaded yet; the picture or nullptr.
    const Bitmap *GetBackgroundBitmap();
    // Sets ControlsMoved and marks every form control not shown, so the next draw
    // hides those it does not place.
    void MarkControlsUnplaced();
    // Frees sections, forms and maps and the store's room; empty selection; no
    // background picture.
    void Clear();
    // Where the document's sections and table parts are made.
    DocumentStore &Store() { return Store_; }
    // Measures the form controls, then lays the cell out (marking the controls
    // unplaced); records the height.
    std::int32_t Layout(Measurer &AMeasurer, std::int32_t Y, std::int32_t Width, std::int32_t &MaxWidth,
                        std::int32_t &Curs) override;
    // Draws the part of the document in ARect (paint coordinates: document Y minus the
    // context's YOff); sets the context's PageBottom to YOff + ARect.Bottom first and
    // hides controls that scrolled out of sight.
    std::int32_t Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, std::int32_t ClipWidth,
                      std::int32_t X, std::int32_t Y) override;
    // The selected text (CR LF between rows), or nothing when the selection is empty.
    std::optional<std::u16string> SelectedText();
    // Puts the selected text on the clipboard through OnCopyText; nothing for an empty selection.
    void CopyToClipboard();
    // The top of section Index: the sum of SectionHeight of the sections before it.
    std::int32_t HeightBefore(std::int32_t Index) const;
    // SectionAtY, with SectionTop advanced to the top of the paragraph row holding Y.
    TSectionBase *LineTopAt(std::int32_t Y, std::int32_t &SectionTop, std::int32_t &Index) const;
    // The image cache lookup, decoding with the document's picture loader (nullptr
    // without a cache or picture).
    const Bitmap *GetPicture(const std::u16string &Source, std::uint8_t &TranspMode, const Bitmap *&Mask);
    // The screen measurer the document's fonts read their metrics from.
    TextMeasurer &ScreenMeasurer() const { return *Host_.Measurer; }
    // The loader the document's pictures decode through.
    ImageLoader &PictureLoader() const { return *Host_.Pictures; }

    std::int32_t FontSize = 12;  // base point size
    bool ShowImages = true;
    bool Printing = false;
    // Scrolled or laid out since the form controls were last placed: the next draw hides
    // those it does not place.
    bool ControlsMoved = false;
    // The surface form controls are made on (the viewer's paint panel); null: windowless.
    ControlHost *PaintPanel = nullptr;  // not owned
    std::int32_t SelB = 0;
    std::int32_t SelE = 0;
    // Searched words marked in the text; none for documents not opened from a search.
    THitHighlights Highlights;
    std::u16string FontName = u"Times New Roman";
    std::u16string PreFontName = u"Courier New";
    TColor FontColor = clBtnText;
    TColor HotSpotColor = clBlue;
    TGetBitmapEvent OnGetBitmap;
    TColor Background = clBtnFace;
    std::unique_ptr<TImageCacheBase> ImageCache;  // installed by the viewer; may be null
    std::function<void(TSectionList &)> OnBackgroundChange;
    const Bitmap *BackgroundBitmap = nullptr;  // owned by the image cache
    std::optional<std::u16string> BackgroundName;
    std::vector<std::unique_ptr<TFormBase>> FormList;
    TFormSubmitEvent OnFormSubmit;
    std::function<void(const std::u16string &)> OnCopyText;  // receives copied text for the clipboard
    ClipBuffer *Clip = nullptr;                              // the clip buffer while a copy is in progress
    std::vector<std::unique_ptr<TMapBase>> MapList;
    std::int32_t LayoutHeight = 0;  // the height the last Layout returned
    // The last Layout cut the page at MaxDocumentCoordinate: what lies below is not shown.
    bool HeightCut = false;
    LayoutPassCounter TablePasses;  // the outermost table layouts of this document
    CellLayoutReuse CellReuse;      // table cells laid out or moved within a pass
    // Sections that layout removed after an error. Anchor names may still point into
    // them, so they live until the document is cleared: a jump to such a name lands
    // where the section was instead of reading freed memory.
    std::vector<Owned<TSectionBase>> RemovedSections;

  private:
    DocumentHost Host_;  // both services set
};

// A T made in Document's store, or on the heap when there is no document.
template <class T, class... Args>
Owned<T> MakePart(TSectionList *Document, Args &&...Arguments) {
    return DocumentStore::MakeIn<T>(Document ? &Document->Store() : nullptr,
                                    std::forward<Args>(Arguments)...);
}

}  // namespace mervo
