/*
 * Parses the options that the scan and search commands share into a TFileScan, checks the start
 * folder and turns Ctrl-C into a flag. ParseScanArguments first sets the search screen's defaults,
 * then walks the arguments: plain arguments give the folder and then the words, while options go
 * to the flags, then the valued options, then the caller's extra handler. One file-wide
 * interrupted flag links the parts: TCatchInterrupt clears it and installs the handler, and
 * TInterruptStopsScan makes the scan poll it.
 */
#include "cli/ScanArguments.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace mervo::cli {

namespace {

// Of type sig_atomic_t and volatile, so the signal handler may write it while the scan code reads
// it.
volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

// Only a whole int32 counts: "12x" leaves ptr on the 'x' and fails, empty text and out-of-range
// values fail, and "-5" is accepted.
bool ParseNumber(const std::string &text, std::int32_t &out) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A relation is given either as a symbol or as a two-letter word, so ">=" and "ge" both yield
// fctGreaterThanOrEqual; a match must be exact, so ">" never matches ">=".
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

// The options that only switch something on.
bool ApplyFlag(const std::string &option, TFileScan &scan) {
    static const struct {
        const char *name;
        void (*apply)(TFileScan &);
    } kFlags[] = {
        {"--and", [](TFileScan &s) { s.SearchType = st_And; }},
        {"--or", [](TFileScan &s) { s.SearchType = st_Or; }},
        {"--case", [](TFileScan &s) { s.CaseSense = true; }},
        {"--show-size", [](TFileScan &s) { s.ShowSize = true; }},
        {"--show-date", [](TFileScan &s) { s.ShowDate = true; }},
        {"--show-attr", [](TFileScan &s) { s.ShowAttr = true; }},
    };
    for (const auto &flag : kFlags)
        if (option == flag.name) {
            flag.apply(scan);
            return true;
        }
    return false;
}

// "--size REL N" and "--age REL N".
std::string ApplyComparison(const std::vector<std::string> &args, std::size_t &i, TFileScan &scan) {
    const std::string &option = args[i];
    // With args "--size", ">" (i = 0, size 2), 0 + 2 >= 2 fails here, before anything past the end
    // is read.
    if (i + 2 >= args.size()) return option + " needs a relation and a number";
    TFileCompType comp;
    std::int32_t n;
    if (!ParseRelation(args[i + 1], comp)) return "unknown relation '" + args[i + 1] + "'";
    if (!ParseNumber(args[i + 2], n)) return "not a number: '" + args[i + 2] + "'";
    const bool size = option == "--size";
    (size ? scan.FileSizeComp : scan.FileAgeComp) = comp;
    (size ? scan.FileSize : scan.FileAge) = n;
    // i is left on the number, and the caller's ++i steps past it.
    i += 2;
    return {};
}

// The options that take values: true when args[i] is one of them, with i moved past its
// values and error set when they are wrong.
bool ApplyValuedOption(const std::vector<std::string> &args, std::size_t &i, TFileScan &scan,
                       std::string &error) {
    const std::string &option = args[i];
    const bool hasValue = i + 1 < args.size();
    if (option == "--mask") {
        if (hasValue)
            scan.FileSpecs = args[++i];
        else
            error = "--mask needs a value";
    } else if (option == "--size" || option == "--age") {
        error = ApplyComparison(args, i, scan);
    } else if (option == "--limit") {
        // The number is parsed before i moves, so on failure i stays on --limit; 0 is allowed,
        // negatives are not.
        if (!hasValue || !ParseNumber(args[i + 1], scan.MatchLimit) || scan.MatchLimit < 0)
            error = "--limit needs a number of 0 or more";
        else
            ++i;
    } else {
        return false;
    }
    return true;
}

bool IsOption(const std::string &arg) {
    // Single-dash arguments such as "-x" or "-" are not options, so they become the folder or
    // words.
    return arg.size() >= 2 && arg.compare(0, 2, "--") == 0;
}

}  // namespace

std::string ParseScanArguments(const std::vector<std::string> &args, TFileScan &scan,
                               std::vector<std::string> &words, const TExtraOption &extra) {
    // As the search screen runs it: every attribute class, full paths, subdirectories.
    scan.FileType = TFileType{ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal};
    scan.IncSubDir = true;
    scan.IncDirName = true;
    scan.ReadAhead = true;  // two cores: read and match the files ahead on a second thread
    bool haveDir = false, optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // After "--" every argument is positional; the first positional argument sets the folder
        // and each later one is a word.
        if (optionsDone || !IsOption(a)) {
            if (haveDir)
                words.push_back(a);
            else
                scan.Directory = a;
            haveDir = true;
            continue;
        }
        if (a == "--") {
            optionsDone = true;
            continue;
        }
        if (ApplyFlag(a, scan)) continue;
        std::string error;
        // The shared options are tried before the caller's handler; an option is unknown only when
        // neither takes it, and an extra that takes it but sets error returns that error next.
        if (!ApplyValuedOption(args, i, scan, error) && !(extra && extra(args, i, error)))
            return "unknown option '" + a + "'";
        if (!error.empty()) return error;
    }
    // Words may be empty; only the folder is required.
    return haveDir ? std::string() : "no directory given";
}

int CheckStartFolder(const char *command, const char *usage, const std::string &dir) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder passes; a missing path or non-folder
    // gives 2, an unlistable folder 1.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "mervo-cli %s: not a directory: %s\nusage: mervo-cli %s %s\n", command,
                     dir.c_str(), command, usage);
        return 2;
    }
    DIR *listing = ::opendir(dir.c_str());
    if (!listing) {
        std::fprintf(stderr, "mervo-cli %s: cannot read directory %s: %s\n", command, dir.c_str(),
                     std::strerror(errno));
        return 1;
    }
    ::closedir(listing);
    return 0;
}

TCatchInterrupt::TCatchInterrupt() {
    // Cleared so that a Ctrl-C caught under an earlier object does not count now.
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
}

TCatchInterrupt::~TCatchInterrupt() {
    // Restores the default action, so Ctrl-C ends the program again.
    std::signal(SIGINT, SIG_DFL);
}

bool TCatchInterrupt::Interrupted() {
    return interrupted != 0;
}

TInterruptStopsScan::TInterruptStopsScan(TFileScan &scan) {
    // The flag is only seen when the scanner calls OnProcessMessages, so the scan stops at its
    // next such call, the same way STOP stops it.
    scan.OnProcessMessages = [&scan] {
        if (interrupted) scan.StopRequested = true;
    };
}

}  // namespace mervo::cli
