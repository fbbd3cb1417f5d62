// Xpand node estimation on hand-made point sets whose answers are known.
// Flagged "anchor" points only fix the data's extent and point count, and so
// the nominal spacing the cutoffs are made of.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "xpand_scene.h"

namespace {

class XpandEstimateTest : public XpandScene {};

struct Point {
    float x, y, z;
};

//   20 +  .     .     4
//      |
//   10 +  .    (7)    .      the points at nodes (0,0), (1,1), (2,2), and two
//      |                     more near (1,1)
//    0 +  1     .     .
//      0     10    20
TEST_F(XpandEstimateTest, PointOnANodeGivesItsHeightUnchanged) {
    Add(10, 10, 7);
    Add(12, 11, 100);
    Add(8, 9, 50);
    Add(0, 0, 1);
    Add(20, 20, 3);
    Lines(3, 0, 10, 3, 0, 10);
    Generate();
    EXPECT_EQ(grid.z(1, 1), 7);
    EXPECT_EQ(grid.z(0, 0), 1);
    EXPECT_EQ(grid.z(2, 2), 3);
}

// Node (1,1) at (10,10) with anchors at (0,0) and (20,20).
TEST_F(XpandEstimateTest, InverseDistanceSquaredAverage) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        float expected;
    };
    const Case cases[] = {
        // Octants 0, 3, 6, 5 at distance sqrt(10): the plain mean.
        {"four quadrants", {{13, 11, 1}, {9, 13, 2}, {7, 9, 3}, {11, 7, 6}}, 3},
        // d2 = 1 (octant 0) and 4 (octant 2); the farther point of octant 0
        // is not used: (10 * 1 + 20 / 4) / 1.25.
        {"two octants", {{11, 10, 10}, {12, 10.5f, 1000}, {8, 10, 20}}, 12},
    };
    for (const Case& c : cases) {
        data.Reset();
        Anchor(0, 0);
        Anchor(20, 20);
        for (const Point& p : c.points) Add(p.x, p.y, p.z);
        Lines(3, 0, 10, 3, 0, 10);
        Generate();
        EXPECT_FLOAT_EQ(grid.z(1, 1), c.expected) << c.name;
    }
}

// Weights beyond the float range still give a height within the points'
// range, never NaN.  Near: two points 1e-20 from node (0,0), weights 1e40.
// Far: node (1,1) of lines 0, 5e19, 1e20 with the points at the corners, at
// squared distances beyond the float range, so weights 0 (and cutoffs
// without limit): the points count alike.
TEST_F(XpandEstimateTest, WeightsBeyondTheFloatRangeStillGiveAnAverage) {
    struct Case {
        const char* name;
        float spacing;
        std::vector<Point> points;
        int i, j;
        float expected;
    };
    const Case cases[] = {
        {"near", 10, {{1e-20f, 0, 4}, {0, 1e-20f, 4}, {20, 0, 100}, {0, 20, 100}, {20, 20, 100}}, 0, 0, 4},
        {"far", 5e19f, {{0, 0, 1}, {1e20f, 0, 2}, {0, 1e20f, 3}, {1e20f, 1e20f, 6}}, 1, 1, 3},
    };
    for (const Case& c : cases) {
        data.Reset();
        for (const Point& p : c.points) Add(p.x, p.y, p.z);
        Lines(3, 0, c.spacing, 3, 0, c.spacing);
        Generate();
        EXPECT_FLOAT_EQ(grid.z(c.i, c.j), c.expected) << c.name;
    }
}

// Two points of octant 0 at distance 5 from node (1,1), both filed under it:
// the one examined first (the first in the index) stays.
TEST_F(XpandEstimateTest, OfTwoEquallyNearPointsInOneOctantTheFirstStays) {
    for (const bool reversed : {false, true}) {
        data.Reset();
        Anchor(0, 0);
        Anchor(20, 20);
        const Point a{15, 10, 10};
        const Point b{14, 13, 20};
        for (const Point& p : reversed ? std::vector<Point>{b, a} : std::vector<Point>{a, b}) Add(p.x, p.y, p.z);
        Lines(3, 0, 10, 3, 0, 10);
        Generate();
        EXPECT_EQ(grid.z(1, 1), reversed ? 20 : 10);
    }
}

