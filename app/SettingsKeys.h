#pragma once
// Every key of MERVO.INI, listed once: its section, its name as the program writes it,
// its type and its default. Whoever reads or writes a key goes through this table, so a
// key cannot be read under one default and written under another. Names compare without
// regard to case in the file, so older spellings ("MENUBAR", "DIR_RO") read the same key.
#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace mervo {

class TIniFile;

// The kinds of value the file holds.
enum class TSettingType { Flag, Integer, Text, Colour };

template <TSettingType Type>
struct TSettingValue;
template <>
struct TSettingValue<TSettingType::Flag> {
    using type = bool;
};
template <>
struct TSettingValue<TSettingType::Integer> {
    using type = std::int32_t;
};
template <>
struct TSettingValue<TSettingType::Text> {
    using type = const char *;
};
template <>
struct TSettingValue<TSettingType::Colour> {
    using type = TColor;
};

// One key: where it lives, its type and the value a missing or unreadable key gives.
template <TSettingType Type>
struct TSetting {
    const char *Section;
    const char *Key;
    typename TSettingValue<Type>::type Default;
};
using TFlagSetting = TSetting<TSettingType::Flag>;
using TIntegerSetting = TSetting<TSettingType::Integer>;
using TTextSetting = TSetting<TSettingType::Text>;
using TColorSetting = TSetting<TSettingType::Colour>;

// Writes the settings held in ini (see TIniFile::Hold) as one whole file. When it cannot
// be written, the file stays as it was, a message box says so ("Cannot write file:
// NAME (reason)") and the result is false.
bool SaveSettings(TIniFile &ini);

// Reads a key; a missing or unreadable value gives the table's default.
bool ReadSetting(const TIniFile &ini, const TFlagSetting &setting);
std::int32_t ReadSetting(const TIniFile &ini, const TIntegerSetting &setting);
std::string ReadSetting(const TIniFile &ini, const TTextSetting &setting);
// Reads a key whose missing value leaves what the program holds now (a window position,
// a value a dialog may have changed). A blank colour leaves `current` too.
bool ReadSetting(const TIniFile &ini, const TFlagSetting &setting, bool current);
std::int32_t ReadSetting(const TIniFile &ini, const TIntegerSetting &setting, std::int32_t current);
std::string ReadSetting(const TIniFile &ini, const TTextSetting &setting, const std::string &current);
TColor ReadSetting(const TIniFile &ini, const TColorSetting &setting, TColor current);

// Writes a key; false when the file cannot be written.
bool WriteSetting(TIniFile &ini, const TFlagSetting &setting, bool value);
bool WriteSetting(TIniFile &ini, const TIntegerSetting &setting, std::int32_t value);
bool WriteSetting(TIniFile &ini, const TTextSetting &setting, const std::string &value);
bool WriteSetting(TIniFile &ini, const TColorSetting &setting, TColor value);

