// The queue's threads: each takes what is queued (up to a batch), runs it on its connection,
// reports every body's outcome, and finishes its connection's deferred work when idle.
#include "server/store/database_queue.h"

#include <algorithm>
#include <future>

#include "server/metrics/metrics.h"

namespace server::store {

// Runs queued bodies in batches on one thread per runner. submit() wraps a body in an Entry and
// wakes a thread; serve() takes entries from the front, passes their jobs to its own runner and
// then calls each done with the job's error. run() is a blocking wait built on submit(). The mutex
// guards the queue and the stop flag, and is released while runners, hooks and outcomes execute.
DatabaseQueue::DatabaseQueue(std::size_t max_batch, std::vector<BatchRunner> runners,
                             std::vector<IdleHook> idle, bool counts_writes)
    : max_batch_(std::max<std::size_t>(1, max_batch)),
      runners_(std::move(runners)),
      idle_(std::move(idle)),
      counts_writes_(counts_writes) {
  threads_.reserve(runners_.size());
  for (std::size_t i = 0; i < runners_.size(); ++i) threads_.emplace_back([this, i] { serve(i); });
}

DatabaseQueue::~DatabaseQueue() {
  {
    // Setting the flag under the lock keeps a thread from missing the wake-up between its check
    // and its wait.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void DatabaseQueue::submit(std::function<void(Tx&)> body, Done done) {
  auto entry = std::make_unique<Entry>();
  entry->body = std::move(body);
  entry->done = std::move(done);
  // The job points into its own entry; entries live on the heap, so the pointer holds while their
  // owners move between containers.
  entry->job.body = &entry->body;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(entry));
  }
  if (counts_writes_) metrics::store_metrics().write_queue_depth.add(1);
  wake_.notify_one();
}

void DatabaseQueue::run(const std::function<void(Tx&)>& body) {
  std::promise<void> outcome;
  auto committed = outcome.get_future();
  // Capturing locals by reference works because get() below blocks until done has reported.
  submit([&body](Tx& tx) { body(tx); },
         [&outcome](std::exception_ptr error) {
           if (error)
             outcome.set_exception(error);
           else
             outcome.set_value();
         });
  committed.get();
}

void DatabaseQueue::serve(std::size_t index) {
  const IdleHook* idle = index < idle_.size() && idle_[index] ? &idle_[index] : nullptr;
  bool idle_owed = false;
  for (;;) {
    std::vector<std::unique_ptr<Entry>> taken;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      while (queue_.empty() && !stopping_) {
        // The hook runs once after a spell of work, without the lock so that submitters are not
        // held up; the queue is then checked again, since work may have arrived meanwhile.
        if (idle && idle_owed) {
          idle_owed = false;
          lock.unlock();
          (*idle)();
          lock.lock();
          continue;
        }
        wake_.wait(lock);
      }
      if (queue_.empty()) return;  // stopping, nothing left
      const std::size_t n = std::min(queue_.size(), max_batch_);
      for (std::size_t i = 0; i < n; ++i) {
        taken.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    if (counts_writes_)
      metrics::store_metrics().write_queue_depth.add(-static_cast<std::int64_t>(taken.size()));
    std::vector<Job*> batch;
    batch.reserve(taken.size());
    for (auto& entry : taken) batch.push_back(&entry->job);
    runners_[index](batch);
    for (auto& entry : taken) entry->done(entry->job.error);
    idle_owed = true;
  }
}

}  // namespace server::store
