#pragma once
// The plain-text export: a document's source lines with their tags removed.
#include <string>

namespace mervo {

// The name the export is written under, in the user's private temporary folder.
inline constexpr const char *kExportFileName = "TMPFILE.TXT";

// Writes the lines of the HTML file Source to Destination as UTF-8 plain text, each
// line with its tags removed; a tag spread over several lines is removed whole. Throws
// EInOutError when Source cannot be read or Destination cannot be written.
void ExportPlainText(const std::string &Source, const std::string &Destination);

}  // namespace mervo
