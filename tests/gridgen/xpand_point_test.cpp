// Xpand stepping: one node per call, the progress statistics, the end of a
// run, and the stepped run against the whole-run call.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/parallel.h"
#include "xpand_scene.h"

namespace {

class XpandPointTest : public XpandScene {
protected:
    void Corners3x3() {
        Add(0, 0, 1);
        Add(20, 0, 2);
        Add(0, 20, 3);
        Add(20, 20, 4);
        Add(10, 10, 5);
        Lines(3, 0, 10, 3, 0, 10);
    }
};

TEST_F(XpandPointTest, ThreeByThreeTakesNineCallsAndLagsOneNode) {
    Corners3x3();
    XpandRun run = XpandInit(grid, data, settings);
    EXPECT_EQ(XpandPercentDone(run), 0);
    EXPECT_EQ(XpandBandWidth(run), 0);
    EXPECT_EQ(XpandPercentShell(run), 0);
    std::vector<int> percents;
    for (int call = 1; call <= 8; ++call) {
        EXPECT_EQ(XpandPoint(run, grid, data), 1) << call;
        percents.push_back(XpandPercentDone(run));
    }
    EXPECT_EQ(percents, (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88}));
    EXPECT_EQ(XpandPoint(run, grid, data), 0);
    EXPECT_EQ(XpandPercentDone(run), 88);
    // Over all nine nodes: 17 points examined (1 at each node holding a
    // point, 3 at the others) and 13 shells (1 and 2), divided by the 8 nodes
    // counted.
    EXPECT_EQ(XpandBandWidth(run), 2);
    EXPECT_EQ(XpandPercentShell(run), 1);
    EXPECT_EQ(grid.z(2, 2), 4);
    EXPECT_EQ(run.PointIndex->count(), 0);  // emptied, blocks kept
    EXPECT_EQ(run.PointIndex->BlocksAllocated() > 0, true);
    EXPECT_TRUE(platform->boxes.empty());
}

// Nodes are visited row by row, x fastest: after k calls exactly the first k
// nodes in that order hold their estimates.
TEST_F(XpandPointTest, NodesAreVisitedRowByRowXFastest) {
    Corners3x3();
    grid.New(3, 3);  // same lines; heights left as they are
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grid.zset(i, j, -7);
    XpandRun run = XpandInit(grid, data, settings);
    for (int call = 1; call <= 4; ++call) XpandPoint(run, grid, data);
    EXPECT_EQ(grid.z(0, 0), 1);
    EXPECT_NE(grid.z(1, 0), -7);
    EXPECT_EQ(grid.z(2, 0), 2);
    EXPECT_NE(grid.z(0, 1), -7);
    EXPECT_EQ(grid.z(1, 1), -7);
    EXPECT_EQ(grid.z(0, 2), -7);
}

TEST_F(XpandPointTest, FewerThanThreePointsGenerateNothing) {
    Add(0, 0, 1);
    Add(20, 20, 2);
    Lines(3, 0, 10, 3, 0, 10);
    XpandRun run = XpandInit(grid, data, settings);
    EXPECT_EQ(XpandPoint(run, grid, data), 0);
    EXPECT_EQ(grid.z(0, 0), UndefinedHeight);
    EXPECT_EQ(XpandPercentDone(run), 0);
    EXPECT_TRUE(platform->boxes.empty());
}

// A call past the last node is reported and changes nothing.
TEST_F(XpandPointTest, CallAfterTheLastNodeIsReportedAndHarmless) {
    Corners3x3();
    XpandRun run = Generate();
    const std::vector<float> before = Heights();
    EXPECT_EQ(XpandPoint(run, grid, data), 0);
    EXPECT_EQ(Heights(), before);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Assertion Failure");
    EXPECT_NE(platform->boxes[0].text.find("in file XPAND: \"yIndex < NumYcoords\""), std::string::npos);
}

