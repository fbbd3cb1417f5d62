// GDAL as a plugin: neither program links it, a run loads it only for the
// outputs that need it, the plugin is found where the build and an
// installation put it, and a missing or broken one is named with what to
// install.  --contours writes the GIS contours with --crs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "batch/batch_runner.h"
#include "support/ogr_readback.h"
#include "support/test_paths.h"

namespace {

// The dynamic loader's report of every library it loads goes to stderr.
bool LoadsGdal(const std::vector<std::string>& args, const std::string& folder) {
    const BatchRun run = RunBatchTool(args, folder, [] { return setenv("LD_DEBUG", "files", 1) == 0; });
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    return run.err.find("libgdal.so") != std::string::npos;
}

TEST(BatchGdal, LoadedOnlyForItsOutputs) {
    for (const char* program : {"/tessoral-batch", "/tessoral"})
        EXPECT_EQ(CommandOutput(std::string("ldd '") + TESSORAL_BINARY_DIR + program + "'").find("libgdal"),
                  std::string::npos)
            << program;
    const std::string folder = ScratchFolder();
    EXPECT_FALSE(LoadsGdal(LatticeRun({"--xyz", folder + "/a.xyz", "--dxf", folder + "/a.dxf"}), folder));
    EXPECT_TRUE(LoadsGdal(LatticeRun({"--contours", folder + "/a.gpkg"}), folder));
    EXPECT_TRUE(LoadsGdal(LatticeRun({"--geotiff", folder + "/a.tif"}), folder));
}

// A copy of the tool without the plugin, then with it where cmake --install
// puts it, then with a file of that name that is no library.
TEST(BatchGdal, PluginIsFoundWhereInstalledAndNamedWhenMissing) {
    namespace fs = std::filesystem;
    const std::string root = ScratchFolder();
    fs::create_directories(root + "/bin");
    fs::copy_file(BatchExecutable(), root + "/bin/tessoral-batch");
    const std::string run = "'" + root + "/bin/tessoral-batch' --metric '" + TestDataPath("batch_lattice.txt") +
                            "' --geotiff '" + root + "/out.tif' 2>&1; echo status $?";

    EXPECT_EQ(CommandOutput(run),
              "Tessoral: Writing a GeoTIFF needs Tessoral's GDAL plugin libtessoral-gdal.so, which is neither "
              "beside the program nor in ../lib/tessoral from it: install Tessoral again (cmake --install). \n"
              "status 1\n");
    EXPECT_FALSE(fs::exists(root + "/out.tif"));

    fs::create_directories(root + "/lib/tessoral");
    fs::copy_file(std::string(TESSORAL_BINARY_DIR) + "/libtessoral-gdal.so",
                  root + "/lib/tessoral/libtessoral-gdal.so");
    EXPECT_EQ(CommandOutput(run), "status 0\n");
    EXPECT_TRUE(fs::exists(root + "/out.tif"));

    ASSERT_TRUE(WriteWholeFile(root + "/bin/libtessoral-gdal.so", "not a library"));
    const std::string broken = CommandOutput(run);
    EXPECT_EQ(broken.rfind("Tessoral: Writing a GeoTIFF needs GDAL, which could not be loaded (", 0), 0u) << broken;
    EXPECT_NE(broken.find("): install the Debian package libgdal"), std::string::npos) << broken;
    EXPECT_NE(broken.find("status 1\n"), std::string::npos);
}

TEST(BatchGdal, ContoursWithTheirCoordinateSystem) {
    const std::string folder = ScratchFolder();
    const std::string path = folder + "/c.shp";
    BatchRun run = RunBatchTool(LatticeRun({"--contours", path, "--levels", "4", "--crs", "EPSG:32610"}), folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<OgrLine> lines = ReadLinesWithOgr(path);
    ASSERT_FALSE(lines.empty());
    std::set<double> levels;
    for (const OgrLine& line : lines) {
        levels.insert(line.level);
        EXPECT_GE(line.points.size(), 2u);
        for (const auto& [x, y] : line.points) {
            EXPECT_TRUE(x >= 1000 && x <= 1020 && y >= 2000 && y <= 2030) << x << "," << y;
        }
    }
    EXPECT_EQ(levels.size(), 4u);
    EXPECT_NE(CommandOutput("ogrinfo -so -al '" + path + "'").find("UTM zone 10N"), std::string::npos);

    // No grid: message 25, as the other outputs give it.
    run = RunBatchTool(LatticeRun({"--no-generate", "--contours", folder + "/none.gpkg"}), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Tessoral: The grid has not been generated yet. Command ignored. \n");

    run = RunBatchTool(LatticeRun({"--xyz", folder + "/a.xyz", "--crs", "EPSG:32610"}), folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--geotiff and --contours"), std::string::npos) << run.err;
}

}  // namespace
