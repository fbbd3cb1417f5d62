/*
 * Checks that work cut into chunks gives the same outcome on one thread as on many. ParallelFor
 * hands chunk numbers to a function, ChunkedRange turns such a number into a span of items, and
 * WorkerThreads reads or sets the thread count. That count outlives a single test, so the tests
 * that change it share a fixture that puts it back. The last test concerns only the arithmetic of
 * ChunkedRange and needs no fixture.
 */
#include "base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

class ParallelTest : public ::testing::Test {
protected:
    void TearDown() override { WorkerThreads(saved); }
    // Read when the fixture is built, before the test body can change the count, so TearDown
    // restores the value found.
    int saved = WorkerThreads();
};

TEST_F(ParallelTest, EveryChunkRunsOnceWhateverTheThreadCount) {
    for (const int threads : {1, 2, 3, 8, 64}) {
        WorkerThreads(threads);
        for (const std::size_t chunks : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(1000)}) {
            std::vector<int> runs(chunks, 0);
            // A plain int is enough here, because each chunk writes only its own element.
            ParallelFor(chunks, [&](std::size_t chunk) { ++runs[chunk]; });
            EXPECT_EQ(std::accumulate(runs.begin(), runs.end(), 0), int(chunks)) << threads << " threads";
            for (const int count : runs) EXPECT_EQ(count, 1);
        }
    }
}

TEST_F(ParallelTest, ChunksJoinedInOrderGiveTheSameResultForEveryThreadCount) {
    // 100003 items in chunks of 4096 make 25 chunks, the last with 1699 items.
    const ChunkedRange range{100003, 4096};
    auto sums = [&] {
        std::vector<double> partial(range.Chunks());
        ParallelFor(range.Chunks(), [&](std::size_t chunk) {
            for (std::size_t i = range.ChunkBegin(chunk); i < range.ChunkEnd(chunk); ++i) partial[chunk] += 1.0 / double(i + 1);
        });
        double total = 0;
        for (const double part : partial) total += part;  // joined in chunk order
        return total;
    };
    WorkerThreads(1);
    const double one = sums();
    for (const int threads : {2, 5, 15}) {
        WorkerThreads(threads);
        // Exact equality is intended: floating-point sums depend on the order of addition, and
        // here the chunk bounds and the joining order do not depend on the threads.
        EXPECT_EQ(sums(), one) << threads << " threads";
    }
}

TEST_F(ParallelTest, ACallFromInsideAChunkRunsItsChunksInOrder) {
    WorkerThreads(4);
    std::atomic<int> inner{0};
    ParallelFor(8, [&](std::size_t) {
        std::vector<std::size_t> order;
        // The unlocked push_back relies on the nested chunks running one after another.
        ParallelFor(5, [&](std::size_t chunk) { order.push_back(chunk); });
        EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        inner += int(order.size());
    });
    EXPECT_EQ(inner.load(), 40);
}

// Each thread that runs a chunk has its own number below the thread count,
// so that scratch kept per thread is never shared; outside, it is 0.
TEST_F(ParallelTest, EveryThreadRunningChunksHasItsOwnNumber) {
    EXPECT_EQ(ParallelWorker(), 0);
    for (const int threads : {1, 3, 8}) {
        WorkerThreads(threads);
        std::vector<std::atomic<int>> busy(static_cast<std::size_t>(threads));
        std::atomic<bool> shared{false}, outOfRange{false};
        ParallelFor(200, [&](std::size_t) {
            const int worker = ParallelWorker();
            if (worker < 0 || worker >= threads) {
                outOfRange = true;
                return;
            }
            // The old value is not 0 if another chunk is running under the same number at that
            // moment.
            if (busy[std::size_t(worker)]++ != 0) shared = true;
            // Keeps the chunk busy for a while, so that two chunks sharing a number would be
            // likely to overlap.
            std::atomic<int> spin{0};
            while (spin.fetch_add(1, std::memory_order_relaxed) < 2000) {
            }
            --busy[std::size_t(worker)];
        });
        EXPECT_FALSE(outOfRange) << threads << " threads";
        EXPECT_FALSE(shared) << threads << " threads";
    }
    EXPECT_EQ(ParallelWorker(), 0);
}

// A chunk that throws: the caller gets the exception (on one thread, the
// chunks after it do not run), and the pool serves the next call.
TEST_F(ParallelTest, AnExceptionOfAChunkReachesTheCaller) {
    for (const int threads : {1, 4}) {
        WorkerThreads(threads);
        std::atomic<int> ran{0};
        EXPECT_THROW(ParallelFor(1000,
                                 [&](std::size_t chunk) {
                                     ++ran;
                                     if (chunk == 3) throw std::runtime_error("chunk 3");
                                 }),
                     std::runtime_error);
        if (threads == 1) {
            // Chunks 0 to 3 ran, the throwing one included. With four threads others may have
            // started already, so no count is expected.
            EXPECT_EQ(ran.load(), 4);
        }
        std::atomic<int> after{0};
        ParallelFor(10, [&](std::size_t) { ++after; });
        EXPECT_EQ(after.load(), 10);
    }
}

TEST_F(ParallelTest, TheSetterClampsAndReturnsTheValueBefore) {
    WorkerThreads(3);
    // The call returns the earlier 3 while 0 is raised to 1; below, 100000 is cut to 256.
    EXPECT_EQ(WorkerThreads(0), 3);
    EXPECT_EQ(WorkerThreads(), 1);
    WorkerThreads(100000);
    EXPECT_EQ(WorkerThreads(), 256);
}

TEST(ChunkedRangeTest, TheLastChunkIsShorter) {
    const ChunkedRange range{10, 4};
    // Items 0 to 3, 4 to 7 and 8 to 9: the last end is held at 10 instead of 12.
    EXPECT_EQ(range.Chunks(), 3u);
    EXPECT_EQ(range.ChunkBegin(2), 8u);
    EXPECT_EQ(range.ChunkEnd(2), 10u);
    EXPECT_EQ((ChunkedRange{0, 4}).Chunks(), 0u);
}

}  // namespace
