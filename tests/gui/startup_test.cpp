// The program as it starts: title, menu, empty state; About, Help, Exit and
// the automatic-generation switch.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "gui/program_fixture.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

namespace {

// Compared character by character with the box's text, so the trailing space matters.
const char* const HelpMessage =
    "Tessoral displays scattered data point or grids representing a surface as a contour map or a 3d surface. It is "
    "still under development. The help facility is not implemented yet. ";

// One expected menu entry. The id leads to the action through MenuAction, which looks for the
// object name "command" followed by the number, such as "command11".
struct Item {
    unsigned id;
    const char* text;  // as the menu shows it: the shortcut after a tab
    bool checked;
};

// Texts are compared exactly, including the trailing spaces some of them have. Three entries start
// checked: 8, 18 and 22. The first two agree with AutoGenerate = 1 and PaintState2d in
// ResetProgramState, so a changed default there needs a change here.
const Item menuItems[] = {
    {11, "Input metric data points...", false},
    {9, "Input NOS data points...", false},
    {4, "Input DCA data points...", false},
    {15, "Load test data ", false},
    {13, "Save grid to a file... ", false},
    {12, "Load grid from file.... ", false},
    {131, "Save grid as x,y,z triplets...", false},
    {132, "Save grid in ER Mapper format...", false},
    {6, "Generate a DXF file...", false},
    {CmdSaveGisContours, "Save contours for GIS...", false},
    {CmdSaveGeoTiff, "Save grid as GeoTIFF...", false},
    {14, "Generate grid now", false},
    {8, "... generate grid automatically. ", true},
    {19, "Print... ", false},
    {310, "Recent files", false},
    {5, "Exit", false},
    {18, "2d Contours\tAlt+2", true},
    {17, "3d Surface\tAlt+3", false},
    {21, "... with contours", false},
    {26, "... with transparent grid", false},
    {22, "... with hidden surface grid. ", true},
    {25, "... with data points", false},
    {33, "... with corner coordinates", false},
    {301, "... with contour labels", false},
    {29, "black and white display ", false},
    {50, "Copy to clipboard\tCtrl+C", false},
    {51, "Title... ", false},
    {41, "Contour Intervals...", false},
    {42, "Angle...", false},
    {43, "Grid Line Coordinates...", false},
    {44, "Grid Generation Options...", false},
    {45, "Data Input Options... ", false},
    {47, "View Data Point Options...", false},
    {46, "Surface z-ratio... ", false},
    {CmdCoordinateSystem, "Coordinate System...", false},
    {302, "Remember View and Edit settings", false},
    {53, "Unzoom\tCtrl+U", false},
    {52, "Freeze zoom level (Pan)\tCtrl+F", false},
    {54, "Previous zoom\tCtrl+P", false},
    {55, "Negative zoom\tCtrl+N", false},
    {1, "About", false},
    {2, "Help", false},
};

}  // namespace

TEST_F(ProgramTest, StartsEmptyWithTitleTwoByTwoGridAndLevelsZeroToNine) {
    EXPECT_EQ(MainWidget()->windowTitle().toStdString(), "Tessoral");
    EXPECT_TRUE(MainWidget()->isVisible());
    // The sizes are asserted, not just expected, because the loops below index the grid by them.
    ASSERT_EQ(Zgrid.xsize(), 2);
    ASSERT_EQ(Zgrid.ysize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Zgrid.x(i), float(i));
        EXPECT_EQ(Zgrid.y(i), float(i));
        for (int j = 0; j < 2; ++j) EXPECT_EQ(Zgrid.z(i, j), -99.0f);
    }
    // The levels are 0, 1, 2 up to 9; whole numbers this small are exact in a float, so plain
    // equality works.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ShownLevels.ContourLines[k], float(k));
    EXPECT_EQ(ScatterData.Size(), 0);
    EXPECT_EQ(GridGeneratedOK, 0);

    QWidget* client = MainWidget()->findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    // The client widget is rendered into an image, and its centre pixel stands for the empty
    // picture.
    const QImage picture = client->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
}

