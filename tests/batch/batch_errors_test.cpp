// What tessoral-batch reports and how it exits: the program's own message
// lines ("CAPTION: TEXT") with status 1, usage errors with status 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {
// The order is NX,XSTART,XINC,NY,YSTART,YINC, as the help text gives it: grid lines at x 1000,
// 1010 and 1020 and at y 2000, 2010, 2020 and 2030.
const std::string Lattice = "3,1000,10,4,2000,10";
}

// The program's message does not name the file: the tool adds the name and the reason.
TEST(BatchErrors, MissingInputFileEndsTheRunBeforeAnyOutput) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool({"--metric", folder + "/missing.txt", "--xyz", folder + "/out.xyz"}, folder);
    EXPECT_EQ(run.status, 1);
    // The whole of stderr is compared, so the order counts too: the program's message comes first,
    // then the tool's line with the file name and the system's reason. A further line, for
    // instance from a later step that ran after all, would fail the test.
    EXPECT_EQ(run.err,
              "Tessoral: Cannot open file to input scattered data points. \n"
              "tessoral-batch: cannot read " +
                  folder + "/missing.txt: No such file or directory\n");
    EXPECT_FALSE(FileExists(folder + "/out.xyz"));

    // The scratch folder itself is given as the input file. It exists, so this covers a path that
    // is found but cannot be read as a file; the program's message stays the same and only the
    // reason in the tool's line differs.
    const BatchRun directory = RunBatchTool({"--dca", folder, "--xyz", folder + "/out.xyz"}, folder);
    EXPECT_EQ(directory.status, 1);
    EXPECT_EQ(directory.err,
              "Tessoral: Cannot open file to input scattered data points. \n"
              "tessoral-batch: cannot read " +
                  folder + ": Is a directory\n");
}

// The counterpart for --load-grid. The --no-generate switch keeps generation out of the run, so
// that the failed load is the only thing that can be reported.
TEST(BatchErrors, MissingGridFileEndsTheRun) {
    const std::string folder = ScratchFolder();
    const BatchRun run =
        RunBatchTool({"--load-grid", folder + "/missing.grd", "--no-generate", "--xyz", folder + "/out.xyz"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "Tessoral: Cannot open file to input a grid. \n"
              "tessoral-batch: cannot read " +
                  folder + "/missing.grd: No such file or directory\n");
    EXPECT_FALSE(FileExists(folder + "/out.xyz"));
}

// The tenth record's z is "1O": the nine points before it are kept and
// gridded, and the outputs are still written.
TEST(BatchErrors, BadRecordIsReportedAndTheEarlierPointsAreGridded) {
    const std::string folder = ScratchFolder();
    const std::string input = TestDataPath("batch_badrecord.txt");
    // Fixed grid lines make the grid independent of any lines the program would choose itself, so
    // the result can be compared with a stored file.
    const BatchRun run =
        RunBatchTool({"--metric", input, "--grid-lines", Lattice, "--xyz", folder + "/out.xyz"}, folder);
    // The run counts as failed although its output is complete: status 1 tells a calling script
    // that part of the input was dropped.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Read failure: Error reading scattered data points from file " + input +
                           " at line number 10. Input terminated. \n");
    // The expected file is that of the lattice without the bad record, so equality shows both that
    // the nine earlier points were kept and that nothing of the tenth reached the grid.
    EXPECT_EQ(ReadWholeFile(folder + "/out.xyz"), ReadWholeFile(TestDataPath("batch_lattice_expected.xyz")));
}

