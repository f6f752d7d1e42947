// THTMLViewer: the places of searched words, marked in the shown document, and going
// from one to the next.
#include "html/viewer/THTMLViewer.h"

namespace mervo {

void THTMLViewer::SetHitWords(const THitWords &Hits) {
    const bool hadHits = !Document.Highlights.Empty();
    HitWords_ = Hits;
    if (Hits.Empty())
        Document.Highlights.Clear();
    else
        Document.Highlights.Set(FindHits(Document, Hits.Words, Hits.MatchCase));
    // The entry of the shown document keeps them for back and forward.
    if (HistoryIndex_ >= 0 && HistoryIndex_ < std::int32_t(History_.size()) &&
        History_[std::size_t(HistoryIndex_)].File == CurrentFile_ && !CurrentFile_.empty())
        History_[std::size_t(HistoryIndex_)].Hits = HitWords_;
    if (hadHits || !Document.Highlights.Empty()) {
        Invalidate();
        if (OnHitsChange) OnHitsChange(*this);
    }
}

void THTMLViewer::GoToHit(std::int32_t Index) {
    if (Index < 0 || Index >= HitCount()) return;
    Document.Highlights.SetCurrent(Index);
    const THitRange hit = Document.Highlights.Ranges()[std::size_t(Index)];
    std::int32_t x = 0, y = 0;
    if (Document.PositionToPoint(MeasuringCanvas(), hit.Begin, x, y)) {
        // Out of view: the hit comes to about a third of the window's height.
        const std::int32_t top = Paint_.YOff, clientHeight = height();
        if (y < top || y > top + clientHeight - 2 * VScrollStep)
            ScrollToPosition((y - clientHeight / 3) / VScrollStep);
    }
    Invalidate();
    if (OnHitsChange) OnHitsChange(*this);
}

void THTMLViewer::NextHit() {
    if (HitCount() > 0) GoToHit((CurrentHit() + 1) % HitCount());
}

void THTMLViewer::PreviousHit() {
    if (HitCount() > 0) GoToHit(CurrentHit() <= 0 ? HitCount() - 1 : CurrentHit() - 1);
}

}  // namespace mervo
