// mervo-cli scan: runs one file scan the way the search screen configures it and prints
// the result lines, one per line, as they are found. Also the scanner's benchmark entry.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/TerminalEscape.h"
#include "search/TFileScan.h"

namespace mervo::cli {

namespace {

const char *const kUsage =
    "DIR [--mask \"*.htm;*.txt\"] [--and|--or] [--case] [--size OP N] [--age OP N] [--limit N] "
    "[--show-size] [--show-date] [--show-attr] [--] WORD...   (OP: = > < >= <=)";

// Result lines are written in blocks of this many bytes.
constexpr std::size_t kOutputBufferSize = 1 << 16;

// Passes each line on with the control characters of file names escaped: one result is
// always one line, and nothing in a name reaches the terminal as a command.
class TEscapingSink : public TScanSink {
  public:
    explicit TEscapingSink(TScanSink &next) : next_(next) {}
    void Clear() override { next_.Clear(); }
    TSinkAnswer AddLine(TResultKind kind, const std::string &line) override {
        return next_.AddLine(kind, EscapeControlCharacters(line));
    }
    std::size_t LineCount() const override { return next_.LineCount(); }

  private:
    TScanSink &next_;
};

volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

bool ParseNumber(const std::string &text, std::int32_t &out) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseRelation(const std::string &op, TFileCompType &out) {
    static const struct {
        const char *symbol, *word;
        TFileCompType comp;
    } kRelations[] = {{"=", "eq", fctEqual},
                      {">", "gt", fctGreaterThan},
                      {"<", "lt", fctLessThan},
                      {">=", "ge", fctGreaterThanOrEqual},
                      {"<=", "le", fctLessThanOrEqual}};
    for (const auto &r : kRelations)
        if (op == r.symbol || op == r.word) {
            out = r.comp;
            return true;
        }
    return false;
}

int Fail(const std::string &message) {
    std::fprintf(stderr, "mervo-cli scan: %s\nusage: mervo-cli scan %s\n", message.c_str(), kUsage);
    return 2;
}

// Sets up a scan from the command line. Returns an empty text on success, else what is
// wrong with the arguments.
std::string ParseScanArguments(const std::vector<std::string> &args, TFileScan &scan) {
    // As the search screen runs it: every attribute class, full paths, subdirectories.
    scan.FileType = TFileType{ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal};
    scan.IncSubDir = true;
    scan.IncDirName = true;
    scan.ReadAhead = true;  // two cores: read and match the files ahead on a second thread
    bool haveDir = false, optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        auto needs = [&](std::size_t count) { return i + count < args.size(); };
        if (optionsDone || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (!haveDir) {
                scan.Directory = a;
                haveDir = true;
            } else {
                scan.SearchStrings.push_back(a);
            }
        } else if (a == "--") {
            optionsDone = true;
        } else if (a == "--mask") {
            if (!needs(1)) return "--mask needs a value";
            scan.FileSpecs = args[++i];
        } else if (a == "--and") {
            scan.SearchType = st_And;
        } else if (a == "--or") {
            scan.SearchType = st_Or;
        } else if (a == "--case") {
            scan.CaseSense = true;
        } else if (a == "--size" || a == "--age") {
            if (!needs(2)) return a + " needs a relation and a number";
            TFileCompType comp;
            std::int32_t n;
            if (!ParseRelation(args[i + 1], comp)) return "unknown relation '" + args[i + 1] + "'";
            if (!ParseNumber(args[i + 2], n)) return "not a number: '" + args[i + 2] + "'";
            (a == "--size" ? scan.FileSizeComp : scan.FileAgeComp) = comp;
            (a == "--size" ? scan.FileSize : scan.FileAge) = n;
            i += 2;
        } else if (a == "--limit") {
            if (!needs(1) || !ParseNumber(args[i + 1], scan.MatchLimit) || scan.MatchLimit < 0)
                return "--limit needs a number of 0 or more";
            ++i;
        } else if (a == "--show-size") {
            scan.ShowSize = true;
        } else if (a == "--show-date") {
            scan.ShowDate = true;
        } else if (a == "--show-attr") {
            scan.ShowAttr = true;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return haveDir ? std::string() : "no directory given";
}

// The scanner passes over folders it cannot list; for the folder asked for that would
// read as "nothing found", so it is an error here. Returns the exit code, 0 when the
// folder can be scanned.
int CheckStartFolder(const std::string &dir) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Fail("not a directory: " + dir);
    DIR *listing = ::opendir(dir.c_str());
    if (!listing) {
        std::fprintf(stderr, "mervo-cli scan: cannot read directory %s: %s\n", dir.c_str(),
                     std::strerror(errno));
        return 1;
    }
    ::closedir(listing);
    return 0;
}

// Runs the scan, printing each line as it is found. Returns whether every line was
// written; the first line that cannot be written stops the scan.
bool ScanToStandardOutput(TFileScan &scan) {
    TStreamSink sink(stdout);
    TEscapingSink escaped(sink);
    scan.SetSink(&escaped);
    // Ctrl-C stops the scan the way the STOP button does: with the abort line.
    std::signal(SIGINT, OnInterrupt);
    scan.OnProcessMessages = [&scan] {
        if (interrupted) scan.StopRequested = true;
    };
    static char outBuffer[kOutputBufferSize];
    std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    scan.SetStartScan(true);
    const bool written = sink.Written() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    std::signal(SIGINT, SIG_DFL);
    scan.SetSink(nullptr);
    return written;
}

int RunScan(const std::vector<std::string> &args) {
    TFileScan scan;
    if (const std::string error = ParseScanArguments(args, scan); !error.empty()) return Fail(error);
    if (const int code = CheckStartFolder(scan.Directory); code != 0) return code;
    // Lines that never reached their destination (a full disk) must not pass for a scan
    // that found nothing.
    if (!ScanToStandardOutput(scan)) {
        std::fprintf(stderr, "mervo-cli scan: cannot write the result lines\n");
        return 1;
    }
    return 0;
}

}  // namespace

MERVO_CLI_COMMAND("scan", kUsage, RunScan);

}  // namespace mervo::cli
