// THTMLViewer: loading files, string lists and buffers; anchors; Clear; layout.
#include <QApplication>
#include <QScrollBar>
#include <exception>
#include <fstream>
#include <new>

#include "html/builder/THtmlBuilder.h"
#include "html/links/LinkResolver.h"
#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/ResourceLimits.h"
#include "platform/qt/WaitCursor.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Sets a flag for a scope and clears it on every way out.
class FlagScope {
  public:
    explicit FlagScope(bool &Flag) : Flag_(Flag) { Flag_ = true; }
    ~FlagScope() { Flag_ = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

  private:
    bool &Flag_;
};

// Runs a parse and returns its failure (an unclosed comment, a read error) instead of
// throwing it, so what was read before the failure is still laid out and shown.
template <class Parse>
std::exception_ptr RunParse(Parse &&ParseDocument) {
    try {
        ParseDocument();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void THTMLViewer::LoadFromFile(const std::string &FileName) {
    if (FileName.empty() || Processing_) return;
    const std::string oldFile = CurrentFile_;
    const std::string oldTitle = DocumentTitle_;
    const TPositionWord oldPos = Position();
    const THitWords oldHits = HitWords_;
    THitWords nextHits;
    std::swap(nextHits, NextLoadHits_);
    LoadFile(FileName);
    if (CurrentFile_ != oldFile) {
        RecordHistory(oldFile, oldTitle, oldPos, oldHits);
        SetHitWords(nextHits);
        if (HitCount() > 0) GoToHit(0);
    } else {
        // The same file again keeps its marks.
        SetHitWords(oldHits);
    }
}

void THTMLViewer::LoadFile(const std::string &FileName) {
    WaitCursor wait;
    // "name#anchor"; a file whose own name holds "#" is loaded as it is.
    std::string name = FileName;
    std::string dest;
    if (std::size_t hash = name.find('#'); hash != std::string::npos && !IsLoadableFile(name)) {
        dest = name.substr(hash + 1);
        name.resize(hash);
    }
    FlagScope busy(Processing_);
    // Directories, FIFOs and devices are refused too: reading a FIFO would block.
    if (!IsLoadableFile(name)) throw EInOutError("Can't locate file: " + name);
    // A file that cannot be opened leaves the shown document as it is.
    if (!std::ifstream(name, std::ios::binary).is_open()) throw EInOutError("Can't read file: " + name);
    // So does one too large to show, or one on a kernel file system (endless, or with
    // effects when read).
    if (const TFileRefusal refusal = CheckReadableFile(name, MaxDocumentBytes());
        refusal != TFileRefusal::None)
        throw EInOutError(RefusalMessage(refusal, name));

    try {
        ShowFile(name, dest);
    } catch (const std::bad_alloc &) {
        // No page ends the program: what could not be held is let go and reported.
        Document.Clear();
        NameList.Clear();
        CurrentFile_.clear();
        InvalidatePanel();
        throw EInOutError("Not enough memory to show: " + name);
    }
}

void THTMLViewer::ShowFile(const std::string &name, const std::string &dest) {
    PrepareDocument();
    THtmlBuilder reader;
    std::exception_ptr failure = RunParse([&] { reader.ParseFile(Document, NameList, name); });
    const std::string oldFile = CurrentFile_;
    CurrentFile_ = ExpandFileName(name);
    DocumentTitle_ = ToUtf8(reader.Title);
    Base_ = ToUtf8(reader.Base);
    DoLayout();
    Document.GetBackgroundBitmap();
    const bool anchored = !dest.empty() && PositionTo(dest);
    if (!anchored && CurrentFile_ != oldFile) {
        // Another file starts at the top, also when it lacks the anchor asked for.
        ScrollTo(0);
        HScrollBar_->setValue(0);
    } else if (!anchored) {
        // Reloading the same file keeps the reading place, within the new height.
        ScrollTo(Paint_.YOff);
    }
    InvalidatePanel();
    if (failure) std::rethrow_exception(failure);
}

void THTMLViewer::PrepareDocument() {
    Document.Clear();
    NameLookups_.Clear();
    if (Document.ImageCache) Document.ImageCache->AgeAll();
    TiledSource_ = nullptr;  // the cache may have freed the picture
    Document.SetFonts(DefFontName_, DefPreFontName_, DefFontSize_, DefFontColor_, DefHotSpotColor_,
                      DefBackground_);
    NameList.Clear();
    SelEnd_ = 0;
    SelAnchor_ = -1;
    HitWords_ = {};
}

void THTMLViewer::FinishParse(const std::u16string &Title, const std::u16string &BaseRef) {
    DocumentTitle_ = ToUtf8(Title);
    Base_ = ToUtf8(BaseRef);
    DoLayout();
    Document.GetBackgroundBitmap();
    ScrollTo(0);
    HScrollBar_->setValue(0);
    InvalidatePanel();
    CurrentFile_.clear();
}

void THTMLViewer::LoadStrings(const std::vector<std::string> &Strings) {
    if (Processing_) return;
    NextLoadHits_ = {};
    FlagScope busy(Processing_);
    PrepareDocument();
    THtmlBuilder reader;
    std::exception_ptr failure = RunParse([&] { reader.ParseStrings(Document, NameList, Strings); });
    FinishParse(reader.Title, reader.Base);
    if (failure) std::rethrow_exception(failure);
}

void THTMLViewer::LoadFromBuffer(const char *Buffer, std::int32_t BufSize) {
    if (Processing_) return;
    FlagScope busy(Processing_);
    PrepareDocument();
    THtmlBuilder reader;
    const std::size_t length = (Buffer && BufSize > 0) ? std::size_t(BufSize) : 0;
    std::exception_ptr failure =
        RunParse([&] { reader.ParseBuffer(Document, NameList, length ? Buffer : "", length); });
    FinishParse(reader.Title, reader.Base);
    if (failure) std::rethrow_exception(failure);
}

bool THTMLViewer::PositionTo(const std::string &Dest) {
    if (Dest.empty()) return false;
    std::u16string name = FromUtf8(Dest.front() == '#' ? Dest.substr(1) : Dest);
    TSectionBase *section = NameList.Find(UpperAscii(name));
    if (!section) return false;
    ScrollTo(section->Top);
    HScrollBar_->setValue(0);
    return true;
}

void THTMLViewer::Clear() {
    if (Processing_) return;
    Document.Clear();
    Document.SetFonts(DefFontName_, DefPreFontName_, DefFontSize_, DefFontColor_, DefHotSpotColor_,
                      DefBackground_);
    NameList.Clear();
    Base_.clear();
    DocumentTitle_.clear();
    MaxVertical_ = 0;
    MaxHorizontal_ = 0;
    ArrangeScrollBars();
    SetYOff(0);
    HScrollBar_->setValue(0);
    SelEnd_ = 0;
    SelAnchor_ = -1;
    Invalidate();
}

std::string THTMLViewer::ResolveFileName(const std::string &Name) const {
    return ResolveLinkName(Name, Base_, CurrentFile_, &NameLookups_);
}

TLinkTarget THTMLViewer::LinkTargetOf(const std::string &Link) const {
    return ResolveLinkTarget(Link, Base_, CurrentFile_, &NameLookups_);
}

void THTMLViewer::DoLayout() {
    if (OnProcessing) OnProcessing(*this, true);
    struct Finish {
        THTMLViewer &Viewer;
        ~Finish() {
            if (Viewer.OnProcessing) Viewer.OnProcessing(Viewer, false);
            Viewer.LayingOut_ = false;
        }
    } finish{*this};
    LayingOut_ = true;
    MaxHorizontal_ = 0;
    const bool verticalAllowed =
        ScrollBars_ == TScrollStyle::ssVertical || ScrollBars_ == TScrollStyle::ssBoth;
    // The vertical bar's room is reserved before knowing whether it is needed.
    const std::int32_t available = std::max(0, width() - 20 - (verticalAllowed ? ScrollWidth_ : 0));
    std::int32_t maxWidth = 0;
    std::int32_t curs = 0;
    MaxVertical_ = Document.Layout(MeasuringCanvas(), 0, available, maxWidth, curs);
    MaxHorizontal_ = maxWidth;
    ArrangeScrollBars();
}

void THTMLViewer::Relayout() {
    if (Processing_) return;
    FlagScope busy(Processing_);
    const TPositionWord pos = Position();
    DoLayout();
    SetPosition(pos);
}

void THTMLViewer::SetViewImages(bool Value) {
    if (Value == Document.ShowImages || Processing_) return;
    WaitCursor wait;
    FlagScope busy(Processing_);
    Document.ShowImages = Value;
    if (Document.Count() > 0) {
        const TPositionWord pos = Position();
        DoLayout();
        SetPosition(pos);
        Invalidate();
    }
    Document.GetBackgroundBitmap();
}

}  // namespace mervo
