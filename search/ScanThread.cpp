#include "search/ScanThread.h"

namespace mervo {

TScanThread::~TScanThread() {
    if (!thread_.joinable()) return;
    scan_.StopRequested = true;
    thread_.join();
    Restore();
}

void TScanThread::Start() {
    savedLabel_ = std::move(scan_.CurrInfoLabel);
    savedFoundFile_ = std::move(scan_.OnFoundFile);
    savedProcessMessages_ = std::move(scan_.OnProcessMessages);
    scan_.CurrInfoLabel = [this](const std::string &file) {
        std::lock_guard lock(mutex_);
        currentFile_ = file;
    };
    scan_.OnFoundFile = [this](const std::string &dir, const TSearchRec &rec) {
        ++found_;
        if (savedFoundFile_) savedFoundFile_(dir, rec);
    };
    scan_.OnProcessMessages = nullptr;
    done_ = false;
    found_ = 0;
    failure_ = nullptr;
    hooked_ = true;
    thread_ = std::thread([this] { Run(); });
}

void TScanThread::Run() {
    try {
        scan_.SetStartScan(true);
    } catch (...) {
        failure_ = std::current_exception();
    }
    done_ = true;
}

void TScanThread::Wait() {
    if (thread_.joinable()) thread_.join();
    Restore();
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
}

void TScanThread::Restore() {
    if (!hooked_) return;
    hooked_ = false;
    scan_.CurrInfoLabel = std::move(savedLabel_);
    scan_.OnFoundFile = std::move(savedFoundFile_);
    scan_.OnProcessMessages = std::move(savedProcessMessages_);
    savedLabel_ = nullptr;
    savedFoundFile_ = nullptr;
    savedProcessMessages_ = nullptr;
}

std::string TScanThread::CurrentFile() const {
    std::lock_guard lock(mutex_);
    return currentFile_;
}

}  // namespace mervo
