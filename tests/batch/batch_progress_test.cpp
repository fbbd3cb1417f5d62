// The progress bar appears only on a terminal and only without --quiet.
#include <gtest/gtest.h>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

TEST(BatchProgress, BarRedrawsOnATerminal) {
    const std::string folder = ScratchFolder();
    const BatchRun run =
        RunBatchToolOnTerminal({"--metric", TestDataPath("batch_lattice.txt"), "--xyz", folder + "/out.xyz"});
    if (!run.terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("\rReading"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\rGenerating"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("100%"), std::string::npos) << run.err;
    // The bar is taken off the line at the end: nothing but blanks follows the last return.
    const std::string tail = run.err.substr(run.err.rfind('\r') + 1);
    EXPECT_EQ(tail.find_first_not_of(' '), std::string::npos) << tail;
}

TEST(BatchProgress, QuietTerminalShowsNothing) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchToolOnTerminal(
        {"--metric", TestDataPath("batch_lattice.txt"), "--xyz", folder + "/out.xyz", "--quiet"});
    if (!run.terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// A message during a run takes the bar off its line first, so that the
// message line starts at the left margin.
TEST(BatchProgress, MessageLineStartsOnAClearedLine) {
    const std::string folder = ScratchFolder();
    const std::string out = folder + "/out.xyz";
    const BatchRun run = RunBatchToolOnTerminal({"--metric", TestDataPath("batch_badrecord.txt"), "--xyz", out, "-q"});
    if (!run.terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("Read failure: ", 0), 0u) << run.err;
    const BatchRun shown = RunBatchToolOnTerminal({"--metric", TestDataPath("batch_badrecord.txt"), "--xyz", out});
    const std::size_t box = shown.err.find("Read failure: ");
    ASSERT_NE(box, std::string::npos) << shown.err;
    ASSERT_GT(box, 0u);
    EXPECT_EQ(shown.err[box - 1], '\r') << shown.err;
}

// Cross-validation has a bar of its own, taken off the line before the summary.
TEST(BatchProgress, CrossValidationShowsItsBarThenTheSummary) {
    const std::string folder = ScratchFolder();
    const BatchRun run =
        RunBatchToolOnTerminal({"--metric", TestDataPath("batch_lattice.txt"), "--cross-validate", folder + "/cv.csv"});
    if (!run.terminal) GTEST_SKIP() << "no pseudo-terminal available";
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("\rValidating"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\rCross-validation of "), std::string::npos) << run.err;
}
