// Input that would carry a number beyond the float range into the grid or a
// file is refused with the program's message closest to it: a refused
// setting writes nothing, and whatever is written holds finite numbers only;
// a height shift that costs digits is made, with a warning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

std::string WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// Every number of the text outputs is finite, so is every raster value, and
// the grid file reads back.
void ExpectFiniteOutputs(const std::string& folder, const std::string& name) {
    for (const char* file : {"/out.grd", "/out.xyz"}) {
        const std::string text = ReadWholeFile(folder + file);
        EXPECT_FALSE(text.empty()) << name << file;
        EXPECT_EQ(text.find("inf"), std::string::npos) << name << file;
        EXPECT_EQ(text.find("nan"), std::string::npos) << name << file;
    }
    const std::string raster = ReadWholeFile(folder + "/out");
    EXPECT_FALSE(raster.empty()) << name;
    for (std::size_t k = 0; k + 4 <= raster.size(); k += 4) {
        float value = 0;
        std::memcpy(&value, raster.data() + k, 4);
        ASSERT_TRUE(std::isfinite(value)) << name << " raster value " << k / 4;
    }
    const BatchRun reload =
        RunBatchTool({"--load-grid", folder + "/out.grd", "--no-generate", "--xyz", folder + "/again.xyz"}, folder);
    EXPECT_EQ(reload.status, 0) << name << ": " << reload.err;
    EXPECT_TRUE(FileExists(folder + "/again.xyz")) << name;
}

}  // namespace

TEST(BatchFinite, InputBeyondTheFloatRangeIsRefused) {
    const std::string lattice = TestDataPath("batch_lattice.txt");
    struct Case {
        const char* name;
        std::string content;  // the input, or empty for the lattice
        std::vector<std::string> settings;
        std::string err;  // with "FILE" for the input's name
        bool refused = true;  // a setting: nothing is written
    };
    const Case cases[] = {
        {"lines running to inf",
         "",
         {"--grid-lines", "10,1000,1e38,10,2000,1"},
         "Tessoral: The number of grid lines in the x or y direction is less than 3 or very large.  \n"},
        {"a start of -inf after normalization",
         "1e38 0 1\n1.0001e38 0 2\n1e38 10 3\n1.0001e38 10 4\n",
         {"--grid-lines", "3,-3.4e38,1e33,3,0,5"},
         "Tessoral: The number of grid lines in the x or y direction is less than 3 or very large.  \n"},
        {"lines lost in rounding",
         "",
         {"--grid-lines", "10,-3e38,1,10,2000,1"},
         "Tessoral: The increment for the x or y grid coordinate should be greater than zero. \n"},
        {"heights from -3e38 to 3e38",
         "0 0 3e38\n10 0 1\n0 10 2\n10 10 -3e38\n5 5 0\n",
         {},
         "Read failure: Error reading scattered data points from file FILE at line number 4. Input terminated. \n",
         false},
        {"undefined 3.4e38 above data down to -1e37",
         "0 0 1\n10 0 -1e37\n0 10 1\n10 10 2\n5 5 0\n",
         {"--undefined", "3.4e38"},
         "floating point conversion failure: Error interpreting floating point number '3.4e+38'. Try again. \n"},
        {"undefined -3.4e38 below data up to 1e38",
         "0 0 1\n10 0 1e38\n0 10 1\n10 10 2\n5 5 0\n",
         {"--undefined", "-3.4e38"},
         "floating point conversion failure: Error interpreting floating point number '-3.4e+38'. Try again. \n"},
    };
    for (const Case& c : cases) {
        const std::string folder = ScratchFolder();
        const std::string input = c.content.empty() ? lattice : WriteFile(folder + "/in.txt", c.content);
        std::vector<std::string> args = {"--metric", input};
        args.insert(args.end(), c.settings.begin(), c.settings.end());
        for (const char* output : {"--save-grid", "out.grd", "--xyz", "out.xyz", "--ers", "out.ers"})
            args.push_back(output[0] == '-' ? output : folder + "/" + output);
        const BatchRun run = RunBatchTool(args, folder);
        std::string err = c.err;
        if (const std::size_t at = err.find("FILE"); at != std::string::npos) err.replace(at, 4, input);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, err) << c.name;
        if (c.refused) {
            for (const char* file : {"/out.grd", "/out.xyz", "/out.ers", "/out"})
                EXPECT_FALSE(FileExists(folder + file)) << c.name << file;
        } else {
            ExpectFiniteOutputs(folder, c.name);
        }
    }
}

// Heights about 10 keep their digits under the plain shift; an undefined
// value far below them moves them, and the run says so in one line.
TEST(BatchFinite, AShiftThatCostsDigitsIsWarnedOf) {
    const std::string folder = ScratchFolder();
    const std::string input = WriteFile(folder + "/in.txt", "0 0 10.42547\n10 0 10.1\n0 10 10.3\n10 10 10.2\n5 5 10\n");
    const BatchRun plain = RunBatchTool({"--metric", input, "--xyz", folder + "/plain.xyz"}, folder);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");
    const BatchRun near = RunBatchTool({"--metric", input, "--undefined", "0", "--xyz", folder + "/near.xyz"}, folder);
    EXPECT_EQ(near.status, 0);
    EXPECT_EQ(near.err, "");

    const BatchRun far =
        RunBatchTool({"--metric", input, "--undefined", "-99999", "--xyz", folder + "/far.xyz"}, folder);
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(far.err,
              "tessoral-batch: warning: Heights are held in single precision: shifting them by 99999 for the "
              "undefined value changes them by up to 0.003595, more than their own resolution of 9.536743e-07. \n");
    EXPECT_TRUE(FileExists(folder + "/far.xyz"));
}
