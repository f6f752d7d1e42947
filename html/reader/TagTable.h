#pragma once
// The reader's table of recognised tag names and the set of tags whose attributes
// the builder reads.
#include <string_view>

#include "text/HtmlSymbols.h"

namespace mervo {

/// Looks up an upper-case tag name; gives its start symbol (or, when isEnd, its end
/// symbol) and true, or false when the name, or its end form, is not recognised.
bool LookupTag(std::string_view upperName, bool isEnd, THtmlSymbol &sym);

/// True for the start tags whose attributes are kept in THtmlReader::Attributes; the
/// attributes of every other tag are read and discarded.
bool KeepsAttributes(THtmlSymbol sym);

}  // namespace mervo
