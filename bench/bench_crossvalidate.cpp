// Leave-one-out cross-validation of the 2,000,000 points the generation
// benchmark grids (bench/survey_points.h: uniform and tracks), on 125 x 125
// lines laid over the data, default settings.
//
// For each layout the points are written beside this program, read with the
// metric reader, and gridded node by node (XpandPoint, one thread): the cost
// per node.  Then every point is estimated with itself left out on the run
// of the checks (CrossValidation), on one thread and on every thread of the
// machine: the cost per point and the speed-up.  Goals: per point <= 1.5 x
// per node on one thread; speed-up >= 0.7 x the threads.  The residuals
// against the grid are timed too.
//
// Each figure is the best of three runs.
//
// Run from the build folder:  bench/bench_crossvalidate [points] [threads]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/parallel.h"
#include "files/LOADDATA.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_position.h"
#include "model/GRID.h"
#include "platform/headless/headless_backend.h"
#include "shell/TESSORAL.h"
#include "survey_points.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

template <class Work>
double Timed(const Work& work) {
    const auto start = Clock::now();
    work();
    return Seconds(start, Clock::now());
}

struct Figures {
    double nodes = 1e9, residuals = 1e9, one = 1e9, all = 1e9;
    long points = 0;
    double rms = 0;
};

XpandRun generation;

bool Run(const std::string& path, int threads, Figures& f) {
    HWND window = nullptr;
    if (!LoadFileMetricData(window, path.c_str())) return false;
    Zgrid.New(125, 125);
    SetGridXY(ScatterData.xMin(), (ScatterData.xMax() - ScatterData.xMin()) / 124, ScatterData.yMin(),
              (ScatterData.yMax() - ScatterData.yMin()) / 124);
    generation = XpandInit(Zgrid, ScatterData, XpandProgramSettings(), nullptr, std::move(generation));
    f.nodes = std::min(f.nodes, Timed([] {
                           while (XpandPoint(generation, Zgrid, ScatterData)) {
                           }
                       }));

    const XpandRun& run = XpandCheckingRun(Zgrid, ScatterData);
    f.points = run.PointIndex->count();
    f.residuals = std::min(f.residuals, Timed([&run] { GridResiduals(run, Zgrid, ScatterData); }));
    WorkerThreads(1);
    PointChecks checks;
    f.one = std::min(f.one, Timed([&] { checks = CrossValidation(run, ScatterData); }));
    f.rms = SummariseChecks(checks).rms;
    WorkerThreads(threads);
    f.all = std::min(f.all, Timed([&] { checks = CrossValidation(run, ScatterData); }));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = true;
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : int(std::thread::hardware_concurrency());
    std::string folder = argv[0];
    folder = folder.find('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/'));

    std::printf("Cross-validation of %ld points, 125 x 125 grid, default settings, %d threads\n", count, threads);
    std::printf("%-8s %9s %11s %9s %9s %11s %9s %9s %9s %7s\n", "layout", "points", "node us", "resid s", "cv 1 s",
                "point us", "/ node", "cv all s", "speed-up", "rms");
    bool ok = true;
    for (const bool tracks : {false, true}) {
        const char* name = tracks ? "tracks" : "uniform";
        const std::string path = folder + "/bench_crossvalidate_" + name + ".txt";
        if (!WritePoints(path, tracks, count)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        Figures f;
        for (int run = 0; run < 3; ++run)
            if (!Run(path, threads, f)) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
        std::remove(path.c_str());
        const double perNode = f.nodes / (125.0 * 125.0), perPoint = f.one / double(f.points);
        const double speedUp = f.one / f.all;
        std::printf("%-8s %9ld %11.3f %9.3f %9.3f %11.3f %9.2f %9.3f %9.2f %7.3f\n", name, f.points, perNode * 1e6,
                    f.residuals, f.one, perPoint * 1e6, perPoint / perNode, f.all, speedUp, f.rms);
        if (!tracks) ok = perPoint <= 1.5 * perNode && speedUp >= 0.7 * threads;
    }
    std::printf("goals on the uniform points (per point <= 1.5 x per node, speed-up >= %.1f): %s\n", 0.7 * threads,
                ok ? "met" : "NOT met");
    return 0;
}
