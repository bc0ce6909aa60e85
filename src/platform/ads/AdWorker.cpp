#include "platform/ads/AdWorker.h"

#include <exception>

#include "platform/core/Log.h"

namespace blz {

AdWorker::AdWorker() = default;

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdWorker::schedule(double due, std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push(Job{due, nextOrder_++, std::move(job)});
}

void AdWorker::advanceTo(double now) {
  std::unique_lock lock(mutex_);
  clock_ = now;
  if (!jobDue()) return;
  // The thread starts with the first job that comes due: a run that never asks for an ad
  // neither starts nor waits for it.
  if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  round_ = true;
  wake_.notify_all();
  idle_.wait(lock, [this] { return !round_; });
}

std::size_t AdWorker::waiting() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void AdWorker::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || (round_ && jobDue()); });
    if (stop_) return;
    Job job = jobs_.top();
    jobs_.pop();
    // The lock is released so that a job may schedule another; one that is already due then still
    // runs in this round.
    lock.unlock();
    try {
      job.run();
    } catch (const std::exception& e) {
      Log::error(std::string("ad network: ") + e.what());
    }
    lock.lock();
    if (!jobDue()) {
      round_ = false;
      idle_.notify_all();
    }
  }
}

}  // namespace blz
