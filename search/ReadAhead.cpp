#include "search/ReadAhead.h"

#include <chrono>

namespace mervo {

// How long the main thread waits for the worker before it lets the host run again.
constexpr std::chrono::milliseconds kHostPollInterval{50};

TReadAhead::TReadAhead(const TNeedleSet &needles, TSearchType searchType, const TSnippetWords *snippetWords)
    : matcher_(needles, searchType, reader_) {
    if (snippetWords) matcher_.FindSnippets(*snippetWords);
    // Started last: the worker uses the matcher from its first moment.
    worker_ = std::thread([this] { Work(); });
    matcher_.StopBetweenBlocks = [this] { return abandon_.load(std::memory_order_relaxed); };
}

TReadAhead::~TReadAhead() {
    Finish();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    workToDo_.notify_one();
    worker_.join();
}

void TReadAhead::Start(int dirFd, const std::string &dir, const std::vector<TSearchRec> &candidates,
                       std::vector<char> wanted) {
    {
        std::lock_guard lock(mutex_);
        dirFd_ = dirFd;
        dir_ = &dir;
        candidates_ = &candidates;
        wanted_ = std::move(wanted);
        slots_.assign(candidates.size(), TSlot::Pending);
        results_.assign(candidates.size(), TScanFileResult::NotFound);
        snippets_.assign(candidates.size(), {});
        mainAt_ = 0;
        workerFrom_ = candidates.size();
        abandon_ = false;
        active_ = true;
    }
    workToDo_.notify_one();
}

TScanFileResult TReadAhead::Result(std::size_t j, TContentMatcher &own, const std::function<bool()> &stop) {
    std::unique_lock lock(mutex_);
    mainAt_ = j;
    if (slots_[j] == TSlot::Pending) {
        slots_[j] = TSlot::Taken;
        lock.unlock();
        const TSearchRec &rec = (*candidates_)[j];
        const TScanFileResult r = own.ScanFile(dirFd_, rec.Name, *dir_ + rec.Name, rec.Size);
        std::vector<TSnippet> snippets = own.TakeSnippets();
        lock.lock();
        slots_[j] = TSlot::Done;
        results_[j] = r;
        snippets_[j] = std::move(snippets);
        return r;
    }
    // The worker may be reading a large file: the host is asked between short waits, so
    // that it stays alive and can stop the scan.
    while (true) {
        mainWaiting_ = true;
        const bool done =
            workerDone_.wait_for(lock, kHostPollInterval, [&] { return slots_[j] == TSlot::Done; });
        mainWaiting_ = false;
        if (done) return results_[j];
        lock.unlock();
        const bool stopNow = stop && stop();
        lock.lock();
        if (stopNow && slots_[j] != TSlot::Done) {
            abandon_ = true;
            return TScanFileResult::Stopped;
        }
    }
}

std::vector<TSnippet> TReadAhead::TakeSnippets(std::size_t j) {
    std::lock_guard lock(mutex_);
    return j < snippets_.size() ? std::move(snippets_[j]) : std::vector<TSnippet>{};
}

void TReadAhead::Finish() {
    std::unique_lock lock(mutex_);
    active_ = false;
    abandon_ = true;
    mainWaiting_ = true;
    workerDone_.wait(lock, [&] { return !workerBusy_; });
    mainWaiting_ = false;
    candidates_ = nullptr;
    dir_ = nullptr;
    dirFd_ = -1;
}

// The worker takes the candidates from the end of the list backwards while the scanner
// goes forwards, so the two meet once instead of waiting for each other at every file.
void TReadAhead::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::size_t next = 0;
        auto findNext = [&] {
            if (quit_ || !active_) return false;
            while (workerFrom_ > mainAt_ + 1) {
                next = --workerFrom_;
                if (wanted_[next] && slots_[next] == TSlot::Pending) return true;
            }
            return false;
        };
        workToDo_.wait(lock, [&] { return quit_ || findNext(); });
        if (quit_) return;
        slots_[next] = TSlot::Taken;
        workerBusy_ = true;
        const TSearchRec &rec = (*candidates_)[next];
        const std::string path = *dir_ + rec.Name;
        const int dirFd = dirFd_;
        lock.unlock();
        const TScanFileResult r = matcher_.ScanFile(dirFd, rec.Name, path, rec.Size);
        std::vector<TSnippet> snippets = matcher_.TakeSnippets();
        lock.lock();
        slots_[next] = TSlot::Done;
        results_[next] = r;
        snippets_[next] = std::move(snippets);
        workerBusy_ = false;
        if (mainWaiting_) workerDone_.notify_one();
    }
}

}  // namespace mervo
