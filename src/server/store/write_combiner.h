// Group commit for write transactions: callers queue their bodies, the first caller that finds
// no one committing runs a batch of them in savepoints of one transaction and commits once,
// and each caller returns after the commit that holds its body (or with its body's error).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/store/store.h"

namespace server::store {

class WriteCombiner {
 public:
  struct Job {
    const std::function<void(Tx&)>* body;
    bool done = false;
    std::exception_ptr error;
    std::condition_variable wake;  // its caller waits here: for the commit, or to combine
  };
  // Runs a batch and commits it, setting each failed job's error; must not throw.
  using BatchRunner = std::function<void(const std::vector<Job*>&)>;

  WriteCombiner(std::size_t max_batch, BatchRunner runner);

  // Returns once `body` is committed; rethrows the body's (or the commit's) error.
  void run(const std::function<void(Tx&)>& body);

 private:
  const std::size_t max_batch_;
  const BatchRunner runner_;
  std::mutex mutex_;  // guards the queue, the flag and the jobs' done and error
  std::vector<Job*> queue_;
  bool combining_ = false;
};

// A change sent later (Tx::exec_later) failed, and its error came with a statement of a later
// savepoint: `savepoint` counts the transaction's SAVEPOINT commands, 1 for the first.
class LaterChangeFailed : public StoreError {
 public:
  LaterChangeFailed(int in_savepoint, std::exception_ptr error)
      : StoreError("a change sent later failed"), savepoint(in_savepoint), cause(std::move(error)) {}
  int savepoint;
  std::exception_ptr cause;
};

// Runs each job's body in its own savepoint ("request") of the transaction open on `tx`;
// `control` runs a savepoint command, `settle` (when set) sends what is still held back before
// the commit. A body that throws is rolled back to its savepoint alone and keeps its error; the
// others go on. When a job's later-sent change fails with a later job's statement, that job
// takes the error and the jobs after it run again.
void run_in_savepoints(Tx& tx, const std::function<void(const char*)>& control,
                       const std::vector<WriteCombiner::Job*>& batch,
                       const std::function<void()>& settle = {});

// Whether a job's error is a ConflictError (its body may run again in a new transaction).
bool is_conflict(const std::exception_ptr& error);

}  // namespace server::store
