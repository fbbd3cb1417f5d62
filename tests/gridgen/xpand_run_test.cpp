// The run as an object: it keeps the settings it was made with, and its
// nodes can be estimated in any order by callers that each bring their own
// scratch, with the grid and the counters of the stepped run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "gridgen/XPAND_estimate.h"
#include "xpand_scene.h"

namespace {

class XpandRunTest : public XpandScene {};

// A cluster in one corner of a 10 x 10 grid, so that the far nodes get no
// estimate: the program's settings changed after XpandInit do not reach the run.
TEST_F(XpandRunTest, RunKeepsTheSettingsItWasMadeWith) {
    for (int k = 0; k < 25; ++k) Add(float(k % 5), float(k / 5), float(10 + k % 3));
    Anchor(90, 90);
    Lines(10, 0, 10, 10, 0, 10);
    Generate();
    const std::vector<float> defaults = Heights();
    ASSERT_EQ(grid.z(9, 9), UndefinedHeight);

    Lines(10, 0, 10, 10, 0, 10);
    XpandRun run = XpandInit(grid, data, XpandProgramSettings());
    XpandUndefinedZ(0.25f);
    XpandScanRatio(1);
    XpandDensityRatio(1000);
    while (XpandPoint(run, grid, data)) {
    }
    EXPECT_EQ(Heights(), defaults);

    // A run made now takes the program's settings as they are.
    Lines(10, 0, 10, 10, 0, 10);
    XpandDensityRatio(150);
    Xpand(grid, data);
    EXPECT_EQ(grid.z(9, 9), 0.25f);
}

// Two "workers" with a scratch each take the rows in turn, from the last row
// to the first and every row from its end; crowded cells (and, with lines
// that coincide, their memos) are shared by both.
TEST_F(XpandRunTest, NodesEstimatedInAnyOrderWithTheirOwnScratchMatchTheSteppedRun) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int k = 0; k < 700; ++k) Add(40, 40, 5);
    for (int k = 0; k < 300; ++k) Add(41, 40, float(k % 7));
    for (int k = 0; k < 600; ++k) Add(100 * unit(random), 100 * unit(random), 20 * unit(random));
    settings.DensityRatio(400);
    struct Layout {
        const char* name;
        int nx;
        float x0, dx;
    };
    for (const Layout& layout : {Layout{"even lines", 21, 0, 5}, Layout{"coinciding x lines", 15, 40, 0}}) {
        Lines(layout.nx, layout.x0, layout.dx, 21, 0, 5);
        const XpandRun stepped = Generate();
        const std::vector<float> expected = Heights();

        const XpandRun run = XpandInit(grid, data, settings);
        ASSERT_GT(run.CrowdedCells, 0) << layout.name;
        XpandScratch workers[2];
        for (XpandScratch& scratch : workers) scratch.Prepare(run);
        std::vector<float> heights(expected.size(), -1);
        for (int j = grid.ysize() - 1; j >= 0; --j)
            for (int i = grid.xsize() - 1; i >= 0; --i) {
                float z = 0;
                const bool estimated = XpandEstimateNode(run, data, i, j, workers[j % 2], z);
                heights[std::size_t(j * grid.xsize() + i)] = estimated ? z : settings.UndefinedZ();
            }
        EXPECT_EQ(std::memcmp(heights.data(), expected.data(), heights.size() * sizeof(float)), 0) << layout.name;
        EXPECT_EQ(workers[0].TotalScanned + workers[1].TotalScanned, stepped.Stepper.TotalScanned) << layout.name;
        EXPECT_EQ(workers[0].TotalShells + workers[1].TotalShells, stepped.Stepper.TotalShells) << layout.name;
        int defined = 0;
        for (const float z : expected) defined += z >= 0;
        EXPECT_GT(defined, 0) << layout.name;
        EXPECT_LT(defined, int(expected.size())) << layout.name;
    }
}

}  // namespace
