// Xpand grid generation on 2,000,000 points, in two layouts: uniform random
// points, and survey tracks (parallel lines 50 m apart, points 1 m apart
// along each line).
//
// For each layout the points are written to a metric text file beside this
// program, read back with the metric reader (timed), and gridded onto
// 125 x 125 lines laid over the data with default settings.  Reports the
// time of XpandInit (filing and sort apart), of all XpandPoint calls, and of
// the longest single XpandPoint call.  Goals: XpandInit plus all nodes no more
// than twice the reading time; the longest call a small fraction of a 16 ms
// screen refresh.
//
// Each figure is the best of three runs (reading and generation repeated).
//
// Run from the build folder:  bench/bench_xpand [points]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/headless/headless_backend.h"
#include "shell/TESSORAL.h"
#include "survey_points.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

struct Figures {
    double read = 0, filing = 0, init = 0, nodes = 0, longest = 0;
    int bandwidth = 0, shell = 0, defined = 0;
};

Clock::time_point filingDone;
void NoteFilingDone(long long percent, long long) {
    if (percent == 20) filingDone = Clock::now();
}

// One generation after another reuses the memory of the one before, as the
// program's does.
XpandRun generation;

bool Run(const std::string& path, Figures& f) {
    HWND window = nullptr;
    auto t0 = Clock::now();
    if (!LoadFileMetricData(window, path.c_str())) return false;
    f.read = Seconds(t0, Clock::now());

    // 125 x 125 lines over the data, every node undefined.
    Zgrid.New(125, 125);
    SetGridXY(ScatterData.xMin(), (ScatterData.xMax() - ScatterData.xMin()) / 124, ScatterData.yMin(),
              (ScatterData.yMax() - ScatterData.yMin()) / 124);

    t0 = Clock::now();
    generation = XpandInit(Zgrid, ScatterData, XpandProgramSettings(), NoteFilingDone, std::move(generation));
    const auto t1 = Clock::now();
    f.init = Seconds(t0, t1);
    f.filing = Seconds(t0, filingDone);

    int more = 1;
    while (more) {
        const auto s = Clock::now();
        more = XpandPoint(generation, Zgrid, ScatterData);
        f.longest = std::max(f.longest, Seconds(s, Clock::now()));
    }
    f.nodes = Seconds(t1, Clock::now());
    f.bandwidth = XpandBandWidth(generation);
    f.shell = XpandPercentShell(generation);
    for (int i = 0; i < Zgrid.xsize(); ++i)
        for (int j = 0; j < Zgrid.ysize(); ++j) f.defined += Zgrid.z(i, j) >= 0;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = true;
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    std::string folder = argv[0];
    folder = folder.find('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/'));

    std::printf("Xpand on %ld points, 125 x 125 grid, default settings\n", count);
    std::printf("%-8s %9s %9s %9s %9s %9s %11s %9s %8s %7s %6s\n", "layout", "read s", "filing s", "init s", "nodes s",
                "init+nodes", "longest ms", "ratio", "defined", "scan", "shell");
    bool ok = true;
    for (const bool tracks : {false, true}) {
        const char* name = tracks ? "tracks" : "uniform";
        const std::string path = folder + "/bench_xpand_" + name + ".txt";
        if (!WritePoints(path, tracks, count)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        Figures f;
        for (int run = 0; run < 3; ++run) {
            Figures r;
            if (!Run(path, r)) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            if (run == 0) f = r;
            f.read = std::min(f.read, r.read);
            f.filing = std::min(f.filing, r.filing);
            f.init = std::min(f.init, r.init);
            f.nodes = std::min(f.nodes, r.nodes);
            f.longest = std::min(f.longest, r.longest);
        }
        std::remove(path.c_str());
        const double total = f.init + f.nodes;
        std::printf("%-8s %9.3f %9.3f %9.3f %9.3f %9.3f %11.3f %9.2f %8d %7d %6d\n", name, f.read, f.filing, f.init,
                    f.nodes, total, f.longest * 1000, total / f.read, f.defined, f.bandwidth, f.shell);
        ok = ok && total <= 2 * f.read && f.longest < 0.016 / 4;
    }
    std::printf("goals (init+nodes <= 2 x read, longest call < 4 ms): %s\n", ok ? "met" : "NOT met");
    return 0;
}
