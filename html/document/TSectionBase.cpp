/*
 * Default behaviour for sections that hold no text positions: Layout records where the section
 * starts and returns its fixed SectionHeight, Draw records the top again, and Dump writes only the
 * shared head line that subclasses extend through DumpHead.
 */
#include "html/document/TSectionBase.h"

#include "html/document/IndentManager.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionList.h"

namespace mervo {

std::int32_t TSectionBase::Layout(Measurer &, std::int32_t Y, IndentManager &Indents, std::int32_t &MaxWidth,
                                  std::int32_t &Curs) {
    Top = Y;
    FirstPos = Curs;
    PosCount = 0;
    // With nothing to paint beyond its fixed height, the painted extent starts equal to
    // SectionHeight.
    DrawHeight = SectionHeight;
    MaxWidth = Indents.Width;
    return SectionHeight;
}

std::int32_t TSectionBase::Draw(Canvas &, PaintContext &, const TRect &, IndentManager &, std::int32_t,
                                std::int32_t Y) {
    Top = Y;
    return Y + SectionHeight;
}

void TSectionBase::SetParent(TSectionList *Doc) {
    Document = Doc;
    // UpdateHeight comes after the assignment because a height that follows the document's font
    // size needs the new Document.
    UpdateHeight();
}

DumpWriter &TSectionBase::DumpHead(DumpWriter &Writer) const {
    return Writer.Begin(ClassName()).Field("top", Top).Field("height", SectionHeight);
}

void TSectionBase::Dump(DumpWriter &Writer) const {
    DumpHead(Writer).End();
}

}  // namespace mervo