// Survey-like data (tracks with noise, some points excluded, sampling on):
// a run stepped by hand, cancelled half-way and made again, gives the grid of
// one Xpand call.
TEST_F(XpandPointTest, SteppedRunMatchesTheWholeRun) {
    unsigned seed = 99;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int track = 0; track < 40; ++track)
        for (int k = 0; k < 300; ++k) {
            const float x = float(k) * 0.5f + next();
            const float y = float(track) * 4.0f + next() * 0.5f;
            Add(x, y, 100 * next(), k % 17 == 0 ? FlagNotForGeneration : 0);
        }
    settings.Sample(2);
    settings.ScanRatio(40);
    Lines(45, 0, 150.0f / 44, 40, 0, 160.0f / 39);
    Generate();
    const std::vector<float> whole = Heights();
    int defined = 0;
    for (const float z : whole) defined += z >= 0;
    EXPECT_GT(defined, 900);
    EXPECT_LT(defined, 45 * 40);

    Lines(45, 0, 150.0f / 44, 40, 0, 160.0f / 39);
    XpandRun cancelled = XpandInit(grid, data, settings);
    for (int k = 0; k < 700; ++k) ASSERT_EQ(XpandPoint(cancelled, grid, data), 1);
    // Started again on the cancelled run's memory, as the program does.
    const GridXType* index = cancelled.PointIndex.get();
    XpandRun run = XpandInit(grid, data, settings, nullptr, std::move(cancelled));
    EXPECT_EQ(run.PointIndex.get(), index);
    int calls = 1;
    while (XpandPoint(run, grid, data)) ++calls;
    EXPECT_EQ(calls, 45 * 40);
    EXPECT_EQ(Heights(), whole);
    EXPECT_TRUE(platform->boxes.empty());
}

// Blocks of nodes on the worker threads, of sizes that end inside rows, on
// the last node and beyond it: after each block the grid, the progress
// figures and the end of the run are those of as many single calls.  The
// crowded cells (duplicate soundings) keep a memo in each thread's scratch.
TEST_F(XpandPointTest, BlocksOnThreadsMatchSingleCalls) {
    for (int k = 0; k < 3000; ++k) {
        const int at = k % 3 == 2 ? 7 : k;  // every third point on one spot
        Add(float(at % 50), float(at / 50 % 60), float((k * 37) % 23));
    }
    Lines(23, 0, 49.0f / 22, 19, 0, 59.0f / 18);
    struct Step {
        std::vector<float> heights;
        int done, bandWidth, shell;
    };
    std::vector<Step> single;
    {
        XpandRun run = XpandInit(grid, data, settings);
        int more = 1;
        while (more) {
            more = XpandPoint(run, grid, data);
            single.push_back({Heights(), XpandPercentDone(run), XpandBandWidth(run), XpandPercentShell(run)});
        }
    }
    const int savedThreads = WorkerThreads();
    for (const int threads : {1, 2, 5}) {
        WorkerThreads(threads);
        for (const long block : {1L, 7L, 23L, 100L, 437L, 1000L}) {
            Lines(23, 0, 49.0f / 22, 19, 0, 59.0f / 18);
            XpandRun run = XpandInit(grid, data, settings);
            long calls = 0;
            int more = 1;
            while (more) {
                more = XpandPoints(run, grid, data, block);
                calls = std::min<long>(calls + block, long(single.size()));
                const Step& expected = single[std::size_t(calls - 1)];
                ASSERT_EQ(more, calls < long(single.size()) ? 1 : 0) << block;
                ASSERT_EQ(Heights(), expected.heights) << threads << " threads, block " << block << ", " << calls;
                ASSERT_EQ(XpandPercentDone(run), expected.done);
                ASSERT_EQ(XpandBandWidth(run), expected.bandWidth);
                ASSERT_EQ(XpandPercentShell(run), expected.shell);
            }
            EXPECT_EQ(run.PointIndex->count(), 0);  // emptied at the end
        }
    }
    WorkerThreads(savedThreads);
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace
