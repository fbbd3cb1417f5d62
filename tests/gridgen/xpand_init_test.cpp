// Xpand set-up: settings limits, the nominal spacing and its cutoffs, and the
// presort (sampling, excluded points, the distance cutoff at the grid's
// border, the nearest grid line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "xpand_scene.h"

namespace {

class XpandInitTest : public XpandScene {
protected:
    // 400 points, 20 x 20 lattice spanning exactly 0 ... 100 in x and y.
    void Lattice(float z = 1) {
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 20; ++i) Add(float(i * 100.0 / 19), float(j * 100.0 / 19), z);
    }
};

// The program's settings, through the functions the dialogs and the batch
// tool call.
TEST_F(XpandInitTest, SettersApplyTheirLimitsAndReturnThePreviousValue) {
    EXPECT_EQ(XpandScanRatio(0), 16);
    EXPECT_EQ(XpandScanRatio(), 1);
    EXPECT_EQ(XpandScanRatio(250), 1);
    EXPECT_EQ(XpandScanRatio(), 100);
    EXPECT_EQ(XpandDensityRatio(5000), 150);
    EXPECT_EQ(XpandDensityRatio(), 1000);
    EXPECT_EQ(XpandDensityRatio(0), 1000);
    EXPECT_EQ(XpandDensityRatio(), 1);
    EXPECT_EQ(XpandEdgeFactor(-3), 100);
    EXPECT_EQ(XpandEdgeFactor(), 1);
    EXPECT_EQ(XpandEdgeFactor(1001), 1);
    EXPECT_EQ(XpandEdgeFactor(), 1000);
    EXPECT_EQ(XpandUndefinedZ(2.5f), UndefinedHeight);
    EXPECT_EQ(XpandUndefinedZ(), 2.5f);
    EXPECT_EQ(XpandSample(3), 1);
    EXPECT_EQ(XpandSample(0), 3);
    EXPECT_EQ(XpandSample(), 1);  // a step below 1 could never advance
}

// 400 points on 100 x 100: a = 25 (50 when every second point is sampled).
TEST_F(XpandInitTest, NominalSpacingAndCutoffs) {
    Lattice();
    Lines(10, 0, 100.0f / 9, 10, 0, 100.0f / 9);
    struct Case {
        long step;
        double radius, spacing2, distance2, edge2;
    };
    const Case cases[] = {
        {1, std::sqrt(25 / 3.14159), 31.831, 71.620, 31.831},
        {2, std::sqrt(50 / 3.14159), 63.662, 143.240, 63.662},
    };
    for (const Case& c : cases) {
        settings.Sample(c.step);
        const XpandRun run = XpandInit(grid, data, settings);
        EXPECT_NEAR(run.SpacingRadius, c.radius, 1e-5) << c.step;
        EXPECT_NEAR(run.Spacing2, c.spacing2, 1e-3) << c.step;
        EXPECT_NEAR(run.DistanceCutoff2, c.distance2, 1e-3) << c.step;
        EXPECT_NEAR(run.EdgeCutoff2, c.edge2, 1e-3) << c.step;
    }
    // Single precision throughout, with a single-precision pi.
    settings.Sample(1);
    const XpandRun run = XpandInit(grid, data, settings);
    EXPECT_EQ(run.SpacingRadius, float(std::sqrt(25.0 / double(3.14159f))));
    const double twice = 2.0 * double(run.SpacingRadius);
    EXPECT_EQ(run.Spacing2, float(twice * twice));
    EXPECT_EQ(run.DistanceCutoff2, float(double(run.Spacing2) * 2.25));
    EXPECT_EQ(run.EdgeCutoff2, run.Spacing2);
}

