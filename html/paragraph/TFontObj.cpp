/*
 * Builds and queries one paragraph's font runs. UpdateFonts passes every run through a single
 * TFontUpdates, which remembers each (snapshot, colour) pair. Runs that shared a snapshot
 * therefore share the re-derived one. RunIndexAt and RunLengthAt both bisect the ascending
 * StartPos values.
 */
#include "html/paragraph/TFontObj.h"

#include "html/document/TSectionList.h"
#include "html/paragraph/SlowGrowth.h"

namespace mervo {

TSharedFont TFontUpdates::Of(const TSharedFont &Font, TColor Color) {
    // The lookup is linear and keyed on snapshot identity, since operator== compares pointers
    // rather than font contents.
    for (const Done &done : Done_)
        if (done.From == Font && done.Color == Color) return done.To;
    TMyFont updated(*Font);
    updated.UpdateFont(Document_, Color);
    // If re-deriving changed nothing, the old snapshot is kept, along with its resolved metrics.
    TSharedFont to = updated.Matches(*Font, Font->Style()) ? Font : TSharedFont::Make(updated);
    Done_.push_back({Font, Color, to});
    return to;
}

void TFontList::Add(TFontObj Run) {
    ReserveOneMore(Items);
    Items.push_back(std::move(Run));
}

void TFontList::UpdateFonts(const TSectionList &Document) {
    TFontUpdates updates(Document);
    for (TFontObj &run : Items)
        run.SetFont(updates.Of(run.Font, run.LinkTarget ? Document.HotSpotColor : Document.FontColor));
}

const TMyFont &TFontList::FontAt(std::int32_t Pos, std::int32_t &Overhang) const {
    const TFontObj &run = RunAt(Pos);
    Overhang = run.Overhang();
    return *run.Font;
}

std::int32_t TFontList::RunIndexAt(std::int32_t Pos) const {
    // The last run whose StartPos <= Pos, by bisection over the ascending starts; the
    // first run when Pos lies before every start.
    std::int32_t lo = 0, hi = Count() - 1, found = 0;
    // With starts 0, 5, 9 and Pos 7, the search settles on index 1.
    while (lo <= hi) {
        std::int32_t mid = (lo + hi) / 2;
        if (Items[std::size_t(mid)].StartPos <= Pos) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

std::int32_t TFontList::RunLengthAt(std::int32_t Pos, std::int32_t TextLength) const {
    // The first run starting after Pos.
    std::int32_t lo = 0, hi = Count();
    while (lo < hi) {
        std::int32_t mid = (lo + hi) / 2;
        if (Items[std::size_t(mid)].StartPos <= Pos)
            lo = mid + 1;
        else
            hi = mid;
    }
    // With starts 0, 5, 9 and TextLength 20, Pos 7 gives 9 - 7 = 2, and Pos 12 gives 20 - 12 = 8.
    if (lo >= Count()) return TextLength - Pos;
    return Items[std::size_t(lo)].StartPos - Pos;
}

}  // namespace mervo
