/*
 * Keeps the left and right margin bands of one cell and answers, for a document Y, how far floats
 * and open list levels push its text in. Bands are only appended. A query at a Y not above PruneY_
 * goes through Advance, which files new bands into per-side indexes sorted by X, and then through
 * Scan, which takes the first covering band from the back, so layout should ask in rising Y. A
 * query above PruneY_ checks every band instead.
 */
#include "html/document/IndentManager.h"

#include <algorithm>

namespace mervo {

namespace {

// YB of a list band that is still open: below any document.
constexpr std::int32_t OpenBandBottom = 0x3FFFFFFF;

// What a manager without bands answers for its left side.
const std::vector<IndentRec> NoBands;

}  // namespace

void IndentManager::Clear() {
    if (Bands_) {
        Bands_->L.clear();
        Bands_->R.clear();
        // Active{} puts Seen back to 0, which is needed because L and R refill from index 0.
        Bands_->ActiveL = Active{};
        Bands_->ActiveR = Active{};
        Bands_->OpenBands.clear();
        Bands_->LeftImageYB = Bands_->RightImageYB = INT32_MIN;
    }
    PruneY_ = INT32_MIN;
}

void IndentManager::Reset(std::int32_t Lf, std::int32_t Rt) {
    LfEdge = Lf;
    RtEdge = Rt;
    Level = 0;
    // The bands stay; a new layout starts with Clear. Bands left open by the last layout
    // are not tracked as levels any more.
    if (Bands_) Bands_->OpenBands.clear();
}

const std::vector<IndentRec> &IndentManager::LeftBands() const {
    return Bands_ ? Bands_->L : NoBands;
}

// upper_bound files each new band after those of equal X, so among equals the newest is met first
// from the back. Left indexes ascend and right ones descend, so the back always holds the widest
// margin.
void IndentManager::Advance(std::int32_t Y) const {
    auto enter = [](const std::vector<IndentRec> &Side, Active &A, bool Ascending) {
        for (; A.Seen < Side.size(); ++A.Seen) {
            std::int32_t x = Side[A.Seen].X;
            auto pos = Ascending
                           ? std::upper_bound(
                                 A.Index.begin(), A.Index.end(), x,
                                 [&](std::int32_t v, std::int32_t i) { return v < Side[std::size_t(i)].X; })
                           : std::upper_bound(
                                 A.Index.begin(), A.Index.end(), x,
                                 [&](std::int32_t v, std::int32_t i) { return v > Side[std::size_t(i)].X; });
            A.Index.insert(pos, std::int32_t(A.Seen));
        }
    };
    if (Bands_) {
        enter(Bands_->L, Bands_->ActiveL, true);
        enter(Bands_->R, Bands_->ActiveR, false);
    }
    if (Y > PruneY_) PruneY_ = Y;
}

std::int32_t IndentManager::Scan(const std::vector<IndentRec> &Side, Active &A, std::int32_t Y) const {
    // A band's YB only ever decreases, so one that ends above PruneY_ stays irrelevant to
    // every query from here on; such entries are dropped once they are many.
    for (auto it = A.Index.rbegin(); it != A.Index.rend(); ++it) {
        const IndentRec &b = Side[std::size_t(*it)];
        if (b.YB < PruneY_) {
            ++A.Dead;
            continue;
        }
        if (b.YT <= Y && Y <= b.YB) {
            // Compaction waits for a hit with more than 64 dead counts making up over half the
            // index. Later indexed queries never ask above PruneY_, so the dropped entries are not
            // missed.
            if (A.Dead > 64 && A.Dead * 2 > A.Index.size()) {
                std::int32_t x = b.X;
                A.Index.erase(
                    std::remove_if(A.Index.begin(), A.Index.end(),
                                   [&](std::int32_t i) { return Side[std::size_t(i)].YB < PruneY_; }),
                    A.Index.end());
                A.Dead = 0;
                return x;
            }
            return b.X;
        }
    }
    return 0;
}

std::int32_t IndentManager::LeftIndent(std::int32_t Y) const {
    std::int32_t x = 0;
    // Above PruneY_, pruned bands may still cover Y, so every left band is checked. Example: X=35
    // over 10..50 and X=70 over 20..30, with LfEdge 5, give 75 at Y=25 and 40 at Y=40.
    if (Y >= PruneY_) {
        Advance(Y);
        if (Bands_) x = std::max(0, Scan(Bands_->L, Bands_->ActiveL, Y));
    } else if (Bands_) {
        for (const IndentRec &b : Bands_->L)
            if (b.YT <= Y && Y <= b.YB && b.X > x) x = b.X;
    }
    return x + LfEdge;
}

std::int32_t IndentManager::RightSide(std::int32_t Y) const {
    std::int32_t x = 0;
    // Mirror of LeftIndent: right X are offsets from RtEdge, the smallest wins and positive X are
    // ignored.
    if (Y >= PruneY_) {
        Advance(Y);
        if (Bands_) x = std::min(0, Scan(Bands_->R, Bands_->ActiveR, Y));
    } else if (Bands_) {
        for (const IndentRec &b : Bands_->R)
            if (b.YT <= Y && Y <= b.YB && b.X < x) x = b.X;
    }
    return x + RtEdge;
}

std::int32_t IndentManager::ImageBottom() const {
    if (!Bands_) return 0;
    std::int32_t bottom = std::max(Bands_->LeftImageYB, Bands_->RightImageYB);
    // INT32_MIN marks a side with no image band yet.
    return bottom == INT32_MIN ? 0 : bottom;
}

void IndentManager::ClearY(std::int32_t &CL, std::int32_t &CR) const {
    const std::int32_t left = Bands_ ? Bands_->LeftImageYB : INT32_MIN;
    const std::int32_t right = Bands_ ? Bands_->RightImageYB : INT32_MIN;
    CL = left == INT32_MIN ? 0 : left + 1;
    CR = right == INT32_MIN ? 0 : right + 1;
}

std::int32_t IndentManager::LevelBottom() const {
    // Only bands reaching below the current layout Y can matter to the caller (a list
    // item comparing with its own bottom), and those are among the active ones.
    Advance(PruneY_);
    if (!Bands_) return 1;
    const std::vector<IndentRec> &left = Bands_->L;
    const std::vector<std::int32_t> &open = Bands_->OpenBands;
    std::int32_t levelX = 0;
    if (Level > 0 && std::size_t(Level) <= open.size())
        levelX = left[std::size_t(open[std::size_t(Level - 1)])].X;
    std::int32_t bottom = 0;
    bool any = false;
    const std::vector<std::int32_t> &active = Bands_->ActiveL.Index;
    // From the back X falls, so the walk stops at the first band not beyond levelX. Example: level
    // 1 open at X=35, with bands X=140 ending at 300 and X=80 ending at 260, gives 301.
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        const IndentRec &b = left[std::size_t(*it)];
        if (b.X <= levelX) break;  // ascending X: no further band reaches beyond the level
        if (!any || b.YB > bottom) {
            bottom = b.YB;
            any = true;
        }
    }
    return any ? bottom + 1 : 1;
}

