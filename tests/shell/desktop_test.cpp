// The program on a desktop: the command line, files given and dropped, the
// recent files, and what the window remembers between runs.
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "files/LOADDATA.h"
#include "model/GRID.h"
#include "platform/dropped_files.h"
#include "platform/profile.h"
#include "shell/TESSORAL_desktop.h"
#include "shell/main_window_fixture.h"
#include "support/test_paths.h"

namespace {

ProgramCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tessoral");
    return ParseProgramArguments(int(args.size()), args.data());
}

TEST(ProgramCommandLineTest, FilesAreReadByExtensionOrTheReaderBeforeThem) {
    const ProgramCommandLine line = Parse(
        {"a.txt", "b.GRD", "c.nos", "d.Dca", "e.csv", "--nos", "f.txt", "g.grd", "--metric", "h.csv", "--", "--csv"});
    ASSERT_EQ(line.outcome, ProgramCommandLine::Outcome::Run);
    const std::vector<FileKind> kinds = {FileKind::Metric, FileKind::Grid,   FileKind::Nos,
                                         FileKind::Dca,    FileKind::Csv,    FileKind::Nos,
                                         FileKind::Nos,    FileKind::Metric, FileKind::Metric};
    ASSERT_EQ(line.files.size(), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(line.files[k].kind, kinds[k]) << line.files[k].path;
    EXPECT_EQ(line.files.back().path, "--csv");  // after "--" a name is a file
    EXPECT_FALSE(line.noSettings);

    const ProgramCommandLine options = Parse({"--no-settings", "--columns", "E,N,2", "-", "--csv", "p"});
    EXPECT_TRUE(options.noSettings);
    EXPECT_EQ(options.columns, "E,N,2");
    ASSERT_EQ(options.files.size(), 2u);
    EXPECT_EQ(options.files[0].path, "-");

    EXPECT_EQ(Parse({"x", "--help"}).outcome, ProgramCommandLine::Outcome::Help);
    EXPECT_EQ(Parse({"--version"}).outcome, ProgramCommandLine::Outcome::Version);
    struct Refused {
        std::vector<const char*> args;
        const char* error;
    };
    const Refused refused[] = {
        {{"--grid", "a"}, "unknown option \"--grid\""},
        {{"--columns"}, "--columns needs X,Y,Z: three column names or numbers"},
        {{"--columns", "x,,z"}, "--columns needs X,Y,Z: three column names or numbers"},
        {{"--columns", "x,y"}, "--columns needs X,Y,Z: three column names or numbers"},
    };
    for (const Refused& r : refused) {
        const ProgramCommandLine line = Parse(r.args);
        EXPECT_EQ(line.outcome, ProgramCommandLine::Outcome::UsageError);
        EXPECT_EQ(line.error, r.error);
    }
}

// A path as the menu shows it: one longer than 60 characters loses its middle.
std::string Shown(const std::string& path) {
    return path.size() <= 60 ? path : path.substr(0, 20) + "..." + path.substr(path.size() - 37);
}

class DesktopTest : public MainWindowTest {
protected:
    void TearDown() override {
        CsvColumnNames("x,y,z");
        MainWindowTest::TearDown();
    }
    // The loop as it runs: files waiting are opened one at a time once nothing else is to be done.
    void RunWithWaitingFiles() {
        do Run();
        while (OpenNextWaitingFile(main));
    }
    std::vector<std::string> RecentItems() const {
        std::vector<std::string> texts;
        for (const auto& bar : platform->windows[main].menu.bar)
            for (const auto& item : bar.items)
                if (item.id == CmdRecentFiles)
                    for (const auto& entry : item.items) texts.push_back(entry.text);
        return texts;
    }
    std::string folder = ScratchFolder();
};

// Files given on the command line are read in turn once the window is
// there, each generated before the next is read: the last one stays shown,
// each one read becomes a recent file.
TEST_F(DesktopTest, GivenFilesOpenInTurnAndBecomeRecentFiles) {
    const std::string points = TestDataPath("gui_five_points.txt");
    const std::string csv = folder + "/survey.csv";
    WriteWholeFile(csv, "id,east,north,depth\n1,0,0,1\n2,10,0,2\n3,0,10,3\n4,10,10,4\n");
    ProgramCommandLine line = Parse({points.c_str(), "--columns", "east,north,depth", csv.c_str()});
    UseCommandLine(line);
    RunWithWaitingFiles();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(std::string(FileName), csv);
    EXPECT_EQ(ScatterData.Size(), 4);
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(RecentItems(), (std::vector<std::string>{"1  " + Shown(csv), "2  " + Shown(points)}));
    EXPECT_EQ(GetProfileString("RecentFiles/1"), "csv " + csv);
    EXPECT_FALSE(OpenNextWaitingFile(main));  // each is opened once
}

// At most eight, the newest first, each once; the one chosen opens with the
// reader it was read with, and one that is no longer there changes nothing.
TEST_F(DesktopTest, RecentFilesKeepTheEightNewestOnceAndOpenWithTheirReader) {
    EXPECT_TRUE(RecentItems().empty());
    for (int k = 0; k < 10; ++k) AddRecentFile(main, FileKind::Metric, (folder + "/f" + std::to_string(k)).c_str());
    const std::string points = TestDataPath("gui_five_points.txt");
    AddRecentFile(main, FileKind::Dca, points.c_str());
    AddRecentFile(main, FileKind::Metric, (folder + "/f7").c_str());
    const std::vector<std::string> items = RecentItems();
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], "1  " + Shown(folder + "/f7"));
    EXPECT_EQ(items[1], "2  " + Shown(points) + " (dca)");  // not the reader its name would choose
    EXPECT_EQ(items[2], "3  " + Shown(folder + "/f9"));
    EXPECT_EQ(items[7], "8  " + Shown(folder + "/f3"));

    WriteProfileString("RecentFiles/2", "metric " + points);  // as another run left it
    Command(CmdRecentFileFirst + 1);
    EXPECT_EQ(std::string(FileName), points);
    EXPECT_EQ(ScatterData.Size(), 5);
    EXPECT_EQ(RecentItems()[0], "1  " + Shown(points));

    Command(CmdRecentFileFirst + 1);  // f7, which is not there
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot open file to input scattered data points. "});
    EXPECT_EQ(std::string(FileName), points);
    EXPECT_EQ(ScatterData.Size(), 5);

    WriteProfileString("RecentFiles/1", "nonsense");  // not an entry of ours: left out
    ShowRecentFiles(main);
    EXPECT_EQ(RecentItems().size(), 7u);
}

