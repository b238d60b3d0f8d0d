/*
 * Hands out indices from one shared counter, so a worker that finishes early takes the next index
 * instead of being tied to a fixed share. The calling thread works too, and every started thread
 * is joined before an error is rethrown.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace baker {

int defaultWorkers(int cap) {
    unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(hw ? int(hw) : 1, 1, cap);
}

void parallelFor(size_t count, int workers, const std::function<void(size_t, int)>& work) {
    workers = std::clamp(workers, 1, int(std::max<size_t>(count, 1)));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto loop = [&](int worker) {
        for (size_t i; !failed && (i = next++) < count;) {
            try {
                work(i, worker);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                // Later exceptions are dropped. The flag stops workers from taking new indices,
                // while calls already running finish.
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(loop, w);
    loop(0);
    for (std::thread& t : threads) t.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace baker
