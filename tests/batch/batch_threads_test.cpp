// --threads: every thread count writes the same grid and x,y,z bytes and
// the same messages as one thread, on the fixtures and on generated terrain
// with duplicate soundings (points of one position tie in the index sort).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

// Terrain of hills over 4 by 3 km, in map coordinates; every seventh
// sounding repeats the position of one a little before it with another
// depth, and a few hundred repeat one position.
std::string Terrain(int points) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> east(0, 4000), north(0, 3000);
    std::vector<std::pair<double, double>> at;
    std::string text;
    char line[96];
    for (int k = 0; k < points; ++k) {
        double x = east(random), y = north(random);
        if (k % 7 == 6) std::tie(x, y) = at[at.size() - 1 - random() % 5];
        if (k % 997 == 0) x = 1234.5, y = 987.25;
        at.emplace_back(x, y);
        const double z = 40 + 25 * std::sin(x / 700) * std::cos(y / 450) + double(random() % 10) / 10;
        std::snprintf(line, sizeof line, "%.2f %.2f %.2f\r\n", 512000 + x, 5401000 + y, z);
        text += line;
    }
    return text;
}

struct Outputs {
    int status;
    std::string err, grid, xyz;
    bool operator==(const Outputs&) const = default;
};

Outputs RunWithThreads(std::vector<std::string> args, const std::string& threads) {
    const std::string folder = ScratchFolder();
    if (!threads.empty()) args.insert(args.end(), {"--threads", threads});
    args.insert(args.end(), {"--quiet", "--save-grid", folder + "/out.grd", "--xyz", folder + "/out.xyz"});
    const BatchRun run = RunBatchTool(args, folder);
    return {run.status, run.err, ReadWholeFile(folder + "/out.grd"), ReadWholeFile(folder + "/out.xyz")};
}

TEST(BatchThreads, EveryThreadCountWritesTheSameFiles) {
    const std::string own = PrivateScratchFolder();  // ScratchFolder() is emptied by every run
    const std::string terrain = own + "/terrain.txt";
    ASSERT_TRUE(WriteWholeFile(terrain, Terrain(150000)));
    const std::vector<std::vector<std::string>> runs = {
        {"--metric", terrain},
        {"--metric", terrain, "--every", "3", "--sample", "2"},
        {"--metric", terrain, "--distance", "400", "--scan", "40", "--undefined", "0"},
        {"--metric", TestDataPath("batch_lattice.txt"), "--grid-lines", "3,1000,10,4,2000,10"},
        {"--metric", TestDataPath("batch_badrecord.txt")},
        {"--nos", TestDataPath("batch_lattice.nos")},
        {"--dca", TestDataPath("readers_dca.txt")},
        {"--test-data"},
    };
    for (const std::vector<std::string>& args : runs) {
        const Outputs one = RunWithThreads(args, "1");
        EXPECT_FALSE(one.grid.empty()) << args[1];
        for (const char* threads : {"", "3", "15"}) EXPECT_EQ(RunWithThreads(args, threads), one) << args[1] << " " << threads;
    }
    std::filesystem::remove_all(own);
}

TEST(BatchThreads, ThreadCountOutsideItsRangeIsAUsageError) {
    for (const char* count : {"0", "257", "two"}) {
        const BatchRun run = RunBatchTool({"--test-data", "--threads", count, "--xyz", "/dev/null"}, ScratchFolder());
        EXPECT_EQ(run.status, 2) << count;
        EXPECT_EQ(run.err, std::string("tessoral-batch: --threads needs a whole number from 1 to 256, not \"") + count +
                               "\" (see tessoral-batch --help)\n");
    }
}

}  // namespace
