// The worker pool behind ParallelFor: threads started on first use and kept
// for the rest of the run, woken for each call, taking chunk numbers from one
// counter; the calling thread takes chunks too and waits for the rest.
#include "base/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int MaxThreads = 256;

int InitialThreads() {
    if (const char* text = std::getenv("TESSORAL_THREADS")) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && value >= 1) return int(std::min<long>(value, MaxThreads));
    }
    unsigned hardware = std::thread::hardware_concurrency();
#ifdef __linux__
    // Fewer when the process may run on fewer processors (taskset, a batch
    // system's share of the machine).
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        hardware = std::min(hardware == 0 ? unsigned(MaxThreads) : hardware, unsigned(CPU_COUNT(&allowed)));
#endif
    return hardware == 0 ? 1 : int(std::min<unsigned>(hardware, MaxThreads));
}

std::atomic<int> threadCount{0};  // 0 until first asked for

thread_local bool insideChunk = false;
thread_local int workerIndex = 0;  // ParallelWorker()

// Marks the current thread as running chunks for as long as it lives.
class InsideChunks {
public:
    InsideChunks() : outer(insideChunk) { insideChunk = true; }
    ~InsideChunks() { insideChunk = outer; }
    InsideChunks(const InsideChunks&) = delete;
    InsideChunks& operator=(const InsideChunks&) = delete;

private:
    bool outer;
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
    }

    void Run(std::size_t chunks, parallel_detail::ChunkCall call, const void* work, int threads) {
        std::lock_guard<std::mutex> one(callMutex);  // one call at a time uses the pool
        int helpers = int(std::min<std::size_t>(std::size_t(threads - 1), chunks - 1));
        {
            std::lock_guard<std::mutex> lock(mutex);
            try {
                while (int(workers.size()) < helpers) {
                    const int rank = int(workers.size());
                    workers.emplace_back([this, rank] { WorkerLoop(rank); });
                }
            } catch (...) {
                helpers = int(workers.size());  // the threads there are take every chunk
            }
            jobCall = call;
            job = work;
            jobChunks = chunks;
            next.store(0);
            thrown = nullptr;
            jobHelpers = helpers;
            active = helpers;
            ++generation;
        }
        wake.notify_all();
        TakeChunks();
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return active == 0; });
        job = nullptr;
        if (thrown) std::rethrow_exception(std::exchange(thrown, nullptr));
    }

private:
    void TakeChunks() {
        const InsideChunks inside;
        for (std::size_t chunk; (chunk = next.fetch_add(1)) < jobChunks;) {
            try {
                jobCall(job, chunk);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!thrown) thrown = std::current_exception();
                next.store(jobChunks);  // no more chunks are handed out
            }
        }
    }

    // Worker `rank` takes part in every call that asks for more helpers than its rank.
    void WorkerLoop(int rank) {
        workerIndex = rank + 1;
        unsigned long long seen = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping) return;
            seen = generation;
            if (rank >= jobHelpers) continue;
            lock.unlock();
            TakeChunks();
            lock.lock();
            if (--active == 0) finished.notify_one();
        }
    }

    std::mutex callMutex;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> workers;
    parallel_detail::ChunkCall jobCall = nullptr;
    const void* job = nullptr;
    std::size_t jobChunks = 0;
    std::atomic<std::size_t> next{0};
    std::exception_ptr thrown;  // the first exception of the current call
    int jobHelpers = 0;         // workers taking part in the current call
    int active = 0;      // of those, the ones not yet done
    unsigned long long generation = 0;
    bool stopping = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

int WorkerThreads() {
    int count = threadCount.load();
    if (count == 0) {
        count = InitialThreads();
        threadCount.store(count);
    }
    return count;
}

int WorkerThreads(int count) {
    const int previous = WorkerThreads();
    threadCount.store(std::clamp(count, 1, MaxThreads));
    return previous;
}

void parallel_detail::Run(std::size_t chunks, ChunkCall call, const void* work) {
    if (chunks == 0) return;
    const int threads = WorkerThreads();
    if (threads == 1 || chunks == 1 || insideChunk) {
        const InsideChunks inside;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk) call(work, chunk);
        return;
    }
    ThePool().Run(chunks, call, work, threads);
}

int ParallelWorker() { return workerIndex; }
