// Database work handed off by the serving threads: a queue of transaction bodies and the
// threads that run them, each on its own connection, so a serving thread never waits for the
// database. Each body's outcome is reported on the queue's thread once its transaction ended.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/write_combiner.h"

namespace server::store {

class DatabaseQueue {
 public:
  using Job = WriteCombiner::Job;
  // Runs a batch on one thread's connection, setting each failed job's error; must not throw.
  using BatchRunner = WriteCombiner::BatchRunner;
  // Runs on a thread that finds the queue empty: finishes what its connection deferred.
  using IdleHook = std::function<void()>;

  // One thread per runner (with the idle hook of the same index, if any); a thread takes at
  // most `max_batch` bodies at a time. `counts_writes`: the queue's depth goes into the
  // write-queue metric.
  DatabaseQueue(std::size_t max_batch, std::vector<BatchRunner> runners, std::vector<IdleHook> idle,
                bool counts_writes);
  // Runs what is queued, then ends the threads.
  ~DatabaseQueue();
  DatabaseQueue(const DatabaseQueue&) = delete;
  DatabaseQueue& operator=(const DatabaseQueue&) = delete;

  // Queues `body` and returns at once; `done` runs on a queue thread after the body's
  // transaction ended. `done` must not throw.
  void submit(std::function<void(Tx&)> body, Done done);
  // Queues `body` and waits for its commit; rethrows its error.
  void run(const std::function<void(Tx&)>& body);

 private:
  struct Entry {
    Job job{nullptr};
    std::function<void(Tx&)> body;
    Done done;
  };
  void serve(std::size_t index);

  const std::size_t max_batch_;
  const std::vector<BatchRunner> runners_;
  const std::vector<IdleHook> idle_;
  const bool counts_writes_;
  std::mutex mutex_;  // guards the queue and the flag
  std::condition_variable wake_;
  std::deque<std::unique_ptr<Entry>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server::store
