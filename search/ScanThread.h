#pragma once
// Runs a scan on a thread of its own, so the window that started it keeps painting,
// scrolling and answering STOP however long one file takes to read. The scan is the
// same as one run on the caller's thread: the same lines in the same order.
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "search/TFileScan.h"

namespace mervo {

class TScanThread {
  public:
    // The scan must outlive this object; nothing else may touch it until Wait returns.
    explicit TScanThread(TFileScan &Scan) : Scan_(Scan) {}
    // A scan still running is asked to stop and waited for.
    ~TScanThread();
    TScanThread(const TScanThread &) = delete;
    TScanThread &operator=(const TScanThread &) = delete;

    // Starts the scan. Its CurrInfoLabel and OnFoundFile are wrapped to report progress
    // here (an OnFoundFile of its own is still called, on the scan's thread), and
    // OnProcessMessages is not called (the caller's thread is free anyway); all three are
    // put back by Wait.
    void Start();
    // True once the scan has ended; Wait then returns at once.
    bool Done() const { return Done_.load(); }
    // Waits for the end of the scan and rethrows what escaped it.
    void Wait();

    // Progress, for the window: the file being looked at and the files found so far.
    std::string CurrentFile() const;
    std::size_t FoundCount() const { return Found_.load(); }

  private:
    void Run();
    void Restore();

    TFileScan &Scan_;
    std::thread Thread_;
    std::atomic<bool> Done_ = false;
    std::atomic<std::size_t> Found_ = 0;
    mutable std::mutex Mutex_;
    std::string CurrentFile_;
    std::exception_ptr Failure_;
    bool Hooked_ = false;  // the scan's callbacks are ours until Restore
    std::function<void(const std::string &)> SavedLabel_;
    TFoundFileEvent SavedFoundFile_;
    std::function<void()> SavedProcessMessages_;
};

}  // namespace mervo