// What the dialogs and commands would refuse, with the program's messages.
// A refused setting writes no output at all (the outputs would come from
// settings nobody asked for); a command that finds no grid, or a generation
// without points, leaves the other outputs to be written.
TEST(BatchErrors, RefusedSettingsShowTheProgramsMessagesAndWriteNothing) {
    // The two flags give three outcomes. A refused setting leaves no file; with refused false and
    // gridOutput false only the SVG appears, since the drawing can be made without a grid; with
    // gridOutput true the x,y,z, GeoTIFF and SVG files are all there.
    struct Case {
        std::vector<std::string> args;
        std::string err;
        bool refused;     // no output at all
        bool gridOutput;  // the x,y,z and GeoTIFF outputs are written
    };
    const std::string lattice = TestDataPath("batch_lattice.txt");
    const std::string grid = TestDataPath("batch_grid.grd");
    // The pairs near a limit matter most. With nine points, --sample 3 leaves three and is
    // accepted, while --sample 4 is refused. The 500 by 400 case has valid counts and increments,
    // but 200000 nodes together are too many. With --no-generate the message comes twice, once for
    // --xyz and once for --geotiff. A loaded grid without --no-generate gives a message because
    // there are no points to generate from, yet the loaded grid stays and is written.
    const Case cases[] = {
        {{"--metric", lattice, "--grid-lines", "3,1000,0,4,2000,10"},
         "Tessoral: The increment for the x or y grid coordinate should be greater than zero. \n",
         true,
         false},
        {{"--metric", lattice, "--grid-lines", "2,1000,10,4,2000,10"},
         "Tessoral: The number of grid lines in the x or y direction is less than 3 or very large.  \n",
         true,
         false},
        {{"--metric", lattice, "--grid-lines", "500,0,20,400,0,20"},
         "Tessoral: The grid dimensions are too large.  \n",
         true,
         false},
        {{"--load-grid", grid, "--no-generate", "--grid-lines", Lattice},
         "Tessoral: There is no input data - command ignored. \n",
         true,
         false},
        {{"--metric", lattice, "--sample", "4"},
         "Tessoral: The sample size entered will result in less than 3 data points being eligible for grid "
         "generation. Value ignored. \n",
         true,
         false},
        {{"--metric", lattice, "--contour-step", "1,0,5"},
         "Tessoral: The increment for generation of the contour lines should be greater than zero. \n",
         true,
         false},
        {{"--metric", lattice, "--contour-step", "5,1,1"},
         "Tessoral: The ending value should be greater than the starting value. \n",
         true,
         false},
        // Every setting is tried, so that each refusal is reported.
        {{"--metric", lattice, "--grid-lines", "2,1000,10,4,2000,10", "--sample", "4"},
         "Tessoral: The number of grid lines in the x or y direction is less than 3 or very large.  \n"
         "Tessoral: The sample size entered will result in less than 3 data points being eligible for grid "
         "generation. Value ignored. \n",
         true,
         false},
        {{"--metric", lattice, "--sample", "3"}, "", false, true},
        {{"--metric", lattice, "--no-generate"},
         "Tessoral: The grid has not been generated yet. Command ignored. \n"
         "Tessoral: The grid has not been generated yet. Command ignored. \n",
         false,
         false},
        {{"--load-grid", grid}, "Tessoral: Cannot generate a grid. There are no data points. \n", false, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, because the checks below ask whether files exist: an
        // output left by an earlier case would pass for one of this run.
        const std::string folder = ScratchFolder();
        std::vector<std::string> args = c.args;
        // The list alternates options and file names, told apart by the first character: "--svg"
        // is passed on as it is, "/out.svg" becomes a path in the scratch folder. The same three
        // outputs are added to each case, so the existence checks can be shared.
        for (const char* output : {"--xyz", "/out.xyz", "--geotiff", "/out.tif", "--svg", "/out.svg"})
            args.push_back(output[0] == '-' ? output : folder + output);
        const BatchRun run = RunBatchTool(args, folder);
        const std::string name = c.args.back();
        // The status follows from the messages: any message means 1, even when the outputs are
        // written, and only a silent run gives 0.
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 1) << name;
        EXPECT_EQ(run.err, c.err) << name;
        EXPECT_EQ(FileExists(folder + "/out.xyz"), c.gridOutput) << name;
        EXPECT_EQ(FileExists(folder + "/out.tif"), c.gridOutput) << name;
        // The SVG depends on refused and not on gridOutput, which is what separates a refused
        // setting from a command that merely found no grid.
        EXPECT_EQ(FileExists(folder + "/out.svg"), !c.refused) << name;
    }
}

