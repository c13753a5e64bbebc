// The combiner: a queue of write bodies, one caller at a time running batches of it for all.
#include "server/store/write_combiner.h"

#include <algorithm>

#include "server/metrics/metrics.h"

namespace server::store {
namespace {
// Batches a combiner runs for others once its own body is done, so that its own connections
// are not kept waiting behind a steady stream of writers.
constexpr int kBatchesAfterOwn = 8;
}  // namespace

WriteCombiner::WriteCombiner(std::size_t max_batch, BatchRunner runner)
    : max_batch_(std::max<std::size_t>(1, max_batch)), runner_(std::move(runner)) {}

void WriteCombiner::run(const std::function<void(Tx&)>& body) {
  Job job{&body};
  std::unique_lock<std::mutex> lock(mutex_);
  queue_.push_back(&job);
  metrics::store_metrics().write_queue_depth.add(1);
  // Each caller sleeps on its own job, so a commit wakes only the callers it served.
  job.wake.wait(lock, [&] { return job.done || !combining_; });
  if (!job.done) {
    combining_ = true;
    int extra = 0;
    while (!job.done || (!queue_.empty() && extra++ < kBatchesAfterOwn)) {
      const std::size_t n = std::min(queue_.size(), max_batch_);
      std::vector<Job*> batch(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
      metrics::store_metrics().write_queue_depth.add(-static_cast<std::int64_t>(n));
      lock.unlock();
      runner_(batch);
      lock.lock();
      for (Job* j : batch) {
        j->done = true;
        if (j != &job) j->wake.notify_one();
      }
    }
    combining_ = false;
    // The next waiting caller takes over.
    if (!queue_.empty()) queue_.front()->wake.notify_one();
  }
  if (job.error) std::rethrow_exception(job.error);
}

void run_in_savepoints(Tx& tx, const std::function<void(const char*)>& control,
                       const std::vector<WriteCombiner::Job*>& batch, const std::function<void()>& settle) {
  std::vector<std::size_t> job_of_savepoint;  // the job each SAVEPOINT of the transaction opened
  std::size_t next = 0;
  for (;;) {
    try {
      if (next == batch.size()) {
        if (settle) settle();
        return;
      }
      WriteCombiner::Job* job = batch[next];
      try {
        job_of_savepoint.push_back(next);
        control("SAVEPOINT request");
        (*job->body)(tx);
        control("RELEASE request");
      } catch (const LaterChangeFailed&) {
        throw;
      } catch (...) {
        job->error = std::current_exception();
        control("ROLLBACK TO request");
        control("RELEASE request");
      }
      ++next;
    } catch (const LaterChangeFailed& failed) {
      // Everything after the failed change was skipped: back to before its job's savepoint,
      // which keeps the error; the jobs after it run again.
      const std::size_t owner = job_of_savepoint.at(static_cast<std::size_t>(failed.savepoint - 1));
      control("ROLLBACK TO request");
      control("RELEASE request");
      batch[owner]->error = failed.cause;
      for (std::size_t j = owner + 1; j < batch.size(); ++j) batch[j]->error = nullptr;
      next = owner + 1;
    }
  }
}

bool is_conflict(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const ConflictError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace server::store
