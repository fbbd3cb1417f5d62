// tessoral-batch draws the view: an SVG and a PNG of a window paint of the
// given size, a PDF of the printed page, with the drawing options applied as
// the View menu and the dialogs would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

// Width and height from a PNG's header.
bool PngSize(const std::string& bytes, int& width, int& height) {
    // The signature is 8 bytes, with the letters PNG at 1 to 3. The IHDR chunk follows with its
    // length and type, 4 bytes each, so the width lies at 16 and the height at 20. A text of 24
    // bytes just reaches the end of the height, which is why this test has to come before the
    // reads.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    // PNG stores its numbers with the high byte first. The casts matter where char is signed: a
    // width of 400 is the bytes 0, 0, 1 and 0x90, and 0x90 taken as a negative char would set all
    // the higher bits of the result.
    auto word = [&](std::size_t at) {
        return int((std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) |
                   (std::uint8_t(bytes[at + 2]) << 8) | std::uint8_t(bytes[at + 3]));
    };
    width = word(16);
    height = word(20);
    return true;
}

// The search goes on one character after each match, so overlapping matches count as well: "aa" is
// found twice in "aaa". The pieces of markup counted in this test cannot overlap themselves, so
// their counts are exact.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// One run makes all three pictures, so the same options have to hold for each writer. The title
// holds an ampersand and angle brackets because an SVG that copied them unescaped would not be
// well-formed XML.
TEST(BatchPictures, SvgPngAndPdfOfTheTestData) {
    const std::string folder = ScratchFolder();
    const BatchRun run =
        RunBatchTool({"--test-data", "--svg", folder + "/map.svg", "--png", folder + "/map.png", "--pdf",
                      folder + "/map.pdf", "--size", "400,300", "--title", "Bay & <harbour>", "--points", "--label-z",
                      "--corner-coords", "--levels", "12", "--highlight", "3"},
                     folder);
    ASSERT_EQ(run.status, 0) << run.err;
    // No --quiet is needed for this: the runner sends stderr to a file, and the progress bar is
    // drawn only on a terminal.
    EXPECT_EQ(run.err, "");

    const std::string svg = ReadWholeFile(folder + "/map.svg");
    EXPECT_NE(svg.find("width=\"400\" height=\"300\" viewBox=\"0 0 400 300\""), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"400\" height=\"300\" fill=\"#ffffff\"/>"), std::string::npos);
    EXPECT_NE(svg.find(">Bay &amp; &lt;harbour&gt;</text>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<g transform"), 2u);  // the white fill, then the map under one mapping
    // These two counts are only required to be above zero, as the number of strokes depends on how
    // the contours fall; the counts below are fixed by the options and the ten test points.
    EXPECT_GT(Count(svg, "stroke=\"#0000ff\""), 0u);
    EXPECT_GT(Count(svg, "stroke-dasharray"), 0u);     // every third of the 12 levels is highlighted
    EXPECT_EQ(Count(svg, "text-anchor=\"end\""), 2u);  // the two right-hand corners
    EXPECT_EQ(Count(svg, "<text"), 1u + 4u + 10u);     // title, corners, ten point labels

    int width = 0, height = 0;
    ASSERT_TRUE(PngSize(ReadWholeFile(folder + "/map.png"), width, height));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    // Only the signature of the PDF is compared; --size gives the window's size, which the printed
    // page does not follow.
    EXPECT_EQ(ReadWholeFile(folder + "/map.pdf").substr(0, 5), "%PDF-");
}

TEST(BatchPictures, WithoutAGridThePictureIsWhite) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool({"--test-data", "--no-generate", "--svg", folder + "/white.svg"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadWholeFile(folder + "/white.svg");
    // No --size is given, so this also holds the default of 800 by 600. The background is still
    // painted, and the missing path elements show that nothing was drawn over it.
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"800\" height=\"600\" fill=\"#ffffff\"/>"), std::string::npos);
    EXPECT_EQ(svg.find("<path"), std::string::npos);
}

