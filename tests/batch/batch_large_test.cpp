// --large: a UTM survey gridded at 5 m, its x,y,z read by GDAL as a regular
// grid at the right place, its grid file reloaded and written as a GeoTIFF;
// the limits raised; the marked grid file refused by the default mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "support/ogr_readback.h"
#include "support/test_paths.h"

namespace {

// Soundings over 2 by 1.6 km with UTM coordinates, to the centimetre.
std::string UtmSurvey(int points) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> east(0, 2000), north(0, 1600);
    std::string text;
    char line[96];
    for (int k = 0; k < points; ++k) {
        const double x = east(random), y = north(random);
        std::snprintf(line, sizeof line, "%.2f %.2f %.2f\n", 512000 + x, 5401000 + y,
                      30 + 10 * std::sin(x / 300) * std::cos(y / 250));
        text += line;
    }
    return text;
}

struct LargeBatchTest : ::testing::Test {
    std::string own = PrivateScratchFolder();
    std::string survey = own + "/utm.txt";
    void SetUp() override { ASSERT_TRUE(WriteWholeFile(survey, UtmSurvey(60000))); }
    BatchRun Run(std::vector<std::string> args) { return RunBatchTool(args, ScratchFolder()); }
};

// The grid lines inside the data, every node with a height (GDAL's reader
// of x-major x,y,z files takes no missing node: the few the generation
// leaves get 0).
const std::vector<std::string> FiveMetres = {"--grid-lines", "381,512050,5,301,5401050,5", "--undefined", "0"};

TEST_F(LargeBatchTest, UtmGridReadsInGdalAtItsPlaceAndReloadsIntoAGeoTiff) {
    const std::string xyz = own + "/grid.xyz", grid = own + "/grid.grd", tiff = own + "/grid.tif";
    std::vector<std::string> args = {"--large", "--quiet", "--metric", survey};
    args.insert(args.end(), FiveMetres.begin(), FiveMetres.end());
    args.insert(args.end(),
                {"--xyz", xyz, "--save-grid", grid, "--geotiff", own + "/made.tif", "--ers", own + "/grid.ers"});
    const BatchRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(xyz).substr(0, 16), "512050 5401050 3");
    // The ER Mapper header's corner and cells as the lines are written.
    const std::string ers = ReadWholeFile(own + "/grid.ers");
    for (const char* line : {"MetersX = 512050\r\n", "MetersY = 5401050\r\n", "Xdimension = 5\r\n"})
        EXPECT_NE(ers.find(line), std::string::npos) << line << ers;

    const std::string info = CommandOutput("gdalinfo '" + xyz + "' 2>&1");
    if (info.empty()) GTEST_SKIP() << "gdalinfo is not installed";
    EXPECT_NE(info.find("Size is 381, 301"), std::string::npos) << info;
    // Cell corners half a cell before the first node, to the centimetre and beyond.
    EXPECT_NE(info.find("Origin = (512047.500000000000000,5402552.500000000000000)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pixel Size = (5.000000000000000,-5.000000000000000)"), std::string::npos) << info;

    const BatchRun reload = Run({"--large", "--quiet", "--load-grid", grid, "--no-generate", "--geotiff", tiff,
                                 "--save-grid", own + "/again.grd"});
    ASSERT_EQ(reload.status, 0) << reload.err;
    EXPECT_EQ(ReadWholeFile(own + "/again.grd"), ReadWholeFile(grid));
    // The GeoTIFF of the generated grid and of the reloaded one name the same
    // corner: the lines as written, not their float offsets from the survey's
    // first point.
    for (const std::string& written : {tiff, own + "/made.tif"}) {
        const std::string tiffInfo = CommandOutput("gdalinfo '" + written + "' 2>&1");
        EXPECT_NE(tiffInfo.find("Origin = (512047.500000000000000,5402552.500000000000000)"), std::string::npos)
            << tiffInfo;
        EXPECT_NE(tiffInfo.find("Pixel Size = (5.000000000000000,-5.000000000000000)"), std::string::npos)
            << tiffInfo;
    }

    // The default mode refuses the marked file as a read failure, nothing more.
    const BatchRun refused = Run({"--quiet", "--load-grid", grid, "--no-generate", "--xyz", own + "/no.xyz"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Error reading a grid from file"), std::string::npos) << refused.err;
}

TEST_F(LargeBatchTest, GridLinesBeyondTheDefaultLimitOnlyInLargeMode) {
    const std::vector<std::string> lines = {"--grid-lines", "500,512000,4,400,5401000,4"};
    std::vector<std::string> args = {"--quiet", "--metric", survey};
    args.insert(args.end(), lines.begin(), lines.end());
    args.insert(args.end(), {"--xyz", own + "/a.xyz"});
    BatchRun run = Run(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The grid dimensions are too large."), std::string::npos) << run.err;
    args.insert(args.begin(), "--large");
    run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(ReadWholeFile(own + "/a.xyz")).size() > 150000, true);
}

}  // namespace