// The refusal concerns only the ER Mapper output. The grid is still generated and the other output
// written, but the status is 1.
TEST(BatchErrors, ErMapperNameWithAnotherExtensionIsRefused) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool(
        {"--metric", TestDataPath("batch_lattice.txt"), "--ers", folder + "/out.txt", "--xyz", folder + "/out.xyz"},
        folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Tessoral: ER Mapper Files must have the file extension .ERS \n");
    EXPECT_FALSE(FileExists(folder + "/out.txt"));
    EXPECT_TRUE(FileExists(folder + "/out.xyz"));
}

// An output that cannot be created gets message 11, which does not name it:
// the tool adds the name and why; the other outputs are still written.
TEST(BatchErrors, OutputThatCannotBeCreatedIsNamed) {
    // The given and the named file differ for --ers: the raster goes into the name without its
    // extension, so /sub/DEPTH.ers is asked for and /sub/DEPTH is the file that fails.
    struct Case {
        std::string option;
        std::string given;   // below the scratch folder
        std::string named;   // the file the line names
        std::string reason;  // FOLDER stands for the scratch folder
    };
    const Case cases[] = {
        {"--save-grid", "/no/such/out.grd", "/no/such/out.grd", "its folder does not exist"},
        {"--save-grid", "/plain.txt/out.grd", "/plain.txt/out.grd", "FOLDER/plain.txt is not a folder"},
        {"--xyz", "/sub", "/sub", "Is a directory"},
        {"--ers", "/sub/DEPTH.ers", "/sub/DEPTH", "Is a directory"},  // the raster's name is a folder
    };
    for (const Case& c : cases) {
        const std::string folder = ScratchFolder();
        // These two lines set up the obstacles: plain.txt is a file used as if it were a folder,
        // while sub and sub/DEPTH are folders standing where an output file should go. The setup
        // must succeed, or the reasons in the messages would be different ones.
        ASSERT_TRUE(WriteWholeFile(folder + "/plain.txt", "a file"));
        std::filesystem::create_directories(folder + "/sub/DEPTH");
        // The second output has to use another option than the one tested, because giving an
        // option twice is a usage error and would end the run with status 2 before anything is
        // written.
        const std::string other = c.option == "--xyz" ? "--save-grid" : "--xyz";
        const BatchRun run =
            RunBatchTool({"--test-data", c.option, folder + c.given, other, folder + "/other"}, folder);
        EXPECT_EQ(run.status, 1) << c.given;
        std::string reason = c.reason;
        // The scratch path is known only at run time, so the table holds a placeholder. Only a
        // reason that begins with it is changed: "FOLDER/plain.txt is not a folder" has its first
        // 6 characters replaced by the path.
        if (reason.rfind("FOLDER", 0) == 0) reason.replace(0, 6, folder);
        EXPECT_EQ(run.err, "Tessoral: Error - Cannot open output file. \ntessoral-batch: cannot write " + folder +
                               c.named + ": " + reason + "\n")
            << c.given;
        EXPECT_TRUE(FileExists(folder + "/other")) << c.given;
        // For the --ers case this shows that no header is left behind without its raster; the
        // other cases never ask for that file.
        EXPECT_FALSE(FileExists(folder + "/sub/DEPTH.ers")) << c.given;
    }
}

