#pragma once
// THTMLViewer: the control that shows one HTML document. It owns the document, asks the
// reader to fill it, lays it out for its width, paints it through an off-screen image
// onto its paint panel and scrolls it with its own two scroll bars; it tracks links
// under the mouse, keeps its own history, and selects, finds and copies text.
//
// Strings the viewer hands to its owner (file names, titles, link targets, events) are
// UTF-8. Events are std::function members that the owner assigns; each receives the
// viewer as its first argument (the sender).
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "html/builder/TNameList.h"
#include "html/document/TSectionList.h"
#include "html/links/LinkResolver.h"
#include "html/viewer/EInOutError.h"
#include "platform/FormControls.h"

class QPrinter;
class QScrollBar;
class QTimer;

namespace mervo {

class TPaintPanel;

enum class THTMLBorderStyle { htFocused, htNone, htSingle };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The position word: a section index in the high 32 bits and the view top's pixel
// offset below that section's top in the low 32 bits.
using TPositionWord = std::int64_t;

// The words of a search whose places a document shows marked, and how they compare
// (letter case folded in ASCII unless MatchCase).
struct THitWords {
    std::vector<std::u16string> Words;
    bool MatchCase = false;
    bool Empty() const { return Words.empty(); }
    bool operator==(const THitWords &) const = default;
};

// One page of the viewer's history: the file, its title, where the reader was in it, and
// the words marked in it.
struct THistoryEntry {
    std::string File;
    std::string Title;
    TPositionWord Position = 0;
    THitWords Hits;
};

class THTMLViewer : public QWidget {
    Q_OBJECT

  public:
    // Vertical scrolling moves in steps of this many pixels.
    static constexpr std::int32_t VScrollStep = 16;
    // A horizontal arrow key or bar arrow moves this many pixels.
    static constexpr std::int32_t HScrollStep = 15;

    // The document's fonts take their metrics from ScreenMeasurer (not owned), the Qt
    // fonts' when null; its pictures decode with Qt.
    explicit THTMLViewer(QWidget *Parent = nullptr, TextMeasurer *ScreenMeasurer = nullptr);
    ~THTMLViewer() override;

    // ---- events (ViewerHotSpots.cpp) ----
    using THotSpotEvent = std::function<void(THTMLViewer &Sender, const std::string &SRC)>;
    using THotSpotClickEvent =
        std::function<void(THTMLViewer &Sender, const TLinkTarget &Link, bool &Handled)>;
    using TNotifyEvent = std::function<void(THTMLViewer &Sender)>;
    using TProcessingEvent = std::function<void(THTMLViewer &Sender, bool ProcessingOn)>;
    using TBitmapRequestEvent = std::function<void(THTMLViewer &Sender, const std::string &SRC,
                                                   std::unique_ptr<Bitmap> &Picture, TColor &Color)>;
    using TFormSubmitEvent =
        std::function<void(THTMLViewer &Sender, const std::string &Action, const std::string &Method,
                           const std::vector<std::string> &Results)>;

    // Raised when the link under the mouse changes (an empty SRC when it leaves links).
    THotSpotEvent OnHotSpotCovered;
    // Raised when a link is clicked; setting Handled suppresses the default action.
    THotSpotClickEvent OnHotSpotClick;
    // Raised after a history entry is added, HistoryIndex changes or the history is emptied.
    TNotifyEvent OnHistoryChange;
    // Raised with true before and false after every layout.
    TProcessingEvent OnProcessing;
    // Supplies pictures the image cache does not hold; handed to the document.
    void SetOnBitmapRequest(TBitmapRequestEvent Event);
    const TBitmapRequestEvent &OnBitmapRequest() const { return OnBitmapRequest_; }
    // Receives form submissions, delivered through the event queue after the submit.
    void SetOnFormSubmit(TFormSubmitEvent Event);
    const TFormSubmitEvent &OnFormSubmit() const { return OnFormSubmit_; }