TEST_F(XpandInitTest, OnlySampledUsablePointsAreIndexed) {
    Lattice();
    for (long p = 0; p < 400; p += 3) data.SetFlags(p, FlagNotForGeneration);
    Lines(10, 0, 100.0f / 9, 10, 0, 100.0f / 9);
    struct Case {
        long step;
        long expected;
    };
    // Step 1: 400 less the 134 flagged; step 2: the 200 even points less the
    // 67 flagged among them (p = 0, 6, 12, ...).
    for (const Case c : {Case{1, 266}, Case{2, 133}}) {
        settings.Sample(c.step);
        const XpandRun run = XpandInit(grid, data, settings);
        const GridXType& index = *run.PointIndex;
        EXPECT_EQ(index.count(), c.expected) << c.step;
        long wrong = 0;
        for (long k = 0; k < index.count(); ++k) {
            const long p = index.entry(k).Point;
            wrong += (p % c.step != 0) || (data.flags(p) & FlagNotForGeneration);
        }
        EXPECT_EQ(wrong, 0) << c.step;
    }
}

// Grid lines 10 ... 90 inside data spanning 0 ... 100: test points 9 units
// beyond the first x line, and 9 beyond the corner in both axes.
TEST_F(XpandInitTest, PointsBeyondTheBorderAreJudgedPerAxis) {
    Lattice();
    Add(1, 50, 1);   // point 400
    Add(1, 1, 1);    // point 401
    Add(99, 52, 1);  // point 402
    Lines(9, 10, 10, 9, 10, 10);
    struct Case {
        int density;
        bool accepted;
    };
    // The cutoff is about 8.44 at 150 % and 11.26 at 200 %.
    for (const Case c : {Case{150, false}, Case{200, true}}) {
        settings.DensityRatio(c.density);
        const XpandRun run = XpandInit(grid, data, settings);
        int ix = -1;
        int iy = -1;
        EXPECT_EQ(Indexed(run, 400, ix, iy), c.accepted) << c.density;
        if (c.accepted) {
            EXPECT_EQ(ix * 100 + iy, 4);
        }
        EXPECT_EQ(Indexed(run, 401, ix, iy), c.accepted) << c.density;  // true distance 12.7
        if (c.accepted) {
            EXPECT_EQ(ix * 100 + iy, 0);
        }
        EXPECT_EQ(Indexed(run, 402, ix, iy), c.accepted) << c.density;
        if (c.accepted) {
            EXPECT_EQ(ix * 100 + iy, 804);
        }
    }
}

// Lines 0, 10, 20, 30: half-way values stay with the line the bisection
// probed last (10 for 5, 20 for 15 and 25).
TEST_F(XpandInitTest, NearestLineAndHalfWayPoints) {
    Add(0, 0, 1);
    Add(30, 30, 1);
    Add(15, 15, 1);
    Lines(4, 0, 10, 4, 0, 10);
    const XpandRun run = XpandInit(grid, data, settings);
    struct Case {
        float v;
        int line;
    };
    const Case cases[] = {{-3, 0}, {0, 0},  {4.9f, 0}, {5, 1},     {5.1f, 1}, {14.9f, 1},
                          {15, 2}, {24, 2}, {25, 2},   {25.1f, 3}, {30, 3},   {36, 3}};
    for (const Case& c : cases) {
        int ix = -1;
        int iy = -1;
        ASSERT_EQ(NearestNode(run, c.v, 12, ix, iy), 1) << c.v;
        EXPECT_EQ(ix, c.line) << c.v;
        EXPECT_EQ(iy, 1) << c.v;
        ASSERT_EQ(NearestNode(run, 21, c.v, ix, iy), 1) << c.v;
        EXPECT_EQ(iy, c.line) << c.v;
        EXPECT_EQ(ix, 2) << c.v;
    }
    // Two lines: the bisection does not run and the first line is the candidate.
    Lines(2, 0, 10, 2, 0, 30);
    const XpandRun two = XpandInit(grid, data, settings);
    int ix = -1;
    int iy = -1;
    ASSERT_EQ(NearestNode(two, 5, 15, ix, iy), 1);
    EXPECT_EQ(ix * 10 + iy, 0);
    ASSERT_EQ(NearestNode(two, 6, 16, ix, iy), 1);
    EXPECT_EQ(ix * 10 + iy, 11);
    EXPECT_TRUE(platform->boxes.empty());
}

