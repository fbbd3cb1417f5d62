// Sets the program's grid, point store and offsets directly, as a generation
// or a reader would leave them, for the grid writer and reader tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "support/test_paths.h"

class GridFileFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        folder = ScratchFolder();
        PaintState = PaintState2d;
        NOSData = 0;
        szTitle[0] = '\0';
    }

public:
    // A grid with the given (normalized) grid lines and stored heights.
    static void MakeGrid(const std::vector<float>& xs, const std::vector<float>& ys,
                         const std::function<float(int, int)>& height, double xOffset = 0, double yOffset = 0,
                         float zAdjust = 0) {
        Zgrid.New(int(xs.size()), int(ys.size()));
        for (int i = 0; i < int(xs.size()); ++i) Zgrid.xset(i, xs[std::size_t(i)]);
        for (int j = 0; j < int(ys.size()); ++j) Zgrid.yset(j, ys[std::size_t(j)]);
        for (int i = 0; i < int(xs.size()); ++i)
            for (int j = 0; j < int(ys.size()); ++j) Zgrid.zset(i, j, height(i, j));
        xNormalization = xOffset;
        yNormalization = yOffset;
        ScatterData.Reset();
        ScatterData.zAdjust(zAdjust);
    }

    // Evenly spaced grid lines 0, step, 2 step, ...
    static std::vector<float> Lines(int count, float step) {
        std::vector<float> lines;
        for (int k = 0; k < count; ++k) lines.push_back(float(k) * step);
        return lines;
    }

protected:
    std::string folder;
    HWND window = nullptr;
};
