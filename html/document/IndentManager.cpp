#include "html/document/IndentManager.h"

#include <algorithm>

#include "html/paragraph/TInlineObj.h"

namespace mervo {

namespace {

// YB of a list band that is still open: below any document.
constexpr std::int32_t OpenBandBottom = 0x3FFFFFFF;

}  // namespace

void IndentManager::Clear() {
    L.clear();
    R.clear();
    ActiveL_ = Active{};
    ActiveR_ = Active{};
    PruneY_ = INT32_MIN;
    OpenBands_.clear();
    LeftImageYB_ = RightImageYB_ = INT32_MIN;
}

void IndentManager::Reset(std::int32_t Lf, std::int32_t Rt) {
    LfEdge = Lf;
    RtEdge = Rt;
    Level = 0;
    // The bands stay; a new layout starts with Clear. Bands left open by the last layout
    // are not tracked as levels any more.
    OpenBands_.clear();
}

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
    enter(L, ActiveL_, true);
    enter(R, ActiveR_, false);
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
    if (Y >= PruneY_) {
        Advance(Y);
        x = std::max(0, Scan(L, ActiveL_, Y));
    } else {
        for (const IndentRec &b : L)
            if (b.YT <= Y && Y <= b.YB && b.X > x) x = b.X;
    }
    return x + LfEdge;
}

std::int32_t IndentManager::RightSide(std::int32_t Y) const {
    std::int32_t x = 0;
    if (Y >= PruneY_) {
        Advance(Y);
        x = std::min(0, Scan(R, ActiveR_, Y));
    } else {
        for (const IndentRec &b : R)
            if (b.YT <= Y && Y <= b.YB && b.X < x) x = b.X;
    }
    return x + RtEdge;
}

std::int32_t IndentManager::ImageBottom() const {
    std::int32_t bottom = std::max(LeftImageYB_, RightImageYB_);
    return bottom == INT32_MIN ? 0 : bottom;
}

void IndentManager::ClearY(std::int32_t &CL, std::int32_t &CR) const {
    CL = LeftImageYB_ == INT32_MIN ? 0 : LeftImageYB_ + 1;
    CR = RightImageYB_ == INT32_MIN ? 0 : RightImageYB_ + 1;
}

std::int32_t IndentManager::LevelBottom() const {
    // Only bands reaching below the current layout Y can matter to the caller (a list
    // item comparing with its own bottom), and those are among the active ones.
    Advance(PruneY_);
    std::int32_t levelX = 0;
    if (Level > 0 && std::size_t(Level) <= OpenBands_.size())
        levelX = L[std::size_t(OpenBands_[std::size_t(Level - 1)])].X;
    std::int32_t bottom = 0;
    bool any = false;
    for (auto it = ActiveL_.Index.rbegin(); it != ActiveL_.Index.rend(); ++it) {
        const IndentRec &b = L[std::size_t(*it)];
        if (b.X <= levelX) break;  // ascending X: no further band reaches beyond the level
        if (!any || b.YB > bottom) {
            bottom = b.YB;
            any = true;
        }
    }
    return any ? bottom + 1 : 1;
}

void IndentManager::AddBand(std::vector<IndentRec> &Side, const IndentRec &Band) {
    Side.push_back(Band);
    if (Band.ID == 0) {
        std::int32_t &yb = &Side == &L ? LeftImageYB_ : RightImageYB_;
        yb = std::max(yb, Band.YB);
    }
}

void IndentManager::SetLevel(std::int32_t Y, std::int32_t NewLevel) {
    if (NewLevel > Level) {
        for (std::int32_t i = Level + 1; i <= NewLevel; ++i) {
            AddBand(L, IndentRec{LeftIndent(Y) - LfEdge + ListIndentStep, Y, OpenBandBottom, i});
            OpenBands_.push_back(std::int32_t(L.size() - 1));
        }
    } else if (NewLevel < Level && Level >= 1) {
        auto close = [&](IndentRec &b) {
            b.ID = 0;
            b.YB = Y - 1;
            LeftImageYB_ = std::max(LeftImageYB_, b.YB);
        };
        if (OpenBands_.size() == std::size_t(Level)) {
            while (std::int32_t(OpenBands_.size()) > NewLevel) {
                close(L[std::size_t(OpenBands_.back())]);
                OpenBands_.pop_back();
            }
        } else {
            // Levels not opened by this layout: close by their numbers.
            for (IndentRec &b : L)
                if (b.ID > NewLevel) close(b);
            OpenBands_.clear();
        }
    }
    Level = NewLevel;
}

void IndentManager::PlaceImage(std::int32_t Y, TInlineObj *Image) {
    if (!Image || !Image->IsFloat()) return;
    std::int32_t w = Image->BoxWidth + FloatGap;
    std::int32_t h = Image->BoxHeight;
    if (Image->Placement == TPlacement::Left) {
        Image->FloatLeft = LeftIndent(Y) - LfEdge;
        AddBand(L, IndentRec{Image->FloatLeft + w, Y, Y + h, 0});
    } else {
        std::int32_t x = RightSide(Y) - RtEdge - w;
        AddBand(R, IndentRec{x, Y, Y + h, 0});
        Image->FloatLeft = x + RtEdge + FloatGap;
    }
    Image->LaidLeft = Image->FloatLeft;
    Image->LaidTop = Y;
}

}  // namespace mervo
