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

// A spin of this many rounds (some tens of microseconds) comes before a
// thread sleeps: the calls of one task follow one another closely, and waking
// a sleeping thread costs more than that.
constexpr int SpinRounds = 2000;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// One call's chunks.  Its fields are written before its generation is
// published and read after; a helper that comes late (the generation has
// moved on) takes no part.  Calls use two jobs in turn, and a job is not
// reused while a helper is still inside it.
struct Job {
    parallel_detail::ChunkCall call = nullptr;
    const void* work = nullptr;
    std::size_t chunks = 0;
    int helpers = 0;  // workers taking part
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};   // chunks run (or passed over after an exception)
    std::atomic<bool> failed{false};    // a chunk threw: the rest are passed over
    std::atomic<int> users{0};          // helpers inside the job
    std::exception_ptr thrown;          // the first exception (under the pool's mutex)
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping.store(true);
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
        }
        const unsigned long long g = generation.load() + 1;
        Job& job = jobs[g & 1];
        // Late helpers of the call before the last one leave this job first.
        for (int round = 0; job.users.load() > 0; ++round) round < SpinRounds ? Pause() : std::this_thread::yield();
        job.call = call;
        job.work = work;
        job.chunks = chunks;
        job.helpers = helpers;
        job.next.store(0);
        job.done.store(0);
        job.failed.store(false);
        job.thrown = nullptr;
        generation.store(g);  // published: spinning workers take part now
        if (sleepers.load() > 0) {
            std::lock_guard<std::mutex> lock(mutex);  // a worker about to sleep sees the new generation
            wake.notify_all();
        }
        Take(job);
        for (int round = 0; round < SpinRounds && job.done.load() < chunks; ++round) Pause();
        if (job.done.load() < chunks) {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return job.done.load() == chunks; });
        }
        if (job.thrown) std::rethrow_exception(std::exchange(job.thrown, nullptr));
    }

private:
    void Take(Job& job) {
        const InsideChunks inside;
        for (std::size_t chunk; (chunk = job.next.fetch_add(1)) < job.chunks;) {
            if (!job.failed.load()) {
                try {
                    job.call(job.work, chunk);
                } catch (...) {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (!job.thrown) job.thrown = std::current_exception();
                    job.failed.store(true);
                }
            }
            if (job.done.fetch_add(1) + 1 == job.chunks) {
                std::lock_guard<std::mutex> lock(mutex);
                finished.notify_all();
            }
        }
    }

    // Waits for a generation other than `seen`; false when the pool stops.
    bool NextGeneration(unsigned long long& seen) {
        for (int round = 0; round < SpinRounds; ++round) {
            const unsigned long long g = generation.load();
            if (g != seen || stopping.load()) {
                seen = g;
                return !stopping.load();
            }
            Pause();
        }
        std::unique_lock<std::mutex> lock(mutex);
        sleepers.fetch_add(1);
        wake.wait(lock, [&] { return stopping.load() || generation.load() != seen; });
        sleepers.fetch_sub(1);
        seen = generation.load();
        return !stopping.load();
    }

    // Worker `rank` takes part in every call that asks for more helpers than its rank.
    void WorkerLoop(int rank) {
        workerIndex = rank + 1;
        unsigned long long seen = 0;
        while (NextGeneration(seen)) {
            Job& job = jobs[seen & 1];
            job.users.fetch_add(1);
            if (generation.load() == seen && rank < job.helpers) Take(job);
            job.users.fetch_sub(1);
        }
    }

    std::mutex callMutex;
    std::mutex mutex;  // for sleeping, the thread list and the exceptions
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> workers;
    Job jobs[2];
    std::atomic<unsigned long long> generation{0};
    std::atomic<int> sleepers{0};  // workers waiting on `wake`
    std::atomic<bool> stopping{false};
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
