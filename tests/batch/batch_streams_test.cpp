// "-" as a file name: standard input as the input, standard output as one
// output; and the CSV input with its columns.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

// The same grid lines as in LatticeRun, kept apart because these tests choose their own input
// option. The expected files of the fixture hold for this grid only.
const std::vector<std::string> Lattice = {"--grid-lines", "3,1000,10,4,2000,10"};

// `first` is taken by value, so it can be extended and returned while the caller's list stays as
// it was. The options of `more` come last.
std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// In the tool's process: standard input becomes a pipe that a process of
// its own fills with `content`.
std::function<bool()> PipedInput(const std::string& content) {
    // Captures a copy, because the function is called later, in the child, and must not depend on
    // the caller's string.
    return [content] {
        int ends[2];
        if (pipe(ends) != 0) return false;
        // A separate process has to do the writing. A pipe holds a limited amount, so writing a
        // longer text here, before the tool has started to read, would block for good.
        if (fork() == 0) {
            // With this copy of the reading end closed, a tool that stops early makes the write
            // fail instead of leaving this process waiting for a reader.
            close(ends[0]);
            // One write may take only part of the text, so the loop goes on from the bytes already
            // taken.
            for (std::size_t done = 0; done < content.size();) {
                const ssize_t n = write(ends[1], content.data() + done, content.size() - done);
                if (n <= 0) _exit(1);
                done += std::size_t(n);
            }
            _exit(0);
        }
        // The tool would otherwise hold a writing end of its own input open and never see the end
        // of the file.
        close(ends[1]);
        return dup2(ends[0], 0) == 0;
    };
}

// Standard input becomes the file `path`, read from `offset` on.
std::function<bool()> FileInput(const std::string& path, off_t offset = 0) {
    return [path, offset] {
        // The position belongs to the open file, not to the descriptor, so the offset set here
        // still holds for descriptor 0 after dup2 and after the exec.
        const int fd = open(path.c_str(), O_RDONLY);
        return fd >= 0 && lseek(fd, offset, SEEK_SET) == offset && dup2(fd, 0) == 0;
    };
}

TEST(BatchStreams, StandardInputReadsAsTheFileWould) {
    const std::string folder = ScratchFolder();
    const std::string lattice = TestDataPath("batch_lattice.txt");
    const std::string expected = ReadWholeFile(TestDataPath("batch_lattice_expected.xyz"));
    const BatchRun piped =
        RunBatchTool(Args({"--metric", "-", "--xyz", "-"}, Lattice), folder, PipedInput(ReadWholeFile(lattice)));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, expected);
    const BatchRun redirected =
        RunBatchTool(Args({"--metric", "-", "--xyz", "-"}, Lattice), folder, FileInput(lattice));
    EXPECT_EQ(redirected.out, expected);

    // Sampled, and a file read from where the shell left it: the first record skipped.
    const std::string sampledFile = folder + "/sampled.xyz";
    // The run on the named file supplies the expected result, so sampling needs no fixture: the
    // same records have to be picked whether or not the input can be rewound.
    RunBatchTool(Args({"--metric", lattice, "--every", "2", "--xyz", sampledFile}, Lattice), folder);
    const BatchRun sampled = RunBatchTool(Args({"--metric", "-", "--every", "2", "--xyz", "-"}, Lattice), folder,
                                          PipedInput(ReadWholeFile(lattice)));
    EXPECT_EQ(sampled.out, ReadWholeFile(sampledFile));
    const std::string text = ReadWholeFile(lattice);
    const std::string rest = folder + "/rest.txt";
    // The reference file begins just after the first newline, the same byte that the redirected
    // run is moved to below. With a newline at index 11 both would start at 12.
    WriteWholeFile(rest, text.substr(text.find('\n') + 1));
    const std::string restFile = folder + "/rest.xyz";
    RunBatchTool(Args({"--metric", rest, "--xyz", restFile}, Lattice), folder);
    const BatchRun offset = RunBatchTool(Args({"--metric", "-", "--xyz", "-"}, Lattice), folder,
                                         FileInput(lattice, off_t(text.find('\n') + 1)));
    EXPECT_EQ(offset.out, ReadWholeFile(restFile));

    // A grid file, and the CSV reader, which looks at the first line before it reads.
    const BatchRun grid = RunBatchTool({"--load-grid", "-", "--no-generate", "--xyz", "-"}, folder,
                                       PipedInput(ReadWholeFile(TestDataPath("batch_grid.grd"))));
    EXPECT_EQ(grid.out, ReadWholeFile(TestDataPath("batch_grid_expected.xyz")));
    // Carries a comment line before the header and semicolons between the columns, so the reader
    // has to get past the one and work out the other from a pipe, where it cannot go back to the
    // start.
    std::string csv = "# the lattice\neast;north;depth\n";
    // Takes the lines that end in a newline, so the fixture's last record needs one to be carried
    // over.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        for (char& c : line) c = c == ' ' ? ';' : c;
        if (!line.empty()) csv += line + "\n";
    }
    // The names differ in case from the header's east and north, so they have to match regardless
    // of case.
    const BatchRun columns = RunBatchTool(Args({"--csv", "-", "--columns", "EAST,North,depth", "--xyz", "-"}, Lattice),
                                          folder, PipedInput(csv));
    EXPECT_EQ(columns.status, 0) << columns.err;
    EXPECT_EQ(columns.out, expected);
}

