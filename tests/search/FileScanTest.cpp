// TFileScan on small trees made in a temporary directory: order of the walk, what is a
// candidate, the content test, the filters, the result lines, the limit and the stop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "search/ScanClock.h"
#include "search/ScanTestTree.h"
#include "search/TFileScan.h"

namespace mervo {
namespace {

using testing::TScanTestTree;

// Files within one directory come back in no fixed order, so comparisons sort both sides; this
// returns a sorted copy.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A scanner set up on the tree the way the search screen sets it up.
struct ScanFixture : ::testing::Test {
    TScanTestTree tree;
    TFileScan scan;
    ScanFixture() {
        scan.Directory = tree.Root();
        // All five kinds are listed so hidden and read-only files are candidates too; the default
        // is only ftNormal, as the defaults test checks.
        scan.FileType = TFileType{ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal};
    }
    // Starts a scan synchronously and returns its lines; each call is a fresh scan unless
    // AppendItems keeps the earlier lines.
    std::vector<std::string> Run() {
        scan.SetStartScan(true);
        return scan.Results();
    }
    // With IncDirName and no extra columns, a found file's line is its full path followed by one
    // space.
    std::string Line(const std::string &relative) const { return tree.Path(relative) + " "; }
    std::vector<std::string> Lines(std::initializer_list<const char *> relatives) const {
        std::vector<std::string> out;
        for (const char *r : relatives) out.push_back(Line(r));
        // Sorted, so it is compared with Sorted(Run()), or used where only one line is expected.
        return Sorted(out);
    }
};

// Reads through the system but can be told to fail opening or reading given names.
class TFaultyReader : public TFileReader {
  public:
    // Both names are compared with the bare file name handed to Open, not with the full path.
    std::string failOpen, failRead;
    bool failEveryOpen = false;
    int opens = 0;
    bool Open(int dirFd, const std::string &name, const std::string &path) override {
        // Counted before any refusal, so tests can tell whether the scanner tried to open a file
        // at all.
        ++opens;
        if (failEveryOpen || name == failOpen) return false;
        // Remembers the opened name so a later Read can fail for it; the -1 stands for a failed
        // read.
        Current_ = name;
        return Real_.Open(dirFd, name, path);
    }
    std::ptrdiff_t Read(char *buffer, std::size_t size) override {
        return Current_ == failRead ? -1 : Real_.Read(buffer, size);
    }
    void Close() override { Real_.Close(); }

