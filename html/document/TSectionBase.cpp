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
    DrawHeight = SectionHeight;
    MaxWidth = Indents.Width;
    return SectionHeight;
}

std::int32_t TSectionBase::Draw(Canvas &, const TRect &, IndentManager &, std::int32_t, std::int32_t Y) {
    Top = Y;
    return Y + SectionHeight;
}

void TSectionBase::SetParent(TSectionList *Doc) {
    Document = Doc;
    UpdateHeight();
}

std::string TSectionBase::DumpHead() const {
    return std::string(ClassName()) + " top=" + std::to_string(Top) +
           " height=" + std::to_string(SectionHeight);
}

void TSectionBase::Dump(DumpWriter &Writer) const {
    Writer.Line(DumpHead());
}

}  // namespace mervo
