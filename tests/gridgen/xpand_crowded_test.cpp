// Crowded cells: many points under one node, and nodes that share one
// position (grid lines that coincide, as before any data set laid them out).
// Generation tallies a crowded cell once per node position; the nodes and
// the progress statistics must be exactly those of examining every point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "xpand_scene.h"

namespace {

struct Outcome {
    std::vector<float> heights;
    std::int64_t scanned = 0;
    std::int64_t shells = 0;
    int bandwidth = 0;
    int shell = 0;
};

class XpandCrowdedTest : public XpandScene {
protected:
    // A whole generation; with `plain`, every cell's points are examined one
    // by one through the index search, as without the cell table.
    Outcome OutcomeOf(bool plain) {
        XpandRun run = XpandInit(grid, data, settings);
        if (plain) run.Cells.clear();
        while (XpandPoint(run, grid, data)) {
        }
        Outcome outcome;
        outcome.heights = Heights();
        outcome.scanned = run.Stepper.TotalScanned;
        outcome.shells = run.Stepper.TotalShells;
        outcome.bandwidth = XpandBandWidth(run);
        outcome.shell = XpandPercentShell(run);
        return outcome;
    }

    void ExpectSameAsPlain(const char* name) {
        const Outcome plain = OutcomeOf(true);
        const Outcome fast = OutcomeOf(false);
        ASSERT_EQ(plain.heights.size(), fast.heights.size()) << name;
        EXPECT_EQ(std::memcmp(plain.heights.data(), fast.heights.data(), plain.heights.size() * sizeof(float)), 0)
            << name;
        EXPECT_EQ(plain.scanned, fast.scanned) << name;
        EXPECT_EQ(plain.shells, fast.shells) << name;
        EXPECT_EQ(plain.bandwidth, fast.bandwidth) << name;
        EXPECT_EQ(plain.shell, fast.shell) << name;
        int defined = 0;
        for (float z : fast.heights) defined += z >= 0;
        EXPECT_GT(defined, 0) << name << ": the case decides nothing";
    }

    // Clusters of identical points, a cluster packed into a fraction of one
    // cell, and scattered points around them, with ties in distance.
    void CrowdedData(unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int k = 0; k < 600; ++k) Add(40, 40, 5);
        for (int k = 0; k < 400; ++k) Add(41, 40, float(k % 7));  // beside the first, other heights
        for (int k = 0; k < 900; ++k) Add(60 + 0.5f * unit(random), 20 + 0.5f * unit(random), 10 * unit(random));
        for (int k = 0; k < 300; ++k) Add(float(int(100 * unit(random))), float(int(100 * unit(random))), 3);
        Anchor(0, 0);
        Anchor(100, 100);
    }
};

// Every node at (0, 0), so no side of a ring is ever farther than a point:
// each node examines every usable point, and takes the height of the points
// lying on it.
TEST_F(XpandCrowdedTest, NodesThatShareOnePositionGetKnownValuesAndStatistics) {
    for (int k = 0; k < 500; ++k) Add(0, 0, 7);
    for (int k = 0; k < 500; ++k) Add(0.1f * float(k % 21 - 10), 0.1f * float(k % 11 - 5), 2);
    Add(0, 0, 9, FlagNotForGeneration);
    Anchor(-100, -100);  // cutoffs of about 10: every point above lies within them
    Anchor(100, 100);
    const int nx = 12, ny = 9;
    Lines(nx, 0, 0, ny, 0, 0);
    const XpandRun run = Generate();
    std::int64_t shells = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            EXPECT_EQ(grid.z(i, j), 7.0f) << i << ", " << j;
            shells += std::max({i + 1, nx - i, j + 1, ny - j});
        }
    EXPECT_EQ(run.Stepper.TotalScanned, std::int64_t(nx) * ny * 1000);
    EXPECT_EQ(run.Stepper.TotalShells, shells);
    EXPECT_EQ(XpandBandWidth(run), int(std::int64_t(nx) * ny * 1000 / (nx * ny - 1)));
    EXPECT_EQ(XpandPercentShell(run), int(shells / (nx * ny - 1)));
}

TEST_F(XpandCrowdedTest, CrowdedCellsGiveTheNodesAndStatisticsOfExaminingEveryPoint) {
    CrowdedData(7);
    Lines(21, 0, 5, 21, 0, 5);
    ExpectSameAsPlain("default settings");

    // Wide cutoffs: crowded cells are reached from many nodes.
    settings.DensityRatio(1000);
    settings.EdgeFactor(600);
    ExpectSameAsPlain("wide cutoffs");

    // Columns that coincide: nodes of one row share their position.
    Lines(15, 40, 0, 15, 0, 7);
    ExpectSameAsPlain("coinciding x lines");
    Lines(10, 40, 0, 10, 40, 0);
    ExpectSameAsPlain("one position");

    settings.ScanRatio(1);
    settings.Sample(3);
    Lines(30, -5, 3.7f, 25, -2, 4.4f);
    ExpectSameAsPlain("sampled, narrow scan");
}

}  // namespace
