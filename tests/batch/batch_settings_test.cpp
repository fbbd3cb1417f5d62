// The Edit menu's settings from the command line: applied through the
// dialogs' own OK steps, so a refused value gets the program's message.
#include <gtest/gtest.h>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

// Each case runs in full on the built-in test data, and the expected status follows from the
// message: 1 with one, 0 without.
TEST(BatchSettings, RefusedLevelsAndGridLinesShowTheProgramsMessages) {
    struct Case {
        std::vector<std::string> args;  // after the input
        std::string err;
    };
    // The two grid-line cases go past the range of a float. With a step of 3e38 the third line
    // would lie at 6e38, above the largest float of about 3.4e38. A step of 1e-46 is positive as
    // written, but lies below the smallest float of about 1.4e-45 and rounds to 0.
    const Case cases[] = {
        {{"--contour-step", "1,0,5"},
         "Tessoral: The increment for generation of the contour lines should be greater than zero. \n"},
        {{"--contour-step", "5,1,1"}, "Tessoral: The ending value should be greater than the starting value. \n"},
        {{"--contour-step", "1,1,5", "--levels", "20"}, ""},  // a new count ignores the steps
        {{"--levels", "250", "--highlight", "0"}, ""},
        {{"--grid-lines", "3,0,3e38,3,0,1"}, "Tessoral: The grid dimensions are too large.  \n"},
        {{"--grid-lines", "3,0,1e-46,3,0,1"},
         "Tessoral: The increment for the x or y grid coordinate should be greater than zero. \n"},
        {{"--no-generate", "--levels", "5"}, "Tessoral: The grid has not been generated yet. Command ignored. \n"},
        {{"--turn", "-30", "--tilt", "50", "--projection", "3", "--zratio", "500", "--title", "North field",
          "--points", "--no-marks", "--label-xy", "--label-z", "--label-comments", "--connect"},
         ""},
    };
    for (const Case& c : cases) {
        const std::string folder = ScratchFolder();
        std::vector<std::string> args = {"--test-data"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BatchRun run = RunBatchTool(args, folder);
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << c.args.front();
        // Compared whole, so the blanks before the newline count too: the message about the
        // dimensions ends in two, the others in one.
        EXPECT_EQ(run.err, c.err) << c.args.front();
    }
}

TEST(BatchSettings, BadValuesAreUsageErrors) {
    // These fail while the command line is read. 1,inf,3 has the right count of numbers but one
    // that is not finite, and --connect is a switch that takes no value.
    const std::vector<std::vector<std::string>> cases = {
        {"--turn", "40000"}, {"--tilt", "-1"},         {"--zratio", "x"},
        {"--levels", "1.5"}, {"--contour-step", "1,2"}, {"--contour-step", "1,inf,3"},
        {"--title", std::string(255, 't')}, {"--connect=yes"},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> args = {"--test-data"};
        args.insert(args.end(), extra.begin(), extra.end());
        const BatchRun run = RunBatchTool(args, ScratchFolder());
        EXPECT_EQ(run.status, 2) << extra.front();
        // The message has to name the option without its value: "--connect=yes" is cut to
        // "--connect". Without an equals sign find gives npos, and substr then keeps the whole
        // option.
        EXPECT_NE(run.err.find(extra.front().substr(0, extra.front().find('='))), std::string::npos) << run.err;
    }
}
