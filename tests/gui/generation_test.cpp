// Generation in idle time: the progress dialog, graying of the menus,
// Cancel, closing the window, pauses while a modal box is open, and the
// failures of the generation command.
#include <QPushButton>

#include <string>
#include <vector>

#include "base/parallel.h"
#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "gui/program_fixture.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/test_paths.h"
#include "views/PAINTCON_levels.h"

namespace {

std::vector<float> GridHeights() {
    std::vector<float> heights;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) heights.push_back(Zgrid.z(i, j));
    return heights;
}

std::vector<float> Levels() {
    return std::vector<float>(ShownLevels.ContourLines, ShownLevels.ContourLines + ShownLevels.NumberOfContours);
}

}  // namespace

// The program on one thread: one node per idle pass.
class GenerationTest : public ProgramTest {
protected:
    void SetUp() override {
        savedThreads = WorkerThreads(1);
        ProgramTest::SetUp();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        WorkerThreads(savedThreads);
    }
    int savedThreads = 1;

    // The menus a generation grays: File, View, Edit; Zoom, About, Help stay.
    void ExpectMenusGrayed(bool grayed) {
        for (int position = 0; position < 3; ++position)
            EXPECT_EQ(MenuBarPosition(position)->isEnabled(), !grayed) << "menu " << position;
        EXPECT_TRUE(MenuBarPosition(3)->isEnabled());
        EXPECT_TRUE(MenuAction(CmdAbout)->isEnabled());
        EXPECT_TRUE(MenuAction(CmdHelp)->isEnabled());
    }
    // Loads the test data and runs until `nodes` nodes of its 10 x 10 grid are done.
    void GenerateTestDataUpTo(int nodes) {
        Choose(CmdLoadTestData);
        ASSERT_TRUE(
            RunUntil([&] { return hGridgenDlgBox != nullptr && XpandPercentDone(RunningGeneration) >= nodes; }));
        ASSERT_EQ(XpandPercentDone(RunningGeneration), nodes);  // one node per idle pass
    }
};

TEST_F(GenerationTest, TestDataGivesATenByTenGridThroughTheProgressDialog) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    HWND dialog = hGridgenDlgBox;
    EXPECT_EQ(NativeWidget(dialog)->windowTitle().toStdString(), "Grid Generation in Progress");
    EXPECT_TRUE(NativeWidget(dialog)->isVisible());
    EXPECT_EQ(ControlText(dialog, IdGridgenStatus), "Presorting Data Points");
    EXPECT_EQ(ControlText(dialog, IdGridgenXsize), "10");
    EXPECT_EQ(ControlText(dialog, IdGridgenYsize), "10");
    EXPECT_EQ(ControlText(dialog, IdGridgenPoints), "10");
    EXPECT_EQ(ControlText(dialog, IdGridgenSample), "1");
    EXPECT_EQ(ControlText(dialog, IdGridgenDone), "0");
    EXPECT_EQ(ControlText(dialog, IdGridgenBandWidth), "0");
    EXPECT_EQ(ControlText(dialog, IdGridgenShell), "0");
    EXPECT_EQ(DoGenerateGrid, 1);
    EXPECT_EQ(GridGeneratedOK, 1);
    ExpectMenusGrayed(true);
    EXPECT_EQ(MainWidget()->windowTitle().left(30).toStdString(), "Tessoral - Internal test data.");

    ASSERT_TRUE(RunUntil([&] { return ControlText(dialog, IdGridgenStatus) == "Generating..."; }));
    EXPECT_EQ(XpandPercentDone(RunningGeneration), 0);  // the start command comes before the first node

    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(DoGenerateGrid, 0);
    EXPECT_EQ(GridGeneratedOK, 1);
    ExpectMenusGrayed(false);
    ASSERT_EQ(Zgrid.xsize(), 10);
    ASSERT_EQ(Zgrid.ysize(), 10);
    EXPECT_EQ(WindowsTitled("Grid Generation in Progress"), 0);
    ASSERT_TRUE(RunUntilIdle());  // the repaint that the finish asked for names the visible range
    EXPECT_EQ(MainWidget()->windowTitle().toStdString(), "Tessoral - Internal test data - x(1,10) y(1,10)");

    // The loop gave exactly what one call gives, and the levels span its range.
    const std::vector<float> stepped = GridHeights();
    EXPECT_GT(Levels().front(), Zgrid.zmin());
    EXPECT_LT(Levels().back(), Zgrid.zmax());
    Xpand(Zgrid, ScatterData);
    EXPECT_EQ(stepped, GridHeights());
}