TEST(BatchErrors, BadCommandLinesAreUsageErrors) {
    // The mentions text need only occur somewhere in the error line, so a case can check just the
    // option's name or a longer part of the wording.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::string lattice = TestDataPath("batch_lattice.txt");
    // The cases cover malformed values (a trailing letter, a fraction, nan, a missing value),
    // unknown or repeated arguments, missing or doubled inputs, clashing outputs and values just
    // outside a range. For --ers out.ers with --save-grid out the clash is with the raster, whose
    // name is the header's without .ers.
    const Case cases[] = {
        {{"--metric", lattice, "--every", "x"}, "--every"},
        {{"--metric", lattice, "--grid-lines", "1,2"}, "--grid-lines"},
        {{"--metric", lattice, "--grid-lines", "3,0,1,3,0,1x"}, "--grid-lines"},
        {{"--metric", lattice, "--grid-lines", "3.5,0,1,3,0,1"}, "--grid-lines"},
        {{"--metric", lattice, "--undefined", "nan"}, "--undefined"},
        {{"--metric", lattice, "--scan", "-1"}, "--scan"},
        {{"--metric", lattice, "--sample"}, "--sample"},
        {{"--metric", lattice, "--frobnicate"}, "--frobnicate"},
        {{"--metric", lattice, "stray"}, "stray"},
        {{"--xyz", "out.xyz"}, "no input"},
        {{"--metric", lattice, "--test-data"}, "exactly one input"},
        {{"--metric", lattice, "--xyz", "a", "--xyz", "b"}, "twice"},
        {{"--metric", lattice, "--xyz", "same.grd", "--save-grid", "same.grd"}, "same.grd"},
        {{"--metric", lattice, "--ers", "out.ers", "--save-grid", "out"}, "out"},
        {{"--metric", lattice, "--quiet=yes"}, "--quiet"},
        {{"--metric", lattice, "--projection", "2.5"}, "--projection"},
        {{"--metric", lattice}, "no output: give at least one of --save-grid, --xyz, --ers, --svg, --png, --pdf, "
                                "--dxf, --geotiff, --contours, --residuals, --cross-validate or --explain-node"},
        {{"--metric", lattice, "--residuals", "r.csv", "--cross-validate", "r.csv"},
         "--residuals and --cross-validate would both write \"r.csv\""},
        {{"--metric", lattice, "--explain-node", "0,3"}, "--explain-node needs I,J, whole numbers from 1 to 10000"},
        // Values outside the range the help states, which the dialogs would clamp.
        {{"--metric", lattice, "--every", "0"}, "--every needs a whole number from 1 to 32767, not \"0\""},
        {{"--metric", lattice, "--grid-ratio", "21"}, "--grid-ratio needs a whole number from 1 to 20"},
        {{"--metric", lattice, "--sample", "0"}, "--sample needs a whole number from 1 to 32767"},
        {{"--metric", lattice, "--scan", "0"}, "--scan needs a whole number from 1 to 100"},
        {{"--metric", lattice, "--distance", "1001"}, "--distance needs a whole number from 1 to 1000"},
        {{"--metric", lattice, "--edge", "0"}, "--edge needs a whole number from 1 to 1000"},
        {{"--metric", lattice, "--turn", "99999"}, "--turn needs a whole number from -32768 to 32767"},
        {{"--metric", lattice, "--tilt", "-1"}, "--tilt needs a whole number from 0 to 65535"},
        {{"--metric", lattice, "--zratio", "201"}, "--zratio needs a whole number from 0 to 200"},
        {{"--metric", lattice, "--levels", "500"}, "--levels needs a whole number from 1 to 100"},
        {{"--metric", lattice, "--levels", "0"}, "--levels needs a whole number from 1 to 100"},
        {{"--metric", lattice, "--highlight", "101"}, "--highlight needs a whole number from 1 to 100"},
        {{"--metric", lattice, "--size", "800,0"}, "--size needs W,H, whole numbers from 1 to 16384"},
        {{"--metric", lattice, "--page-size", "5,297"}, "(10 to 2000)"},
    };
    for (const Case& c : cases) {
        const std::string folder = ScratchFolder();
        const BatchRun run = RunBatchTool(c.args, folder);
        const std::string name = c.args.back();
        EXPECT_EQ(run.status, 2) << name;
        const std::vector<std::string> lines = Lines(run.err);
        // This must be an ASSERT, since lines[0] is read straight after it and would not exist if
        // stderr were empty. It also holds the tool to one line per usage error.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // Calling rfind with position 0 can match only at the very start, so this tests for a
        // prefix.
        EXPECT_EQ(lines[0].rfind("tessoral-batch: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("--help"), std::string::npos) << lines[0];
        EXPECT_EQ(run.out, "");
    }
}

// Two outputs of one run never share a file, however the names are spelt.
TEST(BatchErrors, OutputsThatWouldShareAFileAreRefused) {
    // Each case below reaches one file by two spellings. The links and the existing file are made
    // first, as the check has to see them when the tool starts.
    const std::string folder = ScratchFolder();
    const std::string lattice = TestDataPath("batch_lattice.txt");
    ASSERT_TRUE(WriteWholeFile(folder + "/real.xyz", "earlier"));
    // The link target is relative, so it is resolved within the scratch folder: link.grd leads to
    // real.xyz there.
    ASSERT_EQ(symlink("real.xyz", (folder + "/link.grd").c_str()), 0);
    // The target does not exist yet, so comparing existing files is not enough to find this clash:
    // writing through dangling.xyz would create target.grd, the other output's file.
    ASSERT_EQ(symlink("target.grd", (folder + "/dangling.xyz").c_str()), 0);
    // Each case holds exactly two options with their files, which is why outputs[3] below is the
    // second file's name. The folder sub is not created here, so sub/../same.out must be
    // recognized although part of its path does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"--save-grid", folder + "/target.grd", "--xyz", folder + "/dangling.xyz"},
        {"--xyz", folder + "/same.out", "--save-grid", folder + "/./same.out"},
        {"--xyz", folder + "/same.out", "--save-grid", folder + "/sub/../same.out"},
        {"--ers", folder + "/r.ers", "--xyz", folder + "/./r"},
        {"--xyz", folder + "/real.xyz", "--save-grid", folder + "/link.grd"},
    };
    for (const std::vector<std::string>& outputs : cases) {
        std::vector<std::string> args = {"--metric", lattice};
        args.insert(args.end(), outputs.begin(), outputs.end());
        const BatchRun run = RunBatchTool(args, folder);
        EXPECT_EQ(run.status, 2) << outputs[3];
        EXPECT_NE(run.err.find("would both write"), std::string::npos) << run.err;
    }
    // The earlier content shows that the refusal came before either output was opened for writing;
    // an opened output would have emptied the file through its name or through the link.
    EXPECT_EQ(ReadWholeFile(folder + "/real.xyz"), "earlier");
}

// The ends of every range are taken.
TEST(BatchErrors, RangesIncludeTheirEnds) {
    const std::string folder = ScratchFolder();
    // Both runs mix lower and upper ends, so that an option can be tried at one end in the first
    // and at the other in the second: --turn is -32768 and then 32767, --edge 1 and then 1000.
    const std::vector<std::vector<std::string>> runs = {
        {"--every", "1", "--grid-ratio", "20", "--scan", "100", "--distance", "1000", "--edge", "1", "--turn",
         "-32768", "--tilt", "65535", "--projection", "0", "--zratio", "200", "--levels", "100", "--highlight", "1"},
        {"--grid-ratio", "1", "--scan", "1", "--distance", "1", "--edge", "1000", "--turn", "32767", "--zratio", "0",
         "--levels", "1", "--highlight", "100", "--size", "1,16384", "--page-size", "10,2000"},
    };
    // Both runs write to the same out.xyz, so the second also has to replace an existing output
    // without complaint.
    for (const std::vector<std::string>& settings : runs) {
        std::vector<std::string> args = {"--metric", TestDataPath("batch_lattice.txt"), "--xyz", folder + "/out.xyz"};
        args.insert(args.end(), settings.begin(), settings.end());
        const BatchRun run = RunBatchTool(args, folder);
        EXPECT_EQ(run.status, 0) << settings[1];
        EXPECT_EQ(run.err, "");
    }
}

TEST(BatchErrors, HelpAndVersion) {
    const std::string folder = ScratchFolder();
    // No input is given here, which would otherwise be a usage error; --help and --version are
    // answered without one, on stdout and with status 0.
    const BatchRun help = RunBatchTool({"--help"}, folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tessoral-batch INPUT [OPTIONS]\n", 0), 0u);
    EXPECT_NE(help.out.find("--grid-lines NX,XSTART,XINC,NY,YSTART,YINC"), std::string::npos);
    // The newlines at both ends make this match one complete line, including the column spacing,
    // the range and the default. A change to the limits or the layout of the help has to be made
    // here as well.
    EXPECT_NE(help.out.find("\n  --levels N           number of contour lines, 1 to 100 (default 10)\n"),
              std::string::npos);
    EXPECT_EQ(help.err, "");
    const BatchRun version = RunBatchTool({"--version"}, folder);
    EXPECT_EQ(version.status, 0);
    // The full output is compared, so this line must change together with the program's version
    // number.
    EXPECT_EQ(version.out, "tessoral-batch 3.1\n");
}
