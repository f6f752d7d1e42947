#include "search/ReadAhead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

namespace mervo {

// How long the main thread waits for the worker before it lets the host run again.
constexpr std::chrono::milliseconds kHostPollInterval{50};
// How long the worker watches for the next directory before it sleeps. The scanner offers
// one every few hundred microseconds; a processor left idle may take milliseconds to wake
// (on virtual machines most of all), and the scanner would do the next files alone.
constexpr std::chrono::microseconds kWatchBeforeSleep{2000};
// How much lower the worker's scheduling priority is than the scanning thread's, in nice steps.
constexpr int kWorkerNiceness = 10;

namespace {

// The worker reads ahead with what the other threads leave: the thread the scan runs on,
// and whatever waits for its results (the window, the summaries of found files), go first
// when the cores are busy.
void LowerThisThreadsPriority() {
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, id_t(::gettid()));
    if (errno == 0) ::setpriority(PRIO_PROCESS, id_t(::gettid()), std::min(niceness + kWorkerNiceness, 19));
}

}  // namespace

TReadAhead::TReadAhead(const TNeedleSet &needles, TSearchType searchType, const TSnippetWords *snippetWords,
                       TContentFound contentFound)
    : ContentFound_(std::move(contentFound)), Matcher_(needles, searchType, Reader_) {
    if (snippetWords) Matcher_.FindSnippets(*snippetWords);
    // Started last: the worker uses the matcher from its first moment.
    Worker_ = std::thread([this] { Work(); });
    Matcher_.StopBetweenBlocks = [this] { return Abandon_.load(std::memory_order_relaxed); };
}

TReadAhead::~TReadAhead() {
    Finish();
    {
        std::lock_guard lock(Mutex_);
        Quit_ = true;
        ++Offers_;
    }
    WorkToDo_.notify_one();
    Worker_.join();
}

void TReadAhead::Start(int dirFd, const std::string &dir, const std::vector<TSearchRec> &candidates,
                       std::vector<char> wanted) {
    {
        std::lock_guard lock(Mutex_);
        DirFd_ = dirFd;
        Dir_ = &dir;
        Candidates_ = &candidates;
        Wanted_ = std::move(wanted);
        Slots_.assign(candidates.size(), TSlot::Pending);
        Results_.assign(candidates.size(), TScanFileResult::NotFound);
        Snippets_.assign(candidates.size(), {});
        MainAt_ = 0;
        WorkerFrom_ = candidates.size();
        Abandon_ = false;
        Active_ = true;
        ++Offers_;
    }
    WorkToDo_.notify_one();
}

TScanFileResult TReadAhead::Result(std::size_t j, TContentMatcher &own, const std::function<bool()> &stop) {
    std::unique_lock lock(Mutex_);
    MainAt_ = j;
    if (Slots_[j] == TSlot::Pending) {
        Slots_[j] = TSlot::Taken;
        lock.unlock();
        std::vector<std::string> snippets;
        const TScanFileResult r = Test(own, DirFd_, *Dir_, (*Candidates_)[j], snippets);
        lock.lock();
        Slots_[j] = TSlot::Done;
        Results_[j] = r;
        Snippets_[j] = std::move(snippets);
        return r;
    }
    // The worker may be reading a large file: the host is asked between short waits, so
    // that it stays alive and can stop the scan.
    while (true) {
        MainWaiting_ = true;
        const bool done =
            WorkerDone_.wait_for(lock, kHostPollInterval, [&] { return Slots_[j] == TSlot::Done; });
        MainWaiting_ = false;
        if (done) return Results_[j];
        lock.unlock();
        const bool stopNow = stop && stop();
        lock.lock();
        if (stopNow && Slots_[j] != TSlot::Done) {
            Abandon_ = true;
            return TScanFileResult::Stopped;
        }
    }
}

TScanFileResult TReadAhead::Test(TContentMatcher &matcher, int dirFd, const std::string &dir,
                                 const TSearchRec &rec, std::vector<std::string> &snippets) {
    const std::string path = dir + rec.Name;
    const TScanFileResult r = matcher.ScanFile(dirFd, rec.Name, path, rec.Size);
    if (r == TScanFileResult::Found && ContentFound_) ContentFound_(path, matcher.FoundStart());
    snippets = matcher.TakeSnippets();
    return r;
}

std::vector<std::string> TReadAhead::TakeSnippets(std::size_t j) {
    std::lock_guard lock(Mutex_);
    return j < Snippets_.size() ? std::move(Snippets_[j]) : std::vector<std::string>{};
}

void TReadAhead::Finish() {
    std::unique_lock lock(Mutex_);
    Active_ = false;
    Abandon_ = true;
    MainWaiting_ = true;
    WorkerDone_.wait(lock, [&] { return !WorkerBusy_; });
    MainWaiting_ = false;
    Candidates_ = nullptr;
    Dir_ = nullptr;
    DirFd_ = -1;
}

// The worker takes the candidates from the end of the list backwards while the scanner
// goes forwards, so the two meet once instead of waiting for each other at every file.
void TReadAhead::Work() {
    LowerThisThreadsPriority();
    std::unique_lock lock(Mutex_);
    while (true) {
        std::size_t next = 0;
        auto findNext = [&] {
            if (Quit_ || !Active_) return false;
            while (WorkerFrom_ > MainAt_ + 1) {
                next = --WorkerFrom_;
                if (Wanted_[next] && Slots_[next] == TSlot::Pending) return true;
            }
            return false;
        };
        if (!Quit_ && !findNext()) {
            // Nothing to do now: watch a while for the next offer, then sleep.
            const std::uint64_t offers = Offers_.load(std::memory_order_relaxed);
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleep;
            while (Offers_.load(std::memory_order_acquire) == offers &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            WorkToDo_.wait(lock, [&] { return Quit_ || findNext(); });
        }
        if (Quit_) return;
        Slots_[next] = TSlot::Taken;
        WorkerBusy_ = true;
        const TSearchRec &rec = (*Candidates_)[next];
        const std::string &dir = *Dir_;
        const int dirFd = DirFd_;
        lock.unlock();
        std::vector<std::string> snippets;
        const TScanFileResult r = Test(Matcher_, dirFd, dir, rec, snippets);
        lock.lock();
        Slots_[next] = TSlot::Done;
        Results_[next] = r;
        Snippets_[next] = std::move(snippets);
        WorkerBusy_ = false;
        if (MainWaiting_) WorkerDone_.notify_one();
    }
}

}  // namespace mervo
