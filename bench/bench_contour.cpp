// Contour tracing on a terrain-like 125 x 125 grid: two hills with a saddle
// between them, a valley, gentle ripples and a few undefined nodes.
//
// Reports the time to trace 10 and 100 levels, and the time of a loop that
// only compares every node with every level (the least work any tracer must
// do).  The tracer's points go to a counting sink so that the figures are
// those of the tracer itself; the cost of the 2d map sink (scaling and
// recording) is shown beside them.
//
// Run from the build folder:  bench/bench_contour
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "contour/CONTOUR.h"
#include "counting_sink.h"
#include "platform/headless/headless_backend.h"
#include "shell/TESSORAL.h"
#include "terrain.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_sink.h"

namespace {

// The best of several timed batches, in microseconds per call of `work`.
double Time(const std::function<void()>& work, int repetitions) {
    double best = 1e300;
    for (int batch = 0; batch < 7; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repetitions; ++r) work();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count() / repetitions);
    }
    return best;
}

std::vector<float> Levels(int count) {
    ContourLevels levels;
    levels.NumberOfContours = std::int16_t(count);
    ContourLinesSet(levels);
    return {levels.ContourLines, levels.ContourLines + count};
}

}  // namespace

int main() {
    InstallHeadlessBackend().echo = false;
    MakeTerrain(Zgrid);
    std::printf("grid %d x %d, z %.1f .. %.1f\n\n", Zgrid.xsize(), Zgrid.ysize(), Zgrid.zmin(), Zgrid.zmax());
    std::printf("%-8s %14s %14s %8s %14s %10s\n", "levels", "compare (us)", "trace (us)", "ratio", "2d sink (us)",
                "points");

    for (int count : {10, 100}) {
        const std::vector<float> levels = Levels(count);
        const int repetitions = count == 10 ? 400 : 40;

        volatile long sinkHole = 0;
        const double compare = Time(
            [&] {
                long above = 0;
                for (float level : levels)
                    for (int j = 0; j < Zgrid.ysize(); ++j)
                        for (int i = 0; i < Zgrid.xsize(); ++i) above += Zgrid.z(i, j) > level;
                sinkHole = sinkHole + above;
            },
            repetitions);

        CountingSink sink;
        const double trace = Time(
            [&] {
                for (float level : levels) Contour(Zgrid, level, sink);
            },
            repetitions);
        const long points = sink.points / (7 * repetitions);

        // The map's own sink: scale, record in the 2d store, plot on no surface.
        Scale2dRectangle();
        MapLineSink map(nullptr, SavedLines2d);
        const double mapped = Time(
            [&] {
                SavedLines2d.Reset();
                for (float level : levels) Contour(Zgrid, level, map);
            },
            repetitions);
        SavedLines2d.Reset();

        std::printf("%-8d %14.1f %14.1f %8.2f %14.1f %10ld\n", count, compare, trace, trace / compare, mapped, points);
    }
    return 0;
}
