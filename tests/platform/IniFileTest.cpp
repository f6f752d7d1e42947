/*
 * Tests the settings-file reader and writer TIniFile against real files in a temporary directory.
 * Without Hold, every read and write goes to the file as it is on disk. After Hold, reads and
 * writes use a copy taken at that moment, until Commit writes it in one step. Writes replace the
 * file through a temporary file and a rename, which the tests watch through TFaultyFileLayer: it
 * counts renames and can inject a full disk, a failing flush or rename, or a kill part-way
 * through. Parameterised suites cover the integer and colour text forms, and separate tests cover
 * ColorToString, StringToColor and IsBlank.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/ColorText.h"
#include "platform/IniFile.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempFiles.h"

namespace mervo {
namespace {

using test::ReadFileText;
using test::TempDir;
using test::WriteFileText;

// Each test gets its own directory, so the settings file starts out missing.
class IniFileTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string path = dir.File("MERVO.INI");
    TIniFile ini{path};
};

// Every reader returns its default when the file is missing. Erasing a section there reports
// success without creating the file.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndEmptySections) {
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.ReadString("Windows", "RTitle", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadInteger("Windows", "Top", 85), 85);
    EXPECT_TRUE(ini.ReadBool("Windows", "ToolBar", true));
    EXPECT_EQ(ini.ReadColor("HTMLViewer1", "FontColor", clBtnText), clBtnText);
    EXPECT_TRUE(ini.ReadSection("Helpers").empty());
    EXPECT_FALSE(ini.SectionExists("Helpers"));
    EXPECT_TRUE(ini.EraseSection("Helpers"));
    EXPECT_FALSE(ini.Exists()) << "removing from a missing file creates nothing";
}

struct IntegerCase {
    const char *stored;
    std::int32_t expected;
};

// Each IntegerCase writes its text as the only key of [StartUp] and reads it back with -999 as the
// default.
class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsDecimalAndBothHexadecimalForms) {
    WriteFileText(path, std::string("[StartUp]\nIdleSec=") + GetParam().stored + "\n");
    EXPECT_EQ(ini.ReadInteger("StartUp", "IdleSec", -999), GetParam().expected) << GetParam().stored;
}

// Accepted forms are an optional sign, decimal, or 0x or $ hexadecimal in either letter case, with
// blanks allowed around the number. Hexadecimal wraps to 32 bits, so $FFFFFFFF reads as -1. A
// decimal value past the int32 range, nine hex digits, trailing text, inner blanks, or a sign or
// prefix alone all give the default.
INSTANTIATE_TEST_SUITE_P(Forms, IniIntegerTest,
                         ::testing::Values(IntegerCase{"12", 12}, IntegerCase{"-7", -7}, IntegerCase{"+5", 5},
                                           IntegerCase{"0x1E", 30}, IntegerCase{"0X1e", 30},
                                           IntegerCase{"$1E", 30}, IntegerCase{"$1e", 30},
                                           IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                                           IntegerCase{"  42  ", 42}, IntegerCase{"2147483647", 2147483647},
                                           IntegerCase{"-2147483648", INT32_MIN},
                                           // Not numbers: the default.
                                           IntegerCase{"", -999}, IntegerCase{"abc", -999},
                                           IntegerCase{"12abc", -999}, IntegerCase{"0x", -999},
                                           IntegerCase{"$", -999}, IntegerCase{"-", -999},
                                           IntegerCase{"1 2", -999}, IntegerCase{"2147483648", -999},
                                           IntegerCase{"$123456789", -999}, IntegerCase{"0xG1", -999}));

// Any integer other than 0 reads as true. Text that is not a number leaves the default, so E reads
// as whichever default is passed. Writing a flag stores 1 or 0.
TEST_F(IniFileTest, FlagsAreTrueForAnyNonZeroNumber) {
    WriteFileText(path, "[W]\nA=0\nB=1\nC=7\nD=-1\nE=yes\n");
    EXPECT_FALSE(ini.ReadBool("W", "A", true));
    EXPECT_TRUE(ini.ReadBool("W", "B", false));
    EXPECT_TRUE(ini.ReadBool("W", "C", false));
    EXPECT_TRUE(ini.ReadBool("W", "D", false));
    EXPECT_TRUE(ini.ReadBool("W", "E", true)) << "not a number: the default";
    EXPECT_FALSE(ini.ReadBool("W", "E", false));
    ASSERT_TRUE(ini.WriteBool("W", "F", true));
    ASSERT_TRUE(ini.WriteBool("W", "G", false));
    EXPECT_NE(ReadFileText(path).find("F=1\nG=0\n"), std::string::npos);
}

struct ColorCase {
    const char *stored;
    TColor expected;  // with clGreen as the current colour
};

// Each ColorCase stores its text under FontColor and reads it with clGreen as the current colour.
class IniColorTest : public IniFileTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(IniColorTest, ReadsIdentifiersAndNumbersAndKeepsTheColourOtherwise) {
    WriteFileText(path, std::string("[HTMLViewer1]\nFontColor=") + GetParam().stored + "\n");
    EXPECT_EQ(ini.ReadColor("HTMLViewer1", "FontColor", clGreen), GetParam().expected) << GetParam().stored;
}

// Identifiers match without regard to letter case, and numbers take the same forms as integers.
// Numbers are accepted at -21 and $02FFFFFF but not at -22 or $03000000, and -1 ($FFFFFFFF) reads
// as clScrollBar. Blank text, unknown names and HTML forms such as red or #FF0000 keep the current
// colour.
INSTANTIATE_TEST_SUITE_P(
    Forms, IniColorTest,
    ::testing::Values(ColorCase{"clRed", clRed}, ColorCase{"$000000FF", clRed}, ColorCase{"CLRED", clRed},
                      ColorCase{"0xFF", clRed}, ColorCase{"255", clRed}, ColorCase{"clBtnFace", clBtnFace},
                      ColorCase{"clbtntext", clBtnText}, ColorCase{"-21", clBtnHighlight},
                      ColorCase{"$FFFFFFFF", clScrollBar}, ColorCase{"$02FFFFFF", 0x02FFFFFF},
                      // Blank: unchanged.
                      ColorCase{"", clGreen}, ColorCase{" ", clGreen},
                      // Neither identifier nor number in range: unchanged.
                      ColorCase{"clNoSuchColour", clGreen}, ColorCase{"red", clGreen},
                      ColorCase{"#FF0000", clGreen}, ColorCase{"-22", clGreen},
                      ColorCase{"$03000000", clGreen}));

// A colour with a name is written as that name, and any other as $ and eight hex digits. The bytes
// appear in reverse of the RGBColor arguments, so RGBColor(0x56, 0x34, 0x12) becomes $00123456 and
// reads back unchanged.
TEST_F(IniFileTest, ColoursAreWrittenAsIdentifierOrEightHexDigits) {
    ASSERT_TRUE(ini.WriteColor("V", "A", clNavy));
    ASSERT_TRUE(ini.WriteColor("V", "B", clBtnFace));
    ASSERT_TRUE(ini.WriteColor("V", "C", RGBColor(0x56, 0x34, 0x12)));
    EXPECT_EQ(ReadFileText(path), "[V]\nA=clNavy\nB=clBtnFace\nC=$00123456\n");
    EXPECT_EQ(ini.ReadColor("V", "C", clBlack), RGBColor(0x56, 0x34, 0x12));
}

// Each of the 16 standard colours, and each system colour from -1 down to -21, must turn into a
// name starting with cl and back into the same value. A colour without a name becomes $ and eight
// hex digits.
TEST(ColorText, EveryIdentifierRoundTrips) {
    const TColor standard[] = {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                               clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
    for (TColor c : standard) {
        std::string name = ColorToString(c);
        EXPECT_EQ(name.rfind("cl", 0), 0u) << c;
        EXPECT_EQ(StringToColor(name), c) << name;
    }
    for (TColor c = -1; c >= -21; --c) {
        std::string name = ColorToString(c);
        EXPECT_EQ(name.rfind("cl", 0), 0u) << c;
        EXPECT_EQ(StringToColor(name), c) << name;
    }
    EXPECT_EQ(ColorToString(clRed), "clRed");
    EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
    EXPECT_EQ(ColorToString(0x00ABCDEF), "$00ABCDEF");
}

// Section and key names match regardless of letter case, and rewriting a value keeps the key as it
// is spelled in the file.
TEST_F(IniFileTest, NamesCompareWithoutLetterCase) {
    WriteFileText(path, "[windows]\nmenubar=0\nWINSTATE=2\n");
    EXPECT_FALSE(ini.ReadBool("Windows", "MenuBar", true));
    EXPECT_EQ(ini.ReadInteger("WINDOWS", "WinState", 0), 2);
    ASSERT_TRUE(ini.WriteInteger("Windows", "WinState", 1));
    EXPECT_EQ(ReadFileText(path), "[windows]\nmenubar=0\nWINSTATE=1\n") << "key keeps the file's spelling";
}

// The file is created on the first write, and each new section is appended after a blank line.
TEST_F(IniFileTest, WritingCreatesFileSectionAndKey) {
    ASSERT_TRUE(ini.WriteString("Windows", "Top", "85"));
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=85\n");
    ASSERT_TRUE(ini.WriteInteger("Windows", "Left", -3));
    ASSERT_TRUE(ini.WriteString("HTMLViewer1", "FontName", "Times New Roman"));
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=85\nLeft=-3\n\n[HTMLViewer1]\nFontName=Times New Roman\n");
    EXPECT_EQ(ini.ReadString("htmlviewer1", "fontname", ""), "Times New Roman");
}

// Editing a file changes only what is written. The text before = in "Top = 10" is kept, and a new
// key goes after the section's last key line, before the blank line. New lines use the file's CRLF
// endings, and the final line, which lacks an ending, gets one before y is added.
TEST_F(IniFileTest, WritingLeavesEveryOtherLineAlone) {
    const std::string before =
        "; my settings\r\n"
        "[Windows]\r\n"
        "Top = 10\r\n"
        "odd line without equals\r\n"
        "Left=20\r\n"
        "\r\n"
        "[Helpers]\r\n"
        "txt=/usr/bin/less\r\n"
        "\r\n"
        "[Other]\r\n"
        "x=1";
    WriteFileText(path, before);
    ASSERT_TRUE(ini.WriteInteger("Windows", "Top", 99));
    ASSERT_TRUE(ini.WriteInteger("Windows", "Width", 622));
    ASSERT_TRUE(ini.WriteString("Other", "y", "2"));
    EXPECT_EQ(ReadFileText(path),
              "; my settings\r\n"
              "[Windows]\r\n"
              "Top =99\r\n"
              "odd line without equals\r\n"
              "Left=20\r\n"
              "Width=622\r\n"
              "\r\n"
              "[Helpers]\r\n"
              "txt=/usr/bin/less\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "y=2\r\n");
}

// A file that ends in a lone "\r" (cut off, or written by a program of another
// platform): lines written after it must still be lines of their own.
TEST_F(IniFileTest, AFileEndingInALoneCarriageReturnStillTakesNewLines) {
    // For each ending, the expected file is the old text followed by \n, a blank line and the new
    // section, so the section is not joined to the last line. The second write then checks that
    // both keys read back.
    for (const std::string &last : {std::string("[Options]\rWidth=5\r"), std::string("x\r")}) {
        WriteFileText(path, last);
        ASSERT_TRUE(ini.WriteString("New", "Key", "value"));
        EXPECT_EQ(ReadFileText(path), last + "\n\n[New]\nKey=value\n");
        ASSERT_TRUE(ini.WriteString("New", "Other", "more"));
        EXPECT_EQ(ini.ReadString("New", "Key", "missing"), "value") << last;
        EXPECT_EQ(ini.ReadString("New", "Other", "missing"), "more") << last;
    }
}

// Keys are listed once each, in file order. The line without = is skipped, and DOCS, a repeat of
// Docs in another case, is neither listed again nor read. Blanks around = are dropped from both
// names and values.
TEST_F(IniFileTest, SectionKeysAreListedInFileOrder) {
    WriteFileText(path,
                  "[SrhPath]\nDocs=/home/u/docs\nnot a key\nManual = /usr/share/doc\nDOCS=/again\n"
                  "[Next]\nz=1\n");
    EXPECT_EQ(ini.ReadSection("srhpath"), (std::vector<std::string>{"Docs", "Manual"}));
    auto values = ini.ReadSectionValues("SrhPath");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], (std::pair<std::string, std::string>{"Manual", "/usr/share/doc"}));
    EXPECT_EQ(ini.ReadString("SrhPath", "docs", ""), "/home/u/docs") << "a repeated key reads as its first";
}

// EraseSection removes every section of that name in any case, [Helpers] and the later [helpers],
// each with its keys and with the blank line after [Helpers]. The section can then be written
// again.
TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSection) {
    WriteFileText(path,
                  "[Windows]\nTop=1\n\n[Helpers]\ntxt=a\ndoc=b\n\n[Editor]\nProgram=vi\n[helpers]\nold=c\n");
    ASSERT_TRUE(ini.EraseSection("HELPERS"));
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=1\n\n[Editor]\nProgram=vi\n");
    EXPECT_TRUE(ini.ReadSection("Helpers").empty());
    ASSERT_TRUE(ini.WriteString("Helpers", "htm", "(Save to disk)"));
    EXPECT_EQ(ini.ReadSection("Helpers"), (std::vector<std::string>{"htm"}));
    // DeleteKey finds the key regardless of letter case.
    ASSERT_TRUE(ini.DeleteKey("Editor", "program"));
    EXPECT_EQ(ini.ReadString("Editor", "Program", "none"), "none");
}

TEST_F(IniFileTest, LongValuesKeepTheirFullLength) {
    const std::string longValue(1000, 'x');
    ASSERT_TRUE(ini.WriteString("StartUp", "HomePage", longValue));
    EXPECT_EQ(ini.ReadString("StartUp", "HomePage", ""), longValue);
}

// Line breaks in a value are written as blanks, so the value cannot start a [Windows] section of
// its own.
TEST_F(IniFileTest, ValuesCannotAddLinesOrSections) {
    ASSERT_TRUE(ini.WriteString("StartUp", "HomePage", "a.htm\n[Windows]\nWinState=2"));
    EXPECT_FALSE(ini.SectionExists("Windows"));
    EXPECT_EQ(ini.ReadString("StartUp", "HomePage", ""), "a.htm [Windows] WinState=2");
}

// Nothing is cached without Hold. A change made to the file directly, or by another TIniFile, is
// seen by the next read.
TEST_F(IniFileTest, EveryAccessSeesTheFileAsItIsNow) {
    ASSERT_TRUE(ini.WriteString("Helpers", "txt", "/bin/a"));
    EXPECT_EQ(ini.ReadString("Helpers", "txt", ""), "/bin/a");
    WriteFileText(path, "[Helpers]\ntxt=/bin/b\n");
    EXPECT_EQ(ini.ReadString("Helpers", "txt", ""), "/bin/b");
    TIniFile other(path);
    ASSERT_TRUE(other.WriteString("Helpers", "txt", "/bin/c"));
    EXPECT_EQ(ini.ReadString("Helpers", "txt", ""), "/bin/c");
}

TEST_F(IniFileTest, DamagedFilesReadAsDefaults) {
    // Binary bytes, NULs inside and at the end (the array's own terminator is kept).
    static const char binary[] = "\0\x01\x02\xff\xfe[\0]=\x80\x81\n\r\r\n\xc3(";
    // The cases are an empty file, binary bytes, an unclosed header, empty names, and 100000 [
    // bytes. In each of them every lookup finds nothing.
    const std::string cases[] = {
        "",
        std::string(binary, sizeof binary),
        "no equals here\nnor here\n[Windows\nWinState=2\n",
        "=5\n[]\n=\n[ ]\nTop\n",
        std::string(100000, '['),
    };
    for (const std::string &content : cases) {
        WriteFileText(path, content);
        EXPECT_EQ(ini.ReadInteger("Windows", "WinState", 0), 0);
        EXPECT_EQ(ini.ReadString("Windows", "RTitle", "d"), "d");
        EXPECT_EQ(ini.ReadColor("HTMLViewer1", "FontColor", clBtnText), clBtnText);
        EXPECT_TRUE(ini.ReadSection("Windows").empty());
        // Writing into such a file keeps its bytes and adds the key.
        ASSERT_TRUE(ini.WriteInteger("Windows", "WinState", 2));
        EXPECT_EQ(ini.ReadInteger("Windows", "WinState", 0), 2);
        // The file's old bytes stay as its prefix, and the new key follows them.
        EXPECT_EQ(ReadFileText(path).substr(0, content.size()), content);
    }
}

// The path lies in a missing directory, so the write returns false and the read still gives its
// default.
TEST_F(IniFileTest, WritingToAnImpossiblePlaceReportsFailure) {
    TIniFile nowhere(dir.File("no/such/dir/MERVO.INI"));
    EXPECT_FALSE(nowhere.WriteString("Windows", "Top", "1"));
    EXPECT_EQ(nowhere.ReadString("Windows", "Top", "d"), "d");
}

// The files in dir other than the settings file: a failed write leaves no litter.
std::vector<std::string> OtherFiles(const TempDir &dir) {
    std::vector<std::string> names;
    // Any name other than MERVO.INI, such as a leftover temporary file, is collected.
    for (const auto &entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename() != "MERVO.INI") names.push_back(entry.path().filename().string());
    return names;
}

// A named fault: arrange sets it on the layer, and error is the errno value LastError must report.
struct WriteFault {
    const char *name;
    void (*arrange)(test::TFaultyFileLayer &);
    int error;
};

class IniWriteFaultTest : public IniFileTest, public ::testing::WithParamInterface<WriteFault> {};

// While the layer is alive, both a write and an erase fail and LastError gives the errno. The old
// file stays exactly as it was, and no other file is left in the directory.
TEST_P(IniWriteFaultTest, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    // 20000 semicolons make the file larger than 4096 bytes, so the DiskFullAtFourKilobytes fault
    // strikes part-way through the write.
    const std::string old = "[Windows]\r\nTop=1\r\n" + std::string(20000, ';') + "\r\n[SrhPath]\r\nA=/a\r\n";
    WriteFileText(path, old);
    test::TFaultyFileLayer layer;
    GetParam().arrange(layer);
    EXPECT_FALSE(ini.WriteString("Windows", "Top", "2"));
    EXPECT_EQ(ini.LastError(), GetParam().error);
    EXPECT_FALSE(ini.EraseSection("SrhPath"));
    EXPECT_EQ(ReadFileText(path), old);
    EXPECT_TRUE(OtherFiles(dir).empty()) << "the temporary file is removed";
}

// There are four faults: no space at all, space for 4096 bytes, a flush error EIO, and a rename
// error EXDEV. Each test instance is named after its fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, IniWriteFaultTest,
    ::testing::Values(
        WriteFault{"DiskFullAtOnce", [](test::TFaultyFileLayer &l) { l.SpaceLeft = 0; }, ENOSPC},
        WriteFault{"DiskFullAtFourKilobytes", [](test::TFaultyFileLayer &l) { l.SpaceLeft = 4096; }, ENOSPC},
        WriteFault{"FlushFails", [](test::TFaultyFileLayer &l) { l.SyncError = EIO; }, EIO},
        WriteFault{"RenameFails", [](test::TFaultyFileLayer &l) { l.RenameError = EXDEV; }, EXDEV}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, AProgramKilledWhileWritingLeavesTheOldFile) {
    const std::string old = "[SrhPath]\nA=/a\nB=/b\nC=/c\n";
    WriteFileText(path, old);
    test::TFaultyFileLayer layer;
    // The layer throws TProgramKilled during the write. The exception must escape WriteString and
    // leave the file as it was.
    layer.KillAfter = 10;
    EXPECT_THROW(ini.WriteString("SrhPath", "D", "/d"), test::TProgramKilled);
    EXPECT_EQ(ReadFileText(path), old);
}

// Hold reads the file once. Later reads, erases and writes use that copy, and Commit writes it
// with a single rename.
TEST_F(IniFileTest, AHeldFileIsReadOnceAndWrittenInOneStep) {
    WriteFileText(path, "[SrhPath]\nOld=/old\n[Windows]\nTop=1\n");
    ini.Hold();
    WriteFileText(path, "[Windows]\nTop=9\n");
    EXPECT_EQ(ini.ReadInteger("Windows", "Top", 0), 1) << "reads answer from the copy read at Hold";

    // A path list saved as erase-then-one-write-per-entry: one file write in the end.
    test::TFaultyFileLayer layer;
    // The erase and the 20 writes change only the held copy, so no rename happens and the disk
    // still has the file written after Hold.
    EXPECT_TRUE(ini.EraseSection("SrhPath"));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(ini.WriteString("SrhPath", "P" + std::to_string(i), "/p"));
    EXPECT_EQ(layer.Renames, 0);
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=9\n") << "nothing reaches the disk before Commit";
    ASSERT_TRUE(ini.Commit());
    EXPECT_EQ(layer.Renames, 1);
    EXPECT_EQ(TIniFile(path).ReadSection("SrhPath").size(), 20u);
    EXPECT_EQ(TIniFile(path).ReadInteger("Windows", "Top", 0), 1) << "the held copy is what is written";
    EXPECT_TRUE(ini.Commit());
    EXPECT_EQ(layer.Renames, 1) << "an unchanged copy is not written again";
}

// A failed Commit reports ENOSPC and keeps the held changes. Once the layer is destroyed at the
// end of the block, the same Commit succeeds.
TEST_F(IniFileTest, AHeldFileThatCannotBeWrittenStaysAsItWasAndCanBeTriedAgain) {
    WriteFileText(path, "[Windows]\nTop=1\n");
    ini.Hold();
    ASSERT_TRUE(ini.WriteString("Windows", "Top", "2"));
    {
        test::TFaultyFileLayer layer;
        // 3 bytes of space is less than the 16 bytes the new file needs.
        layer.SpaceLeft = 3;
        EXPECT_FALSE(ini.Commit());
        EXPECT_EQ(ini.LastError(), ENOSPC);
    }
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=1\n");
    EXPECT_TRUE(ini.Commit());
    EXPECT_EQ(ReadFileText(path), "[Windows]\nTop=2\n");
}

TEST_F(IniFileTest, TwoWritersAtOnceNeverLeaveAPartialFile) {
    // Each writer rewrites its own section of 40 keys; a reader watches the file. Every
    // file it sees, and the last, holds each section whole or not at all.
    const auto writer = [this](const std::string &section) {
        // Each of the 60 rounds holds a fresh copy, erases and rewrites its section with 40 keys,
        // and commits.
        for (int round = 0; round < 60; ++round) {
            TIniFile own(path);
            own.Hold();
            own.EraseSection(section);
            for (int k = 0; k < 40; ++k) own.WriteInteger(section, "K" + std::to_string(k), round);
            EXPECT_TRUE(own.Commit());
        }
    };
    const auto whole = [this](const std::string &section) {
        // A section counts as whole when it is absent or holds all 40 keys.
        const std::size_t keys = TIniFile(path).ReadSection(section).size();
        return keys == 0 || keys == 40;
    };
    std::atomic<bool> done{false};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        // Loops until both writers finish, counting every view of the file with a partial section.
        while (!done)
            if (!whole("A") || !whole("B")) ++broken;
    });
    std::thread a(writer, "A"), b(writer, "B");
    a.join();
    b.join();
    done = true;
    reader.join();
    EXPECT_EQ(broken, 0);
    EXPECT_TRUE(whole("A") && whole("B"));
    // No temporary file may be left in the directory.
    EXPECT_TRUE(OtherFiles(dir).empty());
}

// A UTF-8 byte order mark before the first header does not hide that header, and a write keeps the
// mark at the start.
TEST_F(IniFileTest, AByteOrderMarkHidesNoSectionAndStays) {
    WriteFileText(path, "\xEF\xBB\xBF[Windows]\r\nTop=5\r\n");
    EXPECT_EQ(ini.ReadInteger("Windows", "Top", 0), 5);
    EXPECT_TRUE(ini.SectionExists("Windows"));
    ASSERT_TRUE(ini.WriteInteger("Windows", "Left", 7));
    EXPECT_EQ(ReadFileText(path), "\xEF\xBB\xBF[Windows]\r\nTop=5\r\nLeft=7\r\n");
}

// IsBlank is true when the text sorts at or below a single space, comparing unsigned bytes. "", "
// ", "\t" and "\x01xyz" are blank, while "  ", " a", "a" and the two bytes \xc3\xa9 sort above it.
TEST(IsBlank, ComparesWithASingleBlankInByteOrder) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" "));
    EXPECT_TRUE(IsBlank("\t"));
    EXPECT_TRUE(IsBlank("\x01xyz"));
    EXPECT_FALSE(IsBlank("  "));
    EXPECT_FALSE(IsBlank(" a"));
    EXPECT_FALSE(IsBlank("a"));
    EXPECT_FALSE(IsBlank("\xc3\xa9"));
}

}  // namespace
}  // namespace mervo
