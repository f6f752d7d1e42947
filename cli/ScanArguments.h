#pragma once
// The scan options mervo-cli scan and mervo-cli search share, and the check of the
// folder they start from.
#include <functional>
#include <string>
#include <vector>

#include "search/TFileScan.h"

namespace mervo::cli {

// The options of both commands, as usage text (a literal, so usage lines can be joined
// from it at compile time).
#define MERVO_SCAN_OPTIONS_USAGE                                                             \
    "[--mask \"*.htm;*.txt\"] [--and|--or] [--case] [--size OP N] [--age OP N] [--limit N] " \
    "[--show-size] [--show-date] [--show-attr]"

// Takes an option the shared ones do not know, at args[i]: true when it is one (i then
// stands on its last value); a wrong value is reported in error.
using TExtraOption =
    std::function<bool(const std::vector<std::string> &args, std::size_t &i, std::string &error)>;

// Sets up a scan as the search screen does from the command line: the first argument
// that is no option is the folder, the others are the words. Returns an empty text on
// success, else what is wrong with the arguments.
std::string ParseScanArguments(const std::vector<std::string> &args, TFileScan &scan,
                               std::vector<std::string> &words, const TExtraOption &extra = {});

// The scanner passes over folders it cannot list; for the folder asked for that would
// read as "nothing found", so it is an error here. Returns 0 when it can be scanned,
// else the exit code after saying why on stderr (2 with the usage line for a wrong
// argument).
int CheckStartFolder(const char *command, const char *usage, const std::string &dir);

// While it lives, Ctrl-C is caught instead of ending the program; Interrupted tells
// whether it was pressed.
class TCatchInterrupt {
  public:
    TCatchInterrupt();
    ~TCatchInterrupt();
    TCatchInterrupt(const TCatchInterrupt &) = delete;
    TCatchInterrupt &operator=(const TCatchInterrupt &) = delete;
    // True once Ctrl-C was pressed.
    static bool Interrupted();
};

// While it lives, Ctrl-C stops the scan the way the STOP button does (the scanner
// writes its abort line) instead of ending the program.
class TInterruptStopsScan : public TCatchInterrupt {
  public:
    explicit TInterruptStopsScan(TFileScan &scan);
};

}  // namespace mervo::cli
