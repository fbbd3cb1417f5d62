#include "base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <vector>

namespace {

class ParallelTest : public ::testing::Test {
protected:
    void TearDown() override { WorkerThreads(saved); }
    int saved = WorkerThreads();
};

TEST_F(ParallelTest, EveryChunkRunsOnceWhateverTheThreadCount) {
    for (const int threads : {1, 2, 3, 8, 64}) {
        WorkerThreads(threads);
        for (const std::size_t chunks : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(1000)}) {
            std::vector<int> runs(chunks, 0);
            ParallelFor(chunks, [&](std::size_t chunk) { ++runs[chunk]; });
            EXPECT_EQ(std::accumulate(runs.begin(), runs.end(), 0), int(chunks)) << threads << " threads";
            for (const int count : runs) EXPECT_EQ(count, 1);
        }
    }
}

TEST_F(ParallelTest, ChunksJoinedInOrderGiveTheSameResultForEveryThreadCount) {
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
        EXPECT_EQ(sums(), one) << threads << " threads";
    }
}

TEST_F(ParallelTest, ACallFromInsideAChunkRunsItsChunksInOrder) {
    WorkerThreads(4);
    std::atomic<int> inner{0};
    ParallelFor(8, [&](std::size_t) {
        std::vector<std::size_t> order;
        ParallelFor(5, [&](std::size_t chunk) { order.push_back(chunk); });
        EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        inner += int(order.size());
    });
    EXPECT_EQ(inner.load(), 40);
}

TEST_F(ParallelTest, TheSetterClampsAndReturnsTheValueBefore) {
    WorkerThreads(3);
    EXPECT_EQ(WorkerThreads(0), 3);
    EXPECT_EQ(WorkerThreads(), 1);
    WorkerThreads(100000);
    EXPECT_EQ(WorkerThreads(), 256);
}

TEST(ChunkedRangeTest, TheLastChunkIsShorter) {
    const ChunkedRange range{10, 4};
    EXPECT_EQ(range.Chunks(), 3u);
    EXPECT_EQ(range.ChunkBegin(2), 8u);
    EXPECT_EQ(range.ChunkEnd(2), 10u);
    EXPECT_EQ((ChunkedRange{0, 4}).Chunks(), 0u);
}

}  // namespace
