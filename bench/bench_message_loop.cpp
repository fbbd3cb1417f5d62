// Grid generation through the program's message loop against Xpand in one
// call, on the Qt backend (offscreen unless QT_QPA_PLATFORM says otherwise).
//
// 100,000 uniform random points (fixed seed, kept in memory) over a 10 km
// square give a 125 x 125 grid.  "Loop" is the user's path: command 14 posted
// to the main window, the progress dialog opened, XpandInit, one idle step
// per idle pass of MessageLoopPass (one node on one thread, a block of nodes
// on several: TESSORAL_THREADS), and the dialog's finish; it is timed from
// posting the command to the dialog's end.  "One call" is Xpand(Zgrid,
// ScatterData) on the same grid lines (XpandInit, then XpandPoints over the
// whole grid).  Both give the same grid (checked).  Goal: loop <= 1.2 x one
// call.  Each figure is the best of the runs.
//
// Run from the build folder:  bench/bench_message_loop [points] [runs]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/qt/qt_backend.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void MakePoints(long count) {
    std::mt19937_64 random(20240701);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    ScatterData.Reset();
    for (long k = 0; k < count; ++k) {
        const double x = 10000 * unit(random), y = 10000 * unit(random);
        const double z = 100 + 40 * std::sin(x / 1500) * std::cos(y / 2100) + 30 * std::sin((x + y) / 900);
        ScatterData.SetNext(float(x), float(y), float(z), "", 0);
    }
}

std::vector<float> Heights() {
    std::vector<float> heights;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) heights.push_back(Zgrid.z(i, j));
    return heights;
}

struct Figures {
    double start = 1e9;  // loop: command 14 (dialog, XpandInit); one call: XpandInit
    double nodes = 1e9;  // every node (loop: with the passes between them)
    double finish = 0;   // loop: the dialog's finish
    double Total() const { return start + nodes + finish; }
    void KeepBest(const Figures& run) {
        if (run.Total() < Total() || start == 1e9) *this = run;
    }
};

// One generation the way the user starts it.
Figures ThroughTheLoop(HWND window, long& passes) {
    ZapZgrid();
    int exitCode = 0;
    passes = 0;
    Figures run;
    const Clock::time_point start = Clock::now();
    PostMessage(window, WM_COMMAND, CmdGenerateGrid, 0);
    while (!DoGenerateGrid) {
        MessageLoopPass(exitCode);
        ++passes;
    }
    const Clock::time_point started = Clock::now();
    while (DoGenerateGrid) {
        MessageLoopPass(exitCode);
        ++passes;
    }
    const Clock::time_point nodesDone = Clock::now();
    while (hGridgenDlgBox != nullptr) {  // the last pass already finished it
        MessageLoopPass(exitCode);
        ++passes;
    }
    run.start = Seconds(start, started);
    run.nodes = Seconds(started, nodesDone);
    run.finish = Seconds(nodesDone, Clock::now());
    return run;
}

// Xpand in one call, timed in its two parts.
Figures InOneCall() {
    ZapZgrid();
    Figures run;
    const Clock::time_point start = Clock::now();
    XpandRun generation = XpandInit(Zgrid, ScatterData, XpandProgramSettings());
    const Clock::time_point started = Clock::now();
    while (XpandPoints(generation, Zgrid, ScatterData, generation.TotalGridPoints)) {
    }
    run.start = Seconds(start, started);
    run.nodes = Seconds(started, Clock::now());
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const long points = argc > 1 ? std::atol(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    InstallQtBackend(qtArgc, argv);
    HWND window = CreateMainWindow(ProgramInstance(), nullptr, SW_SHOWNORMAL);

    MakePoints(points);
    DefaultGridSize();
    InitializeGrid(window);
    std::printf("%ld points, grid %d x %d, %d runs\n", ScatterData.Size(), Zgrid.xsize(), Zgrid.ysize(), runs);

    long passes = 0;
    ThroughTheLoop(window, passes);  // warm-up: fonts, first dialog
    Figures loop, call;
    bool same = true;
    for (int run = 0; run < runs; ++run) {
        loop.KeepBest(ThroughTheLoop(window, passes));
        const std::vector<float> looped = Heights();
        call.KeepBest(InOneCall());
        same = same && looped == Heights();
    }
    const long nodes = long(Zgrid.xsize()) * Zgrid.ysize();
    std::printf("            start (ms)  nodes (ms)  finish (ms)  total (ms)\n");
    std::printf("loop        %10.2f  %10.2f  %11.2f  %10.2f   (%ld passes)\n", loop.start * 1e3, loop.nodes * 1e3,
                loop.finish * 1e3, loop.Total() * 1e3, passes);
    std::printf("one call    %10.2f  %10.2f  %11s  %10.2f\n", call.start * 1e3, call.nodes * 1e3, "",
                call.Total() * 1e3);
    std::printf("loop / one call  %.3f   (goal <= 1.2)\n", loop.Total() / call.Total());
    std::printf("nodes: cost per pass beyond the node  %.3f us\n", (loop.nodes - call.nodes) / double(nodes) * 1e6);
    std::printf("same grid        %s\n", same ? "yes" : "NO");

    DestroyWindow(window);
    UninstallQtBackend();
    return same ? 0 : 1;
}
