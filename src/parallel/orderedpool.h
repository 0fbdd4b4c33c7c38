// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work cut into numbered blocks, done on worker threads and taken over by one
// caller in block order. The workers stay a bounded number of blocks ahead of
// the last one taken over, so a long job's results are never held whole.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class OrderedPool {
public:
    // Does block k; it may give up early once stopping is set.
    using Worker = std::function<void(size_t block, const std::atomic<bool> &stopping)>;

    // Up to eight workers, or as many as the machine runs at once if fewer.
    static int defaultThreads();

    // Starts min(threads, blocks) workers (at least one when there is a block);
    // each gets its own Worker from makeWorker, for state of its own.
    OrderedPool(size_t blocks, int threads, size_t ahead, const std::function<Worker()> &makeWorker);
    ~OrderedPool();
    OrderedPool(const OrderedPool &) = delete;
    OrderedPool &operator=(const OrderedPool &) = delete;

    size_t count() const { return m_ready.size(); }
    // Returns once block k is done.
    void wait(size_t k);
    // Whether block k is done within the wait.
    bool waitFor(size_t k, std::chrono::milliseconds wait);
    // Block k is taken over (the worker never touches it again): a further block may be started.
    void release(size_t k);
    // No further block is started; returns when every worker has left.
    void stop();

private:
    void run(const Worker &worker);

    std::vector<bool> m_ready; // under m_mutex
    const size_t m_ahead;
    size_t m_next = 0, m_released = 0; // under m_mutex
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::thread> m_threads;
};
