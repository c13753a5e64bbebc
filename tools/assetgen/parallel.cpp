// A shared counter hands out job numbers to a few worker threads.
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void run_parallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr first_error;
  std::mutex error_mutex;
  auto work = [&] {
    // The atomic increment gives each number to one thread only. A failure stops new jobs from
    // starting, but those already running finish.
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      try {
        job(i);
      } catch (...) {
        // Several jobs may fail at once; the lock lets one store its error and the later ones are
        // dropped.
        std::lock_guard lock(error_mutex);
        if (!first_error) first_error = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned n =
      static_cast<unsigned>(std::min<std::size_t>(std::max(threads, 1u), std::max<std::size_t>(count, 1)));
  // Counts from 1 because the calling thread works too.
  for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  // The threads use this function's locals by reference, so all must end before it returns or
  // throws.
  for (auto& t : pool) t.join();
  if (first_error) std::rethrow_exception(first_error);
}

}  // namespace assetgen
