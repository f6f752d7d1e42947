#pragma once
// A file reader for scan tests: reads through the system, counts the files opened, and
// lets the first read of one file wait until it is released, as a file on a slow drive
// does. It never waits longer than a few seconds, so a failing test cannot hang.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

#include "search/ContentMatcher.h"

namespace mervo::testing {

class TBlockingReader : public TFileReader {
  public:
    // SlowName: the file whose first read waits; empty for none.
    explicit TBlockingReader(std::string SlowName = {}) : Slow_(std::move(SlowName)) {}
    bool Open(int dirFd, const std::string &name, const std::string &path) override {
        {
            std::lock_guard lock(Mutex_);
            ++Opened_;
        }
        Current_ = name;
        return Inner_.Open(dirFd, name, path);
    }
    std::ptrdiff_t Read(char *buffer, std::size_t size) override {
        if (Current_ == Slow_) {
            std::unique_lock lock(Mutex_);
            Blocked_ = true;
            Changed_.notify_all();
            Changed_.wait_for(lock, std::chrono::seconds(5), [this] { return Release_; });
            Blocked_ = false;
            Current_.clear();  // the following reads of the file go through
        }
        return Inner_.Read(buffer, size);
    }
    void Close() override { Inner_.Close(); }

    bool Blocked() {
        std::lock_guard lock(Mutex_);
        return Blocked_;
    }
    // Waits (a few seconds at the most) until the slow read has begun; true when it has.
    bool WaitUntilBlocked() {
        std::unique_lock lock(Mutex_);
        return Changed_.wait_for(lock, std::chrono::seconds(5), [this] { return Blocked_; });
    }
    void Release() {
        {
            std::lock_guard lock(Mutex_);
            Release_ = true;
        }
        Changed_.notify_all();
    }
    // Files opened so far.
    std::size_t Opened() {
        std::lock_guard lock(Mutex_);
        return Opened_;
    }

  private:
    TPosixFileReader Inner_;
    std::string Slow_, Current_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    bool Blocked_ = false, Release_ = false;
    std::size_t Opened_ = 0;
};

}  // namespace mervo::testing