// The nearest line as the bisection defines it, written out on a plain vector.
int ReferenceNearestLine(const std::vector<float>& line, float v) {
    const int n = int(line.size());
    int lo = 0, hi = n - 1, m = 0;
    while (hi - lo > 1) {
        m = lo + (hi - lo) / 2;
        if (line[m] < v)
            lo = m;
        else
            hi = m;
    }
    const float d = float(std::fabs(double(v) - line[m]));
    if (m < n - 1 && std::fabs(double(v) - line[m + 1]) < d) m = m + 1;
    if (m > 0 && std::fabs(double(v) - line[m - 1]) < d) m = m - 1;
    return m;
}

// Even, uneven, repeated and reversed lines; values on lines, half-way
// between them, just off them, outside and at random.
TEST_F(XpandInitTest, NearestLineAgreesWithTheBisectionEverywhere) {
    Add(-1e6f, -1e6f, 1);
    Add(1e6f, 1e6f, 1);
    Add(0, 0, 1);
    settings.DensityRatio(1000);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<std::vector<float>> layouts;
    for (const int n : {1, 2, 3, 4, 7, 64, 125}) {
        std::vector<float> even, uneven;
        float x = 1000;
        for (int k = 0; k < n; ++k, x += 12.3f) even.push_back(x);
        x = -50;
        for (int k = 0; k < n; ++k, x += 5 * unit(random) * unit(random)) uneven.push_back(x);
        layouts.push_back(even);
        layouts.push_back(uneven);
        layouts.push_back(std::vector<float>(even.rbegin(), even.rend()));
    }
    layouts.push_back({0, 10, 10, 10, 20, 30, 30});
    // 1e7 - 1.25 rounds up to float: from line 1 the nearer test moves to the
    // repeated line 2 and back, never reaching line 0.
    layouts.push_back({0, 1e7f, 1e7f});
    long compared = 0;
    for (const std::vector<float>& line : layouts) {
        const int n = int(line.size());
        grid.New(n, 1);
        for (int k = 0; k < n; ++k) grid.xset(k, line[k]);
        grid.yset(0, 0);
        const XpandRun run = XpandInit(grid, data, settings);
        std::vector<float> values;
        for (int k = 0; k < n; ++k) {
            values.push_back(line[k]);
            values.push_back(std::nextafter(line[k], 1e9f));
            values.push_back(std::nextafter(line[k], -1e9f));
            if (k + 1 < n) values.push_back(float((double(line[k]) + line[k + 1]) / 2));
        }
        const auto [low, high] = std::minmax_element(line.begin(), line.end());
        for (int k = 0; k < 200; ++k) values.push_back(*low - 20 + (*high - *low + 40) * unit(random));
        values.push_back(1.25f);
        values.push_back(*low - 1000);
        values.push_back(*high + 1000);
        for (const float v : values) {
            int ix = -1, iy = -1;
            ASSERT_EQ(NearestNode(run, v, 0, ix, iy), 1);
            ASSERT_EQ(ix, ReferenceNearestLine(line, v)) << "n " << n << " v " << v;
            ++compared;
        }
    }
    EXPECT_GT(compared, 5000);
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(XpandInitTest, InitObserverSeesFilingAndSortPasses) {
    static std::vector<int> seen;
    seen.clear();
    Lattice();
    Lines(10, 0, 100.0f / 9, 10, 0, 100.0f / 9);
    XpandInit(grid, data, settings, [](long long percent, long long total) {
        EXPECT_EQ(total, 100);
        seen.push_back(int(percent));
    });
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_LE(seen[k - 1], seen[k]);
}

}  // namespace