  private:
    TPosixFileReader Real_;
    std::string Current_;
};

TEST(FileScanDefaults, PropertiesStartAsDescribed) {
    TFileScan scan;
    EXPECT_EQ(scan.FileType, TFileType{ftNormal});
    EXPECT_TRUE(scan.IncSubDir);
    // Directory defaults to HOME, checked only where HOME is set and non-empty.
    const char *home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(scan.Directory, home);
    }
    EXPECT_FALSE(scan.SearchAllDrives);
    EXPECT_EQ(scan.FileSpecs, "*.*");
    EXPECT_TRUE(scan.SearchStrings.empty());
    EXPECT_EQ(scan.SearchType, st_Or);
    EXPECT_FALSE(scan.CaseSense);
    EXPECT_EQ(scan.FileSize, 0);
    EXPECT_EQ(scan.FileSizeComp, fctNone);
    EXPECT_EQ(scan.FileAge, 0);
    EXPECT_EQ(scan.FileAgeComp, fctNone);
    EXPECT_FALSE(scan.ShowSize || scan.ShowDate || scan.ShowAttr || scan.AppendItems);
    EXPECT_TRUE(scan.IncDirName);
    EXPECT_EQ(scan.MatchLimit, 0);
    EXPECT_FALSE(scan.GetStartScan());
    EXPECT_TRUE(scan.Results().empty());
}

TEST_F(ScanFixture, EachMaskYieldsItsFilesBeforeTheNextAndSubdirectoriesComeLast) {
    tree.Write("a.txt", "");
    tree.Write("b.htm", "");
    tree.Write("c.TXT", "");
    tree.Write("d.html", "");
    tree.Write("e.gif", "");
    tree.Write("sub/f.txt", "");
    tree.Write("sub/g.htm", "");
    // Expected order: a.txt and c.TXT (case ignored) for the first mask, then b.htm and d.html
    // (the three-character extension reaches "html"). e.gif matches neither mask. The
    // subdirectory's files come after every mask of the top directory.
    scan.FileSpecs = "*.txt;*.htm";
    const auto r = Run();
    ASSERT_EQ(r.size(), 6u);
    // Order within one mask is not fixed, so each pair is sorted.
    EXPECT_EQ(Sorted({r[0], r[1]}), Lines({"a.txt", "c.TXT"}));
    EXPECT_EQ(Sorted({r[2], r[3]}), Lines({"b.htm", "d.html"}));
    EXPECT_EQ(r[4], Line("sub/f.txt"));
    EXPECT_EQ(r[5], Line("sub/g.htm"));
}

TEST_F(ScanFixture, AFileSeveralMasksMatchIsReadAndListedOnceAtItsFirstMasksPlace) {
    tree.Write("a.html", "word");
    tree.Write("b.txt", "word");
    TFaultyReader reader;
    scan.SetFileReader(&reader);
    scan.SearchStrings = {"word"};
    // "*.htm" finds ".html" too, so both masks match a.html.
    scan.FileSpecs = "*.txt;*.htm;*.html";
    // b.txt leads because "*.txt" is the first mask, and a.html appears once at the "*.htm"
    // position. Two opens show that each file's content was read only once.
    EXPECT_EQ(Run(), (std::vector<std::string>{Line("b.txt"), Line("a.html")}));
    EXPECT_EQ(reader.opens, 2);
}

TEST_F(ScanFixture, DottedSubdirectoriesAreEntered) {
    // The default "*.*" mask must not keep out directories whose names contain a dot.
    tree.Write("v1.2/doc.htm", "");
    tree.Write("v1.2/deeper.d/more.htm", "");
    tree.Write("plain/x.htm", "");
    EXPECT_EQ(Sorted(Run()), Lines({"v1.2/doc.htm", "v1.2/deeper.d/more.htm", "plain/x.htm"}));
}

TEST_F(ScanFixture, IncSubDirFalseStaysInTheStartDirectory) {
    tree.Write("top.htm", "");
    tree.Write("sub/below.htm", "");
    scan.IncSubDir = false;
    EXPECT_EQ(Run(), Lines({"top.htm"}));
}

TEST_F(ScanFixture, HiddenFilesFollowFileTypeAndReadOnlyFilesAreAlwaysFound) {
    tree.Write(".hidden.htm", "");
    tree.Write("locked.htm", "");
    ::chmod(tree.Path("locked.htm").c_str(), 0444);
    // The leading dot makes ".hidden.htm" hidden. Once FileType holds only ftNormal it drops out,
    // but the read-only file stays.
    EXPECT_EQ(Sorted(Run()), Lines({".hidden.htm", "locked.htm"}));
    scan.FileType = TFileType{ftNormal};
    EXPECT_EQ(Run(), Lines({"locked.htm"}));
}

// The FIFO is never listed and does not block the read. The "up" and "root" links lead back into
// the tree without repeating it, and the dangling link is skipped. The same two lines are expected
// with and without a content test.
TEST_F(ScanFixture, FifoLinksAndLoopsNeitherHangNorRepeat) {
    tree.Write("real.htm", "needle");
    ASSERT_EQ(::mkfifo(tree.Path("pipe.htm").c_str(), 0644), 0);
    tree.MakeDir("sub");
    std::filesystem::create_directory_symlink("..", tree.Path("sub/up"));
    std::filesystem::create_directory_symlink(tree.Root(), tree.Path("sub/root"));
    std::filesystem::create_symlink(tree.Path("real.htm"), tree.Path("sub/link.htm"));
    std::filesystem::create_symlink(tree.Path("gone.htm"), tree.Path("dangling.htm"));
    const auto expected = Lines({"real.htm", "sub/link.htm"});  // a link to a file is that file
    EXPECT_EQ(Sorted(Run()), expected);
    scan.SearchStrings = {"needle"};
    EXPECT_EQ(Sorted(Run()), expected);
}

TEST_F(ScanFixture, AndFindsTheWordsInDifferentBlocks) {
    // The second word lies beyond the first 30000 bytes, and beyond a whole read.
    for (std::size_t offset : {std::size_t(30000 + 5), TContentMatcher::kBlockSize * 2 + 7}) {
        std::string text = "alpha" + std::string(offset, 'x') + "omega";
        // Each loop pass overwrites both files with the new offset. 30005 puts "omega" past byte
        // 30000; kBlockSize*2+7 puts it past two whole blocks.
        tree.Write("both.txt", text);
        tree.Write("first-only.txt", "alpha" + std::string(offset, 'x'));
        scan.SearchStrings = {"alpha", "omega"};
        scan.SearchType = st_And;
        EXPECT_EQ(Run(), Lines({"both.txt"})) << offset;
        scan.SearchType = st_Or;
        EXPECT_EQ(Sorted(Run()), Lines({"both.txt", "first-only.txt"})) << offset;
    }
}

struct StraddleCase {
    std::size_t start;  // where the word begins
    bool withEvents;    // the string-by-string path the buffer events use
};

class Straddle : public ScanFixture, public ::testing::WithParamInterface<StraddleCase> {};

TEST_P(Straddle, AWordAcrossTheBoundaryOfTwoReadsIsFound) {
    const std::string word = "Boundary";
    std::string text(TContentMatcher::kBlockSize * 2 + 100, '.');
    // The file holds "BOUNDARY" while the search word is "Boundary", so a match also needs ASCII
    // folding, since CaseSense is false by default. With start kBlock-2, "BO" ends the first block
    // and "UNDARY" starts the second.
    text.replace(GetParam().start, word.size(), "BOUNDARY");
    tree.Write("a.txt", text);
    scan.SearchStrings = {"nothing-here", word};
    // A do-nothing handler is enough to switch the scanner to the per-string path.
    if (GetParam().withEvents) scan.OnBeforeBufferScan = [](auto &&...) {};
    EXPECT_EQ(Run(), Lines({"a.txt"}));
    scan.SearchType = st_And;
    // "..." occurs in the dots anywhere, so under st_And the outcome rests on the straddling word.
    scan.SearchStrings = {word, "..."};
    EXPECT_EQ(Run(), Lines({"a.txt"}));
}

constexpr std::size_t kBlock = TContentMatcher::kBlockSize;
// Cases cover the 30000-byte mark, one to seven bytes left in the first block, and the second
// block boundary. The last two cases repeat this on the event path.
INSTANTIATE_TEST_SUITE_P(Boundaries, Straddle,
                         ::testing::Values(StraddleCase{30000 - 2, false}, StraddleCase{kBlock - 2, false},
                                           StraddleCase{kBlock - 7, false}, StraddleCase{kBlock - 1, false},
                                           StraddleCase{2 * kBlock - 4, false},
                                           StraddleCase{kBlock - 2, true},
                                           StraddleCase{2 * kBlock - 1, true}));

TEST_F(ScanFixture, OnlyAsciiLettersAreFoldedWithoutCaseSense) {
    tree.Write("a.txt",
               "Caf\xc3\xa9 \xc3\x89"
               "COLE Stra\xc3\x9f"
               "e");  // "Café ÉCOLE Straße" in UTF-8
    struct {
        const char *word;
        bool caseSense;
        bool found;
    } cases[] = {
        {"caf\xc3\xa9", false, true},   // "café": ASCII letters fold
        {"CAF\xc3\x89", false, false},  // "CAFÉ": the accented capital is another byte
        {"\xc3\xa9"
         "cole",
         false, false},  // "école" against "ÉCOLE"
        {"\xc3\x89"
         "cole",
         false, true},  // "Écola" folds only the ASCII letters
        {"cole", false, true},
        {"cole", true, false},
        {"COLE", true, true},
    };
    for (const auto &c : cases) {
        scan.SearchStrings = {c.word};
        scan.CaseSense = c.caseSense;
        // Each case counts lines, because the single file is either listed or not.
        EXPECT_EQ(Run().size(), c.found ? 1u : 0u) << c.word << " caseSense " << c.caseSense;
    }
}

TEST_F(ScanFixture, AnEmptySearchStringIsNeverFound) {
    tree.Write("a.txt", "text");
    scan.SearchStrings = {""};
    // An empty string alone finds nothing. Under st_Or another string can still decide, but under
    // st_And the empty one makes every file fail.
    EXPECT_TRUE(Run().empty());
    scan.SearchStrings = {"", "text"};
    EXPECT_EQ(Run(), Lines({"a.txt"}));
    scan.SearchType = st_And;
    EXPECT_TRUE(Run().empty());
}

TEST_F(ScanFixture, SizeRelationsAtExactly1000Bytes) {
    tree.Write("999.txt", std::string(999, 'a'));
    tree.Write("1000.txt", std::string(1000, 'a'));
    tree.Write("1001.txt", std::string(1001, 'a'));
    struct {
        TFileCompType comp;
        std::vector<std::string> expected;
    } cases[] = {
        {fctNone, Lines({"999.txt", "1000.txt", "1001.txt"})},
        {fctEqual, Lines({"1000.txt"})},
        {fctGreaterThan, Lines({"1001.txt"})},
        {fctLessThan, Lines({"999.txt"})},
        {fctGreaterThanOrEqual, Lines({"1000.txt", "1001.txt"})},
        {fctLessThanOrEqual, Lines({"999.txt", "1000.txt"})},
    };
    // The files of 999, 1000 and 1001 bytes sit on each side of the limit, so every relation is
    // checked at its edge.
    scan.FileSize = 1000;
    for (const auto &c : cases) {
        scan.FileSizeComp = c.comp;
        EXPECT_EQ(Sorted(Run()), c.expected) << int(c.comp);
    }
}

TEST_F(ScanFixture, AgeCountsWholeDaysToTheEndOfToday) {
    const std::time_t now = std::time(nullptr);
    std::tm midnight = LocalTime(now);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // -1 lets mktime work out daylight saving for midnight itself, instead of taking the flag from
    // the current time.
    midnight.tm_isdst = -1;
    const std::time_t todayStart = std::mktime(&midnight);
    tree.Write("today.txt", "");
    // One minute after midnight gives age 0. One hour before midnight already counts as one day,
    // and ten days back gives age 10, the only file above 5.
    tree.SetTime("today.txt", todayStart + 60);
    tree.Write("yesterday.txt", "");
    tree.SetTime("yesterday.txt", todayStart - 3600);
    tree.Write("old.txt", "");
    tree.SetTime("old.txt", todayStart - std::int64_t{10} * 86400);
    struct {
        TFileCompType comp;
        std::int32_t age;
        std::vector<std::string> expected;
    } cases[] = {
        {fctLessThan, 1, Lines({"today.txt"})},
        {fctEqual, 0, Lines({"today.txt"})},
        {fctEqual, 1, Lines({"yesterday.txt"})},
        {fctLessThanOrEqual, 1, Lines({"today.txt", "yesterday.txt"})},
        {fctGreaterThan, 5, Lines({"old.txt"})},
        {fctGreaterThanOrEqual, 1, Lines({"yesterday.txt", "old.txt"})},
    };
    for (const auto &c : cases) {
        scan.FileAgeComp = c.comp;
        scan.FileAge = c.age;
        EXPECT_EQ(Sorted(Run()), c.expected) << int(c.comp) << " " << c.age;
    }
}

TEST_F(ScanFixture, WithoutSearchStringsNoFileIsOpenedAndUnreadableFilesAreListed) {
    tree.Write("a.htm", "x");
    tree.Write("sub/b.htm", "y");
    TFaultyReader reader;
    reader.failEveryOpen = true;
    scan.SetFileReader(&reader);
    EXPECT_EQ(Sorted(Run()), Lines({"a.htm", "sub/b.htm"}));
    // No content test means no file is opened, so a reader that refuses every open changes
    // nothing.
    EXPECT_EQ(reader.opens, 0);
    // With a string, the same files cannot be scanned and say so.
    scan.SearchStrings = {"x"};
    // An error line is the prefix and the path, without the trailing space that a found file's
    // line has.
    EXPECT_EQ(Sorted(Run()), Sorted({kErrorScanningPrefix + tree.Path("a.htm"),
                                     kErrorScanningPrefix + tree.Path("sub/b.htm")}));
}

// The ways a listed file can fail the content test; each gives the error line and the
// scan goes on with the next file.
enum class Unreadable { RemovedBeforeOpening, ReadFails, NoPermission };

class UnreadableFile : public ScanFixture, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFile, GivesTheErrorLineAndTheScanGoesOn) {
    tree.Write("a-good.htm", "word");
    const std::string bad = tree.Write("b-bad.htm", "word");
    tree.Write("sub/c-good.htm", "word");
    TFaultyReader reader;
    switch (GetParam()) {
        case Unreadable::RemovedBeforeOpening:
            scan.CurrInfoLabel = [&](const std::string &path) {
                // This way relies on CurrInfoLabel getting the full path before the file is
                // opened, so the open finds nothing.
                if (path == bad) std::filesystem::remove(bad);
            };
            break;
        case Unreadable::ReadFails:
            // failRead takes the bare name, as Open receives it.
            reader.failRead = "b-bad.htm";
            scan.SetFileReader(&reader);
            break;
        case Unreadable::NoPermission:
            // The root user reads a file with no permission bits, so this way could not fail.
            if (::geteuid() == 0) {
                GTEST_SKIP()
                    << "root reads files without read permission; the other cases cover the error path";
            }
            ::chmod(bad.c_str(), 0);
            break;
    }
    scan.SearchStrings = {"word"};
    EXPECT_EQ(Sorted(Run()),
              Sorted({Line("a-good.htm"), kErrorScanningPrefix + bad, Line("sub/c-good.htm")}));
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableFile,
                         ::testing::Values(Unreadable::RemovedBeforeOpening, Unreadable::ReadFails,
                                           Unreadable::NoPermission));

