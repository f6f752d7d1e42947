#pragma once
// Where a scan's result lines go. The scanner's own Results list is one sink; mervo-cli
// plugs in one that prints each line as it comes. A sink answers every line with
// continue or stop, so a sink that cannot take more (a failed write, a full limit) ends
// the scan at once.
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "search/FileScanTypes.h"

namespace mervo {

enum class TResultKind { Match, Error, Aborted, LimitReached };

// A sink's answer to a line: whether the scan goes on.
enum class TSinkAnswer { Continue, Stop };

extern const char *const kAbortLine;
extern const char *const kLimitLine;
extern const char *const kErrorScanningPrefix;

class TScanSink {
  public:
    virtual ~TScanSink() = default;
    // A scan starts without AppendItems: drop earlier lines.
    virtual void Clear() = 0;
    // One result line (a match, an error, the abort or the limit line). Stop ends the
    // scan before the next file; the scanner adds no line after a Stop.
    virtual TSinkAnswer AddLine(TResultKind kind, const std::string &line) = 0;
    // Lines held now, earlier ones included; the match limit compares with this.
    virtual std::size_t LineCount() const = 0;
};

// The sink that keeps the lines in memory: TFileScan's Results. The window may take a
// copy of the lines while a scan on another thread adds to them.
class TResultList : public TScanSink {
  public:
    void Clear() override {
        std::lock_guard lock(Mutex_);
        Lines_.clear();
    }
    TSinkAnswer AddLine(TResultKind, const std::string &line) override {
        std::lock_guard lock(Mutex_);
        Lines_.push_back(line);
        return TSinkAnswer::Continue;
    }
    std::size_t LineCount() const override {
        std::lock_guard lock(Mutex_);
        return Lines_.size();
    }
    // The lines; only while no scan adds to them.
    const std::vector<std::string> &Lines() const { return Lines_; }
    std::vector<std::string> Snapshot() const {
        std::lock_guard lock(Mutex_);
        return Lines_;
    }

  private:
    mutable std::mutex Mutex_;
    std::vector<std::string> Lines_;
};

// Writes each line to a stream as it comes, so long scans show progress and memory stays
// flat. A line the stream refuses (a full disk, a closed pipe) stops the scan: the lines
// after it could not be written either.
class TStreamSink : public TScanSink {
  public:
    explicit TStreamSink(std::FILE *stream) : Stream_(stream) {}
    void Clear() override {}
    TSinkAnswer AddLine(TResultKind kind, const std::string &line) override;
    std::size_t LineCount() const override { return Count_; }
    // False once a write has failed.
    bool Written() const { return !Failed_; }

  private:
    std::FILE *Stream_;
    std::size_t Count_ = 0;
    bool Failed_ = false;
};

// Passes lines on to another sink until it holds Limit lines, earlier ones included; then
// adds the limit line and stops the scan.
class TMatchLimitSink : public TScanSink {
  public:
    TMatchLimitSink(TScanSink &next, std::size_t limit) : Next_(next), Limit_(limit) {}
    void Clear() override { Next_.Clear(); }
    TSinkAnswer AddLine(TResultKind kind, const std::string &line) override;
    std::size_t LineCount() const override { return Next_.LineCount(); }

  private:
    TScanSink &Next_;
    std::size_t Limit_;
};

// Which columns a match line carries.
struct TMatchLineFormat {
    bool IncDirName = true;
    bool ShowSize = false;
    bool ShowDate = false;
    bool ShowAttr = false;
};

// The match line of a file: its name (with the directory when IncDirName) and a blank,
// then the size, date and time, and attribute letters when asked for.
std::string FormatMatchLine(const std::string &dirPath, const TSearchRec &rec,
                            const TMatchLineFormat &format);

// A size right-aligned in 12 with thousands separators: "       1,000".
std::string FormatSizeColumn(std::int64_t size);
// Six letters R H S V D A, each "-" when its attribute bit is clear.
std::string FormatAttrColumn(std::uint8_t attr);

}  // namespace mervo
