// mervo-cli scan: runs one file scan the way the search screen configures it and prints
// the result lines, one per line, as they are found. Also the scanner's benchmark entry.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/ScanArguments.h"
#include "cli/TerminalEscape.h"
#include "search/TFileScan.h"

namespace mervo::cli {

namespace {

const char *const kUsage = "DIR " MERVO_SCAN_OPTIONS_USAGE " [--] WORD...   (OP: = > < >= <=)";

// Result lines are written in blocks of this many bytes.
constexpr std::size_t kOutputBufferSize = 1 << 16;

// Passes each line on with the control characters of file names escaped: one result is
// always one line, and nothing in a name reaches the terminal as a command.
class TEscapingSink : public TScanSink {
  public:
    explicit TEscapingSink(TScanSink &next) : Next_(next) {}
    void Clear() override { Next_.Clear(); }
    TSinkAnswer AddLine(TResultKind kind, const std::string &line) override {
        return Next_.AddLine(kind, EscapeControlCharacters(line));
    }
    std::size_t LineCount() const override { return Next_.LineCount(); }

  private:
    TScanSink &Next_;
};

int Fail(const std::string &message) {
    std::fprintf(stderr, "mervo-cli scan: %s\nusage: mervo-cli scan %s\n", message.c_str(), kUsage);
    return 2;
}

// Runs the scan, printing each line as it is found. Returns whether every line was
// written; the first line that cannot be written stops the scan.
bool ScanToStandardOutput(TFileScan &scan) {
    TStreamSink sink(stdout);
    TEscapingSink escaped(sink);
    scan.SetSink(&escaped);
    static char outBuffer[kOutputBufferSize];
    std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    {
        TInterruptStopsScan interruptStops(scan);
        scan.SetStartScan(true);
    }
    const bool written = sink.Written() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    scan.SetSink(nullptr);
    return written;
}

int RunScan(const std::vector<std::string> &args) {
    TFileScan scan;
    if (const std::string error = ParseScanArguments(args, scan, scan.SearchStrings); !error.empty())
        return Fail(error);
    if (const int code = CheckStartFolder("scan", kUsage, scan.Directory); code != 0) return code;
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
