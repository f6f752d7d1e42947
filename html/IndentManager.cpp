#include "html/IndentManager.h"

#include <algorithm>

#include "html/TInlineObj.h"

namespace mervo {

namespace {

// YB of a list band that is still open: below any document.
constexpr std::int32_t OpenBandBottom = 0x3FFFFFFF;

void Prune(std::vector<std::int32_t> &Active, const std::vector<IndentRec> &Side, std::int32_t Y) {
    Active.erase(std::remove_if(Active.begin(), Active.end(),
                                [&](std::int32_t i) { return Side[std::size_t(i)].YB < Y; }),
                 Active.end());
}

}  // namespace

void IndentManager::Clear() {
    L.clear();
    R.clear();
    ActiveL_.clear();
    ActiveR_.clear();
    SeenL_ = SeenR_ = 0;
    PruneY_ = INT32_MIN;
    LeftImageYB_ = RightImageYB_ = INT32_MIN;
}

void IndentManager::Reset(std::int32_t Lf, std::int32_t Rt) {
    LfEdge = Lf;
    RtEdge = Rt;
    Level = 0;
    // Drawing queries start again from the top of the document.
    ActiveL_.clear();
    ActiveR_.clear();
    SeenL_ = SeenR_ = 0;
    PruneY_ = INT32_MIN;
}

void IndentManager::Advance(std::int32_t Y) const {
    for (; SeenL_ < L.size(); ++SeenL_) ActiveL_.push_back(std::int32_t(SeenL_));
    for (; SeenR_ < R.size(); ++SeenR_) ActiveR_.push_back(std::int32_t(SeenR_));
    if (Y > PruneY_) {
        // A band's YB only ever decreases, so a band that ends above Y stays irrelevant
        // to every later query at Y or below it.
        Prune(ActiveL_, L, Y);
        Prune(ActiveR_, R, Y);
        PruneY_ = Y;
    }
}

std::int32_t IndentManager::LeftIndent(std::int32_t Y) const {
    std::int32_t x = 0;
    auto consider = [&](const IndentRec &b) {
        if (b.YT <= Y && Y <= b.YB && b.X > x) x = b.X;
    };
    if (Y >= PruneY_) {
        Advance(Y);
        for (std::int32_t i : ActiveL_) consider(L[std::size_t(i)]);
    } else {
        for (const IndentRec &b : L) consider(b);
    }
    return x + LfEdge;
}

std::int32_t IndentManager::RightSide(std::int32_t Y) const {
    std::int32_t x = 0;
    auto consider = [&](const IndentRec &b) {
        if (b.YT <= Y && Y <= b.YB && b.X < x) x = b.X;
    };
    if (Y >= PruneY_) {
        Advance(Y);
        for (std::int32_t i : ActiveR_) consider(R[std::size_t(i)]);
    } else {
        for (const IndentRec &b : R) consider(b);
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
    // Only bands that may still reach below the current layout Y matter to the caller
    // (a list item comparing with its own bottom), so the active bands suffice.
    Advance(PruneY_);
    std::int32_t levelX = 0;
    for (std::int32_t i : ActiveL_)
        if (L[std::size_t(i)].ID == Level && Level > 0) levelX = L[std::size_t(i)].X;
    std::int32_t bottom = 0;
    bool any = false;
    for (std::int32_t i : ActiveL_) {
        const IndentRec &b = L[std::size_t(i)];
        if (b.X > levelX && (!any || b.YB > bottom)) {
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
        for (std::int32_t i = Level + 1; i <= NewLevel; ++i)
            AddBand(L, IndentRec{LeftIndent(Y) - LfEdge + ListIndentStep, Y, OpenBandBottom, i});
    } else if (NewLevel < Level && Level >= 1) {
        // The open list bands are the last ones of their levels; walk back from the end.
        std::int32_t toClose = Level - NewLevel;
        for (std::size_t i = L.size(); i-- > 0 && toClose > 0;) {
            IndentRec &b = L[i];
            if (b.ID > NewLevel) {
                b.ID = 0;
                b.YB = Y - 1;
                LeftImageYB_ = std::max(LeftImageYB_, b.YB);
                --toClose;
            }
        }
    }
    Level = NewLevel;
}

void IndentManager::PlaceImage(std::int32_t Y, TInlineObj *Image) {
    if (!Image || !Image->IsFloat()) return;
    std::int32_t w = Image->BoxWidth + 5;  // the gap between a float and the text beside it
    std::int32_t h = Image->BoxHeight;
    if (Image->Placement == plLeft) {
        Image->FloatLeft = LeftIndent(Y) - LfEdge;
        AddBand(L, IndentRec{Image->FloatLeft + w, Y, Y + h, 0});
    } else {
        std::int32_t x = RightSide(Y) - RtEdge - w;
        AddBand(R, IndentRec{x, Y, Y + h, 0});
        Image->FloatLeft = x + RtEdge + 5;
    }
}

}  // namespace mervo
