#pragma once
// Where a scan's result lines go. The scanner's own Results list is one sink; mervo-cli
// plugs in one that prints each line as it comes.
#include <cstddef>
#include <string>
#include <vector>

#include "search/FileScanTypes.h"

namespace mervo {

enum class TResultKind { Match, Error, Aborted, LimitReached };

extern const char *const kAbortLine;
extern const char *const kLimitLine;
extern const char *const kErrorScanningPrefix;

class TScanSink {
  public:
    virtual ~TScanSink() = default;
    // A scan starts without AppendItems: drop earlier lines.
    virtual void Clear() = 0;
    // One result line (a match, an error, the abort or the limit line).
    virtual void AddLine(TResultKind kind, const std::string &line) = 0;
    // Lines held now, earlier ones included; the match limit compares with this.
    virtual std::size_t LineCount() const = 0;
};

// The sink that keeps the lines in memory: TFileScan's Results.
class TResultList : public TScanSink {
  public:
    void Clear() override { lines_.clear(); }
    void AddLine(TResultKind, const std::string &line) override { lines_.push_back(line); }
    std::size_t LineCount() const override { return lines_.size(); }
    const std::vector<std::string> &Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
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
