// THTMLViewer: the mouse protocol (hot spots, selection, auto-scroll, clicks on links),
// SelectAll, CopyToClipboard and FindString.
#include <QChar>
#include <QMetaObject>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/Clipboard.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The document position at panel point (X, document Y), or a negative value.
std::int32_t PositionAtPoint(TSectionList &Document, Canvas &ACanvas, std::int32_t X, std::int32_t Y) {
    return Document.PositionAt(ACanvas, X, Y).Pos;
}

// Copied text, without the CR LF that ends its last row.
std::u16string WithoutRowEnd(const std::optional<std::u16string> &Text) {
    if (!Text) return {};
    std::u16string text = *Text;
    // Only one trailing CR LF is removed; a text shorter than two units, or ending in anything
    // else, is returned whole.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void THTMLViewer::PanelMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X,
                                 std::int32_t Y) {
    (void)Shift;
    setFocus();
    // Every press records the point, and every move does too, because the auto-scroll steps reuse
    // the last point rather than waiting for a new event.
    LastMouseX_ = X;
    LastMouseY_ = Y;
    if (Button != Qt::LeftButton) return;
    WordSelected_ = false;
    // Y is relative to the panel, and adding Paint_.YOff turns it into the document Y that
    // PositionAtPoint expects.
    SelAnchor_ = PositionAtPoint(Document, MeasuringCanvas(), X, Y + Paint_.YOff);
    // A press over no text leaves SelAnchor_ negative, so ExtendSelection does nothing until the
    // next press, and the old selection stays.
    if (SelAnchor_ < 0) return;
    // A repaint is needed only when a visible range (SelB != SelE) is about to collapse to a
    // single point.
    if (Document.SelB != Document.SelE) InvalidatePanel();
    Document.SelB = Document.SelE = SelAnchor_;
    SelEnd_ = SelAnchor_;
}

void THTMLViewer::PanelMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, std::int32_t X,
                                 std::int32_t Y) {
    (void)Shift;
    LastMouseX_ = X;
    LastMouseY_ = Y;
    std::u16string url;
    const bool onLink = Document.UrlAt(MeasuringCanvas(), X, Y + Paint_.YOff, url);
    PaintPanel_->setCursor(onLink ? QCursor(Qt::PointingHandCursor) : cursor());
    const std::string link = onLink ? ToUtf8(url) : std::string();
    // The hot-spot callback fires only when the link changes, with an empty string when the
    // pointer leaves a link.
    if (link != URL_) {
        URL_ = link;
        if (OnHotSpotCovered) OnHotSpotCovered(*this, URL_);
    }
    const bool leftHeld = Buttons & Qt::LeftButton;
    // A drag that leaves the panel vertically (Y <= 0 above, Y > height() below) starts
    // auto-scroll, and AutoScroll_ keeps it from starting twice.
    if (leftHeld && !AutoScroll_ && (Y <= 0 || Y > height())) StartAutoScroll();
    // After a double click, moving with the button held extends nothing, so the selected word
    // stays.
    if (leftHeld && !NoSelect_ && !WordSelected_) ExtendSelection(X, Y);
}

void THTMLViewer::PanelMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, std::int32_t X,
                               std::int32_t Y) {
    (void)Shift;
    if (Button != Qt::LeftButton) return;
    AutoScroll_ = false;
    AutoScrollTimer_->stop();
    if (WordSelected_) return;  // the release of a double click keeps its word
    ExtendSelection(X, Y);
    // At most one character selected: a click, not a drag.
    if (Document.SelE > Document.SelB + 1) {
        // A selection of two or more characters goes to the primary selection and never follows a
        // link, even when the button is released over one.
        OfferPrimarySelection();
        return;
    }
    std::u16string url;
    // Only the release point is tested for a link, not the press point.
    if (!Document.UrlAt(MeasuringCanvas(), X, Y + Paint_.YOff, url)) return;
    URL_ = ToUtf8(url);
    FollowHotSpot();
}

void THTMLViewer::ExtendSelection(std::int32_t X, std::int32_t Y) {
    if (SelAnchor_ < 0) return;
    // The clamp makes a pointer dragged above or below the panel select up to the edge row.
    Y = std::clamp(Y, 0, height());
    const std::int32_t p = PositionAtPoint(Document, MeasuringCanvas(), X, Y + Paint_.YOff);
    // The range is ordered whichever side the anchor is on: anchor 40 and pointer 25 give SelB 25
    // and SelE 40.
    if (p != SelEnd_ && p >= 0 && !NoSelect_) {
        Document.SelB = std::min(SelAnchor_, p);
        Document.SelE = std::max(SelAnchor_, p);
        InvalidatePanel();
    }
    // SelEnd_ takes p even when p is negative or NoSelect_ blocked the change, and FindString
    // later searches from it.
    SelEnd_ = p;
}

