#include "contour/CONTOUR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "contour_recorder.h"
#include "support/headless_fixture.h"

namespace {

struct Expected {
    float x, y;
};

void ExpectPolyline(const Polyline& line, const std::vector<Expected>& expected, float tolerance = 1e-5f) {
    ASSERT_EQ(line.size(), expected.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        EXPECT_NEAR(line[k].x, expected[k].x, tolerance) << "point " << k;
        EXPECT_NEAR(line[k].y, expected[k].y, tolerance) << "point " << k;
        EXPECT_EQ(line[k].draw, k == 0 ? 0 : 1) << "point " << k;
    }
}

class ContourTest : public HeadlessTest {};

//   0  0  0
//   0 10  0      level 5, every cell centre 2.5
//   0  0  0
TEST_F(ContourTest, HighNodeGivesOneClosedLine) {
    auto grid = GridFromRows({{0, 0, 0}, {0, 10, 0}, {0, 0, 0}});
    const auto lines = TraceLevel(*grid, 5);
    ASSERT_EQ(lines.size(), 1u);
    // Started by the interior scan on the row edge left of the node, then
    // clockwise: the high node stays on the right.
    const float a = 2.0f / 3, b = 4.0f / 3;
    ExpectPolyline(lines[0], {{0.5f, 1}, {a, b}, {1, 1.5f}, {b, b}, {1.5f, 1}, {b, a}, {1, 0.5f}, {a, a}, {0.5f, 1}});
    EXPECT_TRUE(platform->boxes.empty());
}

//   y 15:  0 10  0
//   y 10:  0 10  0       x lines 100, 110, 130; level 4
//   y  5:  0 10  0
//   y  0:  0 10  0
TEST_F(ContourTest, RidgeGivesTwoLinesFromTheirEntryEnds) {
    auto grid = GridFromRows({{0, 10, 0}, {0, 10, 0}, {0, 10, 0}, {0, 10, 0}});
    const float xs[] = {100, 110, 130};
    for (int i = 0; i < 3; ++i) grid->xset(i, xs[i]);
    for (int j = 0; j < 4; ++j) grid->yset(j, 5.0f * j);
    const auto lines = TraceLevel(*grid, 4);
    ASSERT_EQ(lines.size(), 2u);
    // Up the left side from the bottom row, then down the right side from the top row.
    ExpectPolyline(
        lines[0],
        {{104, 0}, {104, 2}, {104, 3}, {104, 5}, {104, 7}, {104, 8}, {104, 10}, {104, 12}, {104, 13}, {104, 15}},
        1e-4f);
    ExpectPolyline(
        lines[1],
        {{122, 15}, {122, 13}, {122, 12}, {122, 10}, {122, 8}, {122, 7}, {122, 5}, {122, 3}, {122, 2}, {122, 0}},
        1e-4f);
}

//   0  0  0
//   0 10  5      level 5: the node at 5 is low and the crossing lies on it
//   0  0  0
TEST_F(ContourTest, NodeAtTheLevelIsLowAndCarriesTheCrossing) {
    auto grid = GridFromRows({{0, 0, 0}, {0, 10, 5}, {0, 0, 0}});
    const auto lines = TraceLevel(*grid, 5);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 9u);
    int onNode = 0;
    for (const TracedPoint& p : lines[0])
        if (p.x == 2.0f && p.y == 1.0f) ++onNode;
    EXPECT_EQ(onNode, 1);
    for (const TracedPoint& p : lines[0]) EXPECT_LE(p.x, 2.0f);
}

//   0 10  0
//   0 10  0
//   U 10  0      level 4: the line left of the ridge breaks next to U
//   0 10  0
//   0 10  0
TEST_F(ContourTest, UndefinedNodeSplitsTheLine) {
    auto grid = GridFromRows({{0, 10, 0}, {0, 10, 0}, {U, 10, 0}, {0, 10, 0}, {0, 10, 0}});
    const auto lines = TraceLevel(*grid, 4);
    ASSERT_EQ(lines.size(), 3u);
    ExpectPolyline(lines[0], {{0.4f, 0}, {0.4f, 0.4f}, {0.4f, 0.6f}, {0.4f, 1}});
    ExpectPolyline(lines[1], {{0.4f, 3}, {0.4f, 3.4f}, {0.4f, 3.6f}, {0.4f, 4}});
    EXPECT_EQ(lines[2].size(), 13u);
    EXPECT_FLOAT_EQ(lines[2].front().y, 4);
    EXPECT_FLOAT_EQ(lines[2].back().y, 0);
}

//   0 10         both saddle resolutions: the centre mean is 5
//  10  0
struct SaddleCase {
    float level;
    std::vector<Expected> first, second;
};

void PrintTo(const SaddleCase& c, std::ostream* os) { *os << "level " << c.level; }

class SaddleTest : public ContourTest, public ::testing::WithParamInterface<SaddleCase> {};

