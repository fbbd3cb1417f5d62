// tessoral-batch --dxf draws what the view and the drawing switches say, and
// --geotiff writes the grid as a georeferenced raster; both files are read
// back with GDAL's tools.  The lattice of batch_outputs_test.cpp: 3 x 4 grid
// lines, the top row undefined, so the grid has 6 + 6 segments; 9 points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "batch/batch_runner.h"
#include "support/ogr_readback.h"
#include "support/test_paths.h"

namespace {

// Entities of the contour layers, all levels together, and the number of those layers.
std::pair<int, int> ContourTotals(const std::map<std::string, int>& counts) {
    int lines = 0, layers = 0;
    for (const auto& [key, count] : counts)
        if (key.rfind("LINE CONTOUR", 0) == 0) lines += count, layers += 1;
    return {lines, layers};
}

TEST(BatchDrawing, DxfFollowsTheViewAndTheSwitches) {
    struct Case {
        std::vector<std::string> options;
        std::map<std::string, int> others;  // entities outside the contour layers
        bool contours;
    };
    const Case cases[] = {
        {{}, {{"LINE GRID", 12}}, true},  // the start-up switches: grid and contours
        {{"--view", "3d"}, {{"LINE GRID", 12}}, false},
        {{"--view", "3d", "--contours-3d", "--grid", "transparent"}, {{"LINE GRID", 12}}, true},
        {{"--grid", "none", "--points"}, {{"POINT SCATDATA", 9}}, true},
        {{"--view=3d", "--points", "--label-xy", "--label-z", "--grid=none"},
         {{"POINT SCATDATA", 9}, {"TEXT SCATDATA", 9}},
         false},
    };
    for (const Case& c : cases) {
        const std::string folder = ScratchFolder();
        std::vector<std::string> extra = {"--dxf", folder + "/out.dxf"};
        extra.insert(extra.end(), c.options.begin(), c.options.end());
        const BatchRun run = RunBatchTool(LatticeRun(extra), folder);
        const std::string name = c.options.empty() ? "defaults" : c.options.front() + "...";
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.err, "") << name;

        const OgrDxf read = ReadDxfWithOgr(folder + "/out.dxf");
        std::map<std::string, int> others;
        for (const auto& [key, count] : read.counts)
            if (key.rfind("LINE CONTOUR", 0) != 0) others[key] = count;
        EXPECT_EQ(others, c.others) << name;
        const auto [lines, layers] = ContourTotals(read.counts);
        if (c.contours) {
            EXPECT_EQ(layers, 10) << name;  // one layer per level
            EXPECT_GT(lines, 10) << name;
        } else {
            EXPECT_EQ(lines, 0) << name;
        }
    }
    const std::string folder = ScratchFolder();
    RunBatchTool(LatticeRun({"--dxf", folder + "/out.dxf", "--points", "--label-xy", "--label-z"}), folder);
    EXPECT_EQ(ReadDxfWithOgr(folder + "/out.dxf").lastText["SCATDATA"], "1020,2020,18");
}

// A grid file brings no data points (the store holds two): no POINT, even
// with the points switched on.
TEST(BatchDrawing, LoadedGridGivesNoPoints) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool({"--load-grid", TestDataPath("batch_grid.grd"), "--no-generate", "--points",
                                       "--label-z", "--dxf", folder + "/out.dxf"},
                                      folder);
    EXPECT_EQ(run.status, 0) << run.err;
    const OgrDxf read = ReadDxfWithOgr(folder + "/out.dxf");
    EXPECT_EQ(read.counts.count("POINT SCATDATA") + read.counts.count("TEXT SCATDATA"), 0u);
    EXPECT_GT(read.counts.count("LINE GRID"), 0u);
}

TEST(BatchDrawing, OutputsNeedAGrid) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool({"--metric", TestDataPath("batch_lattice.txt"), "--no-generate", "--dxf",
                                       folder + "/out.dxf", "--geotiff", folder + "/out.tif"},
                                      folder);
    EXPECT_EQ(run.status, 1);
    const std::string box = "Tessoral: The grid has not been generated yet. Command ignored. \n";
    EXPECT_EQ(run.err, box + box);
    EXPECT_FALSE(FileExists(folder + "/out.dxf"));
}