// The ways a subdirectory can fail to be listed; an error line names it and the scan
// goes on without it.
enum class UnlistableDir { RemovedBeforeEntering, NoPermission };

class UnlistableDirectory : public ScanFixture, public ::testing::WithParamInterface<UnlistableDir> {};

TEST_P(UnlistableDirectory, GivesAnErrorLineAndTheScanGoesOn) {
    tree.Write("top.htm", "");
    tree.Write("bad/inside.htm", "");
    tree.Write("good/inside.htm", "");
    std::string reason;
    if (GetParam() == UnlistableDir::RemovedBeforeEntering) {
        // Removing the folder when it is reported, before it is entered, makes its listing fail.
        scan.OnFoundDirectory = [&](const std::string &, const TSearchRec &rec) {
            if (rec.Name == "bad") std::filesystem::remove_all(tree.Path("bad"));
        };
        reason = "No such file or directory";
    } else {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root lists directories without read permission; removal covers the error path";
        }
        ::chmod(tree.Path("bad").c_str(), 0);
        reason = "Permission denied";
    }
    // A directory error line ends in a slash, then the system's reason in parentheses.
    EXPECT_EQ(Sorted(Run()), Sorted({kErrorScanningPrefix + tree.Path("bad/") + " (" + reason + ")",
                                     Line("top.htm"), Line("good/inside.htm")}));
}

