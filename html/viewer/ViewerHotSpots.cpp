// THTMLViewer: links under the mouse, the default link action, the history, and the
// events handed to the document (bitmap requests, form submissions).
#include <QScrollBar>
#include <algorithm>
#include <exception>

#include "html/links/LinkResolver.h"
#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "text/TextConvert.h"

namespace mervo {

bool THTMLViewer::HotSpotClickHandled(const TLinkTarget &Link) {
    bool handled = false;
    if (OnHotSpotClick) OnHotSpotClick(*this, Link, handled);
    return handled;
}

void THTMLViewer::FollowHotSpot() {
    // Resolved once: the host and the viewer's own action use the same answer.
    const TLinkTarget link = LinkTargetOf(URL_);
    if (HotSpotClickHandled(link)) return;
    const TPositionWord oldPos = Position();
    if (link.File.empty()) {
        if (PositionTo(link.Anchor)) AddToHistory(CurrentFile_, DocumentTitle_, oldPos);
        return;
    }
    // Only HTML files are followed here; ".htm" and ".html" alike. Other kinds of file
    // are the host's business (OnHotSpotClick).
    const std::string &file = link.File;
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return;
    const std::string ext = UpperAscii(file.substr(dot));
    if (ext != ".HTM" && ext != ".HTML") return;

    if (file != CurrentFile_) {
        try {
            LoadFromFile(file + link.Anchor);
        } catch (const std::exception &) {
            // A link to a missing file leaves the shown document; no message.
        }
        return;
    }
    if (PositionTo(link.Anchor)) AddToHistory(CurrentFile_, DocumentTitle_, oldPos);
}

void THTMLViewer::AddToHistory(const std::string &OldFile, const std::string &OldTitle,
                               TPositionWord OldPos) {
    RecordHistory(OldFile, OldTitle, OldPos, HitWords_);
}

void THTMLViewer::RecordHistory(const std::string &OldFile, const std::string &OldTitle, TPositionWord OldPos,
                                const THitWords &OldHits) {
    if (HistoryMaxCount_ <= 0 || CurrentFile_.empty()) return;
    const TPositionWord current = Position();
    if (OldFile == CurrentFile_ && OldPos == current) return;
    if (!History_.empty() && !OldFile.empty() && HistoryIndex_ < std::int32_t(History_.size())) {
        // The entry that was shown learns where the reader left it; the entries newer
        // than it (the forward ones) are dropped.
        History_[std::size_t(HistoryIndex_)] = {OldFile, OldTitle, OldPos, OldHits};
        History_.erase(History_.begin(), History_.begin() + HistoryIndex_);
    }
    HistoryIndex_ = 0;
    History_.insert(History_.begin(), {CurrentFile_, DocumentTitle_, current, HitWords_});
    if (std::int32_t(History_.size()) > HistoryMaxCount_) History_.erase(History_.begin() + HistoryMaxCount_);
    if (OnHistoryChange) OnHistoryChange(*this);
}

void THTMLViewer::SetHistoryIndex(std::int32_t Value) {
    if (Value == HistoryIndex_ || Value < 0 || Value >= std::int32_t(History_.size()) || Processing_) return;
    if (!CurrentFile_.empty() && HistoryIndex_ < std::int32_t(History_.size()))
        History_[std::size_t(HistoryIndex_)] = {CurrentFile_, DocumentTitle_, Position(), HitWords_};
    const THistoryEntry target = History_[std::size_t(Value)];
    if (target.File != CurrentFile_) LoadFile(target.File);
    if (target.Hits != HitWords_) SetHitWords(target.Hits);
    SetPosition(target.Position);
    HistoryIndex_ = Value;
    if (OnHistoryChange) OnHistoryChange(*this);
}

void THTMLViewer::SetHistoryMaxCount(std::int32_t Value) {
    if (Value == HistoryMaxCount_ || Value < 0) return;
    if (Value < HistoryMaxCount_) {
        const bool hadEntries = !History_.empty();
        History_.clear();
        HistoryIndex_ = 0;
        if (hadEntries && OnHistoryChange) OnHistoryChange(*this);
    }
    HistoryMaxCount_ = Value;
}

std::vector<std::string> THTMLViewer::History() const {
    std::vector<std::string> files;
    for (const THistoryEntry &entry : History_) files.push_back(entry.File);
    return files;
}

std::vector<std::string> THTMLViewer::TitleHistory() const {
    std::vector<std::string> titles;
    for (const THistoryEntry &entry : History_) titles.push_back(entry.Title);
    return titles;
}

void THTMLViewer::SetOnBitmapRequest(TBitmapRequestEvent Event) {
    OnBitmapRequest_ = std::move(Event);
    if (OnBitmapRequest_) {
        Document.OnGetBitmap = [this](const std::u16string &SRC, std::unique_ptr<Bitmap> &Picture,
                                      TColor &Color) {
            if (OnBitmapRequest_) OnBitmapRequest_(*this, ToUtf8(SRC), Picture, Color);
        };
    } else {
        Document.OnGetBitmap = nullptr;
    }
}

void THTMLViewer::SetOnFormSubmit(TFormSubmitEvent Event) {
    OnFormSubmit_ = std::move(Event);
    if (OnFormSubmit_) {
        Document.OnFormSubmit = [this](const std::u16string &Action, const std::u16string &Method,
                                       std::vector<std::u16string> Results) {
            ReceiveFormSubmit(Action, Method, std::move(Results));
        };
    } else {
        Document.OnFormSubmit = nullptr;
    }
}

void THTMLViewer::ReceiveFormSubmit(const std::u16string &Action, const std::u16string &Method,
                                    std::vector<std::u16string> Results) {
    if (!OnFormSubmit_) return;
    std::vector<std::string> results;
    results.reserve(Results.size());
    for (const std::u16string &r : Results) results.push_back(ToUtf8(r));
    // Delivered from the event queue, after the form's own click handling has ended
    // (the handler may load another page, which frees the form).
    QMetaObject::invokeMethod(
        this,
        [this, action = ToUtf8(Action), method = ToUtf8(Method), results = std::move(results)] {
            if (OnFormSubmit_) OnFormSubmit_(*this, action, method, results);
        },
        Qt::QueuedConnection);
}

}  // namespace mervo