TEST_F(DesktopTest, DroppedFilesOpenByTheirExtension) {
    EXPECT_TRUE(platform->windows[main].acceptsDrops);
    const std::string grid = folder + "/dropped.grd";
    WriteWholeFile(grid, ReadWholeFile(TestDataPath("batch_grid.grd")));
    NativeFilesDropped(main, {TestDataPath("gui_five_points.txt"), grid});
    RunWithWaitingFiles();
    EXPECT_EQ(std::string(FileName), grid);
    EXPECT_EQ(Zgrid.xsize(), 4);
    EXPECT_EQ(RecentItems().size(), 2u);

    // One dropped while a grid is generated waits for the generation's end.
    Command(CmdLoadTestData);
    PostMessage(main, WM_COMMAND, CmdGenerateGrid, 0);
    int exitCode = 0;
    while (!DoGenerateGrid) MessageLoopPass(exitCode);
    NativeFilesDropped(main, {TestDataPath("gui_five_points.txt")});
    MessageLoopPass(exitCode);  // the drop
    EXPECT_EQ(std::string(FileName), "Internal test data");
    RunWithWaitingFiles();
    EXPECT_EQ(std::string(FileName), TestDataPath("gui_five_points.txt"));
    EXPECT_EQ(GridGeneratedOK, 1);
}

// The window's place and the coordinate system always; the View and Edit
// settings only once asked to, through the functions the menus and the
// dialogs use.
TEST_F(DesktopTest, PlaceAndSettingsAreRememberedBetweenRuns) {
    CoordinateSystem("EPSG:32610");
    platform->windows[main].request.x = 30;
    platform->windows[main].request.y = 40;
    platform->windows[main].request.width = 700;
    platform->windows[main].request.height = 500;
    RememberOnExit(main);
    int x = 0, y = 0, width = 0, height = 0;
    UINT style = 0;
    RememberedWindowPlace(x, y, width, height, style);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(height, 500);
    EXPECT_EQ(style, 0u);
    EXPECT_EQ(GetProfileString("View/ContourLabels", "none"), "none");  // not asked to
    CoordinateSystem("");
    RestoreRemembered(main);
    EXPECT_EQ(CoordinateSystem(), "EPSG:32610");
    CoordinateSystem("");  // cleared, it stays clear in the next run
    RememberOnExit(main);
    CoordinateSystem("EPSG:4326");
    RestoreRemembered(main);
    EXPECT_EQ(CoordinateSystem(), "");

    Command(CmdRememberSettings);
    EXPECT_TRUE(Checked(CmdRememberSettings));
    Command(CmdContourLabels);
    Command(CmdTransparentGrid);
    GridSizeRatio(7);
    RotationOK(main, RotationFields{50, -20, 3});
    RememberOnExit(main);

    // The next run starts from the start-up values.
    Command(CmdContourLabels);
    Command(CmdHiddenGrid);
    GridSizeRatio(4);
    RotationOK(main, RotationFields{35, 35, 5});
    RestoreRemembered(main);
    EXPECT_TRUE(Checked(CmdRememberSettings));
    EXPECT_TRUE(Checked(CmdContourLabels));
    EXPECT_TRUE(Checked(CmdTransparentGrid));
    EXPECT_FALSE(Checked(CmdHiddenGrid));
    EXPECT_EQ(GridSizeRatio(), 7);
    EXPECT_EQ(Turn, -20.0f);
    EXPECT_EQ(Tilt, 50.0f);

    // Unchecked, they are kept but no longer applied.
    Command(CmdRememberSettings);
    Command(CmdContourLabels);
    RestoreRemembered(main);
    EXPECT_FALSE(Checked(CmdRememberSettings));
    EXPECT_FALSE(Checked(CmdContourLabels));
    GridSizeRatio(4);
    RotationOK(main, RotationFields{35, 35, 5});
    Command(CmdHiddenGrid);
}

}  // namespace