INSTANTIATE_TEST_SUITE_P(Ways, UnlistableDirectory,
                         ::testing::Values(UnlistableDir::RemovedBeforeEntering,
                                           UnlistableDir::NoPermission));

// Records what reaches a sink, to check the kinds of lines.
class TRecordingSink : public TScanSink {
  public:
    std::vector<TResultKind> kinds;
    // The scanner calls Clear when it starts writing to a sink, so kinds holds only the current
    // scan's lines.
    void Clear() override { kinds.clear(); }
    // Answers Stop from this many lines on; 0 never stops.
    std::size_t stopAt = 0;
    TSinkAnswer AddLine(TResultKind kind, const std::string &) override {
        kinds.push_back(kind);
        // For example, with stopAt 2 the first line gets Continue and the second gets Stop.
        return stopAt > 0 && kinds.size() >= stopAt ? TSinkAnswer::Stop : TSinkAnswer::Continue;
    }
    std::size_t LineCount() const override { return kinds.size(); }
};

// A sink that answers Stop ends the walk at once, whatever line made it stop, and the
// scanner writes nothing after that answer: no abort line, no limit line.
TEST_F(ScanFixture, ASinkThatStopsEndsTheScanAtOnce) {
    for (int i = 0; i < 4; ++i) tree.Write("f" + std::to_string(i) + ".txt", "match");
    for (int i = 0; i < 4; ++i) tree.Write("sub/g" + std::to_string(i) + ".txt", "match");
    scan.SearchStrings = {"match"};
    // The counters outlive the loop: the scanner keeps the callbacks for the scan below.
    int candidates = 0, found = 0;
    // Limit 3 would have added a limit line after a third match, and 20 or 0 none. In every case
    // the Stop at the second line comes first and ends the scan.
    for (const std::size_t limit : {0, 3, 20}) {
        SCOPED_TRACE(limit);
        scan.MatchLimit = int(limit);
        TRecordingSink sink;
        sink.stopAt = 2;
        candidates = found = 0;
        scan.CurrInfoLabel = [&](const std::string &) { ++candidates; };
        scan.OnFoundFile = [&](const std::string &, const TSearchRec &) { ++found; };
        scan.SetSink(&sink);
        scan.SetStartScan(true);
        EXPECT_EQ(sink.kinds, (std::vector<TResultKind>{TResultKind::Match, TResultKind::Match}));
        // Two candidates mean no third file was even announced after the Stop.
        EXPECT_EQ(candidates, 2);
        EXPECT_EQ(found, 2);
    }

    // An error line is answered the same way.
    TFaultyReader reader;
    reader.failEveryOpen = true;
    scan.SetFileReader(&reader);
    scan.MatchLimit = 0;
    TRecordingSink sink;
    sink.stopAt = 1;
    scan.SetSink(&sink);
    scan.SetStartScan(true);
    EXPECT_EQ(sink.kinds, std::vector<TResultKind>{TResultKind::Error});
    // One open shows that the walk ended at the first failed file.
    EXPECT_EQ(reader.opens, 1);
}