TEST(BatchDrawing, DxfWriteFailureIsReported) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool(LatticeRun({"--dxf", "/dev/full"}), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Write failure: Error writing DXF output to the file /dev/full. Output terminated. \n");
}

// Pixel-is-point: the geotransform gives the top left pixel's corner, half a
// cell (5) left of x 1000 and above the top grid line y 2030.
TEST(BatchDrawing, GeoTiffHoldsTheNodesAtTheirMapCoordinates) {
    const std::string folder = ScratchFolder();
    const std::string tif = folder + "/out.tif";
    const BatchRun run = RunBatchTool(LatticeRun({"--geotiff", tif, "--crs", "EPSG:32610"}), folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::string info = CommandOutput("gdalinfo '" + tif + "'");
    EXPECT_NE(info.find("Size is 3, 4"), std::string::npos) << info;
    EXPECT_NE(info.find("Origin = (995.000000000000000,2035.000000000000000)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pixel Size = (10.000000000000000,-10.000000000000000)"), std::string::npos);
    EXPECT_NE(info.find("AREA_OR_POINT=Point"), std::string::npos);
    EXPECT_NE(info.find("Type=Float32"), std::string::npos);
    EXPECT_NE(info.find("NoData Value=-99999"), std::string::npos);
    EXPECT_NE(info.find("UTM zone 10N"), std::string::npos);

    // Node values in input units at map coordinates: x,y -> z.
    const std::pair<const char*, const char*> nodes[] = {
        {"1000 2000", "10"},   {"1010 2000", "12.5"},   {"1020 2010", "15"},
        {"1010 2020", "17.5"}, {"1000 2030", "-99999"},  // the undefined top row
    };
    for (const auto& [at, z] : nodes) {
        const std::string value = CommandOutput("gdallocationinfo -valonly -geoloc '" + tif + "' " + at);
        EXPECT_EQ(value, std::string(z) + "\n") << at;
    }
}

// A coordinate system that GeoTIFF keys cannot hold (Equal Earth) goes into
// GDAL's side file, named after the final file and put in place with it; a
// later file without one takes the side file of the old one away.
TEST(BatchDrawing, GeoTiffSideFileIsNamedAfterTheFile) {
    const std::string folder = ScratchFolder();
    const std::string tif = folder + "/out.tif";
    BatchRun run = RunBatchTool(LatticeRun({"--geotiff", tif, "--crs", "EPSG:8857"}), folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FileExists(tif + ".aux.xml"));
    EXPECT_NE(CommandOutput("gdalinfo '" + tif + "'").find("Equal Earth Greenwich"), std::string::npos);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"out.tif", "out.tif.aux.xml", "stdout.txt", "stderr.txt"}));

    run = RunBatchTool(LatticeRun({"--geotiff", tif, "--crs", "EPSG:32610"}), folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(FileExists(tif + ".aux.xml"));
    EXPECT_NE(CommandOutput("gdalinfo '" + tif + "'").find("UTM zone 10N"), std::string::npos);
}

TEST(BatchDrawing, GeoTiffRefusals) {
    const std::string folder = ScratchFolder();
    BatchRun run = RunBatchTool(LatticeRun({"--geotiff", folder + "/a.tif", "--crs", "EPSG:nonsense"}), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Write failure: Error writing GeoTIFF output to the file " + folder +
                           "/a.tif (unknown coordinate system EPSG:nonsense). Output terminated. "),
              std::string::npos)
        << run.err;

    // A raster needs evenly spaced grid lines; a grid file may have others.
    const std::string grid = folder + "/uneven.grd";
    ASSERT_TRUE(WriteWholeFile(grid,
                               "3 3 0e+00\r\n0e+00 1e+00 5e+00 \r\n0e+00 1e+00 2e+00 \r\n"
                               "1e+00 2e+00 3e+00 4e+00 5e+00 6e+00 7e+00 8e+00 9e+00 \r\n"));
    run = RunBatchTool({"--load-grid", grid, "--no-generate", "--geotiff", folder + "/b.tif"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Write failure: Error writing GeoTIFF output to the file " + folder +
                           "/b.tif (the grid lines are not evenly spaced). Output terminated. \n");

    run = RunBatchTool({"--test-data", "--crs", "EPSG:4326"}, folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--geotiff"), std::string::npos);
}

}  // namespace
