// THTMLViewer: construction and the published properties with their clamps.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "html/image/TStringBitmapList.h"
#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/Clipboard.h"
#include "platform/ImageLoader.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFormControls.h"
#include "platform/qt/QtImageLoader.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The Qt host services of the viewers' documents; neither keeps state of its own.
DocumentHost QtDocumentHost(TextMeasurer *ScreenMeasurer) {
    // One measurer and one loader are shared by every viewer; the static measurer is used only
    // when the caller passes no ScreenMeasurer of its own.
    static QtMeasurer measurer;
    static QtImageLoader loader;
    return DocumentHost{ScreenMeasurer ? ScreenMeasurer : &measurer, &loader};
}

// Font names are cut to this many code units before they are compared or stored, so a 40-character
// name is kept as its first 31.
constexpr std::size_t MaxFontNameLength = 31;
// The smallest default font size, in points.
constexpr std::int32_t MinFontSize = 6;
// The most documents an unused picture stays cached for.
constexpr std::int32_t MaxImageCacheCount = 20;

}  // namespace

// Document is built with its host services before the body runs; the paint panel has to exist
// before the control host that places form fields on it.
THTMLViewer::THTMLViewer(QWidget *Parent, TextMeasurer *ScreenMeasurer)
    : QWidget(Parent), Document(QtDocumentHost(ScreenMeasurer)) {
    resize(150, 150);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_KeyCompression, false);

    PaintPanel_ = new TPaintPanel(this);
    PaintPanel_->move(1, 1);
    PaintPanel_->setCursor(Qt::IBeamCursor);
    // Form fields are window controls on the paint panel.
    Controls_ = std::make_unique<QtControlHost>(PaintPanel_);
    // The control host is owned by Controls_, so the document's pointer stays valid for as long as
    // the viewer lives.
    Document.PaintPanel = Controls_.get();

    // ArrangeScrollBars sizes the panel from this width, and DoLayout uses it to keep room for the
    // vertical bar.
    ScrollWidth_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    VScrollBar_ = new QScrollBar(Qt::Vertical, this);
    VScrollBar_->setObjectName("VScrollBar");
    VScrollBar_->setSingleStep(1);
    HScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    HScrollBar_->setObjectName("HScrollBar");
    HScrollBar_->setSingleStep(HScrollStep);
    for (QScrollBar *bar : {VScrollBar_, HScrollBar_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setRange(0, 0);
        // Only moves made by the user reach ScrollHandler, because ArrangeScrollBars and
        // SetVPosition block the bars' signals while they set values.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int Value) { ScrollHandler(bar, Value); });
    }

    AutoScrollTimer_ = new QTimer(this);
    AutoScrollTimer_->setInterval(100);
    connect(AutoScrollTimer_, &QTimer::timeout, this, [this] {
        // Auto-scrolling runs every 100 ms and stops at the first step that reports nothing left
        // to scroll.
        if (!AutoScrollStep()) AutoScrollTimer_->stop();
    });

    OwnCanvas_ = std::make_unique<QtCanvas>(nullptr);
    // The own canvas has no painter, so it measures text without drawing anything; it stays the
    // measuring canvas until SetMeasuringCanvas supplies another one.
    Measuring_ = OwnCanvas_.get();

    Document.OnBackgroundChange = [this](TSectionList &Doc) {
        PaintPanel_->SetColor(ToQColor(Doc.Background));
    };
    Document.OnCopyText = [](const std::u16string &Text) { TheClipboard().SetText(ToUtf8(Text)); };
    auto cache = std::make_unique<TStringBitmapList>(&Document.OnGetBitmap);
    // Found as links are found, with the listings and missing names of this document
    // kept, so that many pictures with missing names cost one listing a folder.
    cache->ResolveFileName = [this](const std::u16string &Source) {
        return ResolveLinkName(ToUtf8(Source), Base_, CurrentFile_, &NameLookups_);
    };
    Document.ImageCache = std::move(cache);
    // The cache gets its age limit before any document is loaded.
    Document.ImageCache->SetMaxAge(ImageCacheCount_);
    Document.SetFonts(DefFontName_, DefPreFontName_, DefFontSize_, DefFontColor_, DefHotSpotColor_,
                      DefBackground_);
}

