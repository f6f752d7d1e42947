// Form fields and image maps. Until forms are built, their tags are skipped like any
// other tag the document does not show; the text around them stays.
#include <memory>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"
#include "html/map/TMapItem.h"
#include "text/TextConvert.h"

namespace mervo {

void THtmlBuilder::BuildFormField() {}

void THtmlBuilder::BuildMap() {
    auto map = std::make_unique<TMapItem>();
    if (const TAttribute *name = Attributes.Find(syName)) map->MapName = UpperAscii(name->Text);
    NextSymbol();
    // Text and other markup inside a MAP are dropped.
    while (Sym != syEndMap && Sym != syEof) {
        if (Sym == syArea) map->AddArea(Attributes);
        NextSymbol();
    }
    // A MAP that the input leaves open is not used.
    if (Sym == syEndMap) Document->MapList.push_back(std::move(map));
}

}  // namespace mervo