TEST_P(SaddleTest, CentreMeanSettlesTheSaddle) {
    auto grid = GridFromRows({{0, 10}, {10, 0}});
    const auto lines = TraceLevel(*grid, GetParam().level);
    ASSERT_EQ(lines.size(), 2u);
    ExpectPolyline(lines[0], GetParam().first);
    ExpectPolyline(lines[1], GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SaddleTest,
                         ::testing::Values(
                             // Centre above the level: the high corners join; each line cuts off a low corner.
                             SaddleCase{4, {{1, 0.4f}, {0.6f, 0.4f}, {0.6f, 0}}, {{0, 0.6f}, {0.4f, 0.6f}, {0.4f, 1}}},
                             // Centre at or below: each line cuts off a high corner.
                             SaddleCase{6, {{1, 0.6f}, {0.6f, 0.6f}, {0.6f, 1}}, {{0, 0.4f}, {0.4f, 0.4f}, {0.4f, 0}}},
                             // A centre exactly at the level counts as low.
                             SaddleCase{
                                 5, {{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}}, {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}}}));

TEST_F(ContourTest, NothingHighEmitsNothing) {
    auto hill = GridFromRows({{0, 1, 0}, {1, 9, 1}, {0, 1, 0}});
    EXPECT_TRUE(TraceLevel(*hill, 9).empty());
    EXPECT_TRUE(TraceLevel(*hill, 100).empty());
    auto undefined = GridFromRows({{U, U, U}, {U, U, U}, {U, U, U}});
    EXPECT_TRUE(TraceLevel(*undefined, 0).empty());
    auto single = GridFromRows({{7}});
    EXPECT_TRUE(TraceLevel(*single, 0).empty());
}

// --- Properties on a terrain with two hills, the saddle between them and
// --- a few undefined nodes.

std::unique_ptr<SurfaceGrid> Terrain(bool withUndefined) {
    const int nx = 40, ny = 30;
    auto grid = std::make_unique<SurfaceGrid>(nx, ny);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double a = std::exp(-((i - 11) * (i - 11) + (j - 9) * (j - 9)) / 40.0);
            const double b = std::exp(-((i - 28) * (i - 28) + (j - 20) * (j - 20)) / 50.0);
            grid->zset(i, j, float(20 + 50 * a + 45 * b + 3 * std::sin(0.4 * i) * std::cos(0.3 * j)));
        }
    if (withUndefined) {
        const std::pair<int, int> holes[] = {{0, 0}, {12, 9}, {13, 9}, {20, 15}, {39, 17}, {25, 29}, {5, 20}};
        for (auto [i, j] : holes) grid->zset(i, j, U);
    }
    return grid;
}

// Height of the traced surface: each cell split by its diagonals, centre at the mean.
double SurfaceHeight(const SurfaceGrid& g, double px, double py) {
    const int ci = std::min(int(std::floor(px)), g.xsize() - 2);
    const int cj = std::min(int(std::floor(py)), g.ysize() - 2);
    const double u = px - ci, v = py - cj;
    const double z00 = g.z(ci, cj), z10 = g.z(ci + 1, cj), z01 = g.z(ci, cj + 1), z11 = g.z(ci + 1, cj + 1);
    const double zc = (z00 + z10 + z01 + z11) * 0.25;
    struct V {
        double x, y, z;
    } a, b, c{0.5, 0.5, zc};
    if (v <= u && v <= 1 - u)
        a = {0, 0, z00}, b = {1, 0, z10};
    else if (u >= v && u >= 1 - v)
        a = {1, 0, z10}, b = {1, 1, z11};
    else if (v >= u && v >= 1 - u)
        a = {1, 1, z11}, b = {0, 1, z01};
    else
        a = {0, 1, z01}, b = {0, 0, z00};
    const double det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    const double wa = ((b.y - c.y) * (u - c.x) + (c.x - b.x) * (v - c.y)) / det;
    const double wb = ((c.y - a.y) * (u - c.x) + (a.x - c.x) * (v - c.y)) / det;
    return wa * a.z + wb * b.z + (1 - wa - wb) * c.z;
}

bool CellDefined(const SurfaceGrid& g, double px, double py) {
    const int ci = std::min(int(std::floor(px)), g.xsize() - 2);
    const int cj = std::min(int(std::floor(py)), g.ysize() - 2);
    return g.z(ci, cj) >= 0 && g.z(ci + 1, cj) >= 0 && g.z(ci, cj + 1) >= 0 && g.z(ci + 1, cj + 1) >= 0;
}

const float TerrainLevels[] = {25, 40, 55, 58.5f, 61, 70};

