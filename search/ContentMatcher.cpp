#include "search/ContentMatcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/KernelFileSystem.h"
#include "search/BinaryBytes.h"

namespace mervo {

bool TPosixFileReader::Open(int dirFd, const std::string &name, const std::string &path) {
    Close();
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    Fd_ = dirFd >= 0 ? ::openat(dirFd, name.c_str(), flags) : ::open(path.c_str(), flags);
    if (Fd_ < 0) return false;
    // The name was a regular file when listed, but may have become a device or a link to
    // one since (/dev/zero never ends); only a regular file is read.
    struct stat st;
    if (::fstat(Fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return false;
    }
    if (!CheckedAny_ || st.st_dev != CheckedDevice_) {
        CheckedIsKernel_ = IsKernelFileSystem(Fd_);
        CheckedDevice_ = st.st_dev;
        CheckedAny_ = true;
    }
    if (CheckedIsKernel_) {
        Close();
        return false;
    }
    return true;
}

std::ptrdiff_t ReadRetryingInterrupts(int fd, char *buffer, std::size_t size) {
    while (true) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n < 0 ? -1 : n;
    }
}

std::ptrdiff_t TPosixFileReader::Read(char *buffer, std::size_t size) {
    return ReadRetryingInterrupts(Fd_, buffer, size);
}

void TPosixFileReader::Close() {
    if (Fd_ >= 0) ::close(Fd_);
    Fd_ = -1;
}

TContentMatcher::TContentMatcher(const TNeedleSet &needles, TSearchType searchType, TFileReader &reader)
    : Needles_(needles), SearchType_(searchType), Reader_(reader), Found_(needles.Count(), 0) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < needles.Count(); ++i) longest = std::max(longest, needles.Text(i).size());
    // Room for the carried tail of the previous block, one block, and a closing zero.
    Buffer_.resize((longest > 0 ? longest - 1 : 0) + kBlockSize + 1);
    Remaining_.reserve(needles.Count());
    std::size_t keywords = 0;
    for (std::size_t i = 0; i < needles.Count(); ++i) keywords = std::max(keywords, needles.KeywordOf(i) + 1);
    KeywordFound_.assign(keywords, 0);
}

TContentMatcher::~TContentMatcher() = default;

void TContentMatcher::FindSnippets(const TSnippetWords &words) {
    SnippetFinder_ = std::make_unique<TSnippetFinder>(words);
}

TScanFileResult TContentMatcher::Found(std::size_t regionLen, bool fromStart, bool atEnd) {
    // Kept before reading on for snippets overwrites the block.
    const std::size_t kept = fromStart ? std::min(regionLen, TFoundStart::kFoundStartBytes) : 0;
    FoundStart_.assign(Buffer_.data(), kept);
    FoundWhole_ = fromStart && atEnd && kept == regionLen;
    if (!SnippetFinder_ || Binary_) return TScanFileResult::Found;
    SnippetFinder_->Start(fromStart);
    // The finder makes text only where the words may be, and stops when it has them all.
    if (atEnd) {
        KeepSnippets(SnippetFinder_->FinishWith(std::string_view(Buffer_.data(), regionLen)));
        return TScanFileResult::Found;
    }
    SnippetFinder_->Feed(std::string_view(Buffer_.data(), regionLen));
    if (SnippetFinder_->Enough()) atEnd = true;
    std::size_t extra = 0;
    while (!atEnd && extra < kMostSnippetRead && !SnippetFinder_->Enough()) {
        if (StopBetweenBlocks && StopBetweenBlocks()) break;
        const std::ptrdiff_t n = Reader_.Read(Buffer_.data(), kBlockSize);
        if (n <= 0) break;
        SnippetFinder_->Feed(std::string_view(Buffer_.data(), std::size_t(n)));
        extra += std::size_t(n);
    }
    KeepSnippets(SnippetFinder_->Finish());
    return TScanFileResult::Found;
}

void TContentMatcher::KeepSnippets(const std::vector<TSnippet> &snippets) {
    Snippets_.clear();
    for (const TSnippet &snippet : snippets) Snippets_.push_back(SnippetHtml(snippet));
}

