// Degenerate and clustered data against uniform data: tessoral-batch from
// the point file to the written grid file, 2,000,000 points each unless told
// (with 100,000 the grid's own cost shows: a search over coinciding grid
// lines that steps over every cell for every node).
//
//   uniform    random points over a 10 km square
//   cluster    two corner points of that square, every other point in a
//              1 km square inside it (1 % of the area)
//   identical  one position repeated: the data span no range, so the grid
//              lines keep the start-up layout (every line at 0) and every
//              node lies on the points
//   line       points along one east-west line: no range in y, the same
//              start-up layout, every node at one position
//
// Each layout is written as a metric file beside this program (fixed seeds,
// map coordinates, CR LF), the batch tool of the same build folder grids it
// onto the automatic grid and writes the grid file; the figure is the best
// wall-clock time of three runs.  Goal: each layout <= 3 x uniform.
//
// Run from the build folder:  bench/bench_crowded [points]
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

enum class Layout { Uniform, Cluster, Identical, Line };
const char* Name(Layout layout) {
    switch (layout) {
    case Layout::Uniform: return "uniform";
    case Layout::Cluster: return "cluster";
    case Layout::Identical: return "identical";
    case Layout::Line: return "line";
    }
    return "";
}

bool WritePoints(const std::string& path, Layout layout, long count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::mt19937_64 random(20241224 + int(layout));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (long k = 0; k < count; ++k) {
        double x = 0, y = 0;
        switch (layout) {
        case Layout::Uniform:
            x = 10000 * unit(random);
            y = 10000 * unit(random);
            break;
        case Layout::Cluster:
            if (k < 2) {
                x = y = 10000.0 * double(k);
            } else {
                x = 4000 + 1000 * unit(random);
                y = 3000 + 1000 * unit(random);
            }
            break;
        case Layout::Identical: x = y = 5000; break;
        case Layout::Line:
            x = 10000 * unit(random);
            y = 5000;
            break;
        }
        const double z = 100 + 0.004 * x + 0.003 * y + 0.1 * unit(random);
        std::fprintf(file, "%.2f %.2f %.2f\r\n", 500000 + x, 6000000 + y, z);
    }
    return std::fclose(file) == 0;
}

// Seconds of one run, or a negative value when it could not be run.
double TimeBatch(const std::string& batch, const std::string& input, const std::string& grid) {
    const std::string command =
        "'" + batch + "' --quiet --metric '" + input + "' --save-grid '" + grid + "' 2>/dev/null";
    const auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Status 1 is a reported message (data without range); the grid is written all the same.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    std::string folder = argv[0];
    folder = folder.find('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/'));
    const std::string batch = folder + "/../tessoral-batch";

    std::printf("tessoral-batch, point file to grid file, %ld points, best of 3\n", count);
    std::printf("%-10s %9s %9s\n", "layout", "seconds", "/ uniform");
    double uniform = 0;
    bool ok = true;
    for (Layout layout : {Layout::Uniform, Layout::Cluster, Layout::Identical, Layout::Line}) {
        const std::string input = folder + "/bench_crowded_" + Name(layout) + ".txt";
        const std::string grid = folder + "/bench_crowded_" + Name(layout) + ".grd";
        if (!WritePoints(input, layout, count)) {
            std::fprintf(stderr, "cannot write %s\n", input.c_str());
            return 1;
        }
        double best = -1;
        for (int run = 0; run < 3; ++run) {
            const double seconds = TimeBatch(batch, input, grid);
            if (seconds < 0) {
                std::fprintf(stderr, "cannot run %s\n", batch.c_str());
                return 1;
            }
            best = best < 0 ? seconds : std::min(best, seconds);
        }
        std::remove(input.c_str());
        std::remove(grid.c_str());
        if (layout == Layout::Uniform) uniform = best;
        const double ratio = best / uniform;
        std::printf("%-10s %9.3f %9.2f\n", Name(layout), best, ratio);
        ok = ok && ratio <= 3;
    }
    std::printf("goal (each layout <= 3 x uniform): %s\n", ok ? "met" : "NOT met");
    return 0;
}