// mervo-cli's sink: a stream that refuses the lines stops the scan at the first failed
// write instead of walking the rest of the tree.
TEST_F(ScanFixture, AStreamThatCannotBeWrittenStopsTheScan) {
    std::FILE *full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full here";
    for (int i = 0; i < 50; ++i) tree.Write("f" + std::to_string(i) + ".txt", "");
    // Unbuffered, so the first fprintf already fails on /dev/full instead of at a later flush.
    std::setvbuf(full, nullptr, _IONBF, 0);
    TStreamSink sink(full);
    int candidates = 0;
    scan.CurrInfoLabel = [&](const std::string &) { ++candidates; };
    scan.SetSink(&sink);
    scan.SetStartScan(true);
    std::fclose(full);
    EXPECT_FALSE(sink.Written());
    EXPECT_EQ(candidates, 1);
    // A failed write is not counted as a line.
    EXPECT_EQ(sink.LineCount(), 0u);

    // A stream that takes the lines keeps them all.
    std::FILE *memory = std::tmpfile();
    ASSERT_NE(memory, nullptr);
    TStreamSink kept(memory);
    scan.SetSink(&kept);
    // Fifty files and a limit of 10 give ten matches and then the limit line: 11 lines.
    scan.MatchLimit = 10;
    scan.SetStartScan(true);
    EXPECT_TRUE(kept.Written());
    EXPECT_EQ(kept.LineCount(), 11u);  // ten matches and the limit line
    std::rewind(memory);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), memory));
    std::fclose(memory);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    // The limit line is the last one written, followed by its newline.
    EXPECT_EQ(text.substr(text.size() - std::string(kLimitLine).size() - 1), std::string(kLimitLine) + "\n");
}

