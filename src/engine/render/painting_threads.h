#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

/// Threads that paint pictures handed to them, in turn, and finish all of it before they stop.
///
/// What is handed over owns everything that it reads and writes, and touches nothing else: no GL, no font, no scene.
/// The picture comes back through its future, which only the thread that draws reads.
class PaintingThreads {
public:
    explicit PaintingThreads(int count);
    ~PaintingThreads();

    /// How many pictures they have painted so far.
    long Finished() const { return finished.load(std::memory_order_acquire); }

    std::future<Bitmap> Paint(std::function<Bitmap()> paint);

private:
    void Work();

    std::mutex guard;
    std::condition_variable wake;
    std::deque<std::packaged_task<Bitmap()>> queue;
    bool stopping = false;
    std::atomic<long> finished{0};
    std::vector<std::thread> threads;
};
