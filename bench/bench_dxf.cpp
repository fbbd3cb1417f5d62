// DXF output of a 125 x 125 terrain grid (two hills, a valley, ripples and a
// few undefined nodes) with 100 contour levels and 100,000 data points
// labelled with x, y and z, in map coordinates (6- and 7-digit eastings and
// northings): grid lines, points with labels and contour lines.
//
// Reports the time of WriteDXFfile and the time of writing the same bytes
// through the output file writer alone (OutputFile: buffer, temporary file,
// flush, rename; in the pieces the DXF writer hands over), taken in turn, each
// the best of seven runs, each run into a new file in bench-data/ of the
// folder it runs in; then the same two into /dev/null (the work without the
// file system) and over the file of the run before, and each part of the
// drawing alone.  Goal: DXF <= 1.5 x the bytes alone.
//
// Run from the build folder:  bench/bench_dxf
// (bench/bench_dxf profile [PATH]: only the whole drawing, 30 times, for a
// profiler (PATH /dev/null leaves the file system out);
// bench/bench_dxf write STEM: the drawing into STEM-2d.dxf and, with comment
// labels on the 3d view, STEM-comments.dxf and STEM-mixed.dxf, to compare two
// builds' output)
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "exports/DXFOUT.h"
#include "exports/DXFOUT_state.h"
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

// Comments (with every kind of line break) only for comparing outputs.
void MakePoints(bool comments = false) {
    ScatterData.Reset();
    xNormalization = 512345.25;
    yNormalization = 5431234.5;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0, Cell * (GridSize - 1));
    std::uniform_real_distribution<double> height(20, 300);
    const char* kinds[] = {"", "stake", "two\r\nlines", "cr\ronly", "lf\nonly\n", "\r\n\r\r\n"};
    for (long k = 0; k < PointCount; ++k)
        ScatterData.SetNext(float(std::round(position(random) * 100) / 100),
                            float(std::round(position(random) * 100) / 100),
                            float(std::round(height(random) * 1000) / 1000), comments ? kinds[k % 6] : "", 0);
    ScatterData.zAdjust(-20);
}

