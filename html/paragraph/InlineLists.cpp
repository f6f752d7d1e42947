#include <algorithm>

#include "html/paragraph/TFontObj.h"
#include "html/paragraph/TInlineControl.h"
#include "html/paragraph/TInlineObj.h"

namespace mervo {

namespace {

// The first object at or after Pos (the list is in ascending TextPos order).
std::vector<std::unique_ptr<TInlineObj>>::const_iterator FirstFrom(const TImageList &List, std::int32_t Pos) {
    return std::lower_bound(
        List.Items.begin(), List.Items.end(), Pos,
        [](const std::unique_ptr<TInlineObj> &obj, std::int32_t p) { return obj->TextPos < p; });
}

}  // namespace

std::int32_t TInlineObj::BoxTop(std::int32_t TopY, std::int32_t BaselineY, const TFontObj &Run) const {
    switch (Placement) {
        case TPlacement::Middle:
            // Centres the box on the middle of the run's character cell.
            return BaselineY + Run.Descent() - Run.TextHeight() / 2 - BoxHeight / 2;
        case TPlacement::Bottom:
            // The box's bottom row is the base line.
            return BaselineY - BoxHeight + 1;
        default:
            return TopY;
    }
}

std::unique_ptr<TImageList> TImageList::CreateCopy(const TImageList &List) {
    auto copy = std::make_unique<TImageList>();
    for (const auto &obj : List.Items) copy->Add(obj->CreateCopy());
    return copy;
}

TInlineObj *TImageList::FindImage(std::int32_t TextPos) const {
    auto it = FirstFrom(*this, TextPos);
    return it != Items.end() && (*it)->TextPos == TextPos ? it->get() : nullptr;
}

std::int32_t TImageList::WidthAt(std::int32_t TextPos, TPlacement &Placement) const {
    TInlineObj *obj = FindImage(TextPos);
    if (!obj) return -1;
    Placement = obj->Placement;
    return obj->BoxWidth;
}

std::int32_t TImageList::HeightAt(std::int32_t TextPos, TPlacement &Placement) const {
    TInlineObj *obj = FindImage(TextPos);
    if (!obj) return -1;
    Placement = obj->Placement;
    return obj->BoxHeight;
}

std::int32_t TImageList::DistanceToImage(std::int32_t Pos) const {
    auto it = FirstFrom(*this, Pos);
    return it != Items.end() ? (*it)->TextPos - Pos : NoObjectAhead;
}

// A binary search: lines are fitted by asking at every position, and a paragraph may
// hold tens of thousands of controls.
std::vector<TInlineControl *>::const_iterator TFormControlList::FirstFrom(std::int32_t P) const {
    return std::lower_bound(Items.begin(), Items.end(), P,
                            [](const TInlineControl *c, std::int32_t p) { return c->Pos < p; });
}

TInlineControl *TFormControlList::ControlAt(std::int32_t P) const {
    auto it = FirstFrom(P);
    return it != Items.end() && (*it)->Pos == P ? *it : nullptr;
}

std::int32_t TFormControlList::HeightAt(std::int32_t P, bool &Box) const {
    TInlineControl *c = ControlAt(P);
    if (!c) return -1;
    Box = c->BoxControl;
    return c->Height();
}

std::int32_t TFormControlList::WidthAt(std::int32_t P) const {
    TInlineControl *c = ControlAt(P);
    return c ? c->Width() : -1;
}

std::int32_t TFormControlList::DistanceToNextControl(std::int32_t P) const {
    auto it = FirstFrom(P);
    return it != Items.end() ? (*it)->Pos - P : NoObjectAhead;
}

}  // namespace mervo