namespace settings {

// [Windows]: the main window; Save Options writes all but RTitle.
inline constexpr const char *kWindows = "Windows";
inline constexpr TTextSetting RTitle{kWindows, "RTitle", ""};
inline constexpr TIntegerSetting WinState{kWindows, "WinState", 0};
// The values of WinState; any other reads as normal.
inline constexpr int kWinStateNormal = 0;
inline constexpr int kWinStateMinimized = 1;
inline constexpr int kWinStateMaximized = 2;
inline constexpr TIntegerSetting Top{kWindows, "Top", 85};
inline constexpr TIntegerSetting Left{kWindows, "Left", 122};
inline constexpr TIntegerSetting Height{kWindows, "Height", 458};
inline constexpr TIntegerSetting Width{kWindows, "Width", 622};
inline constexpr TFlagSetting ToolBar{kWindows, "ToolBar", true};
inline constexpr TFlagSetting Location{kWindows, "Location", true};
inline constexpr TFlagSetting DirButton{kWindows, "DirButton", true};
inline constexpr TFlagSetting StatusBar{kWindows, "StatusBar", true};
inline constexpr TFlagSetting MenuBar{kWindows, "MenuBar", true};
inline constexpr TFlagSetting AutoSave{kWindows, "AutoSave", true};

// [HTMLViewer1]: the browser viewer. Save Options writes the three flags, the viewer
// preferences the fonts and colours.
inline constexpr const char *kHTMLViewer1 = "HTMLViewer1";
inline constexpr TFlagSetting ImgCache{kHTMLViewer1, "ImgCache", true};
inline constexpr TFlagSetting DisplayImg{kHTMLViewer1, "DisplayImg", true};
inline constexpr TFlagSetting AutoRefresh{kHTMLViewer1, "AutoRefresh", false};
inline constexpr TTextSetting FontName{kHTMLViewer1, "FontName", "Times New Roman"};
inline constexpr TTextSetting PreFontName{kHTMLViewer1, "PreFontName", "Courier New"};
inline constexpr TIntegerSetting FontSize{kHTMLViewer1, "FontSize", 12};
inline constexpr TColorSetting FontColor{kHTMLViewer1, "FontColor", clBtnText};
inline constexpr TColorSetting LinkColor{kHTMLViewer1, "LinkColor", clBlue};
inline constexpr TColorSetting Background{kHTMLViewer1, "Background", clBtnFace};
// Images the browser viewer's cache keeps while ImgCache is ticked.
inline constexpr int kImageCacheCountOn = 5;

// [StartUp]: the first page and the idle return, written by the home page dialog.
inline constexpr const char *kStartUp = "StartUp";
inline constexpr TFlagSetting LoadHome{kStartUp, "LoadHome", false};
inline constexpr TFlagSetting ShowVUNO{kStartUp, "ShowVUNO", false};
inline constexpr TTextSetting HomePage{kStartUp, "HomePage", ""};
inline constexpr TFlagSetting GoBack{kStartUp, "GoBack", false};
inline constexpr TIntegerSetting IdleSec{kStartUp, "IdleSec", 5};

// [MERVO]: the search engine defaults, written by the search engine preferences. An
// empty Directory stands for the user's home directory.
inline constexpr const char *kMERVO = "MERVO";
inline constexpr TTextSetting Heading{kMERVO, "Heading", "MERVO HyperText Information Retrieval System"};
inline constexpr TTextSetting SubHeading{
    kMERVO, "SubHeading", "You may change the default headings by goto OPTIONS | Search Engine Preferences."};
inline constexpr TTextSetting StartCpt{kMERVO, "StartCpt", "Start"};
inline constexpr TTextSetting FileType{kMERVO, "FileType", "*.htm"};
inline constexpr TTextSetting Directory{kMERVO, "Directory", ""};
inline constexpr TTextSetting SrhBanner{
    kMERVO, "SrhBanner",
    "<H4><IMG SRC=MERVO.GIF>You can change the color of screen by goto OPTIONS | Viewer Perferences. "
    "You may display your own message and logo here by goto OPTIONS | Search Engine Preferences.</H4>"};
inline constexpr TFlagSetting IncludeSub{kMERVO, "IncludeSub", true};
inline constexpr TFlagSetting HideDir{kMERVO, "HideDir", false};
inline constexpr TFlagSetting HideFT{kMERVO, "HideFT", false};
inline constexpr TFlagSetting HideAdv{kMERVO, "HideAdv", false};
inline constexpr TFlagSetting Dir_RO{kMERVO, "Dir_RO", false};
inline constexpr TFlagSetting ConvertSymbol{kMERVO, "ConvertSymbol", true};
// Results pages show where the words occur in each document.
inline constexpr TFlagSetting Snippets{kMERVO, "Snippets", true};

// [Editor] and [WebBrowser]: the tool button's program and the program for "http" links,
// written by the helper applications dialog (which removes the section when blank).
inline constexpr TTextSetting EditorProgram{"Editor", "Program", ""};
inline constexpr TTextSetting WebBrowserProgram{"WebBrowser", "Program", ""};

// Sections whose keys are the entries of a list, each written whole by its dialog.
inline constexpr const char *kHelpers = "Helpers";      // extension = application
inline constexpr const char *kSrhPath = "SrhPath";      // description = directory
inline constexpr const char *kDirectory = "Directory";  // ButtonN = target,caption,local
// The key of directory button `index` (0 to 6) in [Directory].
std::string DirButtonKey(int index);

}  // namespace settings

}  // namespace mervo
