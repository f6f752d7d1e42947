// mervo-cli search: runs a search the way the search screen's Start button does and
// writes the results page it builds. Also the benchmark entry of the whole search.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/ScanArguments.h"
#include "search/SearchRun.h"
#include "search/TFileScan.h"

namespace mervo::cli {

namespace {

const char *const kUsage =
    "DIR " MERVO_SCAN_OPTIONS_USAGE
    " [--phrase] [--no-convert] [--snippets] [--banner HTML] [--out FILE] [--] WORD...   (all the "
    "words unless --or or --phrase)";

int Fail(const std::string &message) {
    std::fprintf(stderr, "mervo-cli search: %s\nusage: mervo-cli search %s\n", message.c_str(), kUsage);
    return 2;
}

struct TSearchOptions {
    bool phrase = false;
    bool convertSymbol = true;
    bool snippets = false;
    std::string banner;
    std::string out;
};

bool WriteLines(const std::vector<std::string> &lines, const std::string &path) {
    std::FILE *to = path.empty() ? stdout : std::fopen(path.c_str(), "wb");
    if (!to) return false;
    bool ok = true;
    for (const std::string &line : lines)
        ok = ok && std::fwrite(line.data(), 1, line.size(), to) == line.size() && std::fputc('\n', to) != EOF;
    ok = std::fflush(to) == 0 && ok && !std::ferror(to);
    if (to != stdout) ok = std::fclose(to) == 0 && ok;
    return ok;
}

// The request the parsed scan options and the words make.
TSearchRequest RequestOf(const TFileScan &parsed, const std::vector<std::string> &words,
                         const TSearchOptions &options) {
    TSearchRequest request;
    CopyScanSettings(request, parsed);
    // The words come as the keyword box would hold them: joined by blanks.
    for (const std::string &w : words) request.KeywordText += (request.KeywordText.empty() ? "" : " ") + w;
    request.Mode = options.phrase               ? TKeywordMode::Phrase
                   : parsed.SearchType == st_Or ? TKeywordMode::AnyWord
                                                : TKeywordMode::AllWords;
    request.ConvertSymbol = options.convertSymbol;
    request.Snippets = options.snippets;
    return request;
}

int RunSearch(const std::vector<std::string> &args) {
    TFileScan scan;
    scan.SearchType = st_And;  // the search screen starts on "all the words"
    TSearchOptions options;
    std::vector<std::string> words;
    auto extra = [&](const std::vector<std::string> &a, std::size_t &i, std::string &error) {
        if (a[i] == "--phrase") {
            options.phrase = true;
        } else if (a[i] == "--no-convert") {
            options.convertSymbol = false;
        } else if (a[i] == "--snippets") {
            options.snippets = true;
        } else if (a[i] == "--banner" || a[i] == "--out") {
            if (i + 1 >= a.size()) {
                error = a[i] + " needs a value";
                return true;
            }
            (a[i] == "--banner" ? options.banner : options.out) = a[i + 1];
            ++i;
        } else {
            return false;
        }
        return true;
    };
    if (const std::string error = ParseScanArguments(args, scan, words, extra); !error.empty())
        return Fail(error);
    if (const int code = CheckStartFolder("search", kUsage, scan.Directory); code != 0) return code;

    const TSearchRequest request = RequestOf(scan, words, options);
    TSearchRun run(request);
    TSearchOutcome outcome;
    {
        // After Ctrl-C the page shows what was found, as after STOP.
        TCatchInterrupt interrupt;
        run.Start();
        outcome = run.Finish([&run] {
            if (TCatchInterrupt::Interrupted()) run.Stop();
        });
    }
    const std::vector<std::string> page = BuildResultsPage(outcome, request.KeywordText, options.banner);
    if (!WriteLines(page, options.out)) {
        std::fprintf(stderr, "mervo-cli search: cannot write the results page%s%s\n",
                     options.out.empty() ? "" : " to ", options.out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

MERVO_CLI_COMMAND("search", kUsage, RunSearch);

}  // namespace mervo::cli