    // ---- published properties (ViewerProperties.cpp) ----
    bool ViewImages() const { return Document.ShowImages; }
    // Switches images on or off and lays out again keeping the reading position.
    void SetViewImages(bool Value);
    TColor DefBackground() const { return DefBackground_; }
    void SetDefBackground(TColor Value);
    THTMLBorderStyle BorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(THTMLBorderStyle Value);
    const std::u16string &DefFontName() const { return DefFontName_; }
    // Names are cut to 31 characters; an equal name (letter case ignored) changes nothing.
    void SetDefFontName(const std::u16string &Value);
    const std::u16string &DefPreFontName() const { return DefPreFontName_; }
    void SetDefPreFontName(const std::u16string &Value);
    std::int32_t DefFontSize() const { return DefFontSize_; }
    // Sizes below 6 become 6.
    void SetDefFontSize(std::int32_t Value);
    TColor DefFontColor() const { return DefFontColor_; }
    void SetDefFontColor(TColor Value);
    TColor DefHotSpotColor() const { return DefHotSpotColor_; }
    void SetDefHotSpotColor(TColor Value);
    std::int32_t ImageCacheCount() const { return ImageCacheCount_; }
    // Clamped to 0..20; passed to the image cache as its maximum age.
    void SetImageCacheCount(std::int32_t Value);
    bool NoSelect() const { return NoSelect_; }
    // True forbids selecting with the mouse and SelectAll, and clears the selection.
    void SetNoSelect(bool Value);
    TScrollStyle ScrollBars() const { return ScrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    std::int32_t HistoryMaxCount() const { return HistoryMaxCount_; }
    // 0 disables the history; lowering the limit empties it.
    void SetHistoryMaxCount(std::int32_t Value);

    // ---- loading (ViewerLoading.cpp) ----
    // Loads a file, optionally followed by "#" and an anchor name, and records the
    // previous document in the history. Throws EInOutError("Can't locate file: " + name)
    // when there is no such regular file; the shown document then stays as it was.
    // Nothing happens for an empty name or while Processing.
    void LoadFromFile(const std::string &FileName);
    // Loads HTML held as lines (generated pages); no history entry, CurrentFile empty.
    void LoadStrings(const std::vector<std::string> &Strings);
    // Loads HTML from BufSize bytes at Buffer; no history entry, CurrentFile empty.
    void LoadFromBuffer(const char *Buffer, std::int32_t BufSize);
    // Scrolls to the named anchor (a leading "#" is dropped, letter case ignored); false
    // when the name is empty or unknown.
    bool PositionTo(const std::string &Dest);
    // Empties the viewer (refused while Processing); CurrentFile stays.
    virtual void Clear();
    // Turns a link target into a file name: "file://" dropped, "\" read as "/", relative
    // names joined to Base or to CurrentFile's directory, and when that file does not
    // exist its %XX-decoded form, a letter-case-blind match and the .htm/.html twin tried.
    virtual std::string ResolveFileName(const std::string &Name) const;
    // The link resolved as ResolveFileName resolves its name, to a full file name, with
    // its anchor apart: what a click on it hands to OnHotSpotClick.
    TLinkTarget LinkTargetOf(const std::string &Link) const;
    const std::string &CurrentFile() const { return CurrentFile_; }
    const std::string &DocumentTitle() const { return DocumentTitle_; }
    const std::string &Base() const { return Base_; }
    // Lays the document out for the current width and arranges the scroll bars.
    void DoLayout();
    // DoLayout keeping the reading position; skipped while Processing.
    void Relayout();
    bool Processing() const { return Processing_; }
    bool LayingOut() const { return LayingOut_; }

    // ---- scrolling and painting (ViewerScrolling.cpp) ----
    // Scrolls so that document Y (clamped to 0 .. vertical maximum x 16) is at the top.
    void ScrollTo(std::int32_t Y);
    // The document Y at the top of the view.
    std::int32_t YOff() const { return Paint_.YOff; }
    // Puts document Y at the top of the view as it is, without the scroll bar's clamp or
    // step; a different Y marks the form controls unplaced, so the next paint hides
    // those that scrolled out of sight.
    void SetYOff(std::int32_t Y);
    // The reading position as a position word; setting it scrolls there (an index beyond
    // the last section is ignored).
    TPositionWord Position() const;
    void SetPosition(TPositionWord Value);
    std::int32_t MaxVertical() const { return MaxVertical_; }
    std::int32_t MaxHorizontal() const { return MaxHorizontal_; }
    // Thickness of the vertical scroll bar.
    std::int32_t ScrollWidth() const { return ScrollWidth_; }
    // Paints the document onto the panel's off-screen canvas (the panel's paint hook).
    virtual void PaintDocument(Canvas &ACanvas);

    // ---- hot spots and history (ViewerHotSpots.cpp) ----
    // The default link action for the link in URL: the host's OnHotSpotClick first, then
    // anchors within the document and other HTML files.
    virtual void FollowHotSpot();
    // Raises OnHotSpotClick for Link; true when the host handled the click.
    bool HotSpotClickHandled(const TLinkTarget &Link);
    // The link last found under the mouse.
    const std::string &URL() const { return URL_; }
    // The history, newest first; HistoryIndex names the entry shown.
    const std::vector<THistoryEntry> &HistoryEntries() const { return History_; }
    // The entries' file names, titles, and one entry's position.
    std::vector<std::string> History() const;
    std::vector<std::string> TitleHistory() const;
    TPositionWord HistoryPosition(std::int32_t Index) const { return History_[std::size_t(Index)].Position; }
    std::int32_t HistoryIndex() const { return HistoryIndex_; }
    // Goes to another history entry; loading errors propagate.
    void SetHistoryIndex(std::int32_t Value);
    // Records that the document OldFile (title OldTitle, position OldPos) was left for the
    // current one.
    void AddToHistory(const std::string &OldFile, const std::string &OldTitle, TPositionWord OldPos);

    // ---- selection, find and copy (ViewerSelection.cpp) ----
    virtual void PanelMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X,
                                std::int32_t Y);
    virtual void PanelMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, std::int32_t X,
                                std::int32_t Y);
    virtual void PanelMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X,
                              std::int32_t Y);
    // A double click selects the word at the point (letters, digits and "_") and offers
    // it as the primary selection; the release that follows keeps it.
    virtual void PanelDoubleClick(Qt::MouseButton Button, std::int32_t X, std::int32_t Y);
    // Selects the whole text (nothing with NoSelect or an empty document).
    void SelectAll();
    // Puts the selected text on the platform clipboard; an empty selection changes nothing.
    void CopyToClipboard();
    // Finds S forward from SelEnd, selects it and brings it into view; false when there is
    // no further occurrence (the selection then stays).
    bool FindString(const std::string &S, bool MatchCase);
    std::int32_t SelEnd() const { return SelEnd_; }
    std::int32_t SelAnchor() const { return SelAnchor_; }
    // One pass of the selection auto-scroll while the button is held outside the panel:
    // moves by 8 steps more than 15 pixels beyond the edge, else by one; false when the
    // pointer is back inside.
    bool AutoScrollStep();
    bool AutoScrolling() const { return AutoScroll_; }

    // ---- the places of searched words (ViewerHits.cpp) ----
    // Marks every place of the words in the shown document and keeps them with it (and
    // with its history entry, so going back and forward shows them again); no hit is
    // current. Empty words remove the marks.
    void SetHitWords(const THitWords &Hits);
    const THitWords &HitWords() const { return HitWords_; }
    // The next document LoadFromFile shows gets these words, opened at its first hit.
    void SetHitWordsForNextLoad(const THitWords &Hits) { NextLoadHits_ = Hits; }
    // Removes the marks and forgets the words.
    void ClearHits() { SetHitWords({}); }
    std::int32_t HitCount() const { return std::int32_t(Document.Highlights.Ranges().size()); }
    // The hit last gone to, from 0; -1 for none.
    std::int32_t CurrentHit() const { return Document.Highlights.Current(); }
    // Makes hit Index current and brings it into view. Next and previous go round.
    void GoToHit(std::int32_t Index);
    void NextHit();
    void PreviousHit();
    // Raised when the marks or the current hit change.
    TNotifyEvent OnHitsChange;

    // ---- printing (ViewerPrinting.cpp) ----
    // Prints pages FromPage to ToPage (from 1) of a copy of the document, laid out for
    // the page width, on the shared printer; the view, its layout, scroll position and
    // selection stay as they are. Nothing happens while Processing. Printer errors
    // throw EInOutError after the job has ended.
    void Print(std::int32_t FromPage, std::int32_t ToPage);
    // The same on Printer (a PDF printer, for example); returns the number of pages put
    // on paper (0 when nothing was printed). A printer that writes a file writes it
    // beside the target and renames it over the target once whole: a failed job, a full
    // disk or a range without pages (ENothingToPrint) leaves an existing file as it was.
    std::int32_t Print(QPrinter &Printer, std::int32_t FromPage, std::int32_t ToPage);

    // The measuring canvas used for layout and hit tests (Qt fonts by default); tests and
    // mervo-cli --fixed-metrics install another (not owned; nullptr restores the default).
    void SetMeasuringCanvas(Canvas *ACanvas);
    Canvas &MeasuringCanvas() const;

    // The child controls, for the owner and for tests.
    TPaintPanel *PaintPanel() const { return PaintPanel_; }
    QScrollBar *VScrollBar() const { return VScrollBar_; }
    QScrollBar *HScrollBar() const { return HScrollBar_; }

    TSectionList Document;
    TNameList NameList;

  protected:
    bool event(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

  private:
    // The print job itself, onto whatever Printer writes to.
    std::int32_t PrintJob(QPrinter &Printer, std::int32_t FromPage, std::int32_t ToPage);
    friend class TPaintPanel;

    void LoadFile(const std::string &FileName);
    void PrepareDocument();
    // Reads, lays out and shows the file name (checked already), at the anchor dest.
    void ShowFile(const std::string &name, const std::string &dest);
    void FinishParse(const std::u16string &Title, const std::u16string &BaseRef);
    void ArrangeScrollBars();
    void ScrollHandler(QScrollBar *Sender, int Value);
    void SetVPosition(std::int32_t P);
    void ScrollToPosition(std::int32_t P);
    void Invalidate();
    void InvalidatePanel();
    void ExtendSelection(std::int32_t X, std::int32_t Y);
    bool IsWordCharacterAt(std::int32_t Position);
    // Offers the selected text as the desktop's primary selection.
    void OfferPrimarySelection();
    void StartAutoScroll();
    void ReceiveFormSubmit(const std::u16string &Action, const std::u16string &Method,
                           std::vector<std::u16string> Results);
    // What a font setting changed: the metrics need a new layout, a colour only a repaint.
    enum class TFontChange { Metrics, ColourOnly };
    void ApplyFonts(TFontChange Change);
    // AddToHistory, with the words marked in the document left.
    void RecordHistory(const std::string &OldFile, const std::string &OldTitle, TPositionWord OldPos,
                       const THitWords &OldHits);
    void DrawBackground(QPainter &Painter, const QRect &R);

    TPaintPanel *PaintPanel_ = nullptr;
    std::unique_ptr<ControlHost> Controls_;  // makes the form fields' controls on PaintPanel_
    QScrollBar *VScrollBar_ = nullptr;
    QScrollBar *HScrollBar_ = nullptr;
    QTimer *AutoScrollTimer_ = nullptr;
    std::unique_ptr<Canvas> OwnCanvas_;
    Canvas *Measuring_ = nullptr;

    TColor DefBackground_ = clBtnFace;
    THTMLBorderStyle BorderStyle_ = THTMLBorderStyle::htFocused;
    std::u16string DefFontName_ = u"Times New Roman";
    std::u16string DefPreFontName_ = u"Courier New";
    std::int32_t DefFontSize_ = 12;
    TColor DefFontColor_ = clBtnText;
    TColor DefHotSpotColor_ = clBlue;
    std::int32_t ImageCacheCount_ = 5;
    bool NoSelect_ = false;
    TScrollStyle ScrollBars_ = TScrollStyle::ssBoth;
    std::int32_t HistoryMaxCount_ = 0;

    // How the document is painted on the screen: where the view has scrolled to.
    PaintContext Paint_;
    std::string CurrentFile_;
    std::string DocumentTitle_;
    std::string Base_;
    // The file system's answers for the pictures and links of the document being shown:
    // a directory is listed once per document, however often its names are looked up.
    mutable TNameLookupCache NameLookups_;
    std::string URL_;
    bool Processing_ = false;
    bool LayingOut_ = false;
    std::int32_t MaxVertical_ = 0;
    std::int32_t MaxHorizontal_ = 0;
    std::int32_t ScrollWidth_ = 16;
    std::int32_t LastWidth_ = 0;
    std::int32_t SelEnd_ = 0;
    std::int32_t SelAnchor_ = -1;
    bool AutoScroll_ = false;
    bool WordSelected_ = false;  // from a double click until the next press
    Qt::CursorShape OwnCursorShape_ = Qt::IBeamCursor;
    std::int32_t LastMouseX_ = 0;
    std::int32_t LastMouseY_ = 0;
    // The background picture as last converted for tiling.
    const Bitmap *TiledSource_ = nullptr;
    QPixmap Tile_;

    std::vector<THistoryEntry> History_;
    THitWords HitWords_;      // marked in the shown document
    THitWords NextLoadHits_;  // for the next document LoadFromFile shows
    std::int32_t HistoryIndex_ = 0;

    TBitmapRequestEvent OnBitmapRequest_;
    TFormSubmitEvent OnFormSubmit_;
};

}  // namespace mervo
