// Runs independent jobs on a few threads; the generator paints and synthesises in parallel.
#pragma once

#include <cstddef>
#include <functional>

namespace assetgen {

// Calls job(0) .. job(count - 1), each once, on up to `threads` threads. When jobs throw, the
// remaining jobs are skipped and the first error is rethrown here after all threads end.
void run_parallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

}  // namespace assetgen
