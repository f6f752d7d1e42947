/*
 * A cell holds a list of sections laid out top to bottom. Layout stacks them from Y, threading the
 * position counter Curs through each and sharing one IndentManager for floats and list levels, and
 * it records Top, FirstPos and PosCount. Later calls rely on that layout: MoveLaidOutTo shifts it
 * without laying out again, Draw reuses the bands with absolute edges, and the queries walk
 * sections by their SectionHeight to find the one under a Y or holding a position.
 */
#include "html/document/TCell.h"

#include <algorithm>

#include "html/document/EProcessError.h"
#include "html/document/TSectionList.h"
#include "platform/Coordinates.h"
#include "platform/DialogService.h"

namespace mervo {

TCell::TCell(TSectionList *ADocument) : Document(ADocument) {}

TCell::~TCell() = default;

void TCell::AddCopies(const TCell &T) {
    for (const auto &section : T.Sections) Add(section->CreateCopy(Document));
}

void TCell::Add(Owned<TSectionBase> Section) {
    if (!Section) return;
    Section->JoiningCell();
    Section->SetParent(Document);
    Sections.push_back(std::move(Section));
}

std::int32_t TCell::Layout(Measurer &AMeasurer, std::int32_t Y, std::int32_t Width, std::int32_t &MaxWidth,
                           std::int32_t &Curs) {
    Indents.Clear();
    // Bands are measured from the cell's left edge during layout; Draw later resets the edges to
    // screen X.
    Indents.Reset(0, Width);
    Indents.Width = Width;
    Top = Y;
    FirstPos = Curs;
    std::int32_t h = 0;
    MaxWidth = 0;
    for (std::size_t i = 0; i < Sections.size();) {
        if (std::int64_t(Y) + h >= MaxDocumentCoordinate) {
            CutSectionsFrom(i);
            break;
        }
        std::int32_t w = 0;
        std::int32_t cursBefore = Curs;
        try {
            h = AddCoordinates(h, Sections[i]->Layout(AMeasurer, Y + h, Indents, w, Curs));
        } catch (const EProcessError &e) {
            // The offending section goes for good; the rest lays out as if it never was.
            Curs = cursBefore;
            Dialogs().ShowMessage(MessageKind::Error, e.what(), MessageButtons::Ok);
            if (Document) Document->RemovedSections.push_back(std::move(Sections[i]));
            Sections.erase(Sections.begin() + std::ptrdiff_t(i));
            // i is not advanced, because the erase brings the next section to index i.
            continue;
        }
        MaxWidth = std::max(MaxWidth, w);
        ++i;
    }
    PosCount = Curs - FirstPos;
    // Floats may hang below the last section; ImageBottom is in document Y, hence the minus Top.
    return std::max(h, Indents.ImageBottom() - Top);
}

std::int32_t TCell::LaidOutHeight() const {
    std::int32_t h = 0;
    for (const auto &section : Sections) h = AddCoordinates(h, section->SectionHeight);
    return std::max(h, Indents.ImageBottom() - Top);
}

std::optional<std::int32_t> TCell::MoveLaidOutTo(std::int32_t Y, std::int32_t &Curs) {
    const std::int32_t height = LaidOutHeight();
    // Well clear of the largest coordinate, no sum made in laying the cell out saturates
    // and no section is cut, at either place: the layout is the same, only moved.
    constexpr std::int64_t Clear = MaxDocumentCoordinate / 2;
    // Example: Top 100, FirstPos 40 and PosCount 12, moved to Y 250 with Curs 70, give DY 150 and
    // DPos 30, and Curs becomes 82.
    if (std::min(Top, Y) < 0 || std::int64_t(std::max(Top, Y)) + height >= Clear) return std::nullopt;
    MoveLaidOut(Y - Top, Curs - FirstPos);
    Curs += PosCount;
    return height;
}

void TCell::MoveLaidOut(std::int32_t DY, std::int32_t DPos) {
    Top += DY;
    FirstPos += DPos;
    Indents.MoveBands(DY);
    for (auto &section : Sections) section->MoveLaidOut(DY, DPos);
}

// The page ends at the largest coordinate: the sections from index on are taken out,
// kept alive (anchor names may point at them) until the document is cleared.
void TCell::CutSectionsFrom(std::size_t Index) {
    if (Document) Document->HeightCut = true;
    // Without a document, the resize destroys the cut sections.
    for (std::size_t k = Index; k < Sections.size(); ++k)
        if (Document) Document->RemovedSections.push_back(std::move(Sections[k]));
    Sections.resize(Index);
}

void TCell::WidthRange(Measurer &AMeasurer, std::int32_t &MinWidth, std::int32_t &MaxWidth) {
    MinWidth = 0;
    MaxWidth = 0;
    for (auto &section : Sections) {
        std::int32_t mn = 0, mx = 0;
        section->WidthRange(AMeasurer, mn, mx);
        MinWidth = std::max(MinWidth, mn);
        MaxWidth = std::max(MaxWidth, mx);
    }
}

std::int32_t TCell::Draw(Canvas &ACanvas, PaintContext &Paint, const TRect &ARect, std::int32_t ClipWidth,
                         std::int32_t X, std::int32_t Y) {
    // Reset keeps the bands from layout but moves the edges to X, so left bands add to X and right
    // ones to X + Width.
    Indents.Reset(X, X + Indents.Width);
    Indents.ClipWidth = ClipWidth;
    // Each section draws at Y and returns the Y where the next one begins.
    for (auto &section : Sections) Y = section->Draw(ACanvas, Paint, ARect, Indents, X, Y);
    return Y;
}

bool TCell::UrlAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y, std::u16string &URL) {
    std::int32_t t = 0;
    for (auto &section : Sections) {
        if (t > Y) break;  // tops only grow: no later section can hold Y
        // DrawHeight can exceed SectionHeight, so a section is tried for anything it paints; Y is
        // passed relative to the section's top.
        if (Y < t + section->DrawHeight && section->UrlAt(AMeasurer, X, Y - t, URL)) return true;
        t += section->SectionHeight;
    }
    return false;
}

