#pragma once
// The search engine's settings: the defaults of section [MERVO] and the named search
// directories of section [SrhPath]. The keys themselves are listed in SettingsKeys.h.
#include <string>
#include <utility>
#include <vector>

#include "app/ViewerSettings.h"

namespace mervo {

class TIniFile;

// Every key of [MERVO]; a missing key keeps its default (Directory: the home directory).
TSearchDefaults ReadSearchDefaults(const TIniFile &Ini);
// Writes the keys the defaults dialog edits: the six texts, then IncludeSub, HideDir,
// Dir_RO, HideAdv, HideFT and Snippets. ConvertSymbol is never written.
void WriteSearchDefaults(TIniFile &Ini, const TSearchDefaults &Defaults);

// The path list: description and directory pairs in file order; none without a file.
using TPathList = std::vector<std::pair<std::string, std::string>>;
TPathList ReadPathList(const TIniFile &Ini);
// Erases the section and writes every pair again in list order.
void WritePathList(TIniFile &Ini, const TPathList &Paths);
// The directory stored under a description; empty when there is none.
std::string LookUpPath(const TIniFile &Ini, const std::string &Description);

}  // namespace mervo
