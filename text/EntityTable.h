#pragma once
// Named character references: every entity name of HTML 4.01, compared with case.
#include <cstddef>
#include <string_view>

namespace mervo {

/// The longest entity name ("thetasym"); the lexer collects no more before it gives up.
constexpr std::size_t MaxEntityNameLength = 8;

/// The code point that an entity name stands for ("amp" -> 38, "eacute" -> 233), or 0
/// when the name is not an entity. The comparison is exact: "AMP" is not "amp".
char32_t LookupEntity(std::string_view name);

}  // namespace mervo
