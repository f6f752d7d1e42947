#pragma once
// The per-file part of a scan: reads one candidate with large sequential reads and
// decides whether it holds the search strings.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/FileScanTypes.h"
#include "search/NeedleSearch.h"
#include "search/SnippetFinder.h"

namespace mervo {

// Raised before one search string is looked for in one block of a file. ReadCount
// carries the block number, counting from 1; FileBuffer is the block as read.
using TBeforeBufferScanEvent =
    std::function<void(const std::string &FileName, std::string_view SearchString,
                       std::string_view FileBuffer, std::int32_t ReadCount, bool CaseSense)>;
// Raised after that; ScanSuccessful tells whether this string was found in this block.
using TAfterBufferScanEvent = std::function<void(const std::string &FileName, std::string_view SearchString,
                                                 std::string_view FileBuffer, std::int32_t ReadCount,
                                                 bool CaseSense, bool ScanSuccessful)>;

// Where the matcher gets a file's bytes. Tests replace it to make opening or reading fail.
class TFileReader {
  public:
    virtual ~TFileReader() = default;
    // Opens the file `name` in the directory open as dirFd (or `path` when dirFd < 0)
    // for reading; false when it cannot be opened.
    virtual bool Open(int dirFd, const std::string &name, const std::string &path) = 0;
    // Reads up to size bytes: the count, 0 at the end of the file, -1 on a read error.
    virtual std::ptrdiff_t Read(char *buffer, std::size_t size) = 0;
    // Releases the open file; safe to call when nothing is open.
    virtual void Close() = 0;
};

// One read(2) of up to size bytes from fd, tried again when a signal interrupts it: the
// count, 0 at the end, -1 on an error.
std::ptrdiff_t ReadRetryingInterrupts(int fd, char *buffer, std::size_t size);

// Reads through the operating system. Opening never blocks and only a regular file is
// opened, so a FIFO or device that replaced a file after it was listed cannot hang the
// scan. A file on a kernel file system (reached through a link, say) is not opened.
class TPosixFileReader : public TFileReader {
  public:
    ~TPosixFileReader() override { Close(); }
    bool Open(int dirFd, const std::string &name, const std::string &path) override;
    std::ptrdiff_t Read(char *buffer, std::size_t size) override;
    void Close() override;

  private:
    int Fd_ = -1;
    // The last file system looked at, so a scan asks once per device, not per file.
    dev_t CheckedDevice_ = 0;
    bool CheckedIsKernel_ = true;
    bool CheckedAny_ = false;
};

// Stopped: the stop check asked to end the scan before the file was read to its end.
enum class TScanFileResult : int { Found = 1, NotFound = 0, CannotOpen = -1, ReadError = -2, Stopped = -3 };

class TContentMatcher {
  public:
    // Bytes asked for by each read. A string that runs across two reads is still found:
    // the tail of each block is kept in front of the next one.
    static constexpr std::size_t kBlockSize = 256 * 1024;

    // The needles and reader must outlive the matcher.
    TContentMatcher(const TNeedleSet &needles, TSearchType searchType, TFileReader &reader);
    ~TContentMatcher();
    TContentMatcher(const TContentMatcher &) = delete;
    TContentMatcher &operator=(const TContentMatcher &) = delete;

    // Bytes read past the block that decided a found file, at most, to complete its snippets.
    static constexpr std::size_t kMostSnippetRead = std::size_t{4} * 1024 * 1024;
    // Makes every found file's snippets from the blocks read for it (see TakeSnippets), but
    // for a file that holds binary bytes (HoldsBinaryBytes).
    void FindSnippets(const TSnippetWords &words);
    // The snippets of the file ScanFile last found, as lines of the results page
    // (SnippetHtml); empty without FindSnippets.
    std::vector<std::string> TakeSnippets() { return std::move(Snippets_); }
    // The start of the file ScanFile last found; valid until the next ScanFile.
    TFoundStart FoundStart() const { return {FoundStart_, FoundWhole_, FoundSize_}; }

    // Not owned; either may be null or empty. With either set, each block is searched
    // string by string so the events see every step.
    const TBeforeBufferScanEvent *OnBeforeBufferScan = nullptr;
    const TAfterBufferScanEvent *OnAfterBufferScan = nullptr;
    // Asked between two reads of one file; true ends its scan as Stopped, so a stop
    // request need not wait for the end of a large file.
    std::function<bool()> StopBetweenBlocks;

    // Scans one file. knownSize (from the directory listing) lets a short read that
    // reaches it end the file without one more read; pass -1 when unknown.
    TScanFileResult ScanFile(int dirFd, const std::string &name, const std::string &path,
                             std::int64_t knownSize);

  private:
    bool SearchBlock(const std::string &path, const char *region, std::size_t regionLen,
                     std::string_view block, std::int32_t blockNumber);
    TScanFileResult Scan(const std::string &path, std::int64_t knownSize);
    std::size_t KeepTail(std::size_t regionLen);
    // The snippets of a found file from the region in the buffer, reading on while they
    // are not complete; the file's result stays Found whatever happens here.
    TScanFileResult Found(std::size_t regionLen, bool fromStart, bool atEnd);

    const TNeedleSet &Needles_;
    TSearchType SearchType_;
    TFileReader &Reader_;
    std::vector<char> Buffer_;
    std::vector<std::size_t> Remaining_;  // indexes of strings not found yet in this file
    std::vector<char> Found_;             // by needle
    std::vector<char> KeywordFound_;      // by keyword: any one of its forms was found
    std::unique_ptr<TSnippetFinder> SnippetFinder_;
    std::vector<std::string> Snippets_;
    bool Binary_ = false;     // the file being scanned holds binary bytes in its first block
    std::string FoundStart_;  // see FoundStart
    bool FoundWhole_ = false;
    std::int64_t FoundSize_ = -1;
    // Sets Snippets_ from what the finder found.
    void KeepSnippets(const std::vector<TSnippet> &snippets);
};

}  // namespace mervo
