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
        auto needs = [&](std::size_t count) { return i + count < args.size(); };
        if (optionsDone || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (!haveDir) {
                scan.Directory = a;
                haveDir = true;
            } else {
                words.push_back(a);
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
        } else if (std::string error; extra && extra(args, i, error)) {
            if (!error.empty()) return error;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return haveDir ? std::string() : "no directory given";
}

int CheckStartFolder(const char *command, const char *usage, const std::string &dir) {
    struct stat st;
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

TInterruptStopsScan::TInterruptStopsScan(TFileScan &scan) {
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
    scan.OnProcessMessages = [&scan] {
        if (interrupted) scan.StopRequested = true;
    };
}

TInterruptStopsScan::~TInterruptStopsScan() {
    std::signal(SIGINT, SIG_DFL);
}

bool TInterruptStopsScan::Interrupted() {
    return interrupted != 0;
}

}  // namespace mervo::cli
