/*
 * Holds the scanner's fixed line texts, the stream and match-limit sinks' line handling, and the
 * column formatting of a match line. TMatchLimitSink hands each line to its next sink first and
 * checks the count only afterwards, so the line that reaches the limit is kept and the limit line
 * follows it. FormatMatchLine starts from the name and a blank, then appends the size, date and
 * time, and attribute columns the format asks for.
 */
#include "search/ScanSink.h"

#include <cstdio>

#include "search/ScanClock.h"

namespace mervo {

const char *const kAbortLine = "   ***** Search Aborted by User *****   ";
const char *const kLimitLine = "  *** Search Match Limit has been meet!  Search Stopped.";
const char *const kErrorScanningPrefix = "*** Error Scanning: ";

// ferror stays set once a write has failed, so every later line is refused with Stop without
// touching the stream, and Count_ counts only lines written without error.
TSinkAnswer TStreamSink::AddLine(TResultKind, const std::string &line) {
    if (Failed_) return TSinkAnswer::Stop;
    std::fwrite(line.data(), 1, line.size(), Stream_);
    std::fputc('\n', Stream_);
    // A buffered stream reports a failed write when its buffer could not be emptied.
    Failed_ = std::ferror(Stream_) != 0;
    if (Failed_) return TSinkAnswer::Stop;
    ++Count_;
    return TSinkAnswer::Continue;
}

TSinkAnswer TMatchLimitSink::AddLine(TResultKind kind, const std::string &line) {
    if (Next_.AddLine(kind, line) == TSinkAnswer::Stop) return TSinkAnswer::Stop;
    // Abort and limit lines are passed on without a count check, so they never bring a second
    // limit line here.
    if (kind == TResultKind::Aborted || kind == TResultKind::LimitReached) return TSinkAnswer::Continue;
    // Error lines count as well. Example: Limit_ 3 with 2 lines held: the third match goes to
    // Next_, LineCount becomes 3, so the limit line is added and Stop returned.
    if (Next_.LineCount() < Limit_) return TSinkAnswer::Continue;
    // The next sink's answer to the limit line is ignored; the scan stops either way.
    Next_.AddLine(TResultKind::LimitReached, kLimitLine);
    return TSinkAnswer::Stop;
}

namespace {

constexpr std::size_t kSizeColumnWidth = 12;
constexpr std::size_t kDigitsPerGroup = 3;
// One letter for each attribute bit, lowest bit first.
constexpr char kAttrLetters[] = "RHSVDA";
constexpr std::size_t kAttrColumnWidth = sizeof kAttrLetters - 1;

}  // namespace

std::string FormatSizeColumn(std::int64_t size) {
    // Sizes come from the file system and are never negative.
    std::string digits = std::to_string(size < 0 ? 0 : size);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that leaves a multiple of three digits after it: for
        // "1234567", before i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) grouped += ',';
        grouped += digits[i];
    }
    // A longer value is not cut: the column just grows wider than 12.
    if (grouped.size() < kSizeColumnWidth) grouped.insert(0, kSizeColumnWidth - grouped.size(), ' ');
    return grouped;
}

std::string FormatAttrColumn(std::uint8_t attr) {
    std::string out(kAttrColumnWidth, '-');
    // Bit i lights letter i; bits 6 and 7 are ignored. Example: attr 0x21 gives "R----A".
    for (std::size_t i = 0; i < kAttrColumnWidth; ++i)
        if (attr & (1u << i)) out[i] = kAttrLetters[i];
    return out;
}

std::string FormatMatchLine(const std::string &dirPath, const TSearchRec &rec,
                            const TMatchLineFormat &format) {
    std::string line = format.IncDirName ? dirPath + rec.Name : rec.Name;
    line += ' ';
    if (format.ShowSize) line += "  " + FormatSizeColumn(rec.Size);
    if (format.ShowDate) {
        const std::tm tm = LocalTime(rec.Time);
        char date[32], time[32], column[80];
        // Month, day, hour, minute and second get a leading zero up to two digits; the date then
        // fills the 10-wide column.
        std::snprintf(date, sizeof date, "%4.2d/%2.2d/%2.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        std::snprintf(time, sizeof time, "%2.2d:%2.2d:%2.2d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        std::snprintf(column, sizeof column, "  %10s  %8s", date, time);
        line += column;
    }
    if (format.ShowAttr) line += "  " + FormatAttrColumn(rec.Attr);
    return line;
}

}  // namespace mervo