void THTMLViewer::PanelDoubleClick(Qt::MouseButton Button, std::int32_t X, std::int32_t Y) {
    if (Button != Qt::LeftButton || NoSelect_) return;
    const std::int32_t p = PositionAtPoint(Document, MeasuringCanvas(), X, Y + Paint_.YOff);
    if (p < 0) return;
    // Words longer than this are cut: the search goes one character at a time.
    constexpr std::int32_t kLongestWord = 256;
    // begin moves left and end moves right from p while the neighbour is a word character. For
    // "word" at positions 20 to 23 with p = 22, this gives begin 20 and end 24.
    std::int32_t begin = p, end = p;
    while (begin > 0 && p - begin < kLongestWord && IsWordCharacterAt(begin - 1)) --begin;
    while (end - p < kLongestWord && IsWordCharacterAt(end)) ++end;
    // A double click on a space or punctuation selects nothing and leaves the old selection.
    if (begin == end) return;
    // SelEnd_ is set to the word's end so that FindString continues after the word.
    Document.SelB = SelAnchor_ = begin;
    Document.SelE = SelEnd_ = end;
    WordSelected_ = true;
    InvalidatePanel();
    OfferPrimarySelection();
}

bool THTMLViewer::IsWordCharacterAt(std::int32_t Position) {
    // The selection is borrowed to read one character through SelectedText and then restored, so
    // callers see it unchanged.
    const std::int32_t selB = Document.SelB, selE = Document.SelE;
    Document.SelB = Position;
    Document.SelE = Position + 1;
    const std::u16string text = WithoutRowEnd(Document.SelectedText());
    Document.SelB = selB;
    Document.SelE = selE;
    if (text.size() != 1) return false;
    const QChar c(text[0]);
    // Surrogates count as word characters, so a character outside the BMP joins the word one unit
    // at a time.
    return c.isLetterOrNumber() || c == u'_' || c.isSurrogate();
}

void THTMLViewer::OfferPrimarySelection() {
    // Empty text, such as a lone row end, is not offered, and the previous primary selection is
    // kept.
    if (const std::u16string text = WithoutRowEnd(Document.SelectedText()); !text.empty())
        TheClipboard().SetSelectionText(ToUtf8(text));
}

void THTMLViewer::StartAutoScroll() {
    AutoScroll_ = true;
    // The first pass comes from the event queue at once, the others every 100 ms.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The timer is started only while AutoScrollStep reports that the pointer is still
            // outside the panel.
            if (AutoScrollStep()) AutoScrollTimer_->start();
        },
        Qt::QueuedConnection);
}

bool THTMLViewer::AutoScrollStep() {
    const std::int32_t y = LastMouseY_;
    // Scrolling stops once PanelMouseUp clears AutoScroll_ or the pointer is back inside the
    // panel.
    if (!AutoScroll_ || !(y <= 0 || y > height())) {
        AutoScroll_ = false;
        return false;
    }
    const std::int32_t small = VScrollBar_->singleStep();
    std::int32_t p = VScrollBar_->value();
    // Speed depends on distance: more than 15 px outside scrolls eight steps, anything closer
    // scrolls one step. For example, y = -20 with a step of 10 moves the position up by 80.
    if (y < -15)
        p -= 8 * small;
    else if (y <= 0)
        p -= small;
    else if (y > height() + 15)
        p += 8 * small;
    else
        p += small;
    p = std::clamp(p, 0, VScrollBar_->maximum());
    SetVPosition(p);
    ScrollHandler(VScrollBar_, p);
    // The document is scrolled first and the selection extended after, so the selection follows
    // the rows that move under the pointer.
    ExtendSelection(LastMouseX_, y);
    InvalidatePanel();
    return true;
}

void THTMLViewer::SelectAll() {
    // An empty document, or NoSelect_, leaves the selection untouched.
    if (Document.Count() == 0 || NoSelect_) return;
    const TSectionBase &last = Document[Document.Count() - 1];
    Document.SelB = 0;
    // The end is one past the last section's last position: FirstPos 100 and PosCount 20 give SelE
    // 120.
    Document.SelE = last.FirstPos + last.PosCount;
    Invalidate();
}

void THTMLViewer::CopyToClipboard() {
    Document.CopyToClipboard();
}

bool THTMLViewer::FindString(const std::string &S, bool MatchCase) {
    if (S.empty()) return false;
    const std::u16string text = FromUtf8(S);
    // The search starts at SelEnd_, the end of the last selection or hit, so repeated calls step
    // through successive matches.
    const std::int32_t p = Document.FindText(SelEnd_, text, MatchCase);
    if (p < 0) return false;
    Document.SelB = p;
    Document.SelE = p + std::int32_t(text.size());
    SelEnd_ = Document.SelE;
    std::int32_t x = 0, y = 0;
    // A hit with no point is still selected and reported as found, but without scrolling or a
    // repaint.
    if (!Document.PositionToPoint(MeasuringCanvas(), p, x, y)) return true;
    // A hit is in view between top and top + clientHeight - 20. With top 0, height 400 and y 2000,
    // the view scrolls to (2000 - 200) / VScrollStep.
    const std::int32_t top = Paint_.YOff;
    const std::int32_t clientHeight = height();
    // Out of view: the hit lands about mid-window.
    if (y < top || y > top + clientHeight - 20) ScrollToPosition((y - clientHeight / 2) / VScrollStep);
    Invalidate();
    return true;
}

}  // namespace mervo