TEST(BatchPictures, ContourDialogRulesAndMessages) {
    const std::string folder = ScratchFolder();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // The three numbers of --contour-step are start, increment and end. So 1,0,5 has an increment
    // of 0, and 5,1,1 would run from 5 up to 1. An end equal to the start is accepted, as 1,1,1
    // shows. The last row breaks both rules and still passes, because --levels is given with it.
    const Case cases[] = {
        {{"--contour-step", "1,0,5"},
         1,
         "Tessoral: The increment for generation of the contour lines should be greater than zero. \n"},
        {{"--contour-step", "5,1,1"}, 1, "Tessoral: The ending value should be greater than the starting value. \n"},
        {{"--contour-step", "1,1,1"}, 0, ""},
        {{"--levels", "100", "--contour-step", "5,0,1"}, 0, ""},  // a new number of lines wins
    };
    for (const Case& c : cases) {
        const std::string picture = folder + "/c.svg";
        // All cases draw to the same name, so a picture left by an accepted case would spoil the
        // check on a refused one. A file that is not there is no error for remove.
        std::filesystem::remove(picture);
        std::vector<std::string> args = {"--test-data", "--svg", picture};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BatchRun run = RunBatchTool(args, folder);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(FileExists(picture), c.status == 0);  // refused levels draw no picture
    }
}

// Pictures are outputs like the others: one that cannot be created gets
// message 11 and the line naming it; one that is written replaces the file
// of its name only once complete.
TEST(BatchPictures, PicturesThatCannotBeCreatedAreNamed) {
    const std::string folder = ScratchFolder();
    const std::string missing = folder + "/no/such/folder";
    const BatchRun run = RunBatchTool(
        {"--test-data", "--svg", missing + "/a.svg", "--png", missing + "/a.png", "--pdf", missing + "/a.pdf"}, folder);
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> expected;
    // Two lines are expected for each picture, in the order svg, png, pdf. That all three are
    // named shows that a failed output does not keep the later ones from being tried.
    for (const char* name : {"/a.svg", "/a.png", "/a.pdf"}) {
        expected.push_back("Tessoral: Error - Cannot open output file. ");
        expected.push_back("tessoral-batch: cannot write " + missing + name + ": its folder does not exist");
    }
    // The whole list is compared, so an extra line or another order fails as well.
    EXPECT_EQ(Lines(run.err), expected);

    const BatchRun written = RunBatchTool(
        {"--test-data", "--svg", folder + "/a.svg", "--png", folder + "/a.png", "--pdf", folder + "/a.pdf"}, folder);
    EXPECT_EQ(written.status, 0) << written.err;
    for (const char* name : {"/a.svg", "/a.png", "/a.pdf"}) EXPECT_GT(ReadWholeFile(folder + name).size(), 100u);
    // The temporary files are recognised by .tmp in their names; one still in the folder after a
    // good run would be a picture that never got its final name.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(BatchPictures, OptionsAreCheckedAndNamedInTheHelp) {
    const std::string folder = ScratchFolder();
    const BatchRun help = RunBatchTool({"--help"}, folder);
    for (const char* option : {"--svg",      "--png",      "--pdf",         "--size",           "--page-size",
                               "--view",     "--title",    "--levels",      "--contour-step",   "--highlight",
                               "--grid",     "--points",   "--contours-3d", "--corner-coords",  "--black-white",
                               "--no-marks", "--label-xy", "--label-z",     "--label-comments", "--connect"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Only the first entry spells out its type: the loop deduces the element type from it, and the
    // bare braces after it are converted. All of these are usage errors with status 2, unlike the
    // contour steps above that are well formed but refused with status 1.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--size", "0,10"},
                                                {"--size", "10"},
                                                {"--view", "4d"},
                                                {"--grid", "dotted"},
                                                {"--page-size", "B7"},
                                                {"--title", std::string(255, 'x')},
                                                {"--contour-step", "1,2"}}) {
        std::vector<std::string> args = {"--test-data"};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(RunBatchTool(args, folder).status, 2) << bad[0] << " " << bad[1];
    }
    // Two outputs of the same name are a usage error too, since one picture would replace the
    // other.
    EXPECT_EQ(RunBatchTool({"--test-data", "--svg", folder + "/x", "--png", folder + "/x"}, folder).status, 2);
}

}  // namespace
