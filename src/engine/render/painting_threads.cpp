/*
 * Runs queued painting jobs on a fixed set of threads, with one lock guarding the queue and the
 * stop flag, and hands each result back through a future.
 */
#include "engine/render/painting_threads.h"

PaintingThreads::PaintingThreads(int count) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
}

PaintingThreads::~PaintingThreads() {
    {
        const std::lock_guard lock{guard};
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::future<Bitmap> PaintingThreads::Paint(std::function<Bitmap()> paint) {
    std::packaged_task<Bitmap()> task{std::move(paint)};
    std::future<Bitmap> bitmap = task.get_future();
    {
        const std::lock_guard lock{guard};
        queue.push_back(std::move(task));
    }
    wake.notify_one();
    return bitmap;
}

void PaintingThreads::Work() {
    for (;;) {
        std::packaged_task<Bitmap()> task;
        {
            std::unique_lock lock{guard};
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping alone does not end the loop: what is still queued gets painted before the
            // destructor's joins return.
            if (queue.empty()) return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Run outside the lock, so that other threads can queue and take work meanwhile.
        task();
        finished.fetch_add(1, std::memory_order_release);
    }
}