// With AppendItems the limit counts the lines kept from earlier scans.
TEST_F(ScanFixture, TheMatchLimitCountsLinesKeptFromEarlierScans) {
    for (int i = 0; i < 5; ++i) tree.Write("f" + std::to_string(i) + ".txt", "");
    scan.AppendItems = true;
    scan.IncSubDir = false;
    EXPECT_EQ(Run().size(), 5u);
    scan.MatchLimit = 7;
    // The five kept lines count toward the limit of 7. So two more matches are added, then the
    // limit line: 5 + 2 + 1 = 8.
    const auto r = Run();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r.back(), kLimitLine);
}

TEST_F(ScanFixture, MatchLimitThreeOnTenMatchesGivesThreeLinesAndTheLimitLine) {
    for (int i = 0; i < 5; ++i) tree.Write("f" + std::to_string(i) + ".txt", "match");
    for (int i = 0; i < 5; ++i) tree.Write("sub/g" + std::to_string(i) + ".txt", "match");
    scan.SearchStrings = {"match"};
    scan.MatchLimit = 3;
    int found = 0;
    scan.OnFoundFile = [&](const std::string &, const TSearchRec &) { ++found; };
    const auto r = Run();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], kLimitLine);
    // OnFoundFile fires only for listed matches, not for the seven left out.
    EXPECT_EQ(found, 3);
    EXPECT_EQ(std::string(kLimitLine), "  *** Search Match Limit has been meet!  Search Stopped.");

    TRecordingSink sink;
    scan.SetSink(&sink);
    scan.SetStartScan(true);
    EXPECT_EQ(sink.kinds, (std::vector<TResultKind>{TResultKind::Match, TResultKind::Match,
                                                    TResultKind::Match, TResultKind::LimitReached}));
}

TEST_F(ScanFixture, AStopRequestEndsTheScanWithTheAbortLineOnce) {
    for (int i = 0; i < 4; ++i) tree.Write("f" + std::to_string(i) + ".txt", "");
    for (int i = 0; i < 4; ++i) tree.Write("a/b/g" + std::to_string(i) + ".txt", "");
    tree.Write("c/h.txt", "");
    // The host presses STOP while the second file is being handled inside a/b.
    int candidates = 0;
    scan.OnProcessMessages = [&] {
        // The counter goes up once per processed candidate. Four top-level files come first, so
        // the sixth is the second file in a/b.
        if (++candidates == 6) scan.StopRequested = true;
    };
    auto r = Run();
    // That sixth file is still listed, giving six lines and then the abort line; c/h.txt is never
    // reached.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.back(), kAbortLine);
    EXPECT_EQ(std::string(kAbortLine), "   ***** Search Aborted by User *****   ");
    EXPECT_EQ(std::count(r.begin(), r.end(), kAbortLine), 1);
    EXPECT_TRUE(scan.StopRequested);  // stays set until the next start

    // A request made while a directory is found also ends the scan, with one line.
    scan.OnProcessMessages = nullptr;
    // The top directory's four files are handled before its first subdirectory, "a", is found.
    scan.OnFoundDirectory = [&](const std::string &, const TSearchRec &) { scan.StopRequested = true; };
    r = Run();
    EXPECT_EQ(std::count(r.begin(), r.end(), kAbortLine), 1);
    EXPECT_EQ(r.back(), kAbortLine);
    EXPECT_EQ(r.size(), 5u);  // the four files of the top directory, then the abort line
}

