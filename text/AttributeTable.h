#pragma once
// The reader's table of recognised attribute names.
#include <string_view>

#include "text/HtmlSymbols.h"

namespace mervo {

/// The attribute symbol of an upper-case attribute name, or syNoAttr when the name is
/// not in the table.
THtmlSymbol LookupAttribute(std::string_view upperName);

}  // namespace mervo