// Four points to the east of node (5,5) at (50, 50), in octants 0, 1, 4, 5,
// about r away.  Nominal spacing about 46.1 (anchors at the corners of
// 0 ... 100); distance cutoff 100 % of it, edge cutoff 50 %.
TEST_F(XpandEstimateTest, PointsOnlyToOneSideNeedTheEdgeCutoff) {
    struct Case {
        float r;
        bool estimated;
    };
    for (const Case c : {Case{30, false}, Case{20, true}}) {
        data.Reset();
        Anchor(0, 0);
        Anchor(100, 100);
        Add(50 + 0.98f * c.r, 50 + 0.2f * c.r, 10);  // octant 0
        Add(50 + 0.6f * c.r, 50 + 0.8f * c.r, 20);   // octant 1
        Add(50 + 0.98f * c.r, 50 - 0.2f * c.r, 30);  // octant 4
        Add(50 + 0.6f * c.r, 50 - 0.8f * c.r, 40);   // octant 5
        Lines(11, 0, 10, 11, 0, 10);
        settings.DensityRatio(100);
        settings.EdgeFactor(50);
        const XpandRun run = Generate();
        EXPECT_NEAR(std::sqrt(run.DistanceCutoff2), 46.07, 0.01);
        EXPECT_EQ(grid.z(5, 5) >= 0, c.estimated) << c.r;
        if (c.estimated) {
            EXPECT_NEAR(grid.z(5, 5), 25, 0.1);
        }
    }
}

// Beyond the edge cutoff the octants on a boundary decide the half-plane
// test: dy = 0 counts as upper, dx = 0 as right, |dy| = |dx| as the flatter
// octant.  Node (5,5) at (50, 50); offsets in units of 20; distance cutoff
// 100 %, edge cutoff 25 % of a spacing of about 50.
TEST_F(XpandEstimateTest, OctantBoundariesDecideTheHalfPlaneTest) {
    struct Case {
        const char* name;
        std::vector<Point> offsets;
        bool estimated;
    };
    const Case cases[] = {
        {"east, north, south: octants 0 1 5", {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}}, false},
        {"west, north, south: octants 2 1 5", {{-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}, true},
        // Each pair below turns the other way if the first point were filed
        // in the neighbouring octant.
        {"east (upper) and octant 6", {{1, 0, 0}, {-1, -0.5f, 0}}, true},
        {"east (upper) and octant 2", {{1, 0, 0}, {-1, 0.5f, 0}}, false},
        {"north (right) and octant 7", {{0, 1, 0}, {-0.5f, -1, 0}}, true},
        {"north (right) and octant 5", {{0, 1, 0}, {0.5f, -1, 0}}, false},
        {"north-east (flatter) and octant 6", {{1, 1, 0}, {-1, -0.5f, 0}}, true},
        {"north-east (flatter) and octant 7", {{1, 1, 0}, {-0.5f, -1, 0}}, false},
    };
    for (const Case& c : cases) {
        data.Reset();
        Anchor(0, 0);
        Anchor(100, 100);
        for (const Point& p : c.offsets) Add(50 + 20 * p.x, 50 + 20 * p.y, 10);
        Lines(11, 0, 10, 11, 0, 10);
        settings.DensityRatio(100);
        settings.EdgeFactor(25);
        Generate();
        EXPECT_EQ(grid.z(5, 5) >= 0, c.estimated) << c.name;
    }
}

