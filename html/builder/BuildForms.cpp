// Form fields and image maps. Until forms and maps are built, their tags are skipped
// like any other tag the document does not show; the text around them stays.
#include "html/builder/THtmlBuilder.h"

namespace mervo {

void THtmlBuilder::BuildFormField() {}

void THtmlBuilder::BuildMap() {}

}  // namespace mervo