// The host processes its pending events after every file, so a second press of the
// start button can arrive while a scan runs; it must leave the running scan whole.
TEST_F(ScanFixture, AStartWrittenWhileAScanRunsDoesNothing) {
    for (int i = 0; i < 3; ++i) tree.Write("f" + std::to_string(i) + ".txt", "needle here");
    tree.Write("sub/g.txt", "a needle too");
    scan.SearchStrings = {"needle"};
    int nestedStarts = 0, starts = 0, ends = 0;
    scan.OnStartSearch = [&] { ++starts; };
    scan.OnEndSearch = [&] { ++ends; };
    scan.OnProcessMessages = [&] {
        ++nestedStarts;
        // Each nested start is ignored while the scan runs. So four processed files give four
        // calls, but only one start and one end event.
        scan.SetStartScan(true);
    };
    const auto r = Run();
    EXPECT_EQ(nestedStarts, 4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Sorted(r), Lines({"f0.txt", "f1.txt", "f2.txt", "sub/g.txt"}));

    // Once the scan is over a start runs again.
    scan.OnProcessMessages = nullptr;
    // The guard is released at the end, so the next start runs normally.
    EXPECT_EQ(Sorted(Run()), Lines({"f0.txt", "f1.txt", "f2.txt", "sub/g.txt"}));
    EXPECT_EQ(starts, 2);
}

TEST_F(ScanFixture, AppendItemsKeepsEarlierLinesAndIncDirNameFalseGivesBareNames) {
    tree.Write("a.htm", "");
    tree.Write("sub/b.htm", "");
    scan.IncSubDir = false;
    EXPECT_EQ(Run().size(), 1u);
    // Two lines here would have meant the earlier line was kept.
    EXPECT_EQ(Run().size(), 1u);  // cleared at each start
    scan.AppendItems = true;
    EXPECT_EQ(Run().size(), 2u);
    scan.AppendItems = false;
    scan.IncDirName = false;
    scan.IncSubDir = true;
    // Without IncDirName the lines are bare names, still with their trailing space, even for the
    // file from sub.
    EXPECT_EQ(Sorted(Run()), Sorted({"a.htm ", "b.htm "}));
    scan.ClearResults();
    EXPECT_TRUE(scan.Results().empty());
}

TEST_F(ScanFixture, ExtraColumnsHaveTheirFormats) {
    tree.Write(".notes.txt", std::string(1234567, 'z'));
    std::tm when{};
    when.tm_year = 2023 - 1900;
    // tm_year counts from 1900 and tm_mon from 0, so the month in the expected column is one
    // higher than the field.
    when.tm_mon = 3;
    when.tm_mday = 5;
    when.tm_hour = 6;
    when.tm_min = 7;
    when.tm_sec = 8;
    when.tm_isdst = -1;
    tree.SetTime(".notes.txt", std::mktime(&when));
    ::chmod(tree.Path(".notes.txt").c_str(), 0444);
    scan.ShowSize = true;
    EXPECT_EQ(Run(), (std::vector<std::string>{Line(".notes.txt") + "     1,234,567"}));
    scan.ShowDate = true;
    scan.ShowAttr = true;
    EXPECT_EQ(Run(), (std::vector<std::string>{Line(".notes.txt") +
                                               "     1,234,567  2023/04/05  06:07:08  RH----"}));
    scan.ShowSize = false;
    scan.IncDirName = false;
    EXPECT_EQ(Run(), (std::vector<std::string>{".notes.txt   2023/04/05  06:07:08  RH----"}));
}

TEST_F(ScanFixture, AnExceptionFromAHandlerEndsTheScanAndReachesTheCaller) {
    tree.Write("a.txt", "word");
    tree.Write("b.txt", "word");
    scan.SearchStrings = {"word"};
    int calls = 0;
    scan.OnAfterBufferScan = [&](auto &&...) {
        ++calls;
        throw std::runtime_error("handler failed");
    };
    // The exception leaves SetStartScan. The one call shows that nothing ran after the throw.
    EXPECT_THROW(scan.SetStartScan(true), std::runtime_error);
    EXPECT_EQ(calls, 1);
    // The scanner is usable again afterwards.
    scan.OnAfterBufferScan = nullptr;
    // The running-scan guard from the nested-start test must not stay set after the throw, or this
    // start would be ignored.
    EXPECT_EQ(Sorted(Run()), Lines({"a.txt", "b.txt"}));
}