THTMLViewer::~THTMLViewer() {
    // Images point into the cache: the sections go before the cache does.
    Document.Clear();
}

void THTMLViewer::SetMeasuringCanvas(Canvas *ACanvas) {
    // Passing null brings back the own canvas, so MeasuringCanvas always has a canvas to return.
    Measuring_ = ACanvas ? ACanvas : OwnCanvas_.get();
}

Canvas &THTMLViewer::MeasuringCanvas() const {
    return *Measuring_;
}

void THTMLViewer::SetDefBackground(TColor Value) {
    // Ignored while a load or layout is running, like the other guarded setters.
    if (Processing_) return;
    DefBackground_ = Value;
    Document.SetBackground(Value);
    Invalidate();
}

void THTMLViewer::SetBorderStyle(THTMLBorderStyle Value) {
    BorderStyle_ = Value;
    update();
}

void THTMLViewer::ApplyFonts(TFontChange Change) {
    Document.UpdateFonts();
    // Only a metrics change with sections present lays the document out again; a colour change
    // only repaints.
    if (Change == TFontChange::Metrics && Document.Count() > 0) Relayout();
    Invalidate();
}

void THTMLViewer::SetDefFontName(const std::u16string &Value) {
    std::u16string name = Value.substr(0, MaxFontNameLength);
    // The comparison ignores ASCII case, so a name differing only in case changes nothing and the
    // old spelling is kept.
    if (SameTextAscii(name, Document.FontName)) return;
    DefFontName_ = name;
    Document.FontName = name;
    ApplyFonts(TFontChange::Metrics);
}

void THTMLViewer::SetDefPreFontName(const std::u16string &Value) {
    std::u16string name = Value.substr(0, MaxFontNameLength);
    if (SameTextAscii(name, Document.PreFontName)) return;
    DefPreFontName_ = name;
    Document.PreFontName = name;
    ApplyFonts(TFontChange::Metrics);
}

void THTMLViewer::SetDefFontSize(std::int32_t Value) {
    // Sizes below the minimum are raised to it: a request for 4 gives 6.
    DefFontSize_ = std::max<std::int32_t>(Value, MinFontSize);
    Document.FontSize = DefFontSize_;
    ApplyFonts(TFontChange::Metrics);
}

void THTMLViewer::SetDefFontColor(TColor Value) {
    DefFontColor_ = Value;
    Document.FontColor = Value;
    ApplyFonts(TFontChange::ColourOnly);
}

void THTMLViewer::SetDefHotSpotColor(TColor Value) {
    DefHotSpotColor_ = Value;
    Document.HotSpotColor = Value;
    ApplyFonts(TFontChange::ColourOnly);
}

void THTMLViewer::SetImageCacheCount(std::int32_t Value) {
    // For example, 35 becomes 20 and -1 becomes 0; an unchanged value returns before the tiled
    // picture is dropped.
    Value = std::clamp<std::int32_t>(Value, 0, MaxImageCacheCount);
    if (Value == ImageCacheCount_) return;
    ImageCacheCount_ = Value;
    // Clearing this makes DrawBackground rebuild its tile instead of matching an address the cache
    // may have freed and reused.
    TiledSource_ = nullptr;  // the cache may free the picture
    if (Document.ImageCache) Document.ImageCache->SetMaxAge(Value);
}

void THTMLViewer::SetNoSelect(bool Value) {
    NoSelect_ = Value;
    if (Value) {
        // Both ends at -1 empty the current selection before the repaint.
        Document.SelB = -1;
        Document.SelE = -1;
        PaintPanel_->repaint();
    }
}

void THTMLViewer::SetScrollBars(TScrollStyle Value) {
    ScrollBars_ = Value;
    // The layout width depends on the style, since DoLayout reserves the vertical bar's room only
    // when that bar is allowed.
    DoLayout();
    Invalidate();
}

}  // namespace mervo
