#pragma once
// Content tests of a directory's candidates on a second thread: while the scanner works
// through the candidates in order, a worker takes them from the other end, so reading
// and matching run on two cores. Results are the same as scanning each file in turn; the
// scanner still hands them out, raises its events and writes its lines in order.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "search/ContentMatcher.h"
#include "search/FileScanTypes.h"
#include "search/NeedleSearch.h"

namespace mervo {

class TReadAhead {
  public:
    // The needles must outlive this object.
    // With snippetWords, found files' snippets are made as they are read (see TakeSnippets).
    // contentFound, when set, hears of each file whose content test passes, with its
    // start, on the thread that tested it.
    using TContentFound = std::function<void(const std::string &, const TFoundStart &)>;
    TReadAhead(const TNeedleSet &needles, TSearchType searchType, const TSnippetWords *snippetWords = nullptr,
               TContentFound contentFound = {});
    ~TReadAhead();
    TReadAhead(const TReadAhead &) = delete;
    TReadAhead &operator=(const TReadAhead &) = delete;

    // Offers the candidates of one directory (open as dirFd, path dir ending with "/");
    // wanted[j] tells whether candidate j gets a content test. The list, dir and dirFd
    // must stay valid until Finish.
    void Start(int dirFd, const std::string &dir, const std::vector<TSearchRec> &candidates,
               std::vector<char> wanted);
    // The content result of candidate j: the worker's, or computed now with `own` when
    // the worker has not started on it. While it waits for the worker it asks stop now
    // and then; when stop answers true it gives up on the file with Stopped.
    TScanFileResult Result(std::size_t j, TContentMatcher &own, const std::function<bool()> &stop);
    // The snippets of candidate j, once its Result is known; they are handed out once.
    std::vector<std::string> TakeSnippets(std::size_t j);
    // Ends work on the directory: returns when the worker no longer touches it. A file
    // the worker is reading is given up at its next block.
    void Finish();

  private:
    enum class TSlot : std::uint8_t { Pending, Taken, Done };
    void Work();
    // Tests one candidate with `matcher`, outside the lock; snippets receives its snippets.
    TScanFileResult Test(TContentMatcher &matcher, int dirFd, const std::string &dir, const TSearchRec &rec,
                         std::vector<std::string> &snippets);

    TContentFound ContentFound_;
    TPosixFileReader Reader_;
    TContentMatcher Matcher_;  // the worker's own: buffers are not shared

    std::mutex Mutex_;
    std::condition_variable WorkToDo_;    // the worker waits here for a directory
    std::condition_variable WorkerDone_;  // the scanner waits here for the worker
    bool Quit_ = false;
    bool Active_ = false;                   // a directory is offered
    bool WorkerBusy_ = false;               // the worker is testing a file of it
    std::atomic<bool> Abandon_{false};      // the worker gives up the file it reads
    std::atomic<std::uint64_t> Offers_{0};  // directories offered and quits, counted
    bool MainWaiting_ = false;              // the scanner waits for the worker
    std::size_t MainAt_ = 0;                // the candidate the scanner is at; the worker stays ahead
    std::size_t WorkerFrom_ = 0;  // the worker looks below this next; every slot from here on is settled
    int DirFd_ = -1;
    const std::string *Dir_ = nullptr;
    const std::vector<TSearchRec> *Candidates_ = nullptr;
    std::vector<char> Wanted_;
    std::vector<TSlot> Slots_;
    std::vector<TScanFileResult> Results_;
    std::vector<std::vector<std::string>> Snippets_;
    std::thread Worker_;
};

}  // namespace mervo
