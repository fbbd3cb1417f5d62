// Worker threads for work split into fixed chunks.
//
// Results never depend on the number of threads: the caller cuts its work
// into chunks whose bounds do not depend on the thread count, each chunk
// writes only its own part of the result, and whatever must be joined is
// joined by the caller in chunk order afterwards.  With one thread every
// chunk runs on the calling thread, in order: the single-threaded program.
#pragma once

#include <cstddef>

// The number of threads ParallelFor uses, at least 1.  It starts at the
// value of the environment variable TESSORAL_THREADS when that is a whole
// number of at least 1, else at the machine's hardware concurrency (or the
// number of processors the process may run on, when that is smaller).
int WorkerThreads();
// Sets the number of threads (values below 1 become 1, above 256 become
// 256); returns the value in force before.
int WorkerThreads(int count);

namespace parallel_detail {
using ChunkCall = void (*)(const void* work, std::size_t chunk);
void Run(std::size_t chunks, ChunkCall call, const void* work);
}  // namespace parallel_detail

// Runs work(chunk) for every chunk 0 ... chunks - 1 on up to WorkerThreads()
// threads, the calling thread among them, and returns once every chunk is
// done.  Chunks are handed out in increasing order.  A call made from inside
// a chunk runs its chunks on its own thread, in order.  An exception thrown
// by a chunk stops the handing out of chunks; once the chunks already taken
// are done, the first one thrown is thrown again on the calling thread.  The
// call itself allocates nothing (a helper thread that cannot be started
// leaves its chunks to the others).
template <class Work>
void ParallelFor(std::size_t chunks, const Work& work) {
    parallel_detail::Run(
        chunks, [](const void* w, std::size_t chunk) { (*static_cast<const Work*>(w))(chunk); }, &work);
}

// The thread running the current chunk: 0 for the calling thread (and
// outside ParallelFor), 1 ... WorkerThreads() - 1 for the pool's helpers, so
// that a chunk may use scratch kept per thread.
int ParallelWorker();

// The chunk bounds of `total` items cut into pieces of `size` (the last may
// be shorter): chunk c covers [ChunkBegin(c), ChunkEnd(c)).
struct ChunkedRange {
    std::size_t total;
    std::size_t size;
    std::size_t Chunks() const { return size == 0 ? 0 : (total + size - 1) / size; }
    std::size_t ChunkBegin(std::size_t chunk) const { return chunk * size; }
    std::size_t ChunkEnd(std::size_t chunk) const {
        const std::size_t end = (chunk + 1) * size;
        return end < total ? end : total;
    }
};
