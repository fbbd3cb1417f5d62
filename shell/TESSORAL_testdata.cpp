// The built-in test data set: ten points, the last one kept out of generation.
#include "model/GRID.h"
#include "shell/TESSORAL.h"

namespace {

struct TestPoint {
    float x, y, z;
    const char* comment;
    unsigned char flags;
};

constexpr TestPoint testPoints[] = {
    {1.0f, 1.0f, 1.0f, "Comment for point 1", 0},
    {4.0f, 1.5f, 2.0f, "2, - a comment", 0},
    {1.2f, 5.4f, 2.0f, "Comment for point 3", 0},
    {3.0f, 3.0f, 7.0f, "4, Another comment", 0},
    {5.1f, 4.7f, 3.0f, "Five ", 0},
    {8.0f, 8.0f, 9.0f, "Six", 0},
    {10.0f, 10.0f, 3.0f, "7, The quick brown fox jumped over the lazy dog", 0},
    {4.6f, 9.0f, 4.0f, "Eight", 0},
    {8.5f, 6.2f, 2.0f, "Nine", 0},
    {2.2f, 1.8f, 7.0f, "Ten - initially ignored", FlagNotForGeneration},
};

}  // namespace

short LoadTestData(HWND& hwnd) {
    ResetTitleAndLimit(hwnd);
    // Cleared before the title is set: with NOSData on, RangeValue would write the visible range
    // in degree notation.
    NOSData = 0;
    ScatterData.Reset();
    for (const TestPoint& point : testPoints)
        ScatterData.SetNext(point.x, point.y, point.z, point.comment, point.flags);
    DefaultGridSize();
    // In the 2d view SetSurfaceTitle adds these offsets to the visible range, so offsets left from
    // an earlier data set would show up in the title: 1 with an offset of 500 would read as 501.
    xNormalization = 0.0;
    yNormalization = 0.0;
    SetSurfaceTitle(hwnd, "Internal test data.");
    return short(InitializeGrid(hwnd));
}