TSectionBase *TCell::SectionAtY(std::int32_t Y, std::int32_t &SectionTop, std::int32_t &Index) const {
    std::int32_t t = 0;
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        std::int32_t next = t + Sections[i]->SectionHeight;
        // Returns the first section whose bottom lies below Y; zero-height sections are never
        // returned, and a Y past the end gives nullptr.
        if (next > Y) {
            SectionTop = t;
            Index = std::int32_t(i);
            return Sections[i].get();
        }
        t = next;
    }
    return nullptr;
}

TPositionHit TCell::PositionAt(Measurer &AMeasurer, std::int32_t X, std::int32_t Y) {
    std::int32_t top = 0, index = 0;
    TSectionBase *section = SectionAtY(Y, top, index);
    if (!section) return {};
    TPositionHit hit = section->PositionAt(AMeasurer, X, Y - top);
    hit.CaretY += top;
    // When the section names no cell, the hit is credited to this one.
    if (!hit.Cell) hit.Cell = this;
    return hit;
}

std::int32_t TCell::FindText(std::int32_t From, const std::u16string &ToFind, bool MatchCase) {
    for (auto &section : Sections) {
        // The first section reporting a match wins, so sections are searched in document order
        // from From.
        std::int32_t pos = section->FindText(From, ToFind, MatchCase);
        if (pos >= 0) return pos;
    }
    return -1;
}

bool TCell::PositionToPoint(Measurer &AMeasurer, std::int32_t Pos, std::int32_t &X, std::int32_t &Y) {
    for (auto &section : Sections)
        if (section->PositionToPoint(AMeasurer, Pos, X, Y)) return true;
    return false;
}

void TCell::UpdateFonts() {
    for (auto &section : Sections) section->UpdateFonts();
}

void TCell::CopySelection() {
    if (!Document || Document->SelE <= Document->SelB) return;
    for (auto &section : Sections) {
        // Sections are in position order: those ending at or before SelB are skipped, and the loop
        // stops at the first one starting at or after SelE.
        if (section->FirstPos + section->PosCount <= Document->SelB) continue;
        if (section->FirstPos >= Document->SelE) break;
        section->CopySelection();
    }
}

void TCell::DumpSections(DumpWriter &Writer) const {
    for (const auto &section : Sections) section->Dump(Writer);
}

}  // namespace mervo
