// tessoral-batch tells how well the grid honours its points: --residuals and
// --cross-validate write one CSV row per point that took part, with the
// summary on stderr, and --explain-node prints why a node has its height.
//
// batch_lattice.txt on grid lines 3,1000,10,4,2000,10 (see
// batch_outputs_test.cpp) puts a point on every node of the first three
// rows.  Nominal spacing 7.5, distance cutoff 11.3, edge cutoff 7.5: left
// out, a point's neighbours 10 away are beyond the edge cutoff, so a point
// needs points around it.  The centre (1010, 2010) has them: octants 0, 1,
// 2, 5 at 10 (15, 17.5, 13, 12.5), 4 and 6 at 14.1 (11, 10), so its estimate
// is (58 / 100 + 21 / 200) / (4 / 100 + 2 / 200) = 13.7.  So have the
// middles of the top and right edges, whose neighbours along the edge lie on
// the boundary of the upper half-plane (dy = 0) and of the right one (dx =
// 0), which count as upper and right; the corners and the other two middles
// have an empty half-plane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(row.substr(start, comma - start));
    fields.push_back(row.substr(start));
    return fields;
}

// The rows of a CSV file, line ends CR LF.
std::vector<std::string> Rows(const std::string& path) {
    std::vector<std::string> rows;
    for (std::string line : Lines(ReadWholeFile(path))) {
        if (line.empty()) continue;
        EXPECT_EQ(line.back(), '\r');
        line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

const std::vector<std::string> LatticeGrid = {"--grid-lines", "3,1000,10,4,2000,10"};

std::vector<std::string> Args(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(BatchChecks, LatticeResidualsAreZeroAndOnlyTheCentreIsCrossValidated) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool(Args({"--metric", TestDataPath("batch_lattice.txt"), "--residuals",
                                            folder + "/res.csv", "--cross-validate", folder + "/cv.csv"},
                                           LatticeGrid),
                                      folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> summaries = Lines(run.err);
    ASSERT_EQ(summaries.size(), 2u) << run.err;
    EXPECT_EQ(summaries[0], "Residuals of 9 points: mean 0.000000, RMS 0.000000, largest 0.000000 at point 1.");
    EXPECT_EQ(summaries[1].rfind("Cross-validation of 3 points: mean ", 0), 0u) << summaries[1];
    EXPECT_NE(summaries[1].find("; 6 without an estimate."), std::string::npos) << summaries[1];

    const std::vector<std::string> residuals = Rows(folder + "/res.csv");
    ASSERT_EQ(residuals.size(), 10u);
    EXPECT_EQ(residuals[0], "id,x,y,z,grid_z,residual");
    EXPECT_EQ(residuals[1], "1,1000.00000,2000.00000,10.000000,10.000000,0.000000");
    EXPECT_EQ(residuals[5], "5,1010.00000,2010.00000,14.250000,14.250000,0.000000");

    const std::vector<std::string> cv = Rows(folder + "/cv.csv");
    ASSERT_EQ(cv.size(), 10u);
    EXPECT_EQ(cv[0], "id,x,y,z,estimate,residual");
    for (const int row : {1, 2, 3, 4, 7, 9}) EXPECT_EQ(Fields(cv[std::size_t(row)])[4], "") << cv[std::size_t(row)];
    for (const int row : {5, 6, 8}) EXPECT_NE(Fields(cv[std::size_t(row)])[4], "") << cv[std::size_t(row)];
    EXPECT_EQ(cv[1], "1,1000.00000,2000.00000,10.000000,,");
    const std::vector<std::string> centre = Fields(cv[5]);
    ASSERT_EQ(centre.size(), 6u);
    EXPECT_EQ(centre[0], "5");
    EXPECT_EQ(centre[3], "14.250000");
    EXPECT_NEAR(std::atof(centre[4].c_str()), 13.7, 1e-5);
    EXPECT_NEAR(std::atof(centre[5].c_str()), 0.55, 1e-5);
}

// DCA points are named by their identifiers; P5 (z = 0) takes no part.
TEST(BatchChecks, DcaRowsCarryTheIdentifiersOfThePointsThatTookPart) {
    const std::string folder = ScratchFolder();
    const BatchRun run =
        RunBatchTool({"--dca", TestDataPath("batch_zero.dca"), "--residuals", folder + "/res.csv"}, folder);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> ids;
    for (const std::string& row : Rows(folder + "/res.csv")) ids.push_back(Fields(row)[0]);
    EXPECT_EQ(ids, (std::vector<std::string>{"id", "P1", "P2", "P3", "P4", "P6", "P7", "P8", "P9"}));
    EXPECT_NE(run.err.find("Residuals of 8 points: mean 0.000000"), std::string::npos) << run.err;
}

// The same files on one thread and on many.
TEST(BatchChecks, OneThreadAndManyWriteTheSameFiles) {
    const std::string folder = ScratchFolder();
    const std::string points = folder + "/points.txt";
    std::string text;
    unsigned state = 7;
    for (int k = 0; k < 20000; ++k) {
        auto next = [&state] { return (state = state * 1103515245u + 12345u) / 65536 % 10000; };
        const unsigned x = next(), y = next();
        text += std::to_string(x) + "." + std::to_string(next() % 100) + " " + std::to_string(y) + " " +
                std::to_string(double(x) * y / 1e6) + "\n";
    }
    WriteWholeFile(points, text);
    std::string files[2];
    for (const int threads : {1, 6}) {
        const std::string out = folder + "/cv" + std::to_string(threads) + ".csv";
        const BatchRun run = RunBatchTool({"--metric", points, "--cross-validate", out}, folder, [threads] {
            return setenv("TESSORAL_THREADS", std::to_string(threads).c_str(), 1) == 0;
        });
        EXPECT_EQ(run.status, 0) << run.err;
        files[threads == 1 ? 0 : 1] = ReadWholeFile(out);
    }
    EXPECT_EQ(Rows(folder + "/cv1.csv").size(), 20001u);
    EXPECT_TRUE(files[0] == files[1]);
}

TEST(BatchChecks, ExplainNodeSaysWhyTheTopRowIsUndefined) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool(
        Args({"--metric", TestDataPath("batch_lattice.txt"), "--explain-node", "2,4"}, LatticeGrid), folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out)[0], "Grid location 2, 4 (x 1010, y 2030)");
    EXPECT_NE(run.out.find("The grid holds: undefined."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Decided by: the nearest point lies beyond the edge cutoff (10 >= 7.5"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Result: no estimate."), std::string::npos);
}

TEST(BatchChecks, ChecksThatCannotBeMadeFailWithAReason) {
    const std::string folder = ScratchFolder();
    BatchRun run = RunBatchTool(
        Args({"--metric", TestDataPath("batch_lattice.txt"), "--explain-node", "4,1"}, LatticeGrid), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tessoral-batch: --explain-node 4,1: the grid has 3 by 4 nodes\n");

    run = RunBatchTool(
        {"--load-grid", TestDataPath("batch_grid.grd"), "--no-generate", "--residuals", folder + "/res.csv"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("need at least 3 data points"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(folder + "/res.csv"));
}

}  // namespace