TEST_F(ContourTest, HigherGroundLiesToTheRightAndNoLineTouchesAnUndefinedCell) {
    auto grid = Terrain(true);
    for (float level : TerrainLevels) {
        const auto lines = TraceLevel(*grid, level);
        EXPECT_FALSE(lines.empty()) << level;
        for (const Polyline& line : lines)
            for (std::size_t k = 1; k < line.size(); ++k) {
                const double dx = line[k].x - line[k - 1].x, dy = line[k].y - line[k - 1].y;
                const double length = std::hypot(dx, dy);
                if (length < 1e-4) continue;
                const double mx = (line[k].x + line[k - 1].x) * 0.5, my = (line[k].y + line[k - 1].y) * 0.5;
                EXPECT_TRUE(CellDefined(*grid, mx, my)) << level << " at " << mx << "," << my;
                const double e = 1e-3 / length;
                const double right = SurfaceHeight(*grid, mx + dy * e, my - dx * e);
                const double left = SurfaceHeight(*grid, mx - dy * e, my + dx * e);
                EXPECT_GT(right, left) << level << " at " << mx << "," << my;
            }
    }
}

TEST_F(ContourTest, EachLineIsTracedOnceAndEndsOnTheBoundaryOrCloses) {
    auto grid = Terrain(false);
    const float xmax = float(grid->xsize() - 1), ymax = float(grid->ysize() - 1);
    auto onBoundary = [&](const TracedPoint& p) { return p.x == 0 || p.y == 0 || p.x == xmax || p.y == ymax; };
    for (float level : TerrainLevels) {
        const auto lines = TraceLevel(*grid, level);
        std::map<std::pair<float, float>, int> seen;
        int closed = 0;
        for (const Polyline& line : lines) {
            ASSERT_GE(line.size(), 2u);
            EXPECT_EQ(line.front().draw, 0);
            const bool isClosed = line.front().x == line.back().x && line.front().y == line.back().y;
            closed += isClosed;
            if (!isClosed) {
                EXPECT_TRUE(onBoundary(line.front())) << level;
                EXPECT_TRUE(onBoundary(line.back())) << level;
            }
            for (std::size_t k = 0; k + (isClosed ? 1 : 0) < line.size(); ++k) {
                const int times = ++seen[std::make_pair(line[k].x, line[k].y)];
                EXPECT_EQ(times, 1) << level << ": point traced twice";
            }
        }
        if (level == 61) {
            EXPECT_GE(closed, 2) << "both hilltops close above the saddle";
        }
    }
}

// The height above the level is formed in double: as a float 2^24 - 0.5
// rounds to 2^24 and the crossing would fall on the low node itself.
//   0  0
//   0  2^24      level 0.5
TEST_F(ContourTest, HeightAboveTheLevelIsFormedInDouble) {
    auto grid = GridFromRows({{0, 0}, {0, 16777216.0f}});
    std::vector<TracedPoint> calls;
    TraceLevel(*grid, 0.5f, &calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].x, float(0.5 / 16777216.0));
    EXPECT_EQ(calls[0].y, 0.0f);
}

// The centre's mean is summed in double: three heights of 3e38 overflow a
// float sum (which made the centre infinite and its crossings NaN).
//   3e38  3e38
//   0     3e38      level 2.5e38, centre 2.25e38 (low)
TEST_F(ContourTest, CentreMeanOfHugeHeightsStaysFinite) {
    auto grid = GridFromRows({{3e38f, 3e38f}, {0, 3e38f}});
    const auto lines = TraceLevel(*grid, 2.5e38f);
    ASSERT_EQ(lines.size(), 1u);
    ExpectPolyline(lines[0],
                   {{5.0f / 6, 0}, {2.0f / 3, 1.0f / 3}, {2.0f / 3, 2.0f / 3}, {1.0f / 3, 2.0f / 3}, {0, 5.0f / 6}});
}

// Each trace keeps its own state: a sink that traces another grid at every
// point it receives (its switches, pair and pen among them) leaves the outer
// trace as it is alone, and each inner trace as it is alone.
//   0  0  0  0
//   0  9  0  9      two knolls at level 5: two closed lines
//   0  0  0  0
TEST_F(ContourTest, TracesInsideATraceKeepTheirOwnState) {
    auto outer = GridFromRows({{0, 0, 0, 0}, {0, 9, 0, 9}, {0, 0, 0, 0}});
    auto inner = GridFromRows({{0, 10, 0}, {0, 10, 0}});
    struct Nesting final : LineSink {
        const SurfaceGrid* grid = nullptr;
        TraceRecorder outer, inner;
        void DoLineTo(float x, float y, int draw) override {
            outer.DoLineTo(x, y, draw);
            Contour(*grid, 4, inner);
        }
    } nesting;
    nesting.grid = inner.get();
    Contour(*outer, 5, nesting);

    std::vector<TracedPoint> alone, innerAlone;
    TraceLevel(*outer, 5, &alone);
    TraceLevel(*inner, 4, &innerAlone);
    ASSERT_EQ(nesting.outer.Polylines().size(), 2u);
    EXPECT_EQ(nesting.outer.calls, alone);
    const std::vector<TracedPoint>& nested = nesting.inner.calls;
    ASSERT_EQ(nested.size(), alone.size() * innerAlone.size());
    for (auto piece = nested.begin(); piece != nested.end(); piece += long(innerAlone.size()))
        EXPECT_TRUE(std::equal(innerAlone.begin(), innerAlone.end(), piece));
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace
