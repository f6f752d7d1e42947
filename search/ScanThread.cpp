/*
 * Start swaps the scan's three callbacks for wrappers that record progress, then runs
 * SetStartScan(true) on a new thread. Wait, or the destructor, joins that thread and Restore puts
 * the saved callbacks back, once only because Hooked_ is cleared on the first call. An exception
 * that leaves the scan is kept in Failure_ and rethrown by Wait on the caller's thread.
 */
#include "search/ScanThread.h"

namespace mervo {

TScanThread::~TScanThread() {
    if (!Thread_.joinable()) return;
    // The stop request is set before the join, which would otherwise last until the scan ends of
    // itself.
    Scan_.StopRequested = true;
    Thread_.join();
    Restore();
}

void TScanThread::Start() {
    SavedLabel_ = std::move(Scan_.CurrInfoLabel);
    SavedFoundFile_ = std::move(Scan_.OnFoundFile);
    SavedProcessMessages_ = std::move(Scan_.OnProcessMessages);
    Scan_.CurrInfoLabel = [this](const std::string &file) {
        std::lock_guard lock(Mutex_);
        CurrentFile_ = file;
    };
    Scan_.OnFoundFile = [this](const std::string &dir, const TSearchRec &rec) {
        ++Found_;
        if (SavedFoundFile_) SavedFoundFile_(dir, rec);
    };
    Scan_.OnProcessMessages = nullptr;
    Done_ = false;
    Found_ = 0;
    Failure_ = nullptr;
    Hooked_ = true;
    // Hooks and counters are all set before the thread exists, so the scan sees them from its
    // first file.
    Thread_ = std::thread([this] { Run(); });
}

void TScanThread::Run() {
    try {
        Scan_.SetStartScan(true);
    } catch (...) {
        Failure_ = std::current_exception();
    }
    Done_ = true;
}

void TScanThread::Wait() {
    if (Thread_.joinable()) Thread_.join();
    Restore();
    // The exchange clears Failure_, so a second Wait does not throw the same exception again.
    if (std::exception_ptr failure = std::exchange(Failure_, nullptr)) std::rethrow_exception(failure);
}

void TScanThread::Restore() {
    if (!Hooked_) return;
    Hooked_ = false;
    Scan_.CurrInfoLabel = std::move(SavedLabel_);
    Scan_.OnFoundFile = std::move(SavedFoundFile_);
    Scan_.OnProcessMessages = std::move(SavedProcessMessages_);
    SavedLabel_ = nullptr;
    SavedFoundFile_ = nullptr;
    SavedProcessMessages_ = nullptr;
}

std::string TScanThread::CurrentFile() const {
    std::lock_guard lock(Mutex_);
    return CurrentFile_;
}

}  // namespace mervo