TScanFileResult TContentMatcher::ScanFile(int dirFd, const std::string &name, const std::string &path,
                                          std::int64_t knownSize) {
    if (!Reader_.Open(dirFd, name, path)) return TScanFileResult::CannotOpen;
    // The reader is closed however the scan ends, an event handler's exception included.
    struct TCloser {
        TFileReader &reader;
        ~TCloser() { reader.Close(); }
    } closer{Reader_};
    return Scan(path, knownSize);
}

TScanFileResult TContentMatcher::Scan(const std::string &path, std::int64_t knownSize) {
    Remaining_.clear();
    Snippets_.clear();
    FoundStart_.clear();
    FoundWhole_ = false;
    FoundSize_ = knownSize;
    for (std::size_t i = 0; i < Needles_.Count(); ++i) Remaining_.push_back(i);
    std::fill(Found_.begin(), Found_.end(), 0);
    std::fill(KeywordFound_.begin(), KeywordFound_.end(), 0);

    char *const buf = Buffer_.data();
    std::size_t carry = 0;  // bytes of the previous block kept in front of this one
    std::int64_t total = 0;
    std::int32_t blockNumber = 0;
    while (true) {
        const std::ptrdiff_t n = Reader_.Read(buf + carry, kBlockSize);
        if (n < 0) return TScanFileResult::ReadError;
        if (n == 0) break;
        ++blockNumber;
        total += n;
        if (blockNumber == 1 && SnippetFinder_)
            Binary_ = HoldsBinaryBytes(std::string_view(buf, std::size_t(n)));
        buf[carry + std::size_t(n)] = '\0';
        const std::size_t regionLen = carry + std::size_t(n);
        // A short read that reaches the listed size is the end of a regular file.
        const bool atEnd = std::size_t(n) < kBlockSize && knownSize >= 0 && total >= knownSize;
        if (SearchBlock(path, buf, regionLen, std::string_view(buf + carry, std::size_t(n)), blockNumber))
            return Found(regionLen, blockNumber == 1, atEnd);
        // Keywords found in this block are not looked for again, in none of their forms.
        for (std::size_t i : Remaining_)
            if (Found_[i]) KeywordFound_[Needles_.KeywordOf(i)] = 1;
        std::erase_if(Remaining_, [&](std::size_t i) { return KeywordFound_[Needles_.KeywordOf(i)] != 0; });
        if (SearchType_ == st_And && Remaining_.empty()) return Found(regionLen, blockNumber == 1, atEnd);

        carry = KeepTail(regionLen);
        if (atEnd) break;
        if (StopBetweenBlocks && StopBetweenBlocks()) return TScanFileResult::Stopped;
    }
    return TScanFileResult::NotFound;
}

// Moves the end of the region to the buffer's front, as much as a string not found yet
// could have begun there; returns its length.
std::size_t TContentMatcher::KeepTail(std::size_t regionLen) {
    std::size_t longest = 0;
    for (std::size_t i : Remaining_) longest = std::max(longest, Needles_.Text(i).size());
    const std::size_t keep = std::min(longest > 0 ? longest - 1 : 0, regionLen);
    std::memmove(Buffer_.data(), Buffer_.data() + regionLen - keep, keep);
    return keep;
}

// Searches one block (with the carried tail in front); true when the file is decided
// as found for st_Or. For st_And, found strings are marked in Found_.
bool TContentMatcher::SearchBlock(const std::string &path, const char *region, std::size_t regionLen,
                                  std::string_view block, std::int32_t blockNumber) {
    const bool anyEvent =
        (OnBeforeBufferScan && *OnBeforeBufferScan) || (OnAfterBufferScan && *OnAfterBufferScan);
    if (!anyEvent) {
        const std::size_t newly =
            Needles_.FindAll(region, regionLen, Remaining_, Found_, SearchType_ == st_Or);
        return SearchType_ == st_Or && newly > 0;
    }
    for (std::size_t i : Remaining_) {
        const std::string_view text = Needles_.Text(i);
        if (OnBeforeBufferScan && *OnBeforeBufferScan)
            (*OnBeforeBufferScan)(path, text, block, blockNumber, Needles_.CaseSense());
        const bool found = Needles_.Contains(i, region, regionLen);
        if (OnAfterBufferScan && *OnAfterBufferScan)
            (*OnAfterBufferScan)(path, text, block, blockNumber, Needles_.CaseSense(), found);
        if (!found) continue;
        if (SearchType_ == st_Or) return true;
        Found_[i] = 1;
    }
    return false;
}

}  // namespace mervo
