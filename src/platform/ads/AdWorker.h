#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace blz {

// The ad network's own thread. Jobs are scheduled for a time on the game's real clock; the
// main thread moves that clock on once a frame (advanceTo), and the worker runs every job that
// has come due, in time order, before advanceTo returns. So jobs run off the main thread but
// at a frame that does not depend on the machine's speed, and a run can be repeated. The
// worker runs only while advanceTo waits for it, so its jobs never overlap the main thread's
// work.
class AdWorker {
 public:
  AdWorker();
  ~AdWorker();
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  // Main thread. `job` runs on the worker once the clock reaches `due`.
  void schedule(double due, std::function<void()> job);
  // Main thread. Sets the clock and waits until the worker has run every job due by then.
  void advanceTo(double now);
  // How many jobs are waiting (tests).
  std::size_t waiting() const;

 private:
  struct Job {
    double due;
    std::uint64_t order;  // equal times run in the order they were scheduled
    std::function<void()> run;
    bool operator>(const Job& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };

  bool jobDue() const { return !jobs_.empty() && jobs_.top().due <= clock_; }
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::priority_queue<Job, std::vector<Job>, std::greater<>> jobs_;
  double clock_ = 0;
  std::uint64_t nextOrder_ = 0;
  bool round_ = false;  // advanceTo is waiting for the due jobs
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace blz