TEST_F(GenerationTest, CancelPartWayKeepsThePartialGridAndSpreadsNewLevels) {
    // The whole grid first, for comparison.
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    const std::vector<float> whole = GridHeights();
    const std::vector<float> wholeLevels = Levels();

    GenerateTestDataUpTo(40);
    ExpectMenusGrayed(true);
    Press(hGridgenDlgBox, IDCANCEL);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    EXPECT_EQ(DoGenerateGrid, 0);
    EXPECT_EQ(GridGeneratedOK, 1);
    ExpectMenusGrayed(false);

    const std::vector<float> partial = GridHeights();
    ASSERT_EQ(partial.size(), 100u);
    for (std::size_t node = 0; node < partial.size(); ++node)
        EXPECT_EQ(partial[node], node < 40 ? whole[node] : -99999.0f) << node;
    const std::vector<float> levels = Levels();
    EXPECT_NE(levels, wholeLevels);
    ContourLinesSet(ShownLevels);  // what the partial grid itself gives
    EXPECT_EQ(levels, Levels());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(XpandPercentDone(RunningGeneration), 40);  // nothing ran after the Cancel
}

TEST_F(GenerationTest, ClosingTheMainWindowEndsTheGenerationFirst) {
    GenerateTestDataUpTo(30);
    bool enabledWhileWindowLived = false;
    QAction* file = MenuBarPosition(0);
    QObject::connect(file, &QAction::changed, [&] {
        if (file->isEnabled() && IsWindow(main)) enabledWhileWindowLived = true;
    });
    MainWidget()->close();
    ASSERT_TRUE(RunUntilQuit());
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(enabledWhileWindowLived);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    EXPECT_EQ(DoGenerateGrid, 0);
    EXPECT_EQ(XpandPercentDone(RunningGeneration), 30);
}

TEST_F(GenerationTest, GeneratingWithoutPointsShowsMessageNine) {
    std::string shown;
    WhenModalShows([&](QWidget* box) {
        shown = BoxText(box);
        PressOk(box);
    });
    Choose(CmdGenerateGrid);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(shown, "Cannot generate a grid. There are no data points. ");
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    EXPECT_EQ(DoGenerateGrid, 0);
    EXPECT_EQ(GridGeneratedOK, 0);
    ExpectMenusGrayed(false);
}

TEST_F(GenerationTest, MessageBoxFromTheDialogsHelpPausesTheGeneration) {
    GenerateTestDataUpTo(20);
    int whenShown = -1, whileShown = -1;
    std::string shown;
    WhenModalShows([&](QWidget* box) {
        whenShown = XpandPercentDone(RunningGeneration);
        shown = BoxText(box);
        QTimer::singleShot(300, [&, box = QPointer<QWidget>(box)] {
            whileShown = XpandPercentDone(RunningGeneration);
            if (box) PressOk(box);
        });
    });
    Press(hGridgenDlgBox, IdGridgenHelp);
    ASSERT_TRUE(RunUntil([&] { return whileShown >= 0 && hGridgenDlgBox == nullptr; }));
    EXPECT_EQ(shown.substr(0, 25), "Tessoral displays scatter");
    EXPECT_EQ(whenShown, 20);
    EXPECT_EQ(whileShown, 20);
    EXPECT_EQ(Zgrid.xsize(), 10);  // and then ran to the end
}

TEST_F(GenerationTest, AboutBoxPausesTheGenerationAndTheTimerRefreshesTheFigures) {
    GenerateTestDataUpTo(25);
    HWND dialog = hGridgenDlgBox;
    int whenShown = -1, whileShown = -1;
    WhenModalShows([&](QWidget* box) {
        whenShown = XpandPercentDone(RunningGeneration);
        EXPECT_EQ(box->windowTitle().toStdString(), "About Tessoral");
        // Held open past one period of the refresh timer.
        QTimer::singleShot(1300, [&, box = QPointer<QWidget>(box)] {
            whileShown = XpandPercentDone(RunningGeneration);
            if (box) PressOk(box);
        });
    });
    Choose(CmdAbout);
    // The tick that came while the box was open is handled before the next node.
    ASSERT_TRUE(RunUntil([&] { return whileShown >= 0 && ControlText(dialog, IdGridgenDone) == "25"; }));
    EXPECT_EQ(whenShown, 25);
    EXPECT_EQ(whileShown, 25);
    EXPECT_EQ(XpandPercentDone(RunningGeneration), 25);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
}

TEST_F(GenerationTest, WithoutATimerMessageSixShowsAndTheDialogStillCloses) {
    SetTimerCapacity(0);
    std::string shown;
    WhenModalShows([&](QWidget* box) {
        shown = BoxText(box);
        PressOk(box);
    });
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty() && hGridgenDlgBox == nullptr && !DoGenerateGrid; }));
    EXPECT_EQ(shown,
              "Too many clocks or timers - you must close this dialog box manually at the end of grid generation. ");
    EXPECT_EQ(WindowsTitled("Grid Generation in Progress"), 0);
    ExpectMenusGrayed(false);
}

