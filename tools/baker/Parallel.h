#pragma once
// A small fork-join helper: the baker's layers, picture copies and pages are independent.
#include <cstddef>
#include <functional>

namespace baker {

// Threads worth starting on this machine (hardware threads, at most `cap`).
int defaultWorkers(int cap);

// Calls work(index, worker) for every index below count, spread over `workers` threads; worker 0
// is the calling thread. Waits for all, then rethrows the first exception thrown.
void parallelFor(size_t count, int workers,
                 const std::function<void(size_t index, int worker)>& work);

}  // namespace baker
