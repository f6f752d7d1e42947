#include "search/SummaryReadAhead.h"

#include <exception>
#include <utility>

namespace mervo {

TSummaryReadAhead::TSummaryReadAhead() : Worker_([this] { Work(); }) {}

TSummaryReadAhead::TSummaryReadAhead(TFileScan &Scan) : TSummaryReadAhead() {
    Scan_ = &Scan;
    Scan.OnContentFound = [this](const std::string &path) { Add(path); };
}

TSummaryReadAhead::~TSummaryReadAhead() {
    if (Scan_) Scan_->OnContentFound = nullptr;
    {
        std::lock_guard lock(Mutex_);
        Quit_ = true;
        Queue_.clear();
    }
    Queued_.notify_one();
    Worker_.join();
}

void TSummaryReadAhead::Add(std::string Path) {
    {
        std::lock_guard lock(Mutex_);
        if (Quit_) return;
        Queue_.push_back(std::move(Path));
    }
    Queued_.notify_one();
}

bool TSummaryReadAhead::WaitFor(std::chrono::milliseconds most) {
    std::unique_lock lock(Mutex_);
    return Idle_.wait_for(lock, most, [this] { return Queue_.empty() && !Reading_; });
}

TSummaryMap TSummaryReadAhead::Finish() {
    std::unique_lock lock(Mutex_);
    // The caller has nothing else to do: a second core shortens the wait for the page.
    while (!Queue_.empty()) {
        std::string path = std::move(Queue_.front());
        Queue_.pop_front();
        Read(lock, std::move(path));
    }
    Idle_.wait(lock, [this] { return Queue_.empty() && !Reading_; });
    return TakeRead(lock);
}

TSummaryMap TSummaryReadAhead::Abandon() {
    std::unique_lock lock(Mutex_);
    Queue_.clear();
    Idle_.wait(lock, [this] { return !Reading_; });
    return TakeRead(lock);
}

TSummaryMap TSummaryReadAhead::TakeRead(std::unique_lock<std::mutex> &Lock) {
    Quit_ = true;
    TSummaryMap read = std::move(Read_);
    Lock.unlock();
    Queued_.notify_one();
    return read;
}

void TSummaryReadAhead::Work() {
    std::unique_lock lock(Mutex_);
    while (true) {
        Queued_.wait(lock, [this] { return Quit_ || !Queue_.empty(); });
        if (Quit_) return;
        std::string path = std::move(Queue_.front());
        Queue_.pop_front();
        Reading_ = true;
        Read(lock, std::move(path));
        Reading_ = false;
        if (Queue_.empty()) Idle_.notify_all();
    }
}

void TSummaryReadAhead::Read(std::unique_lock<std::mutex> &Lock, std::string Path) {
    Lock.unlock();
    std::optional<TPageSummary> summary;
    // An error (no memory, say) leaves the file to be read when the page is made.
    bool read = false;
    try {
        TPageSummary s;
        if (ReadPageSummary(Path, s)) summary = std::move(s);
        read = true;
    } catch (const std::exception &) {
    }
    Lock.lock();
    if (read) Read_.emplace(std::move(Path), std::move(summary));
}

}  // namespace mervo