// Each run writes a new file: the one of the run before is removed first,
// untimed; unless `replace`, when it is left for the run to replace.
double BestSeconds(const std::function<void()>& work, int runs, const std::string& target, bool replace = false) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        if (target != "/dev/null" && !replace) std::remove(target.c_str());
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    InstallHeadlessBackend().echo = false;
    MakeTerrain();
    MakePoints();
    ContourLevels levels;
    levels.NumberOfContours = 100;
    ContourLinesSet(levels);
    ContourOptionsType options;
    options.DataPoints = options.LabelXY = options.LabelZ = 1;
    DrawingOptions = options;
    PaintState = PaintState2d;

    ::mkdir("bench-data", 0777);
    const std::string path = "bench-data/bench.dxf";
    const std::string copy = "bench-data/bench-bytes.dxf";
    int written = 1;
    if (argc > 1 && std::string(argv[1]) == "profile") {  // the whole drawing only, for a profiler
        const std::string target = argc > 2 ? argv[2] : path;
        const double best =
            BestSeconds([&] { written &= WriteDXFfile(target.c_str(), options, PaintState2d, levels); }, 30, target);
        if (target == path) std::remove(path.c_str());
        std::printf("WriteDXFfile to %s: %.1f ms (best of 30)\n", target.c_str(), best * 1000);
        return written ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "write") {  // each drawing once, kept for comparison
        const std::string stem = argv[2];
        MakePoints(true);
        ContourOptionsType all = options;
        all.LabelComments = 1;
        written &= WriteDXFfile((stem + "-2d.dxf").c_str(), options, PaintState2d, levels);
        DrawingOptions = all;
        written &= WriteDXFfile((stem + "-comments.dxf").c_str(), all, PaintState3d, levels);
        // The labels follow DrawingOptions, whatever the options of the call say.
        written &= WriteDXFfile((stem + "-mixed.dxf").c_str(), options, PaintState2d, levels);
        DrawingOptions = options;
        return written ? 0 : 1;
    }
    // The bytes of the drawing, to be written again through OutputFile alone.
    written &= WriteDXFfile(path.c_str(), options, PaintState2d, levels);
    std::string bytes;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
        std::fclose(in);
    }
    // In the pieces the DXF writer hands over: blocks of dxf::Block::BlockSize
    // (one entity more at most, but that matters not).
    const auto bytesAlone = [&](const std::string& target, std::size_t piece) {
        OutputFile out;
        if (!out.Open(target.c_str())) {
            written = 0;
            return;
        }
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            out.Buffer().append(bytes, at, piece);
            if (!out.Good()) break;
        }
        written &= out.Close() && out.Commit();
    };
    // The two in turn, so that a change of the machine's load hits both alike.
    const std::string null = "/dev/null";
    double dxf = 1e300, alone = 1e300, dxfCpu = 1e300, aloneCpu = 1e300, aloneSmall = 1e300;
    double dxfReplacing = 1e300, aloneReplacing = 1e300;
    for (int r = 0; r < 7; ++r) {
        const auto writeDxf = [&] { written &= WriteDXFfile(path.c_str(), options, PaintState2d, levels); };
        dxf = std::min(dxf, BestSeconds(writeDxf, 1, path));
        alone = std::min(alone, BestSeconds([&] { bytesAlone(copy, dxf::Block::BlockSize); }, 1, copy));
        aloneSmall = std::min(aloneSmall, BestSeconds([&] { bytesAlone(copy, 128); }, 1, copy));
        const auto writeNull = [&] { written &= WriteDXFfile(null.c_str(), options, PaintState2d, levels); };
        dxfCpu = std::min(dxfCpu, BestSeconds(writeNull, 1, null));
        aloneCpu = std::min(aloneCpu, BestSeconds([&] { bytesAlone(null, dxf::Block::BlockSize); }, 1, null));
        // Over the file of the run before: the old file's pages and blocks are freed too.
        const auto replaceDxf = [&] { written &= WriteDXFfile(path.c_str(), options, PaintState2d, levels); };
        dxfReplacing = std::min(dxfReplacing, BestSeconds(replaceDxf, 1, path, true));
        const auto replaceCopy = [&] { bytesAlone(copy, dxf::Block::BlockSize); };
        aloneReplacing = std::min(aloneReplacing, BestSeconds(replaceCopy, 1, copy, true));
    }
    // Each part alone: the grid, the points with their labels, the contours.
    ContourOptionsType gridOnly, pointsOnly = options, contoursOnly;
    pointsOnly.HiddenGrid = 0;
    contoursOnly.HiddenGrid = 0;
    const double grid =
        BestSeconds([&] { written &= WriteDXFfile(path.c_str(), gridOnly, PaintState3d, levels); }, 7, path);
    const double points =
        BestSeconds([&] { written &= WriteDXFfile(path.c_str(), pointsOnly, PaintState3d, levels); }, 7, path);
    ContourOptionsType unlabelled = pointsOnly;
    unlabelled.LabelXY = unlabelled.LabelZ = 0;
    DrawingOptions = unlabelled;
    const double bare =
        BestSeconds([&] { written &= WriteDXFfile(path.c_str(), unlabelled, PaintState3d, levels); }, 7, path);
    DrawingOptions = options;
    const double contours =
        BestSeconds([&] { written &= WriteDXFfile(path.c_str(), contoursOnly, PaintState2d, levels); }, 7, path);
    std::remove(path.c_str());
    std::remove(copy.c_str());

    std::printf("grid %d x %d, %d levels, %ld labelled points: %.1f MB%s\n", GridSize, GridSize,
                int(levels.NumberOfContours), PointCount, bytes.size() / 1e6, written ? "" : " (a write failed)");
    std::printf("%-34s %10s %14s\n", "", "time (ms)", "to /dev/null");
    std::printf("%-34s %10.1f %14.1f\n", "WriteDXFfile", dxf * 1000, dxfCpu * 1000);
    std::printf("%-34s %10.1f %14.1f\n", "same bytes, OutputFile alone", alone * 1000, aloneCpu * 1000);
    std::printf("%-34s %10.1f\n", "  the same in pieces of 128 bytes", aloneSmall * 1000);
    std::printf("ratio %.2f (goal <= 1.5)\n", dxf / alone);
    std::printf("replacing the file of the run before: WriteDXFfile %.1f, bytes alone %.1f, ratio %.2f\n",
                dxfReplacing * 1000, aloneReplacing * 1000, dxfReplacing / aloneReplacing);
    std::printf(
        "parts alone (ms): grid %.1f, points and labels %.1f (points without labels %.1f), "
        "contours %.1f\n",
        grid * 1000, points * 1000, bare * 1000, contours * 1000);
    return written ? 0 : 1;
}
