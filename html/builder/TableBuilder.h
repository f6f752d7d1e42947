#pragma once
// The table builder's bound on nesting and the attribute words of table rows, cells
// and captions.
#include <cstdint>
#include <optional>
#include <string>

#include "html/document/Alignment.h"
#include "text/TAttribute.h"

namespace mervo {

// Tables nested deeper than this are not built (their rows and cells continue the
// deepest table), so neither the builder nor layout recurses without bound.
constexpr std::int32_t MaxTableDepth = 32;

// ALIGN of TD, TH and TR: "left" 1, "center" 2, "right" 3, anything else or none 0
// (compared in lower case).
std::optional<TAlignment> CellAlignment(const TAttributeList &Attributes);
// VALIGN: "top" 0, "middle" 1, "bottom" 2, anything else or none Default.
TVerticalAlignment VerticalAlignment(const TAttributeList &Attributes, TVerticalAlignment Default);
// True when Text is "bottom" in any letter case.
bool IsBottom(std::u16string_view Text);

}  // namespace mervo
