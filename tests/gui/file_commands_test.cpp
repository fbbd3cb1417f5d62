// The File menu's grid commands in the window: message 25 before a grid
// exists; after one, the DXF drawing, the grid file round trip behind the
// "Reading input data... " notice, the two exports, and the GeoTIFF and the
// GIS contours with the window's coordinate system.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include "contour/contour_recorder.h"
#include "gui/program_fixture.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/ogr_readback.h"
#include "support/test_paths.h"

namespace {

class FileCommandsTest : public ProgramTest {
protected:
    // Answers the next file prompt with `path`, typed into its name field;
    // `then` runs right after, before the command goes on.
    void AnswerPromptWith(const std::string& path, std::function<void()> then = {}) {
        WhenModalShows([this, path, then](QWidget* modal) {
            auto* prompt = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(prompt, nullptr);
            titles.push_back(prompt->windowTitle().toStdString());
            auto* name = prompt->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(path));
            QMetaObject::invokeMethod(prompt, "accept");
            if (then) then();
        });
    }
    static bool NoticeShows() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->windowTitle() != "WAIT") continue;
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text() == "Reading input data... ") return true;
        }
        return false;
    }
    void GenerateTestGrid() {
        Choose(CmdLoadTestData);
        ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
        ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
        ASSERT_EQ(GridGeneratedOK, 1);
    }
    // Chooses `id` with a file prompt answered by `path`; true once the command is done.
    bool ChooseWithFile(unsigned id, const std::string& path, std::function<void()> then = {}) {
        const std::size_t before = titles.size();
        AnswerPromptWith(path, then);
        Choose(id);
        return RunUntil([&] { return titles.size() > before; }) && RunUntilIdle();
    }
    std::vector<std::string> titles;
};

TEST_F(FileCommandsTest, OutputsWithoutAGridShowMessage25) {
    for (unsigned id : {CmdSaveGrid, CmdSaveXYZ, CmdSaveERMapper, CmdOutputDXF, CmdSaveGisContours, CmdSaveGeoTiff}) {
        std::string shown;
        WhenModalShows([&](QWidget* box) {
            shown = BoxText(box);
            PressOk(box);
        });
        Choose(id);
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); })) << id;
        EXPECT_EQ(shown, "The grid has not been generated yet. Command ignored. ") << id;
    }
    EXPECT_TRUE(titles.empty());
}

TEST_F(FileCommandsTest, GridCommandsWriteAndReadTheirFiles) {
    GenerateTestGrid();
    const std::string folder = ScratchFolder();

    // The drawing of the 2d map with the start-up switches: grid and contours.
    ASSERT_TRUE(ChooseWithFile(CmdOutputDXF, folder + "/map.dxf"));
    EXPECT_EQ(titles.back(), "Generate DXF output to file");
    const OgrDxf drawing = ReadDxfWithOgr(folder + "/map.dxf");
    int segments = 0;  // between neighbouring defined nodes of the 10 x 10 grid
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            if (Zgrid.z(i, j) < 0) continue;
            segments += (i < 9 && Zgrid.z(i + 1, j) >= 0) + (j < 9 && Zgrid.z(i, j + 1) >= 0);
        }
    EXPECT_GT(segments, 100);
    EXPECT_EQ(drawing.counts.at("LINE GRID"), segments);
    int contourLayers = 0;
    for (const auto& [key, count] : drawing.counts) contourLayers += key.rfind("LINE CONTOUR", 0) == 0;
    EXPECT_EQ(contourLayers, 10);

    ASSERT_TRUE(ChooseWithFile(CmdSaveGrid, folder + "/grid.grd"));
    EXPECT_EQ(titles.back(), "Save grid data to file");
    ASSERT_TRUE(ChooseWithFile(CmdSaveXYZ, folder + "/grid.xyz"));
    ASSERT_TRUE(ChooseWithFile(CmdSaveERMapper, folder + "/grid.ers"));
    EXPECT_FALSE(ReadWholeFile(folder + "/grid.xyz").empty());
    EXPECT_FALSE(ReadWholeFile(folder + "/grid").empty());

    // Loading the saved grid gives it back, without a generation; the notice is gone after.
    const float before = Zgrid.z(4, 5);
    Zgrid.zset(4, 5, 0);
    GridGeneratedOK = 0;
    ASSERT_TRUE(ChooseWithFile(CmdLoadGrid, folder + "/grid.grd"));
    EXPECT_EQ(titles.back(), "Open grid data file");
    EXPECT_NEAR(Zgrid.z(4, 5), before, 1e-6 * before);  // the file keeps seven digits
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    EXPECT_FALSE(NoticeShows());
    EXPECT_STREQ(FileName, (folder + "/grid.grd").c_str());
}

// Names typed without an extension get the prompt's first type's; the
// GIS contours are the lines of the levels the window shows.
TEST_F(FileCommandsTest, GeoTiffAndGisContoursRecordTheCoordinateSystem) {
    GenerateTestGrid();
    const std::string folder = ScratchFolder();
    CoordinateSystem("EPSG:32610");
    ASSERT_TRUE(ChooseWithFile(CmdSaveGeoTiff, folder + "/grid"));
    EXPECT_EQ(titles.back(), "Save grid as GeoTIFF");
    const std::string raster = CommandOutput("gdalinfo '" + folder + "/grid.tif'");
    EXPECT_NE(raster.find("Size is 10, 10"), std::string::npos) << raster;
    EXPECT_NE(raster.find("UTM zone 10N"), std::string::npos);

    ShownLevels.NumberOfContours = 3;
    ASSERT_TRUE(ChooseWithFile(CmdSaveGisContours, folder + "/lines"));
    EXPECT_EQ(titles.back(), "Save contours for GIS");
    const std::vector<OgrLine> lines = ReadLinesWithOgr(folder + "/lines.gpkg");
    std::size_t traced = 0;
    for (int k = 0; k < 3; ++k)
        for (const Polyline& line : TraceLevel(Zgrid, ShownLevels.ContourLines[k])) traced += line.size() > 1;
    EXPECT_GT(traced, 0u);
    EXPECT_EQ(lines.size(), traced);
    EXPECT_NE(CommandOutput("ogrinfo -so -al '" + folder + "/lines.gpkg'").find("UTM zone 10N"), std::string::npos);
    CoordinateSystem("");
}

// An unreadable grid file: the reader's report, and no grid afterwards, so
// the outputs refuse with message 25 until one is made again.
TEST_F(FileCommandsTest, UnreadableGridFileKeepsTheGridShown) {
    GenerateTestGrid();
    const std::string folder = ScratchFolder();
    ASSERT_TRUE(WriteWholeFile(folder + "/bad.grd", "3 3 zero\r\n"));
    std::string shown;
    ASSERT_TRUE(ChooseWithFile(CmdLoadGrid, folder + "/bad.grd", [&] {
        WhenModalShows([&](QWidget* box) {
            shown = BoxText(box);
            PressOk(box);
        });
    }));
    EXPECT_EQ(shown.rfind("Error reading a grid from file " + folder + "/bad.grd", 0), 0u) << shown;
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(Zgrid.xsize(), 10);
    EXPECT_FALSE(NoticeShows());
}

}  // namespace