TEST_F(GenerationTest, GeneratingWhileGeneratingIsReportedAndStartsAfresh) {
    GenerateTestDataUpTo(10);
    std::string caption, shown;
    WhenModalShows([&](QWidget* box) {
        caption = box->windowTitle().toStdString();
        shown = BoxText(box);
        PressOk(box);  // go on
    });
    // The menu is grayed; a posted command still reaches the window.
    PostMessage(main, WM_COMMAND, CmdGenerateGrid, 0);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty() && hGridgenDlgBox != nullptr; }));
    EXPECT_EQ(caption, "Assertion Failure");
    EXPECT_EQ(shown, "at line 399 in file TESSORAL: \"!DoGenerateGrid\"");
    EXPECT_EQ(WindowsTitled("Grid Generation in Progress"), 1);
    EXPECT_EQ(XpandPercentDone(RunningGeneration), 0);
    ExpectMenusGrayed(true);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    EXPECT_EQ(WindowsTitled("Grid Generation in Progress"), 0);
    ExpectMenusGrayed(false);
}

// On several threads an idle pass computes a block of nodes: whenever the
// loop looks, and after a Cancel, the grid and the progress figures are those
// the one-thread program has after as many nodes; a run to the end gives its
// grid.
class GenerationOnThreadsTest : public ProgramTest {
protected:
    void SetUp() override {
        savedThreads = WorkerThreads(4);
        ProgramTest::SetUp();
        // 3000 soundings on a lattice, every fifth one repeated with another z.
        std::string text;
        for (int k = 0; k < 3000; ++k) {
            const int at = k % 5 == 4 ? k - 1 : k;
            text += std::to_string(100 + (at % 60) * 7) + " " + std::to_string(200 + (at / 60) * 5) + " " +
                    std::to_string(10 + (k * 37) % 23) + "\n";
        }
        path = ScratchFolder() + "/threads.txt";
        ASSERT_TRUE(WriteWholeFile(path, text));
    }
    void TearDown() override {
        ProgramTest::TearDown();
        WorkerThreads(savedThreads);
    }

    // Reads the file afresh: a new grid of undefined nodes.
    void Read() {
        HWND window = main;
        ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    }

    struct Figures {
        int done, bandWidth, shell;
        bool operator==(const Figures&) const = default;
        friend void PrintTo(const Figures& f, std::ostream* out) {
            *out << f.done << " % done, bandwidth " << f.bandWidth << ", shell " << f.shell;
        }
    };
    static Figures Now(const XpandRun& run) {
        return {XpandPercentDone(run), XpandBandWidth(run), XpandPercentShell(run)};
    }

    int savedThreads = 1;
    std::string path;
};

TEST_F(GenerationOnThreadsTest, BlocksOfNodesGiveTheOneThreadGridFiguresAndCancel) {
    // The one-thread program, node by node: the heights and the figures after each node.
    Read();
    const int saved = WorkerThreads(1);
    std::vector<Figures> figures;
    {
        XpandRun run = XpandInit(Zgrid, ScatterData, XpandProgramSettings());
        figures.push_back(Now(run));
        while (XpandPoint(run, Zgrid, ScatterData)) figures.push_back(Now(run));
        figures.push_back(Now(run));  // the last node is not counted
    }
    const std::vector<float> whole = GridHeights();
    WorkerThreads(saved);
    ASSERT_GT(whole.size(), 5000u);

    // Cancelled a third of the way.
    Read();
    StartGeneration(main);
    ASSERT_TRUE(RunUntil([] { return XpandPercentDone(RunningGeneration) >= 30; }));
    const int done = RunningGeneration.NumberDone;
    EXPECT_LT(done, int(whole.size()) - 1);
    EXPECT_EQ(Now(RunningGeneration), figures[std::size_t(done)]);
    Press(hGridgenDlgBox, IDCANCEL);
    ASSERT_TRUE(RunUntilIdle());
    const std::vector<float> partial = GridHeights();
    ASSERT_EQ(partial.size(), whole.size());
    long differing = 0;
    for (std::size_t node = 0; node < partial.size(); ++node)
        differing += partial[node] != (node < std::size_t(done) ? whole[node] : -99999.0f);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(RunningGeneration.NumberDone, done);  // nothing ran after the Cancel

    // To the end.
    Read();
    StartGeneration(main);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(GridHeights(), whole);
    EXPECT_EQ(Now(RunningGeneration), figures.back());
}
