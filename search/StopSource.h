#pragma once
// A request to stop that, once made, stays made. A search run owns one, so a stop asked
// for at any moment after the run starts is honoured, even before the scan's thread has
// begun: nothing that starts a scan ever clears it.
#include <atomic>

namespace mervo {

class TStopSource {
  public:
    // Asks whatever watches this source to stop; any thread may call it.
    void RequestStop() { Stop_.store(true); }
    // True once a stop was asked for.
    bool StopRequested() const { return Stop_.load(std::memory_order_relaxed); }

  private:
    std::atomic<bool> Stop_{false};
};

}  // namespace mervo
