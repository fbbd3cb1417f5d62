// DXF output of a 125 x 125 terrain grid (two hills, a valley, ripples and a
// few undefined nodes) with 100 contour levels and 100,000 data points
// labelled with x, y and z, in map coordinates (6- and 7-digit eastings and
// northings): grid lines, points with labels and contour lines.
//
// Reports the time of WriteDXFfile and the time of writing the same bytes
// through the output file writer alone (OutputFile: buffer, temporary file,
// rename; in pieces of 128 bytes, as entities arrive), each the best of
// several runs, into bench-data/ of the folder it runs in.  Goal: DXF <= 1.5 x
// the bytes alone.
//
// Run from the build folder:  bench/bench_dxf
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "files/DXFOUT.h"
#include "files/output_file.h"
#include "platform/headless/headless_backend.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

namespace {

constexpr int GridSize = 125;
constexpr long PointCount = 100000;
constexpr double Cell = 12.5;

void MakeTerrain() {
    Zgrid.New(GridSize, GridSize);
    for (int i = 0; i < GridSize; ++i) Zgrid.xset(i, float(Cell * i));
    for (int j = 0; j < GridSize; ++j) Zgrid.yset(j, float(Cell * j));
    auto bump = [](double x, double y, double cx, double cy, double r) {
        return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r));
    };
    for (int j = 0; j < GridSize; ++j)
        for (int i = 0; i < GridSize; ++i) {
            const double x = i, y = j;
            const double z = 60 + 0.3 * x + 120 * bump(x, y, 35, 40, 18) + 100 * bump(x, y, 80, 70, 22) -
                             45 * bump(x, y, 30, 100, 15) + 4 * std::sin(x * 0.35) * std::cos(y * 0.27);
            Zgrid.zset(i, j, float(z));
        }
    std::mt19937 random(20240611);
    for (int k = 0; k < 60; ++k) Zgrid.zset(int(random() % GridSize), int(random() % GridSize), UndefinedHeight);
}

void MakePoints() {
    ScatterData.Reset();
    xNormalization = 512345.25;
    yNormalization = 5431234.5;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0, Cell * (GridSize - 1));
    std::uniform_real_distribution<double> height(20, 300);
    for (long k = 0; k < PointCount; ++k)
        ScatterData.SetNext(float(std::round(position(random) * 100) / 100),
                            float(std::round(position(random) * 100) / 100),
                            float(std::round(height(random) * 1000) / 1000), "", 0);
    ScatterData.zAdjust(-20);
}

double BestSeconds(const std::function<void()>& work, int runs) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    InstallHeadlessBackend().echo = false;
    MakeTerrain();
    MakePoints();
    NumberOfContours = 100;
    ContourLinesSet();
    ContourOptionsType options;
    options.DataPoints = options.LabelXY = options.LabelZ = 1;
    DrawingOptions = options;
    PaintState = PaintState2d;

    ::mkdir("bench-data", 0777);
    const std::string path = "bench-data/bench.dxf";
    const std::string copy = "bench-data/bench-bytes.dxf";
    int written = 1;
    const double dxf = BestSeconds([&] { written &= WriteDXFfile(path.c_str(), options, PaintState2d); }, 7);

    std::string bytes;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
        std::fclose(in);
    }
    const double alone = BestSeconds(
        [&] {
            OutputFile out;
            if (!out.Open(copy.c_str())) return;
            for (std::size_t at = 0; at < bytes.size(); at += 128) {
                out.Buffer().append(bytes, at, 128);
                if (!out.Good()) break;
            }
            written &= out.Close() && out.Commit();
        },
        7);
    // Each part alone: the grid, the points with their labels, the contours.
    ContourOptionsType gridOnly, pointsOnly = options, contoursOnly;
    pointsOnly.HiddenGrid = 0;
    contoursOnly.HiddenGrid = 0;
    const double grid = BestSeconds([&] { written &= WriteDXFfile(path.c_str(), gridOnly, PaintState3d); }, 7);
    const double points = BestSeconds([&] { written &= WriteDXFfile(path.c_str(), pointsOnly, PaintState3d); }, 7);
    ContourOptionsType unlabelled = pointsOnly;
    unlabelled.LabelXY = unlabelled.LabelZ = 0;
    DrawingOptions = unlabelled;
    const double bare = BestSeconds([&] { written &= WriteDXFfile(path.c_str(), unlabelled, PaintState3d); }, 7);
    DrawingOptions = options;
    const double contours =
        BestSeconds([&] { written &= WriteDXFfile(path.c_str(), contoursOnly, PaintState2d); }, 7);
    std::remove(path.c_str());
    std::remove(copy.c_str());

    std::printf("grid %d x %d, %d levels, %ld labelled points: %.1f MB%s\n", GridSize, GridSize,
                int(NumberOfContours), PointCount, bytes.size() / 1e6, written ? "" : " (a write failed)");
    std::printf("%-24s %10s\n", "", "time (ms)");
    std::printf("%-24s %10.1f\n", "WriteDXFfile", dxf * 1000);
    std::printf("%-24s %10.1f\n", "same bytes, buffered", alone * 1000);
    std::printf("ratio %.2f (goal <= 1.5)\n", dxf / alone);
    std::printf("parts alone (ms): grid %.1f, points and labels %.1f (points without labels %.1f), "
                "contours %.1f\n",
                grid * 1000, points * 1000, bare * 1000, contours * 1000);
    return written ? 0 : 1;
}
