// mervo-cli layout: reads an HTML file, lays it out for a width and prints the layout
// dump, or with --no-dump only the document's height (for benchmarks). With
// --fixed-metrics the numbers are those of the engine tests (independent of installed
// fonts), which makes the dumps the layout regression tests.
//
// The command lives in the plain executable: with --fixed-metrics it needs no Qt, so
// Qt is loaded (from mervo-cli-layout.so) only to measure with the real fonts or to decode
// a picture.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/QtLayoutHost.h"
#include "html/builder/THtmlBuilder.h"
#include "html/document/LayoutDump.h"
#include "html/document/TSectionBase.h"
#include "html/document/TSectionList.h"
#include "html/image/TStringBitmapList.h"
#include "html/links/LinkResolver.h"
#include "platform/Coordinates.h"
#include "platform/FixedMetricsCanvas.h"
#include "platform/ResourceLimits.h"
#include "text/TextConvert.h"

namespace mervo::cli {

namespace {

const char *const kUsage =
    "FILE [--width N] [--fixed-metrics] [--font-size N] [--runs] [--no-dump] [--links]";

int Usage(const std::string &message) {
    std::fprintf(stderr, "mervo-cli layout: %s\nusage: mervo-cli layout %s\n", message.c_str(), kUsage);
    return 2;
}

bool ParseNumber(const std::string &text, std::int32_t low, std::int32_t high, std::int32_t &out) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

int CannotRead(const std::string &file, const std::string &reason) {
    std::fprintf(stderr, "mervo-cli layout: cannot read %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

// Whether file is a regular file that can be opened for reading; reason says why not.
bool Readable(const std::string &file, std::string &reason) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        reason = "not a regular file";
        return false;
    }
    if (std::FILE *f = std::fopen(file.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    reason = std::strerror(errno);
    return false;
}

struct TLayoutOptions {
    std::string File;
    std::int32_t Width = 600;
    std::int32_t FontSize = 12;
    bool FixedMetrics = false;
    DumpRuns Runs = DumpRuns::No;
    bool NoDump = false;  // print only the document's height (for benchmarks)
    bool Links = false;   // print only the links and the files they open
};

// The Qt services, made on first use; nullptr when the module cannot be loaded.
QtLayoutHost *QtHost(std::unique_ptr<QtLayoutHost> &Host) {
    if (!Host) {
        auto make =
            reinterpret_cast<MakeQtLayoutHostFn *>(QtModuleSymbol(QtLayoutModule, MakeQtLayoutHostName));
        if (make) Host.reset(make());
    }
    return Host.get();
}

// Decodes pictures with Qt's loader, loading Qt at the first picture.
class QtPictureLoader final : public ImageLoader {
  public:
    explicit QtPictureLoader(std::unique_ptr<QtLayoutHost> &Host) : Host_(Host) {}
    std::unique_ptr<Bitmap> LoadFile(const std::string &FileName, ImageFormat Format,
                                     std::int64_t MaxPixels) override {
        QtLayoutHost *host = QtHost(Host_);
        return host ? host->Pictures().LoadFile(FileName, Format, MaxPixels) : nullptr;
    }

  private:
    std::unique_ptr<QtLayoutHost> &Host_;
};

// --width N or --font-size N at args[i]; i moves to the number. 0, or a usage error's
// exit code.
int ReadNumberOption(const std::vector<std::string> &args, std::size_t &i, TLayoutOptions &options) {
    const std::string &a = args[i];
    if (i + 1 >= args.size()) return Usage(a + " needs a number");
    const bool width = a == "--width";
    std::int32_t &target = width ? options.Width : options.FontSize;
    if (!ParseNumber(args[++i], 1, width ? 100000 : 500, target))
        return Usage(a + (width ? " takes a number from 1 to 100000" : " takes a number from 1 to 500"));
    return 0;
}

// Reads the command's arguments into Options; 0 when they are sound, else the exit code
// of a usage error (the message is written).
int ReadLayoutArguments(const std::vector<std::string> &args, TLayoutOptions &options) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--fixed-metrics") {
            options.FixedMetrics = true;
        } else if (a == "--runs") {
            options.Runs = DumpRuns::Yes;
        } else if (a == "--no-dump") {
            options.NoDump = true;
        } else if (a == "--links") {
            options.Links = true;
        } else if (a == "--width" || a == "--font-size") {
            if (const int usage = ReadNumberOption(args, i, options); usage != 0) return usage;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return Usage("unknown option " + a);
        } else if (haveFile) {
            return Usage("only one FILE");
        } else {
            options.File = a;
            haveFile = true;
        }
    }
    return haveFile ? 0 : Usage("no FILE");
}

// The dump of the laid-out document and the targets of its "#name" links, where the
// viewer would scroll to.
void PrintDump(const TSectionList &Document, const TNameList &Names, DumpRuns Runs) {
    DumpWriter writer(Runs, stdout);
    DumpLayout(Document, writer);
    for (const auto &[name, section] : Names)
        writer.Begin("anchor")
            .Quoted(name.data(), std::int32_t(name.size()))
            .Field("top", section->Top)
            .End();
    writer.Flush();
}

// A file name on a line of its own: quoted, with quotes, backslashes and control bytes
// escaped, so a name holding a line end cannot pass for two lines.
std::string QuotedName(const std::string &Name) {
    std::string out = "\"";
    for (const char c : Name) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((unsigned char)c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned((unsigned char)c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Every link of the document in order, each with the file a click opens as the viewer
// resolves it ("link TARGET FILE"), or "none" when it opens no file (an anchor of the
// page, a file that is not there, a special or web target).
void PrintLinks(const TSectionList &Document, const std::string &Base, const std::string &Page,
                TNameLookupCache &Lookups) {
    std::vector<std::u16string> links;
    DumpWriter collector;
    collector.Links = &links;
    DumpLayout(Document, collector);
    DumpWriter writer(DumpRuns::No, stdout);
    for (const std::u16string &link : links) {
        const TLinkTarget target = ResolveLinkTarget(ToUtf8(link), Base, Page, &Lookups);
        writer.Begin("link").Quoted(link.data(), std::int32_t(link.size()));
        writer.Append(" ").Append(IsLoadableFile(target.File) ? QuotedName(target.File) : "none").End();
    }
    writer.Flush();
}

int RunLayout(const std::vector<std::string> &args) {
    TLayoutOptions options;
    if (const int usage = ReadLayoutArguments(args, options); usage != 0) return usage;
    // Checked before Qt starts, so a bad name gives exactly one line on stderr.
    if (std::string reason; !Readable(options.File, reason)) return CannotRead(options.File, reason);
    if (const TFileRefusal refusal = CheckReadableFile(options.File, MaxDocumentBytes());
        refusal != TFileRefusal::None) {
        std::fprintf(stderr, "mervo-cli layout: %s\n", RefusalMessage(refusal, options.File).c_str());
        return 1;
    }

    // Made before the document, so the Qt services outlive it.
    std::unique_ptr<QtLayoutHost> qt;
    QtPictureLoader loader(qt);
    FixedMetricsMeasurer fixedMeasurer;
    TextMeasurer *measurer = &fixedMeasurer;
    if (!options.FixedMetrics) {
        if (!QtHost(qt)) return 1;
        measurer = &qt->Measurer();
    }

    // The page's BASE, known once it is read; pictures are only fetched at layout.
    std::string base;
    TSectionList document(DocumentHost{measurer, &loader});
    auto cache = std::make_unique<TStringBitmapList>(&document.OnGetBitmap);
    // Image sources are found as the viewer finds them: relative to BASE or the page,
    // with "\" read as "/", and names written in another letter case.
    const std::string page = ExpandFileName(options.File);
    TNameLookupCache lookups;
    cache->ResolveFileName = [&base, &lookups, page](const std::u16string &source) {
        return ResolveLinkName(ToUtf8(source), base, page, &lookups);
    };
    document.ImageCache = std::move(cache);
    document.SetFonts(u"Times New Roman", u"Courier New", options.FontSize, clBlack, clBlue, clWhite);

    TNameList names;
    THtmlBuilder builder;
    try {
        builder.ParseFile(document, names, options.File);
    } catch (const std::system_error &e) {
        document.Clear();
        return CannotRead(options.File, e.code().message());
    }
    base = ToUtf8(builder.Base);

    std::int32_t maxWidth = 0, curs = 0;
    if (options.FixedMetrics) {
        FixedMetricsCanvas canvas;
        document.Layout(canvas, 0, options.Width, maxWidth, curs);
    } else {
        document.Layout(*qt->MakeCanvas(), 0, options.Width, maxWidth, curs);
    }
    if (document.HeightCut)
        std::fprintf(stderr, "mervo-cli layout: the page is cut at %d pixels\n", int(MaxDocumentCoordinate));
    if (options.NoDump)
        std::printf("%d\n", int(document.LayoutHeight));
    else if (options.Links)
        PrintLinks(document, base, page, lookups);
    else
        PrintDump(document, names, options.Runs);
    // The process ends here: the document, the image cache and the Qt module go with it
    // at once, instead of being freed piece by piece.
    std::_Exit(std::fflush(stdout) == 0 ? 0 : 1);
}

}  // namespace

MERVO_CLI_COMMAND("layout", kUsage, RunLayout);

}  // namespace mervo::cli