namespace {

// The z column of a raster as GDAL writes it as x,y,z, one value a line.
std::string Heights(const std::string& raster, const std::string& folder) {
    const std::string xyz = folder + "/heights.xyz";
    if (std::system(("gdal_translate -q -of XYZ '" + raster + "' '" + xyz + "'").c_str()) != 0) return {};
    return CommandOutput("awk '{print $3}' '" + xyz + "'");
}

TEST_F(LargeBatchTest, FourTilesThroughGnuParallelMosaicIntoTheWholeGrid) {
    if (CommandOutput("for t in parallel gdalbuildvrt gdal_translate; do command -v $t; done | wc -l") != "3\n")
        GTEST_SKIP() << "GNU parallel or the GDAL tools are not installed";
    const std::string tool = BatchExecutable();
    // Duplicate soundings: every fifth repeats the position of the one before with another depth.
    std::string text = ReadWholeFile(survey), doubled;
    std::size_t at = 0;
    for (int k = 0; at < text.size(); ++k) {
        const std::size_t end = text.find('\n', at) + 1;
        const std::string line = text.substr(at, end - at);
        doubled += line;
        if (k % 5 == 0) doubled += line.substr(0, line.rfind(' ')) + " 12.5\n";
        at = end;
    }
    ASSERT_TRUE(WriteWholeFile(survey, doubled));
    const std::string common = "--large --quiet --metric '" + survey + "' --grid-lines 401,512000,5,321,5401000,5";
    ASSERT_EQ(std::system((tool + " " + common + " --geotiff '" + own + "/whole.tif'").c_str()), 0);
    // The plan writes each tile's points beside it; the tiles read those.
    ASSERT_EQ(std::system((tool + " " + common + " --tiles 2,2 --tile-plan '" + own + "/plan.json'").c_str()), 0);
    const std::string tiles = "cd '" + own + "' && parallel --will-cite -j4 '" + tool +
                              " --large --quiet --tiles 2,2 --tile {1},{2} --tile-plan plan.json"
                              " --geotiff tile_{1}_{2}.tif' ::: 0 1 ::: 0 1 && gdalbuildvrt -q mosaic.vrt tile_*.tif";
    ASSERT_EQ(std::system(("bash -c \"" + tiles + "\"").c_str()), 0);
    const std::string whole = Heights(own + "/whole.tif", own);
    ASSERT_EQ(Lines(whole).size(), 401u * 321u);
    EXPECT_TRUE(whole == Heights(own + "/mosaic.vrt", own));
    // A tile that reads the survey itself is the same tile.
    ASSERT_EQ(std::system((tool + " " + common + " --tiles 2,2 --tile 1,0 --tile-plan '" + own +
                           "/plan.json' --geotiff '" + own + "/read.tif'")
                              .c_str()),
              0);
    EXPECT_TRUE(Heights(own + "/read.tif", own) == Heights(own + "/tile_1_0.tif", own));
    // A plan made from other options is refused by the tile.
    const BatchRun other = Run({"--large", "--quiet", "--metric", survey, "--distance", "300", "--tiles", "2,2",
                                "--tile", "0,0", "--tile-plan", own + "/plan.json", "--geotiff", own + "/no.tif"});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("was made for other points or generation options"), std::string::npos) << other.err;
}

}  // namespace
