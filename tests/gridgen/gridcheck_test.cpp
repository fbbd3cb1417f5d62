// How well a grid honours its points: residuals against the bilinear grid,
// leave-one-out estimates, and the search at any place.
//
// The paraboloid f(x, y) = x^2 + y^2 sampled at every node of lines 0, 10,
// ..., 40 gives every node its own point, so the grid is f at the nodes and
// the bilinear error at (x, y) in the cell [a, a + 10] x [b, b + 10] is
// -(x - a)(a + 10 - x) - (y - b)(b + 10 - y), worked by hand below.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "base/parallel.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND_estimate.h"
#include "gridgen/XPAND_position.h"
#include "xpand_scene.h"

namespace {

float Paraboloid(float x, float y) { return x * x + y * y; }

class GridCheckTest : public XpandScene {
protected:
    void Lattice() {
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) Add(10.0f * i, 10.0f * j, Paraboloid(10.0f * i, 10.0f * j));
        Lines(5, 0, 10, 5, 0, 10);
    }
    const PointCheck* CheckOf(const PointChecks& checks, long point) {
        for (const PointCheck& c : checks)
            if (c.point == point) return &c;
        return nullptr;
    }
};

TEST_F(GridCheckTest, ResidualsAreZeroOnNodesAndTheBilinearErrorElsewhere) {
    Lattice();
    struct Case {
        float x, y;
        bool found;
        double residual;
    };
    const Case cases[] = {
        {15, 25, true, -25 - 25},  // a cell's centre: both axes' error
        {12, 20, true, -2 * 8},    // on the line y = 20: the x error alone
        {40, 40, true, 0},         // the last node
        {33, 7, true, -3 * 7 - 7 * 3},
        {45, 10, false, 0},  // beyond the last x line, within the distance cutoff: takes part, no grid height
    };
    for (const Case& c : cases) Add(c.x, c.y, Paraboloid(c.x, c.y));
    Generate();
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i) ASSERT_EQ(grid.z(i, j), Paraboloid(10.0f * i, 10.0f * j));

    const XpandRun run = XpandInit(grid, data, settings);
    const PointChecks checks = GridResiduals(run, grid, data);
    ASSERT_EQ(checks.size(), std::size_t(data.Size()));
    for (long p = 0; p < 25; ++p) {
        EXPECT_TRUE(checks[std::size_t(p)].found);
        EXPECT_EQ(checks[std::size_t(p)].residual, 0) << "node point " << p;
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const PointCheck& check = checks[25 + k];
        EXPECT_EQ(check.point, long(25 + k));
        EXPECT_EQ(check.found, cases[k].found) << cases[k].x << "," << cases[k].y;
        if (cases[k].found) {
            EXPECT_NEAR(check.residual, cases[k].residual, 1e-9) << cases[k].x << "," << cases[k].y;
        }
    }

    // A node the point needs is undefined: no height.  On a grid line only
    // the two nodes on it are needed, on a node only the node itself.
    grid.zset(2, 3, UndefinedHeight);  // (20, 30)
    double z = 0;
    EXPECT_FALSE(GridHeightAt(grid, 15, 25, z));
    EXPECT_TRUE(GridHeightAt(grid, 15, 20, z));
    EXPECT_DOUBLE_EQ(z, (500 + 800) / 2.0);
    EXPECT_TRUE(GridHeightAt(grid, 30, 30, z));
    EXPECT_FALSE(GridHeightAt(grid, 20, 35, z));
    EXPECT_FALSE(GridHeightAt(grid, -0.5f, 10, z));
    grid.zfill(3, 3, 0);  // the height given to nodes without an estimate is none
    EXPECT_FALSE(GridHeightAt(grid, 30, 30, z));

    const CheckSummary summary = SummariseChecks(checks);
    EXPECT_EQ(summary.points, 30);
    EXPECT_EQ(summary.found, 29);
    EXPECT_EQ(summary.largest, 50);
    EXPECT_EQ(summary.largestPoint, 25);
    EXPECT_NEAR(summary.mean, -(50 + 16 + 42) / 29.0, 1e-9);
    EXPECT_NEAR(summary.rms, std::sqrt((2500 + 256 + 42 * 42) / 29.0), 1e-9);
}