TEST_F(ProgramTest, MenuShowsEveryItemWithItsTextAndInitialCheckMark) {
    const char* const positions[] = {"File...", "View...", "Edit...", "Zoom..."};
    for (int position = 0; position < 4; ++position) {
        QAction* menu = MenuBarPosition(position);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->text().toStdString(), positions[position]);
        EXPECT_TRUE(menu->isEnabled());
    }
    // This loop finds only entries the table knows; the counts at the end also notice an entry
    // that was added to a menu but not to the table.
    for (const Item& item : menuItems) {
        QAction* action = MenuAction(item.id);
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->text().toStdString(), item.text) << item.id;
        EXPECT_EQ(action->isChecked(), item.checked) << item.id;
        EXPECT_EQ(action->isEnabled(), item.id != 310) << item.id;  // no recent files yet
    }
    // Separators: four menus hold 23, 11, 12 and 4 entries.
    const int entries[] = {23, 11, 12, 4};
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(MenuBarPosition(position)->menu()->actions().size(), entries[position]);
}

TEST_F(ProgramTest, AboutBoxShowsIconAndVersionAndClosesWithOk) {
    bool seen = false;
    // The watcher is set before the command is chosen, because a modal box runs its own event loop
    // until it is closed.
    WhenModalShows([&](QWidget* box) {
        seen = true;
        EXPECT_EQ(box->windowTitle().toStdString(), "About Tessoral");
        QStringList texts;
        bool icon = false;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            texts << label->text();
            if (!label->pixmap().isNull()) icon = true;
        }
        // The list is searched for a whole label text, so a label with more words around the
        // version would not match.
        EXPECT_TRUE(texts.contains("Version 3.1: September, 1996"));
        EXPECT_TRUE(icon);
        PressOk(box);
    });
    Choose(CmdAbout);
    // Both halves are needed: before the box shows, no window has the title yet, and once it is
    // seen it may still be open.
    ASSERT_TRUE(RunUntil([&] { return seen && WindowsTitled("About Tessoral") == 0; }));
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(ProgramTest, HelpFromTheMenuAndFromF1ShowsMessageOne) {
    std::vector<std::string> shown;
    // Each answered box adds one text, so the size of the list tells how many boxes have been
    // dealt with.
    const auto answer = [&](QWidget* box) {
        shown.push_back(BoxText(box));
        PressOk(box);
    };
    WhenModalShows(answer);
    Choose(CmdHelp);
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 1; }));

    // A watcher answers a single box, so the second one needs its own.
    WhenModalShows(answer);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key goes straight to the client widget, so this path to the help does not pass through
    // the menu action.
    QApplication::sendEvent(MainWidget()->findChild<QWidget*>("client"), &f1);
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (std::vector<std::string>{HelpMessage, HelpMessage}));
}

TEST_F(ProgramTest, AutomaticGenerationSwitchDecidesWhetherInputIsGridded) {
    // The switch starts on, as the reset leaves it, so choosing it once turns it off.
    Choose(CmdAutoGenerate);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(MenuAction(CmdAutoGenerate)->isChecked());
    EXPECT_EQ(AutoGenerate, 0);
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    EXPECT_EQ(GridGeneratedOK, 0);
    // The input has sized the grid although nothing was generated: node (5, 5) still holds -99999.
    // After the generation below it must be at least 0, which tells the two states apart.
    EXPECT_EQ(Zgrid.xsize(), 10);
    EXPECT_EQ(Zgrid.z(5, 5), -99999.0f);

    Choose(CmdGenerateGrid);
    // The first wait proves that the command began a generation. The second lasts until
    // DoGenerateGrid is 0 again and no message is waiting.
    ASSERT_TRUE(RunUntil([] { return DoGenerateGrid == 1; }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_GE(Zgrid.z(5, 5), 0.0f);

    Choose(CmdAutoGenerate);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(MenuAction(CmdAutoGenerate)->isChecked());
    EXPECT_EQ(AutoGenerate, 1);
}

TEST_F(ProgramTest, ExitEndsTheProgramWithCodeZeroAndNoWindowLeft) {
    Choose(CmdExit);
    ASSERT_TRUE(RunUntilQuit());
    // exitCode starts as -1 in the fixture, so 0 can only have come from the message loop.
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(MainWidget(), nullptr);
}
