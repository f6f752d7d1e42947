// TABLE. Until tables are laid out, a table is skipped whole: everything up to its
// end tag (nested tables included) is left out of the document.
#include "html/reader/builder/THtmlBuilder.h"

namespace mervo {

void THtmlBuilder::BuildTable() {
    std::int32_t open = 1;
    NextSymbol();
    while (Sym != syEof) {
        if (Sym == syTable) {
            ++open;
        } else if (Sym == syEndTable && --open == 0) {
            break;
        }
        NextSymbol();
    }
    NextSymbol();
}

}  // namespace mervo
