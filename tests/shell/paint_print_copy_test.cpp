// The window paint, the View menu's commands, printing and the clipboard
// copy, on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gridgen/XPAND.h"
#include "platform/gdi_device_recorder.h"
#include "platform/gdi_metafile.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_paint.h"
#include "support/failing_allocator.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON.h"

namespace {

using Kind = RecordingDevice::Primitive::Kind;

class ShellPaintTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        platform->clientWidth = 600;
        platform->clientHeight = 400;
        window = CreateMainWindow(ProgramInstance(), nullptr, SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window);
        MSG left;  // the quit message the window's destruction posts
        while (PeekMessage(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
        DoGenerateGrid = 0;
        GridGeneratedOK = 0;
        PaintState = PaintState2d;
        DrawingOptions = ContourOptionsType{};
        Zooming = 0;
    }

    // "Load test data " with the generation run to its end as the main loop would.
    void TestDataGrid() {
        LoadTestData(window);
        std::strcpy(FileName, "Internal test data");
        Xpand(Zgrid, ScatterData);
        Zgrid.collapse();
        ContourLinesSet(ShownLevels);
        GridGeneratedOK = 1;
    }

    // Sends WM_PAINT; returns what the paint drew.
    const RecordingDevice& Paint() {
        SendMessage(window, WM_PAINT, 0, 0);
        return platform->windowPictures.at(window);
    }

    // Whether a command asked for a repaint (and paints, so the next check starts afresh).
    bool Repaints() {
        const int before = platform->windowDrawings;
        UpdateWindow(window);
        return platform->windowDrawings > before;
    }

    bool Checked(UINT id) {
        for (const MenuModel::BarItem& bar : platform->windows[window].menu.bar)
            for (const MenuModel::Item& item : bar.items)
                if (item.id == id) return item.checked;
        return false;
    }

    void Command(UINT id) { SendMessage(window, WM_COMMAND, id, 0); }

    static std::vector<std::vector<DevicePoint>> Segments(const RecordingDevice& device) {
        std::vector<std::vector<DevicePoint>> segments;
        for (const auto& primitive : device.primitives)
            if (primitive.kind == Kind::Segment) segments.push_back(primitive.points);
        return segments;
    }

    HWND window = nullptr;
};

TEST_F(ShellPaintTest, PaintIsWhiteWithoutATitleWhileGenerating) {
    TestDataGrid();
    DoGenerateGrid = 1;
    platform->titles[window] = "before";
    const RecordingDevice& picture = Paint();
    ASSERT_EQ(picture.primitives.size(), 1u);
    EXPECT_EQ(picture.primitives[0].kind, Kind::Fill);
    EXPECT_EQ(picture.primitives[0].area, (DeviceRect{0, 0, 600, 400}));
    EXPECT_EQ(platform->titles[window], "before");
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(ShellPaintTest, PaintDrawsTheMapInsideTheClientAreaAndSetsTheTitle) {
    TestDataGrid();
    const RecordingDevice& picture = Paint();
    EXPECT_EQ(picture.primitives[0].kind, Kind::Fill);
    EXPECT_GT(Segments(picture).size(), 100u);
    DeviceRect drawn;
    ASSERT_TRUE(picture.DrawnBounds(drawn));
    EXPECT_GE(drawn.left, 0);
    EXPECT_GE(drawn.top, 0);
    EXPECT_LE(drawn.right, 600);
    EXPECT_LE(drawn.bottom, 400);
    EXPECT_EQ(platform->titles[window].rfind("Tessoral - Internal test data - x(", 0), 0u) << platform->titles[window];

    // A minimised window: nothing is drawn outside, and the next paint is the same as before.
    const auto segments = Segments(picture);
    platform->clientHeight = 0;
    EXPECT_TRUE(Paint().primitives.empty());
    platform->clientHeight = 400;
    EXPECT_EQ(Segments(Paint()), segments);
}

TEST_F(ShellPaintTest, GridStylesExcludeEachOtherAndRepaintAsTheViewNeeds) {
    TestDataGrid();
    Repaints();
    EXPECT_TRUE(Checked(CmdHiddenGrid));
    Command(CmdTransparentGrid);
    EXPECT_TRUE(Checked(CmdTransparentGrid));
    EXPECT_FALSE(Checked(CmdHiddenGrid));
    EXPECT_EQ(DrawingOptions.HiddenGrid, 0);
    EXPECT_FALSE(Repaints());  // the 2d map shows a grid before and after
    Command(CmdHiddenGrid);
    EXPECT_TRUE(Checked(CmdHiddenGrid));
    EXPECT_FALSE(Checked(CmdTransparentGrid));
    Command(CmdHiddenGrid);  // the checked style again: neither
    EXPECT_FALSE(Checked(CmdHiddenGrid));
    EXPECT_EQ(DrawingOptions.TransparentGrid + DrawingOptions.HiddenGrid, 0);
    EXPECT_TRUE(Repaints());

    Command(CmdContours3d);
    EXPECT_TRUE(Checked(CmdContours3d));
    EXPECT_FALSE(Repaints());  // only the 3d view shows it
    for (UINT id : {CmdDataPoints, CmdBlackWhite, CmdCornerCoords}) {
        Command(id);
        EXPECT_TRUE(Checked(id)) << id;
        EXPECT_TRUE(Repaints()) << id;
    }
}

TEST_F(ShellPaintTest, CornerCoordinatesInTheHiddenSurfaceViewOnlyShowTheNote) {
    TestDataGrid();
    Command(CmdView3d);
    EXPECT_TRUE(Checked(CmdView3d));
    EXPECT_FALSE(Checked(CmdView2d));
    Repaints();
    Command(CmdCornerCoords);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "Note: This option will not display in 3d hidden surface mode.");
    EXPECT_FALSE(Repaints());
    Command(CmdCornerCoords);  // switched off: no note, no repaint
    EXPECT_EQ(platform->boxes.size(), 1u);
    EXPECT_FALSE(Repaints());
}

TEST_F(ShellPaintTest, ChoosingTheShownViewKeepsTheZoom) {
    TestDataGrid();
    Zooming = 1;
    Command(CmdView2d);
    EXPECT_EQ(Zooming, 1);
    Command(CmdView3d);
    EXPECT_EQ(Zooming, 0);
    EXPECT_EQ(PaintState, PaintState3d);
    Zooming = 1;
    Command(CmdView2d);
    EXPECT_EQ(Zooming, 0);
}

TEST_F(ShellPaintTest, PrintDrawsInsideTheMarginOfOnePageNamedTessoral) {
    TestDataGrid();
    platform->printAnswers = {false};
    Command(CmdPrint);
    EXPECT_TRUE(platform->printed.empty());  // cancelled: nothing

    Command(CmdPrint);
    ASSERT_EQ(platform->printed.size(), 1u);
    const RecordingDevice& page = platform->printed[0];
    EXPECT_EQ(page.documents, (std::vector<std::string>{"Tessoral"}));
    EXPECT_EQ(page.pagesEnded, 1);
    EXPECT_EQ(page.documentsEnded, 1);
    ASSERT_GE(page.primitives.size(), 2u);
    EXPECT_EQ(page.primitives[0].kind, Kind::Clip);
    EXPECT_EQ(page.primitives[0].area, (DeviceRect{120, 165, 2280, 3135}));
    EXPECT_EQ(page.primitives[1].kind, Kind::Fill);
    EXPECT_EQ(page.primitives[1].area, (DeviceRect{120, 165, 2280, 3135}));
    DeviceRect drawn;
    ASSERT_TRUE(page.DrawnBounds(drawn));
    EXPECT_GE(drawn.left, 120);
    EXPECT_GE(drawn.top, 165);
    EXPECT_LE(drawn.right, 2280);
    EXPECT_LE(drawn.bottom, 3135);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(ShellPaintTest, PrintBeforeAnyGridGivesAPageWithoutMessages) {
    Command(CmdPrint);
    ASSERT_EQ(platform->printed.size(), 1u);
    EXPECT_EQ(platform->printed[0].documentsEnded, 1);
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(ShellPaintTest, AFailedPrintIsReportedNotIgnored) {
    TestDataGrid();
    platform->printerFails = true;
    Command(CmdPrint);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Write failure");
    EXPECT_EQ(platform->boxes[0].text, "Error writing Print output to the printer. Output terminated. ");
}

// A command that runs out of memory ends with one box, and the program goes on.
TEST_F(ShellPaintTest, CommandThatRunsOutOfMemoryEndsWithOneBox) {
    TestDataGrid();
    FailOneAllocation(1, SIZE_MAX);
    SendMessage(window, WM_COMMAND, CmdCopy, 0);
    ASSERT_TRUE(AllocationRefused());
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Out of memory");
    EXPECT_EQ(platform->boxes[0].text, "Not enough memory to complete the command. ");
    EXPECT_TRUE(platform->clipboard.empty());
    Command(CmdCopy);
    EXPECT_EQ(platform->clipboard.size(), 1u);
    EXPECT_EQ(platform->boxes.size(), 1u);
}

TEST_F(ShellPaintTest, CopyPlacesTheRecordedViewWithItsHeader) {
    TestDataGrid();
    const auto shown = Segments(Paint());
    Command(CmdCopy);
    ASSERT_EQ(platform->clipboard.size(), 1u);
    const ClipboardPicture& picture = platform->clipboard[0];
    EXPECT_EQ(picture.header.mm, MM_ISOTROPIC);
    EXPECT_EQ(picture.header.xExt, 10000);
    EXPECT_EQ(picture.header.yExt, 10000);
    // Recorded with the window only: no fill, no viewport.
    for (const MetafileCall& call : picture.recording.calls) {
        EXPECT_NE(call.kind, MetafileCall::Kind::FillRect);
        EXPECT_NE(call.kind, MetafileCall::Kind::SetViewportExt);
    }
    EXPECT_NE(picture.svg.find("<svg"), std::string::npos);

    // Replayed through the window's mapping it gives the window's strokes.
    RecordingDevice replayed(600, 400);
    HDC dc = CreateDeviceContext(&replayed, false);
    SetMapMode(dc, MM_ISOTROPIC);
    SetViewportExt(dc, ViewportPort().xExtent, ViewportPort().yExtent);
    SetViewportOrg(dc, ViewportPort().xOrigin, ViewportPort().yOrigin);
    for (const MetafileCall& call : picture.recording.calls) {
        // The calls that place the strokes (the pens do not move them).
        switch (call.kind) {
        case MetafileCall::Kind::SetWindowExt: SetWindowExt(dc, call.a, call.b); break;
        case MetafileCall::Kind::SetWindowOrg: SetWindowOrg(dc, call.a, call.b); break;
        case MetafileCall::Kind::MoveTo: MoveTo(dc, call.a, call.b); break;
        case MetafileCall::Kind::LineTo: LineTo(dc, call.a, call.b); break;
        default: break;
        }
    }
    DeleteDC(dc);
    EXPECT_EQ(Segments(replayed), shown);
}

// The copy's text has the size the window's has relative to the map: the
// window shows its 13-pixel text in a 600 x 400 client area; the picture,
// whatever size a receiver gives it, the same fraction of the map.
TEST_F(ShellPaintTest, CopiedTextKeepsTheWindowsSizeRelativeToTheMap) {
    TestDataGrid();
    DrawingOptions.CornerCoords = 1;
    Paint();
    const double pixelsPerUnit = std::min(600.0 / WindowPort().xExtent, 400.0 / WindowPort().yExtent);
    Command(CmdCopy);
    ASSERT_EQ(platform->clipboard.size(), 1u);
    const std::string& svg = platform->clipboard[0].svg;
    const std::size_t at = svg.find("font-size=\"");
    ASSERT_NE(at, std::string::npos);
    const double size = std::stod(svg.substr(at + 11));
    EXPECT_NEAR(size * pixelsPerUnit, 13.0, 0.05);  // a line's height is kept in whole logical units
    for (std::size_t next = svg.find("font-size=\""); next != std::string::npos;
         next = svg.find("font-size=\"", next + 1))
        EXPECT_EQ(std::stod(svg.substr(next + 11)), size);  // title and the four corners alike
}

}  // namespace

namespace {

std::vector<std::vector<DevicePoint>> Polygons(const RecordingDevice& device) {
    std::vector<std::vector<DevicePoint>> polygons;
    for (const auto& primitive : device.primitives)
        if (primitive.kind == Kind::Polygon) polygons.push_back(primitive.points);
    return polygons;
}

// The 3d view on the window, a printed page and the clipboard: the same
// hidden-surface cells, each inside its surface, with the angles in the title.
TEST_F(ShellPaintTest, SurfaceIsPaintedPrintedAndCopied) {
    TestDataGrid();
    Turn = Tilt = 35;
    Projection = 5;
    RotateInitialize(Turn, Tilt, Aspect);
    Command(CmdView3d);
    const std::vector<std::vector<DevicePoint>> shown = Polygons(Paint());
    ASSERT_GT(shown.size(), 60u);
    for (const auto& cell : shown)
        for (const DevicePoint& p : cell) EXPECT_TRUE(p.x >= 0 && p.x <= 600 && p.y >= 0 && p.y <= 400);
    EXPECT_EQ(platform->titles[window], "Tessoral - Internal test data - Angle about: 35 above: 35");
    EXPECT_EQ(Zgrid.x(0), 1.0f);  // the view transform is off after the paint

    Command(CmdPrint);
    ASSERT_EQ(platform->printed.size(), 1u);
    const std::vector<std::vector<DevicePoint>> printed = Polygons(platform->printed[0]);
    EXPECT_EQ(printed.size(), shown.size());
    for (const auto& cell : printed)
        for (const DevicePoint& p : cell) EXPECT_TRUE(p.x >= 120 && p.x <= 2280 && p.y >= 165 && p.y <= 3135);

    Command(CmdCopy);
    ASSERT_EQ(platform->clipboard.size(), 1u);
    std::size_t cells = 0;
    for (const MetafileCall& call : platform->clipboard[0].recording.calls)
        if (call.kind == MetafileCall::Kind::Polygon) ++cells;
    EXPECT_EQ(cells, shown.size());
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace
