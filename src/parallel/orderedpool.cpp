// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel/orderedpool.h"

#include <QThread>

#include <algorithm>

// Hands block numbers to worker threads in rising order, while the caller waits for a block, takes
// its result and releases it. The counters and ready flags share one mutex and one condition
// variable, which wakes workers and caller alike. Blocks must be released in order, since release
// sets the limit from the number it is given.
int OrderedPool::defaultThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

OrderedPool::OrderedPool(size_t blocks, int threads, size_t ahead, const std::function<Worker()> &makeWorker)
    : m_ready(blocks, false),
      m_ahead(ahead)
{
    const size_t n = std::min(size_t(std::max(1, threads)), blocks);
    for (size_t i = 0; i < n; ++i)
        m_threads.emplace_back([this, worker = makeWorker()] { run(worker); });
}

OrderedPool::~OrderedPool()
{
    stop();
}

void OrderedPool::wait(size_t k)
{
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [&] { return bool(m_ready[k]); });
}

bool OrderedPool::waitFor(size_t k, std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, wait, [&] { return bool(m_ready[k]); });
}

void OrderedPool::release(size_t k)
{
    {
        std::lock_guard lock(m_mutex);
        m_released = k + 1;
    }
    m_cv.notify_all();
}

void OrderedPool::stop()
{
    {
        // Set under the mutex, so a worker about to sleep cannot miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    for (std::thread &t : m_threads)
        t.join();
    m_threads.clear();
}

void OrderedPool::run(const Worker &worker)
{
    for (;;) {
        size_t k;
        {
            std::unique_lock lock(m_mutex);
            // With m_ahead 4, blocks 0 to 3 may start at first; release(0) lets block 4 follow.
            m_cv.wait(lock, [&] { return m_stop || m_next >= m_ready.size() || m_next < m_released + m_ahead; });
            if (m_stop || m_next >= m_ready.size())
                return;
            k = m_next++;
        }
        worker(k, m_stop);
        {
            std::lock_guard lock(m_mutex);
            m_ready[k] = true;
        }
        m_cv.notify_all();
    }
}
