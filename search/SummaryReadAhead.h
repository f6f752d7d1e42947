#pragma once
// Titles and summaries of found documents read on a thread of their own while the scan
// goes on: the results page needs each found file's first lines, and reading them
// after the scan would leave a core idle and the user waiting.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "search/PageSummary.h"
#include "search/TFileScan.h"

namespace mervo {

class TSummaryReadAhead {
  public:
    TSummaryReadAhead();
    // Reads the files Scan finds (OnContentFound) while this object lives; Scan must
    // outlive it.
    explicit TSummaryReadAhead(TFileScan &Scan);
    // Gives up the files not read yet and waits for the one being read.
    ~TSummaryReadAhead();
    TSummaryReadAhead(const TSummaryReadAhead &) = delete;
    TSummaryReadAhead &operator=(const TSummaryReadAhead &) = delete;

    // Queues a file to be read, with its first bytes as the scan read them when they are
    // at hand; any thread may call it.
    void Add(std::string Path, const TFoundStart &Start = {});
    // Waits at most `most` for every file queued to be read; true when they are. A window
    // keeps answering between two such waits.
    bool WaitFor(std::chrono::milliseconds most);
    // Reads the files still queued beside the worker and waits until every one has been
    // read, then hands out what was read; the object reads nothing more after this.
    TSummaryMap Finish();
    // Gives up the files not read yet, waits for the one being read, and hands out what
    // was read: a stopped search reads no more than it has.
    TSummaryMap Abandon();

  private:
    void Work();
    struct TQueued {
        std::string Path;
        std::string Start;  // TFoundStart's bytes
        bool Whole = false;
        std::int64_t Size = -1;
    };
    // Reads the file with the lock released, and keeps what it gave.
    void Read(std::unique_lock<std::mutex> &Lock, TQueued File);
    // With the lock held and the worker idle: stops it and hands out what was read.
    TSummaryMap TakeRead(std::unique_lock<std::mutex> &Lock);

    std::mutex Mutex_;
    std::condition_variable Queued_;  // the worker waits here for files
    std::condition_variable Idle_;    // Finish waits here for the worker
    std::deque<TQueued> Queue_;
    std::size_t QueuedStarts_ = 0;  // queued files whose start is kept
    bool Reading_ = false;          // the worker reads a file taken from the queue
    bool Quit_ = false;
    TSummaryMap Read_;
    TFileScan *Scan_ = nullptr;  // whose found files are added
    std::thread Worker_;
};

}  // namespace mervo