TEST(BatchStreams, OneOutputMayBeStandardOutput) {
    const std::string folder = ScratchFolder();
    const std::string lattice = TestDataPath("batch_lattice.txt");
    const BatchRun grid = RunBatchTool(Args({"--metric", lattice, "--save-grid", "-"}, Lattice), folder);
    EXPECT_EQ(grid.out, ReadWholeFile(TestDataPath("batch_lattice_expected.grd")));
    struct Picture {
        const char* option;
        std::string start;
    };
    // Comparing from the first byte shows that nothing else, such as a message, goes to standard
    // output ahead of the data. The escape \x89 ends at the P, which is not a hexadecimal digit.
    for (const Picture& picture : {Picture{"--png", "\x89PNG"}, Picture{"--pdf", "%PDF-"}, Picture{"--svg", "<?xml"},
                                   Picture{"--dxf", "999\r\n"}}) {
        const BatchRun run = RunBatchTool(Args({"--metric", lattice, picture.option, "-"}, Lattice), folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, picture.start.size()), picture.start) << picture.option;
    }
    EXPECT_FALSE(FileExists(folder + "/-"));

    struct Refusal {
        std::vector<std::string> outputs;
        const char* error;
    };
    // /dev/stdout counts as the same output as "-", so giving both is refused like giving one
    // twice. The text of --explain-node also goes to standard output and takes up the single
    // place.
    const Refusal refusals[] = {
        {{"--xyz", "-", "--png", "-"}, "--xyz and --png would both write standard output (\"-\"): only one output may"},
        {{"--ers", "-"}, "--ers writes a header and a raster beside it, two files, not standard output (\"-\")"},
        {{"--xyz", "-", "--svg", "/dev/stdout"}, "--xyz and --svg would both write \"-\""},
        {{"--residuals", "-", "--explain-node", "2,2"},
         "--residuals and --explain-node would both write standard output (\"-\"): only one output may"},
    };
    for (const Refusal& refusal : refusals) {
        const BatchRun run = RunBatchTool(Args({"--metric", lattice}, refusal.outputs), folder);
        EXPECT_EQ(run.status, 2);
        // The whole of stderr is compared, so a refusal is one line with the tool's name in front
        // and the pointer to the help behind it.
        EXPECT_EQ(run.err, std::string("tessoral-batch: ") + refusal.error + " (see tessoral-batch --help)\n");
        EXPECT_TRUE(run.out.empty());
    }
}

// The outputs GDAL makes go to standard output when they are one file; a
// GeoTIFF whose coordinate system needs GDAL's side file beside it is
// refused there, and nothing named "-" is left behind.
TEST(BatchStreams, GdalOutputsOfOneFileGoToStandardOutput) {
    const std::string folder = ScratchFolder();
    const std::string lattice = TestDataPath("batch_lattice.txt");
    struct Case {
        std::vector<std::string> outputs;
        std::string start;
    };
    // The length 4 is needed because the TIFF signature ends in a zero byte, where a plain literal
    // would stop after three. II marks little-endian order, and the contours come as an SQLite
    // database.
    for (const Case& written : {Case{{"--geotiff", "-", "--crs", "EPSG:32610"}, std::string("II*\0", 4)},
                                Case{{"--contours", "-"}, "SQLite format 3"}}) {
        const BatchRun run = RunBatchTool(Args({"--metric", lattice}, Args(written.outputs, Lattice)), folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, written.start.size()), written.start) << written.outputs[0];
    }
    const BatchRun side = RunBatchTool(Args({"--metric", lattice, "--geotiff", "-", "--crs", "EPSG:8857"}, Lattice), folder);
    // Status 1 and not the 2 that --ers gets: --ers always makes two files, while a GeoTIFF needs
    // the second only for some coordinate systems, as EPSG:32610 above went through.
    EXPECT_EQ(side.status, 1);
    EXPECT_TRUE(side.out.empty());
    EXPECT_NE(side.err.find("(it needs -.aux.xml beside it, which standard output cannot carry)"), std::string::npos)
        << side.err;
    EXPECT_FALSE(FileExists(folder + "/-"));
    EXPECT_FALSE(FileExists(folder + "/-.aux.xml"));
}

}  // namespace
