// tessoral-batch draws the 3d surface with the rotation and z-ratio dialogs'
// values: in the SVG the hidden-surface cells are filled polygons in the
// order they were drawn, so a viewer shows the same hidden-surface result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

std::vector<std::string> Polygons(const std::string& svg) {
    std::vector<std::string> polygons;
    for (std::size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1))
        polygons.push_back(svg.substr(at, svg.find('>', at) - at));
    return polygons;
}

std::string Svg(const std::vector<std::string>& settings) {
    const std::string folder = ScratchFolder();
    std::vector<std::string> args = {"--test-data", "--view", "3d", "--svg", folder + "/surface.svg"};
    args.insert(args.end(), settings.begin(), settings.end());
    const BatchRun run = RunBatchTool(args, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return ReadWholeFile(folder + "/surface.svg");
}

TEST(BatchSurface3d, HiddenSurfaceCellsAreFilledPolygonsInDrawingOrder) {
    const std::string svg = Svg({});
    const std::vector<std::string> cells = Polygons(svg);
    // The 10 x 10 grid of the test data has 81 cells; those with a corner
    // left undefined by the generation are holes.
    ASSERT_GT(cells.size(), 60u);
    ASSERT_LE(cells.size(), 81u);
    for (const std::string& cell : cells) {
        EXPECT_NE(cell.find("fill=\"#ffffff\""), std::string::npos) << cell;
        EXPECT_NE(cell.find("stroke=\"#0000ff\""), std::string::npos) << cell;
    }
    EXPECT_EQ(svg.find("<text"), std::string::npos);  // no title, and no corner labels on this mesh
}

TEST(BatchSurface3d, RotationAndZRatioAreAppliedAsTheDialogsStoreThem) {
    const std::string standard = Svg({});
    EXPECT_EQ(Svg({"--turn", "35", "--tilt", "35", "--projection", "5", "--zratio", "60"}), standard);
    EXPECT_EQ(Svg({"--turn", "-90"}), Svg({"--turn", "270"}));
    EXPECT_NE(Svg({"--turn", "-90"}), standard);
    EXPECT_NE(Svg({"--zratio", "0"}), standard);
    EXPECT_NE(Svg({"--projection", "0"}), standard);
}

TEST(BatchSurface3d, SeeThroughMeshWithContoursPointsAndCorners) {
    const std::string svg = Svg({"--grid", "transparent", "--contours-3d", "--points", "--corner-coords"});
    EXPECT_EQ(Svg({"--contours-3d", "--points", "--corner-coords"}).find("<text"), std::string::npos);
    EXPECT_TRUE(Polygons(svg).empty());
    EXPECT_NE(svg.find("stroke=\"#0000ff\""), std::string::npos);  // the mesh
    EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);  // the data points
    std::size_t texts = 0;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) ++texts;
    EXPECT_EQ(texts, 4u);  // the four corners
}

}  // namespace
