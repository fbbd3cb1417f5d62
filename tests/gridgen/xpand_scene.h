// A point store, a grid and generation settings made by hand for the Xpand
// tests; the program's own settings are back at their defaults around each.
#pragma once

#include <cmath>
#include <vector>

#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "support/headless_fixture.h"

class XpandScene : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        DefaultProgramSettings();
    }
    void TearDown() override { DefaultProgramSettings(); }

    static void DefaultProgramSettings() {
        XpandScanRatio(16);
        XpandDensityRatio(150);
        XpandEdgeFactor(100);
        XpandUndefinedZ(UndefinedHeight);
        XpandSample(1);
    }

    // A whole generation with `settings`.
    XpandRun Generate() { return Xpand(grid, data, settings); }

    // nx x ny grid lines x0, x0 + dx, ... and y0, y0 + dy, ...; every node undefined.
    void Lines(int nx, float x0, float dx, int ny, float y0, float dy) {
        grid.New(nx, ny);
        for (int i = 0; i < nx; ++i) grid.xset(i, x0 + float(i) * dx);
        for (int j = 0; j < ny; ++j) grid.yset(j, y0 + float(j) * dy);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) grid.zset(i, j, UndefinedHeight);
    }

    // The grid's heights row by row, x fastest.
    std::vector<float> Heights() const {
        std::vector<float> z;
        for (int j = 0; j < grid.ysize(); ++j)
            for (int i = 0; i < grid.xsize(); ++i) z.push_back(grid.z(i, j));
        return z;
    }

    void Add(float x, float y, float z, unsigned char flags = 0) { data.SetNext(x, y, z, "", flags); }

    // A point kept out of generation: it only widens the data's extent and
    // adds to the point count, which fixes the nominal spacing.
    void Anchor(float x, float y) { Add(x, y, 0, FlagNotForGeneration); }

    // The nominal point spacing of the data as it stands (double precision).
    double Spacing(long step = 1) const {
        const double area = double(data.xMax() - data.xMin()) * double(data.yMax() - data.yMin());
        return 2.0 * std::sqrt(area / (double(data.Size()) / double(step)) / 3.14159);
    }

    // Whether point p was filed in the run's index, and under which node.
    static bool Indexed(const XpandRun& run, long p, int& ix, int& iy) {
        const GridXType& index = *run.PointIndex;
        for (long k = 0; k < index.count(); ++k) {
            if (index.entry(k).Point == p) {
                ix = index.entry(k).NodeKey / 10000;
                iy = index.entry(k).NodeKey % 10000;
                return true;
            }
        }
        return false;
    }

    ScatData data;
    SurfaceGrid grid{2, 2};
    XpandSettings settings;
};