// Eight points, one per octant, all at f times the distance cutoff from node
// (10,10) at (50, 50) on lines 5 apart: just inside they give the mean, just
// outside nothing, although every octant is occupied.
TEST_F(XpandEstimateTest, NearestPointJustBeyondTheDistanceCutoff) {
    const double pi = std::acos(-1.0);
    for (const double f : {0.98, 1.02}) {
        data.Reset();
        Anchor(0, 0);
        Anchor(100, 100);
        // With all 10 points stored: A = 10000, N = 10, cutoff = spacing.
        const double radius = f * 2.0 * std::sqrt(10000.0 / 10 / 3.14159);
        for (int k = 0; k < 8; ++k) {
            const double a = (22.5 + 45 * k) * pi / 180;
            Add(float(50 + radius * std::cos(a)), float(50 + radius * std::sin(a)), float(10 + k));
        }
        Lines(21, 0, 5, 21, 0, 5);
        settings.DensityRatio(100);
        Generate();
        if (f < 1)
            EXPECT_NEAR(grid.z(10, 10), 13.5, 1e-4);
        else
            EXPECT_EQ(grid.z(10, 10), UndefinedHeight);
    }
}

//   (0,20) 3        4 (20,20)
//             (10,10): 500, excluded or not
//   (0,0)  1        2 (20,0)
TEST_F(XpandEstimateTest, ExcludedPointNeverInfluencesANode) {
    for (const bool excluded : {true, false}) {
        data.Reset();
        Add(0, 0, 1);
        Add(20, 0, 2);
        Add(0, 20, 3);
        Add(20, 20, 4);
        Add(10, 10, 500, excluded ? FlagNotForGeneration : 0);
        Lines(3, 0, 10, 3, 0, 10);
        Generate();
        EXPECT_FLOAT_EQ(grid.z(1, 1), excluded ? 2.5f : 500) << excluded;
        EXPECT_EQ(grid.z(2, 0), 2);
        // Node (1,0) sees its two neighbours (and the centre point) at 10,
        // within the edge cutoff of about 10.09.
        EXPECT_FLOAT_EQ(grid.z(1, 0), excluded ? 1.5f : 503.0f / 3) << excluded;
    }
}

// Data on one vertical line: no extent in x, cutoffs 0, and every octant to
// the west stays empty, so no node gets an estimate.
TEST_F(XpandEstimateTest, DataWithoutExtentGiveNoEstimates) {
    Add(0, 0, 5);
    Add(0, 10, 6);
    Add(0, 20, 7);
    Lines(2, 0, 10, 3, 0, 10);
    EXPECT_EQ(Generate().DistanceCutoff2, 0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(grid.z(i, j), UndefinedHeight) << i << "," << j;
    EXPECT_TRUE(platform->boxes.empty());
}

// A cluster in one corner of a 10 x 10 grid: the far nodes get UndefinedZ,
// which joins the grid's z range once it is zero or more.
TEST_F(XpandEstimateTest, NodesWithoutEstimateTakeUndefinedZ) {
    for (int k = 0; k < 25; ++k) Add(float(k % 5), float(k / 5), float(10 + k % 3));
    Anchor(90, 90);
    Lines(10, 0, 10, 10, 0, 10);
    Generate();
    EXPECT_GE(grid.z(0, 0), 10);
    EXPECT_EQ(grid.z(9, 9), UndefinedHeight);
    EXPECT_GE(grid.zmin(), 10);

    settings.UndefinedZ(0.25f);
    Lines(10, 0, 10, 10, 0, 10);
    Generate();
    EXPECT_GE(grid.z(0, 0), 10);
    EXPECT_EQ(grid.z(9, 9), 0.25f);
    EXPECT_EQ(grid.zmin(), 0.25f);
}

// ScanRatio 1 stops each side at the first ring beyond the nearest point.
TEST_F(XpandEstimateTest, SmallerScanRatioExaminesFewerPoints) {
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) % 100000) / 1000.0f;
    };
    // Nominal spacing about 6.5 on lines about 2 apart: sides run several rings.
    for (int k = 0; k < 300; ++k) Add(next(), next(), next());
    Lines(50, 0, 100.0f / 49, 50, 0, 100.0f / 49);
    const XpandRun wide = Generate();
    settings.ScanRatio(1);
    const XpandRun narrow = Generate();
    EXPECT_LT(XpandBandWidth(narrow), XpandBandWidth(wide));
    EXPECT_LE(XpandPercentShell(narrow), XpandPercentShell(wide));
    EXPECT_GE(XpandPercentShell(narrow), 1);
}

}  // namespace
