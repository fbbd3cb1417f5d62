// The explanation of a node names the rule of the acceptance test that
// decided, on the edge cases of the node estimation.  Node (6, 6), 1-based,
// lies at (50, 50) on lines 0, 10, ..., 100; flagged anchors at (0, 0) and
// (100, 100) fix the nominal spacing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gridgen/XPAND_explain.h"
#include "gridgen/XPAND_position.h"
#include "xpand_scene.h"

namespace {

class XpandExplainTest : public XpandScene {};

struct Offset {
    float dx, dy, z;
};

// Four points in octants 0, 1, 4 and 5 at distance r (the east half).
std::vector<Offset> East(float r) {
    return {{0.98f * r, 0.2f * r, 10}, {0.6f * r, 0.8f * r, 20}, {0.98f * r, -0.2f * r, 30}, {0.6f * r, -0.8f * r, 40}};
}

// Eight points, one per octant, at r.
std::vector<Offset> Around(double r) {
    std::vector<Offset> points;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45 * k) * pi / 180;
        points.push_back({float(r * std::cos(a)), float(r * std::sin(a)), float(10 + k)});
    }
    return points;
}

TEST_F(XpandExplainTest, TheRuleThatDecidedIsNamed) {
    // With the 10 points of Around the spacing is 2 sqrt(1000 / pi) = 35.7;
    // with the 6 of East 46.1.
    const double cutoff = 2 * std::sqrt(10000.0 / 10 / 3.14159);
    struct Case {
        const char* name;
        std::vector<Offset> points;
        int density, edge;
        XpandRule rule;
        const char* says;
    };
    const Case cases[] = {
        {"east only, beyond the edge cutoff", East(30), 100, 50, XpandRule::EmptyHalfPlane,
         "the octants N to NW, NW to W, W to SW and SW to S are empty"},
        {"east only, within the edge cutoff", East(20), 100, 50, XpandRule::WithinEdgeCutoff,
         "lies within the edge cutoff (20 < 23.0"},
        {"every octant, just beyond the distance cutoff", Around(1.02 * cutoff), 100, 100,
         XpandRule::BeyondDistanceCutoff, "lies beyond the distance cutoff (36.39615 > 35.6825)."},
        {"every octant, just inside", Around(0.98 * cutoff), 100, 40, XpandRule::Surrounded,
         "no four neighbouring octants are empty"},
        {"a point on the node",
         {{0, 0, 7}, {30, 30, 100}, {-30, -30, 100}},
         150,
         100,
         XpandRule::WithinEdgeCutoff,
         "lies on the node: its height, 7."},
        {"nothing within reach",
         {{45, 45, 1}, {44, 45, 1}, {45, 44, 1}},
         50,
         100,
         XpandRule::NoPoint,
         "no point lies within reach"},
    };
    for (const Case& c : cases) {
        data.Reset();
        Anchor(0, 0);
        Anchor(100, 100);
        for (const Offset& p : c.points) Add(50 + p.dx, 50 + p.dy, p.z);
        Lines(11, 0, 10, 11, 0, 10);
        settings.DensityRatio(c.density);
        settings.EdgeFactor(c.edge);
        Generate();
        const XpandRun run = XpandInit(grid, data, settings);
        XpandScratch scratch;
        const XpandFindings found = XpandSearchAt(run, data, XpandNodePlace(run, 5, 5), scratch);
        EXPECT_EQ(found.rule, c.rule) << c.name;
        EXPECT_EQ(found.estimated, grid.z(5, 5) >= 0) << c.name;
        const std::string text = ExplainNode(run, data, grid, 5, 5);
        EXPECT_NE(text.find("Grid location 6, 6 (x 50, y 50)"), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(text.find(found.estimated ? "The grid holds: " : "The grid holds: undefined."), std::string::npos);
        EXPECT_EQ(text.find("Result: no estimate.") != std::string::npos, !found.estimated) << text;
    }
}

// The weighted mean lists every octant's weight and share.
TEST_F(XpandExplainTest, WeightedMeanShowsTheWeights) {
    Anchor(0, 0);
    Anchor(100, 100);
    Add(51, 50, 10);  // octant 0, 1 away
    Add(48, 50, 20);  // octant 2, 2 away
    Lines(11, 0, 10, 11, 0, 10);
    Generate();
    const XpandRun run = XpandInit(grid, data, settings);
    const std::string text = ExplainNode(run, data, grid, 5, 5);
    EXPECT_NE(text.find("E to NE: point 3 (x 51, y 50, z 10), 1 away, weight 1 (80 %)"), std::string::npos) << text;
    EXPECT_NE(text.find("NW to W: point 4 (x 48, y 50, z 20), 2 away, weight 0.25 (20 %)"), std::string::npos);
    EXPECT_NE(text.find("NE to N: none"), std::string::npos);
    EXPECT_NE(text.find("Result: the mean of the octants' points weighted by one over their squared distance, 12."),
              std::string::npos);
}

}  // namespace