TEST(FileScanFormats, SizeAndAttributeColumns) {
    // The size is right-aligned in twelve columns with thousands commas; a longer number such as
    // the 15-character one below overflows the width.
    EXPECT_EQ(FormatSizeColumn(0), "           0");
    EXPECT_EQ(FormatSizeColumn(999), "         999");
    EXPECT_EQ(FormatSizeColumn(1000), "       1,000");
    EXPECT_EQ(FormatSizeColumn(123456789012), "123,456,789,012");  // wider than 12: not cut
    EXPECT_EQ(FormatAttrColumn(0), "------");
    EXPECT_EQ(FormatAttrColumn(faReadOnly | faArchive), "R----A");
    // One letter per bit of the low six, in the order R H S V D A; 0x3F sets all six.
    EXPECT_EQ(FormatAttrColumn(0x3F), "RHSVDA");
}

TEST_F(ScanFixture, EventsReportTheScanItsDirectoriesFilesAndBlocks) {
    std::string text = "one" + std::string(TContentMatcher::kBlockSize + 10, '.') + "two";
    tree.Write("sub/a.txt", text);
    std::vector<std::string> log;
    scan.OnStartSearch = [&] { log.push_back("start"); };
    scan.OnEndSearch = [&] { log.push_back("end"); };
    scan.OnFoundDirectory = [&](const std::string &dir, const TSearchRec &rec) {
        log.push_back("dir " + dir + rec.Name + ((rec.Attr & faDirectory) ? " D" : ""));
    };
    scan.OnFoundFile = [&](const std::string &dir, const TSearchRec &rec) {
        log.push_back("file " + dir + rec.Name + " " + std::to_string(rec.Size));
    };
    scan.OnBeforeBufferScan = [&](const std::string &, std::string_view s, std::string_view buf,
                                  std::int32_t n, bool caseSense) {
        log.push_back("before " + std::string(s) + " " + std::to_string(n) + " " +
                      std::to_string(buf.size()) + (caseSense ? " case" : ""));
    };
    scan.OnAfterBufferScan = [&](const std::string &file, std::string_view s, std::string_view,
                                 std::int32_t n, bool, bool ok) {
        EXPECT_EQ(file, tree.Path("sub/a.txt"));
        log.push_back("after " + std::string(s) + " " + std::to_string(n) + (ok ? " found" : ""));
    };
    scan.SearchStrings = {"one", "two"};
    scan.SearchType = st_And;
    Run();
    const std::string block = std::to_string(TContentMatcher::kBlockSize);
    // The text is kBlockSize + 16 bytes, so the second block holds the last 16 bytes and ends in
    // "two".
    const std::string rest = std::to_string(text.size() - TContentMatcher::kBlockSize);
    // Under st_And each string is searched block by block. "one" is found in block 1; "two" misses
    // block 1 and is found in block 2. The file event follows the content test, and the directory
    // event carries faDirectory.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "start", "dir " + tree.Path("sub") + " D", "before one 1 " + block, "after one 1 found",
                  "before two 1 " + block, "after two 1", "before two 2 " + rest, "after two 2 found",
                  "file " + tree.Path("sub/") + "a.txt " + std::to_string(text.size()), "end"}));
    // With st_Or the first string found decides; CaseSense is handed on.
    log.clear();
    scan.SearchType = st_Or;
    scan.CaseSense = true;
    Run();
    EXPECT_EQ(log[2], "before one 1 " + block + " case");
    EXPECT_EQ(log[3], "after one 1 found");
    // Under st_Or, finding "one" in block 1 settles the file, so the file event follows at once.
    EXPECT_EQ(log[4].substr(0, 5), "file ");
}

TEST(FileScanRoots, SearchAllDrivesScansTheFileSystemRoot) {
    TFileScan scan;
    // The missing start directory is ignored, because the walk starts at "/".
    scan.Directory = "/nonexistent-start-directory";
    scan.SearchAllDrives = true;
    // Limit 1 ends the scan after the first match instead of walking the whole file system.
    scan.MatchLimit = 1;
    scan.SetStartScan(true);
    ASSERT_EQ(scan.Results().size(), 2u);
    EXPECT_EQ(scan.Results()[0].substr(0, 1), "/");
    EXPECT_EQ(scan.Results()[1], kLimitLine);
}

TEST(FileScanRoots, AMissingStartDirectoryGivesAnErrorLine) {
    TFileScan scan;
    scan.Directory = "/nonexistent-start-directory";
    scan.SetStartScan(true);
    EXPECT_EQ(scan.Results(),
              (std::vector<std::string>{std::string(kErrorScanningPrefix) +
                                        "/nonexistent-start-directory/ (No such file or directory)"}));
}

}  // namespace
}  // namespace mervo
