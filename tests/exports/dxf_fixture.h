// Scenes for the DXF writer tests: the program's grid, points and switches
// set directly, as a generation and the menus would leave them, and the
// levels the writer is handed.
#pragma once

#include <string>

#include "exports/DXFOUT.h"
#include "files/grid_fixture.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

class DxfFixture : public GridFileFixture {
protected:
    void SetUp() override {
        GridFileFixture::SetUp();
        DrawingOptions = ContourOptionsType{};
        PaintState = PaintState2d;
        levels.NumberOfContours = 1;
        levels.ContourLines[0] = 5;
        PaintContourReset();
    }
    void TearDown() override {
        DrawingOptions = ContourOptionsType{};
        PaintContourReset();
    }

    // 3 x 3 nodes 10 apart, all 0 but the centre (10); three points.  The
    // level 5 gives one closed line of eight segments around the centre.
    static void MakeKnoll(float zAdjust = 0) {
        MakeGrid(
            {0, 10, 20}, {0, 10, 20}, [](int i, int j) { return (i == 1 && j == 1) ? 10.0f : 0.0f; }, 0, 0, zAdjust);
        ScatterData.SetNext(0, 0, 0, "low", 0);
        ScatterData.SetNext(10, 10, 10, "top", 0);
        ScatterData.SetNext(20, 20, 0, "high", 1);
    }

    // Writes with `options` and the view `paintState` into the scratch folder; the file's text.
    std::string Write(const ContourOptionsType& options, unsigned paintState = PaintState2d) {
        DrawingOptions = options;
        const std::string path = folder + "/out.dxf";
        EXPECT_EQ(WriteDXFfile(path.c_str(), options, paintState, levels), 1);
        return ReadWholeFile(path);
    }

    ContourLevels levels;  // the levels drawn: one, at 5
};
