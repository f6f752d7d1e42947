/*
 * Reads and writes the search defaults through two tables that pair each setting with a pointer to
 * a TSearchDefaults member, so reading and writing walk the same keys in the same order. The path
 * list is a separate section that is always rewritten whole.
 */
#include "app/SearchSettings.h"

#include "app/SettingsKeys.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace mervo {

namespace {

struct TTextField {
    const TTextSetting &Setting;
    // A member pointer, applied as d.*Field, lets one loop serve every key of the table.
    std::string TSearchDefaults::*Field;
};
struct TFlagField {
    const TFlagSetting &Setting;
    bool TSearchDefaults::*Field;
};

// The keys the defaults dialog edits, in the order it writes them.
const TTextField kTextFields[] = {
    {settings::Heading, &TSearchDefaults::Heading},     {settings::SubHeading, &TSearchDefaults::SubHeading},
    {settings::StartCpt, &TSearchDefaults::StartCpt},   {settings::FileType, &TSearchDefaults::FileType},
    {settings::Directory, &TSearchDefaults::Directory}, {settings::SrhBanner, &TSearchDefaults::SrhBanner},
};
const TFlagField kFlagFields[] = {
    {settings::IncludeSub, &TSearchDefaults::IncludeSub}, {settings::HideDir, &TSearchDefaults::HideDir},
    {settings::Dir_RO, &TSearchDefaults::DIR_RO},         {settings::HideAdv, &TSearchDefaults::HideAdv},
    {settings::HideFT, &TSearchDefaults::HideFT},         {settings::Snippets, &TSearchDefaults::Snippets},
};

}  // namespace

TSearchDefaults ReadSearchDefaults(const TIniFile &Ini) {
    TSearchDefaults d;
    // Set before the loop because each text read uses the field's current value as its fallback,
    // so a missing Directory key yields the home directory.
    d.Directory = HomeDirectory();
    for (const TTextField &f : kTextFields) d.*f.Field = ReadSetting(Ini, f.Setting, d.*f.Field);
    for (const TFlagField &f : kFlagFields) d.*f.Field = ReadSetting(Ini, f.Setting);
    // ConvertSymbol is read but has no table entry, so WriteSearchDefaults leaves it out.
    d.ConvertSymbol = ReadSetting(Ini, settings::ConvertSymbol);
    return d;
}

void WriteSearchDefaults(TIniFile &Ini, const TSearchDefaults &Defaults) {
    for (const TTextField &f : kTextFields) WriteSetting(Ini, f.Setting, Defaults.*f.Field);
    for (const TFlagField &f : kFlagFields) WriteSetting(Ini, f.Setting, Defaults.*f.Field);
}

TPathList ReadPathList(const TIniFile &Ini) {
    return Ini.ReadSectionValues(settings::kSrhPath);
}

void WritePathList(TIniFile &Ini, const TPathList &Paths) {
    // Erasing first drops descriptions no longer in the list; when a description repeats, the last
    // directory written under it is the one kept.
    Ini.EraseSection(settings::kSrhPath);
    for (const auto &[description, path] : Paths) Ini.WriteString(settings::kSrhPath, description, path);
}

std::string LookUpPath(const TIniFile &Ini, const std::string &Description) {
    return Ini.ReadString(settings::kSrhPath, Description, "");
}

}  // namespace mervo
