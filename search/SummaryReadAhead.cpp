/*
 * Reads page summaries of found files on a worker thread while the scan goes on. Add queues a
 * path, usually from the scan's OnContentFound, and wakes the worker through Queued_. The worker
 * reads each file with Mutex_ released and stores the result in Read_ by path, signalling Idle_
 * when the queue runs dry. Finish or Abandon then takes Read_ through TakeRead, which sets Quit_
 * so the worker returns. Mutex_ guards the queue, QueuedStarts_, Reading_, Quit_ and Read_.
 */
#include "search/SummaryReadAhead.h"

#include <exception>
#include <utility>

namespace mervo {

namespace {

// Files queued with their start kept, at most (8 KiB each).
constexpr std::size_t kMostQueuedStarts = 1024;

}  // namespace

// Worker_ is the last member, so every other field is built before the thread starts running Work.
TSummaryReadAhead::TSummaryReadAhead() : Worker_([this] { Work(); }) {}

// Replaces any handler already assigned to the scan's OnContentFound.
TSummaryReadAhead::TSummaryReadAhead(TFileScan &Scan) : TSummaryReadAhead() {
    Scan_ = &Scan;
    Scan.OnContentFound = [this](const std::string &path, const TFoundStart &start) { Add(path, start); };
}

TSummaryReadAhead::~TSummaryReadAhead() {
    // Unhooks the scan first, so it stops calling Add on an object being destroyed.
    if (Scan_) Scan_->OnContentFound = nullptr;
    {
        std::lock_guard lock(Mutex_);
        Quit_ = true;
        Queue_.clear();
        QueuedStarts_ = 0;
    }
    // The worker wakes, sees Quit_ and returns; join also waits out a read in progress.
    Queued_.notify_one();
    Worker_.join();
}

void TSummaryReadAhead::Add(std::string Path, const TFoundStart &Start) {
    {
        std::lock_guard lock(Mutex_);
        if (Quit_) return;
        TQueued file;
        file.Path = std::move(Path);
        // Far behind the scan, the starts would fill memory: those files are read again.
        if (QueuedStarts_ < kMostQueuedStarts && !Start.Bytes.empty()) {
            // Copied because the scan's start bytes are valid only during the call.
            file.Start.assign(Start.Bytes);
            file.Whole = Start.Whole;
            file.Size = Start.Size;
            ++QueuedStarts_;
        }
        Queue_.push_back(std::move(file));
    }
    // Notified after unlocking, so the woken worker does not block at once on Mutex_.
    Queued_.notify_one();
}

bool TSummaryReadAhead::WaitFor(std::chrono::milliseconds most) {
    std::unique_lock lock(Mutex_);
    // True at once when nothing is queued or being read; false when `most` runs out first.
    return Idle_.wait_for(lock, most, [this] { return Queue_.empty() && !Reading_; });
}

TSummaryMap TSummaryReadAhead::Finish() {
    std::unique_lock lock(Mutex_);
    // The caller has nothing else to do: a second core shortens the wait for the page.
    while (!Queue_.empty()) {
        TQueued file = std::move(Queue_.front());
        Queue_.pop_front();
        // Read unlocks while it reads, so the worker can take the next file at the same time.
        Read(lock, std::move(file));
    }
    // Waits for the file the worker may still hold; the worker notifies Idle_ once the queue is
    // empty.
    Idle_.wait(lock, [this] { return Queue_.empty() && !Reading_; });
    return TakeRead(lock);
}

TSummaryMap TSummaryReadAhead::Abandon() {
    std::unique_lock lock(Mutex_);
    Queue_.clear();
    QueuedStarts_ = 0;
    // Only the file already taken by the worker is waited for.
    Idle_.wait(lock, [this] { return !Reading_; });
    return TakeRead(lock);
}

TSummaryMap TSummaryReadAhead::TakeRead(std::unique_lock<std::mutex> &Lock) {
    // Set under the lock: any later Add returns early, and the worker exits when it next wakes.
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
        TQueued file = std::move(Queue_.front());
        Queue_.pop_front();
        // Tells WaitFor and Finish that a file taken from the queue is still unread.
        Reading_ = true;
        Read(lock, std::move(file));
        Reading_ = false;
        // notify_all, since WaitFor and Finish may both be waiting.
        if (Queue_.empty()) Idle_.notify_all();
    }
}

void TSummaryReadAhead::Read(std::unique_lock<std::mutex> &Lock, TQueued File) {
    // The start leaves the queue here, freeing a slot for a later Add.
    if (!File.Start.empty()) --QueuedStarts_;
    Lock.unlock();
    std::optional<TPageSummary> summary;
    // An error (no memory, say) leaves the file to be read when the page is made.
    bool read = false;
    try {
        TPageSummary s;
        if (ReadPageSummary(File.Path, s, {File.Start, File.Whole, File.Size})) summary = std::move(s);
        read = true;
    } catch (const std::exception &) {
    }
    Lock.lock();
    // A false return from ReadPageSummary still stores the path with an empty summary. An
    // exception stores nothing.
    if (read) Read_.emplace(std::move(File.Path), std::move(summary));
}

}  // namespace mervo