void IndentManager::AddBand(bool Left, const IndentRec &Band) {
    if (!Bands_) Bands_ = std::make_unique<Bands>();
    (Left ? Bands_->L : Bands_->R).push_back(Band);
    if (Band.ID == 0) {
        std::int32_t &yb = Left ? Bands_->LeftImageYB : Bands_->RightImageYB;
        yb = std::max(yb, Band.YB);
    }
}

void IndentManager::SetLevel(std::int32_t Y, std::int32_t NewLevel) {
    if (NewLevel > Level) {
        for (std::int32_t i = Level + 1; i <= NewLevel; ++i) {
            // LeftIndent already sees the band just added for the previous level, so going from
            // indent 0 to level 2 adds open bands at X=35 and X=70.
            AddBand(true, IndentRec{LeftIndent(Y) - LfEdge + ListIndentStep, Y, OpenBandBottom, i});
            Bands_->OpenBands.push_back(std::int32_t(Bands_->L.size() - 1));
        }
    } else if (NewLevel < Level && Level >= 1 && Bands_) {
        CloseLevels(Y, NewLevel);
    }
    Level = NewLevel;
}

void IndentManager::CloseLevels(std::int32_t Y, std::int32_t NewLevel) {
    auto close = [&](IndentRec &b) {
        b.ID = 0;
        // A closed level band becomes ID 0 and ends on the row before Y, so it counts in
        // ImageBottom and ClearY like a float.
        b.YB = Y - 1;
        Bands_->LeftImageYB = std::max(Bands_->LeftImageYB, b.YB);
    };
    std::vector<std::int32_t> &open = Bands_->OpenBands;
    // OpenBands has one band per level only if this layout opened them all; in that case the
    // deepest levels close first.
    if (open.size() == std::size_t(Level)) {
        while (std::int32_t(open.size()) > NewLevel) {
            close(Bands_->L[std::size_t(open.back())]);
            open.pop_back();
        }
    } else {
        // Levels not opened by this layout: close by their numbers.
        for (IndentRec &b : Bands_->L)
            if (b.ID > NewLevel) close(b);
        open.clear();
    }
}

void IndentManager::MoveBands(std::int32_t DY) {
    // INT32_MIN stands for "none yet" and stays so.
    auto move = [DY](std::int32_t &Y) {
        if (Y != INT32_MIN) Y += DY;
    };
    move(PruneY_);
    if (!Bands_) return;
    for (auto *side : {&Bands_->L, &Bands_->R})
        for (IndentRec &band : *side) {
            band.YT += DY;
            // PruneY_ moves too, so the indexes stay valid for the same rows after the move.
            if (band.YB != OpenBandBottom) band.YB += DY;
        }
    move(Bands_->LeftImageYB);
    move(Bands_->RightImageYB);
}

std::int32_t IndentManager::PlaceFloat(std::int32_t Y, bool Left, std::int32_t Width, std::int32_t Height) {
    const std::int32_t w = Width + FloatGap;
    if (Left) {
        const std::int32_t left = LeftIndent(Y) - LfEdge;
        AddBand(true, IndentRec{left + w, Y, Y + Height, 0});
        return left;
    }
    // Example: RtEdge 600, no right band and Width 100 give x=-105, so the text beside ends at 495
    // and the box's left edge is 500.
    const std::int32_t x = RightSide(Y) - RtEdge - w;
    AddBand(false, IndentRec{x, Y, Y + Height, 0});
    return x + RtEdge + FloatGap;
}

}  // namespace mervo