// The lattice alone: nominal spacing 9.03, distance cutoff 13.5, edge cutoff
// 9.03.  Node (2, 2)'s point left out, its neighbours 10 away are beyond the
// edge cutoff, and the rings at 20 beyond the distance cutoff: octants 0, 1,
// 2, 5 hold the neighbours at 10 (1300, 1300, 500, 500), octants 4 and 6 the
// diagonals below at 14.1 (1000, 200), octants 3 and 7 nothing:
// (3600 / 100 + 1200 / 200) / (4 / 100 + 2 / 200) = 840.
TEST_F(GridCheckTest, PointOnANodeLeftOutIsEstimatedFromItsNeighbours) {
    Lattice();
    Generate();
    ASSERT_EQ(grid.z(2, 2), 800);
    const XpandRun run = XpandInit(grid, data, settings);
    const long centre = 12;
    const PointCheck check = CrossValidationOf(run, data, RunEntryOfPoint(run, centre));
    EXPECT_EQ(check.point, centre);
    ASSERT_TRUE(check.found);
    EXPECT_NEAR(check.height, 840, 1e-3);
    EXPECT_NEAR(check.residual, -40, 1e-3);

    XpandScratch scratch;
    const XpandFindings found =
        XpandSearchAt(run, data, XpandEntryPlace(run, data, RunEntryOfPoint(run, centre)), scratch);
    EXPECT_EQ(found.rule, XpandRule::Surrounded);
    EXPECT_EQ(found.tally.PointsConsidered, 8);
    EXPECT_EQ(found.tally.OctantPoint[3], -1);
    EXPECT_EQ(found.tally.OctantPoint[7], -1);

    // A second point at the same place is a point on the position.
    Add(20, 20, 777);
    const XpandRun twice = XpandInit(grid, data, settings);
    EXPECT_EQ(CrossValidationOf(twice, data, RunEntryOfPoint(twice, centre)).height, 777);
    EXPECT_EQ(CrossValidationOf(twice, data, RunEntryOfPoint(twice, 25)).height, 800);
}

// Only sampled, usable points take part: they alone are checked, and they
// alone give the estimates.
TEST_F(GridCheckTest, OnlyThePointsOfTheRunAreCheckedAndUsed) {
    Lattice();
    data.SetFlags(12, FlagNotForGeneration);
    settings.Sample(2);
    const XpandRun run = XpandInit(grid, data, settings);
    std::vector<long> points;
    for (const RunPoint& p : RunPointsInStoreOrder(run)) {
        EXPECT_EQ(run.PointIndex->entry(p.entry).Point, p.point);
        points.push_back(p.point);
    }
    EXPECT_EQ(points, (std::vector<long>{0, 2, 4, 6, 8, 10, 14, 16, 18, 20, 22, 24}));
    EXPECT_EQ(RunEntryOfPoint(run, 12), -1);
    EXPECT_EQ(RunEntryOfPoint(run, 7), -1);
    for (const PointCheck& check : CrossValidation(run, data)) {
        XpandScratch scratch;
        const long entry = RunEntryOfPoint(run, check.point);
        const XpandFindings found = XpandSearchAt(run, data, XpandEntryPlace(run, data, entry), scratch);
        for (const std::int32_t p : found.tally.OctantPoint)
            EXPECT_TRUE(p == -1 || (p % 2 == 0 && p != 12 && p != check.point)) << p;
    }
}

// The search at a node's place is the node's own estimate, bit for bit, on
// crowded cells (whose memos the generation uses) and scattered points alike.
TEST_F(GridCheckTest, NodePlaceGivesTheGeneratedHeights) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int k = 0; k < 600; ++k) Add(30, 30, float(k % 9));
    for (int k = 0; k < 900; ++k) Add(100 * unit(random), 60 * unit(random), 40 * unit(random));
    Lines(21, 0, 5, 13, 0, 5);
    Generate();
    const XpandRun run = XpandInit(grid, data, settings);
    ASSERT_GT(run.CrowdedCells, 0);
    int defined = 0;
    for (int j = 0; j < grid.ysize(); ++j)
        for (int i = 0; i < grid.xsize(); ++i) {
            XpandScratch scratch;
            const XpandFindings found = XpandSearchAt(run, data, XpandNodePlace(run, i, j), scratch);
            const float z = found.estimated ? found.z : UndefinedHeight;
            const float generated = grid.z(i, j);
            EXPECT_EQ(std::memcmp(&z, &generated, sizeof z), 0) << i << "," << j;
            defined += found.estimated;
        }
    EXPECT_GT(defined, 100);
}

// The points are independent: one thread and many give the same estimates.
TEST_F(GridCheckTest, CrossValidationIsTheSameOnAnyNumberOfThreads) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int k = 0; k < 9000; ++k) {
        const float x = 1000 * unit(random), y = 1000 * unit(random);
        Add(x, y, 0.001f * x * y + unit(random));
    }
    Lines(60, 0, 1000.0f / 59, 60, 0, 1000.0f / 59);
    Generate();
    const XpandRun run = XpandInit(grid, data, settings);
    const int threads = WorkerThreads(1);
    const PointChecks one = CrossValidation(run, data);
    WorkerThreads(8);
    long long reported = 0;
    static long long* seen;
    seen = &reported;
    const PointChecks many = CrossValidation(run, data, [](long long done, long long) { *seen = done; });
    WorkerThreads(threads);
    ASSERT_EQ(one.size(), many.size());
    EXPECT_EQ(reported, (long long)one.size());
    for (std::size_t k = 0; k < one.size(); ++k) {
        ASSERT_EQ(one[k].point, many[k].point);
        ASSERT_EQ(one[k].found, many[k].found);
        ASSERT_EQ(std::memcmp(&one[k].height, &many[k].height, sizeof(double)), 0) << k;
    }
    EXPECT_GT(SummariseChecks(one).found, 8000);
}

}  // namespace
