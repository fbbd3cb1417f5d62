// The program on the desktop, as a user meets it: a file dropped from a
// file manager, the Recent files submenu, the contour labels of the View
// menu, a first window that fits the screen, and the program's own
// command line.
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <cstdio>

#include "gui/program_fixture.h"
#include "platform/message.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/test_paths.h"

namespace {

// Drops the local files on the main window as a file manager would.
bool Drop(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

QImage ClientPicture(QWidget* main) { return main->findChild<QWidget*>("client")->grab().toImage(); }

TEST_F(ProgramTest, DroppedFileOpensAndIsOfferedAgainInRecentFiles) {
    const std::string points = TestDataPath("gui_five_points.txt");
    QMimeData web;
    web.setUrls({QUrl("https://example.org/survey.txt")});
    QDragEnterEvent remote(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainWidget(), &remote);
    EXPECT_FALSE(remote.isAccepted());  // only local files are taken

    ASSERT_TRUE(Drop(MainWidget(), {QString::fromStdString(points)}));
    ASSERT_TRUE(RunUntil([] { return GridGeneratedOK == 1 && !DoGenerateGrid; }));
    EXPECT_EQ(std::string(FileName), points);
    EXPECT_EQ(ScatterData.Size(), 5);
    EXPECT_TRUE(RunUntilIdle());

    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([] { return std::string(FileName) == "Internal test data"; }));
    ASSERT_TRUE(RunUntilIdle());
    QAction* recent = MenuAction(CmdRecentFiles);
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isEnabled());
    ASSERT_NE(recent->menu(), nullptr);
    ASSERT_EQ(recent->menu()->actions().size(), 1);
    EXPECT_TRUE(recent->menu()->actions()[0]->text().endsWith("gui_five_points.txt"));
    Choose(CmdRecentFileFirst);
    ASSERT_TRUE(RunUntil([&] { return std::string(FileName) == points && GridGeneratedOK == 1 && !DoGenerateGrid; }));
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(ProgramTest, ContourLabelsItemWritesTheLevelsOnTheMap) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([] { return std::string(FileName) == "Internal test data"; }));
    ASSERT_TRUE(RunUntilIdle());
    const QImage plain = ClientPicture(MainWidget());
    Choose(CmdContourLabels);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(MenuAction(CmdContourLabels)->isChecked());
    const QImage labelled = ClientPicture(MainWidget());
    EXPECT_NE(labelled, plain);
    Choose(CmdContourLabels);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ClientPicture(MainWidget()), plain);
}

// The offscreen screen (800 x 800, or 1280 x 1024 at a display scale of 2
// in the run of tests/CMakeLists.txt) is smaller than the first window
// where nothing is remembered (960 x 720): neither that window nor a
// remembered one larger and off to the side goes beyond its room.
TEST_F(ProgramTest, FirstWindowStaysInsideTheScreen) {
    const QRect room = MainWidget()->screen()->availableGeometry();
    EXPECT_LE(MainWidget()->width(), room.width());
    EXPECT_LE(MainWidget()->height(), room.height());

    PostMessage(main, WM_COMMAND, CmdExit, 0);
    ASSERT_TRUE(RunUntilQuit());
    WriteProfileInt("Window/X", 2500);
    WriteProfileInt("Window/Y", -300);
    WriteProfileInt("Window/Width", 1900);
    WriteProfileInt("Window/Height", 1200);
    quit = false;
    main = CreateMainWindow(ProgramInstance(), nullptr, SW_SHOWNORMAL);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(room.contains(MainWidget()->geometry())) << MainWidget()->geometry().x() << ","
                                                         << MainWidget()->geometry().y();
}

// The program's own options: help and version without a screen, a usage
// error for anything else it does not know.
TEST(ProgramCommandLine, HelpVersionAndUsageErrors) {
    const std::string program = std::string(TESSORAL_BINARY_DIR) + "/tessoral";
    const auto run = [&](const std::string& args, int& status) {
        std::string out;
        std::FILE* pipe = popen(("env -u DISPLAY '" + program + "' " + args + " 2>&1").c_str(), "r");
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        status = WEXITSTATUS(pclose(pipe));
        return out;
    };
    int status = -1;
    EXPECT_EQ(run("--help", status).rfind("Usage: tessoral [OPTIONS] [FILE...]\n", 0), 0u);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run("--version", status), "tessoral 3.1\n");
    const std::string error = run("--no-such-option", status);
    EXPECT_NE(error.find("tessoral: unknown option \"--no-such-option\" (see tessoral --help)\n"), std::string::npos)
        << error;
    EXPECT_EQ(status, 2);
}

}  // namespace
