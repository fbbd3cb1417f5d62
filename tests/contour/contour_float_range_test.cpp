// Grid lines and heights near the largest float: the cell centre, the mean
// of four corners and the midpoint of two lines, would overflow if summed in
// single precision; every traced point stays finite and inside the grid.
#include <gtest/gtest.h>

#include <cmath>

#include "contour_recorder.h"

namespace {

TEST(ContourFloatRange, LinesAndHeightsNearTheLargestFloatGiveFinitePoints) {
    struct Case {
        const char* name;
        float x0, dx, y0, dy;  // lines x0, x0 + dx, x0 + 2 dx (the same for y)
        float low, high;       // corner heights low, the centre node high
    };
    const Case cases[] = {
        {"lines beyond 1.7e38", 1.0e38f, 1.1e38f, 1.0e38f, 1.1e38f, 1, 9},
        {"lines across zero", -3.3e38f, 3.3e38f, -3.3e38f, 3.3e38f, 1, 9},
        {"heights beyond 8.5e37", 0, 1, 0, 1, 1e37f, 3.3e38f},
    };
    for (const Case& c : cases) {
        auto grid = GridFromRows({{c.low, c.low, c.low}, {c.low, c.high, c.low}, {c.low, c.low, c.low}});
        for (int k = 0; k < 3; ++k) {
            grid->xset(k, float(double(c.x0) + k * double(c.dx)));
            grid->yset(k, float(double(c.y0) + k * double(c.dy)));
        }
        TraceRecorder recorder;
        Contour(*grid, float(0.5 * (double(c.low) + double(c.high))), recorder);
        ASSERT_FALSE(recorder.calls.empty()) << c.name;
        for (const TracedPoint& p : recorder.calls) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name << ": " << p.x << ", " << p.y;
            EXPECT_TRUE(p.x >= grid->xmin() && p.x <= grid->xmax() && p.y >= grid->ymin() && p.y <= grid->ymax())
                << c.name << ": " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
