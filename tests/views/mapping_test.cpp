/*
 * Checks how user coordinates become logical units and how the logical window is fitted, zoomed
 * and clipped on a display area. A test lays out a grid, whose extent fixes the view box behind
 * ScaleX and ScaleY; CentreDisplayArea then derives the window, viewport and visible rectangle
 * from that box or, when zoomed, from the zoom window. These results live in global state, so a
 * test sets up what it reads and the order of calls matters: the zoom functions prepare a window
 * that the next CentreDisplayArea puts into use. The suites further down are aliases of one
 * fixture, so they share its helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/GRID.h"
#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_mapping.h"

namespace {

class MappingTest : public HeadlessTest {
protected:
    // A grid with lines from (0, 0) to (xmax, ymax), and its view box.
    static void Grid(float xmax, float ymax) {
        // Two lines each way are enough, because the mapping tests need only the extent of the
        // grid.
        Zgrid.New(2, 2);
        Zgrid.xset(0, 0);
        Zgrid.xset(1, xmax);
        Zgrid.yset(0, 0);
        Zgrid.yset(1, ymax);
        // Has to follow the line positions, since the view box is computed from them.
        Scale2dRectangle();
    }
    // Takes int so that tests can pass plain literals; the values must fit 16 bits, or the casts
    // change them.
    static PORT Port(int xExtent, int yExtent, int xOrigin, int yOrigin) {
        PORT p;
        p.xExtent = std::int16_t(xExtent);
        p.yExtent = std::int16_t(yExtent);
        p.xOrigin = std::int16_t(xOrigin);
        p.yOrigin = std::int16_t(yOrigin);
        return p;
    }
    static void ExpectPort(const PORT& p, int xExtent, int yExtent, int xOrigin, int yOrigin) {
        EXPECT_EQ(p.xExtent, xExtent);
        EXPECT_EQ(p.yExtent, yExtent);
        EXPECT_EQ(p.xOrigin, xOrigin);
        EXPECT_EQ(p.yOrigin, yOrigin);
    }
};

TEST_F(MappingTest, LongerSideSpans6000UnitsInsideTheMargin) {
    Grid(100, 100);
    EXPECT_EQ(ScaleX(0), 400);
    EXPECT_EQ(ScaleX(100), 6400);
    EXPECT_EQ(ScaleY(0), 6400);
    EXPECT_EQ(ScaleY(100), 400);

    // Both axes share the scale of the longer side, so 100 in y spans only 3000 units and ends at
    // 6400 - 3000 = 3400.
    Grid(200, 100);
    EXPECT_EQ(ViewBox.scale, 200.0f);
    EXPECT_EQ(ViewBox.xrange, 200.0f);
    EXPECT_EQ(ViewBox.yrange, 100.0f);
    EXPECT_EQ(ScaleX(200), 6400);
    EXPECT_EQ(ScaleY(100), 3400);
    EXPECT_EQ(ScaleY(0), 6400);
    // Scaling drops the fraction of a logical unit, so the way back may be off by up to one unit,
    // which is 200 / 6000 in user terms.
    for (float x : {0.0f, 13.7f, 99.99f, 200.0f}) EXPECT_NEAR(unScaleX(ScaleX(x)), x, 200.0 / 6000);
    for (float y : {0.0f, 42.42f, 100.0f}) EXPECT_NEAR(unScaleY(ScaleY(y)), y, 200.0 / 6000);
    EXPECT_EQ(unScaleX(400), 0.0f);
    // Logical 400 is the top of the full 6000 unit square, so it gives y = 200 although the grid
    // ends at 100.
    EXPECT_EQ(unScaleY(400), 200.0f);
}

// Round numbers whose quotient by the scale is inexact: extended precision
// decides on which side of the whole number the logical value lands, and
// truncation keeps that side (double precision lands on the other).
TEST_F(MappingTest, ScalingIsExtendedPrecisionTruncatedTowardZero) {
    struct Case {
        float extent, value;
        int x, y;
    };
    // For 300 of 500 the exact product is 3600, but the quotient lies slightly above 0.6: x =
    // 4000.00.. truncates to 4000, while y = 2799.99.. truncates to 2799. For 1050 of 2000 it lies
    // slightly below, so x is the one that drops, to 3549.
    for (const Case& c : {Case{4000, 2200, 3700, 3100}, Case{500, 300, 4000, 2799}, Case{2000, 1050, 3549, 3250},
                          Case{2500, 1450, 3880, 2920}}) {
        Grid(c.extent, c.extent);
        EXPECT_EQ(ScaleX(c.value), c.x) << c.extent << " " << c.value;
        EXPECT_EQ(ScaleY(c.value), c.y) << c.extent << " " << c.value;
    }
}

// With a scale of zero, ScaleX(0) divides zero by zero, while the last two calls divide a nonzero
// value by zero and need only return.
TEST_F(MappingTest, ADegenerateViewBoxGivesDefinedValues) {
    Grid(0, 0);
    EXPECT_EQ(ViewBox.scale, 0.0f);
    EXPECT_EQ(ScaleX(0), 0);  // 0/0: no number to show
    (void)ScaleX(1);
    (void)ScaleY(-1);
}

// The new origin is the clicked point less half the new extent. Doubling 3400 around (1000, 500)
// gives 6800 and the origin 1000 - 3400 = -2400, 500 - 3400 = -2900. At either limit the extent
// stays but the window still moves to the click: 500 - 150 / 2 = 425.
TEST_F(MappingTest, ZoomHalvesDoublesOrRecentresTheWindow) {
    const POINT centre{3400, 3400};
    ZoomPort() = Port(6800, 6800, 0, 0);
    EXPECT_EQ(ZoomViewDouble(centre, 2), 1);
    ExpectPort(ZoomPort(), 3400, 3400, 1700, 1700);
    ZoomViewDouble(POINT{1000, 500}, -2);
    ExpectPort(ZoomPort(), 6800, 6800, -2400, -2900);
    ZoomViewDouble(POINT{100, 200}, 1);  // pan only
    ExpectPort(ZoomPort(), 6800, 6800, -3300, -3200);

    ZoomPort() = Port(150, 100, 0, 0);
    ZoomViewDouble(POINT{500, 600}, 2);  // no further magnification
    ExpectPort(ZoomPort(), 150, 100, 425, 550);
    ZoomPort() = Port(8200, 8200, 0, 0);
    ZoomViewDouble(POINT{500, 600}, -2);  // no further reduction
    ExpectPort(ZoomPort(), 8200, 8200, -3600, -3500);
    EXPECT_TRUE(platform->boxes.empty());
}

// Doubling 30000 would give 60000, which a 16 bit extent can't hold, so it stops at 32767. The
// origin follows from the limited extent: 0 - 32767 / 2 = -16383. Each axis is limited by itself,
// so the proportions of the window may change.
TEST_F(MappingTest, ZoomExtentsStayWithin16Bits) {
    ZoomPort() = Port(7000, 30000, 0, 0);
    ZoomViewDouble(POINT{0, 0}, -2);
    EXPECT_EQ(ZoomPort().xExtent, 14000);
    EXPECT_EQ(ZoomPort().yExtent, 32767);
    EXPECT_EQ(ZoomPort().yOrigin, -16383);
}

// The report does not end the call: the zero extents are still stored, with the clicked point as
// origin.
TEST_F(MappingTest, ZoomFactorZeroIsReportedAndCollapsesTheWindow) {
    ZoomPort() = Port(6800, 6800, 0, 0);
    ZoomViewDouble(POINT{3400, 3400}, 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_NE(platform->boxes[0].text.find("in file PAINTCON: \"ZoomFactor != 0\""), std::string::npos);
    ExpectPort(ZoomPort(), 0, 0, 3400, 3400);
}

TEST_F(MappingTest, PreviousZoomIsTheWindowBeforeTheLast) {
    PreviousWindowPort() = Port(3400, 3400, 1700, 1700);
    ZoomPort() = Port(1700, 1700, 0, 0);
    ZoomViewPrevious();
    ExpectPort(ZoomPort(), 3400, 3400, 1700, 1700);
}

TEST_F(MappingTest, VisibleIncludesTheEdgesOfTheVisibleArea) {
    VisibleRect() = RECT{100, 200, 300, 400};
    EXPECT_EQ(Visible(100, 200), 1);
    EXPECT_EQ(Visible(300, 400), 1);
    EXPECT_EQ(Visible(200, 300), 1);
    EXPECT_EQ(Visible(99, 300), 0);
    EXPECT_EQ(Visible(200, 401), 0);
}

// The visible rectangle is turned back into user units and then cut to the extremes of the data
// points, not of the grid. In the second case the top edge 1600 means y = (6400 - 1600) / 60 = 80,
// which is cut to 60, the highest point.
TEST_F(MappingTest, ZoomedUserRangeIsClippedToTheData) {
    ScatterData.Reset();
    ScatterData.SetNext(10, 20, 0, nullptr, 0);
    ScatterData.SetNext(90, 60, 0, nullptr, 0);
    Grid(100, 100);
    float xmin, xmax, ymin, ymax;
    VisibleRect() = RECT{0, 0, 6800, 6800};  // the whole window, margins included
    EXPECT_EQ(GetZoomedUser(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmin, 10.0f);
    EXPECT_EQ(xmax, 90.0f);
    EXPECT_EQ(ymin, 20.0f);
    EXPECT_EQ(ymax, 60.0f);
    VisibleRect() = RECT{1600, 1600, 4000, 4000};  // x 20 .. 60, y 80 .. 40
    GetZoomedUser(xmin, xmax, ymin, ymax);
    EXPECT_FLOAT_EQ(xmin, 20.0f);
    EXPECT_FLOAT_EQ(xmax, 60.0f);
    EXPECT_FLOAT_EQ(ymin, 40.0f);
    EXPECT_FLOAT_EQ(ymax, 60.0f);
    ScatterData.Reset();
}

}  // namespace

namespace {

using CentreDisplayTest = MappingTest;

// The window is the map plus a margin of 400 on each side: 3000 + 800 = 3800 high. Its origin is
// 3000 because y = 0 stays at 6400 and the map's top is at 3400.
TEST_F(CentreDisplayTest, WideGridSitsInTheMiddleOfATallerArea) {
    Grid(200, 100);
    const PORT before = WindowPort();
    CentreDisplayArea(RECT{0, 0, 600, 400}, 0);
    ExpectPort(WindowPort(), 6800, 3800, 0, 3000);
    ExpectPort(ViewportPort(), 600, 400, 0, 32);  // (400 - 600 * 3800 / 6800) / 2
    ExpectPort(PreviousWindowPort(), before.xExtent, before.yExtent, before.xOrigin, before.yOrigin);
    ExpectPort(ZoomPort(), 6800, 3800, 0, 3000);
    // The area in logical units: one scale for both axes, 600 / 6800.
    const RECT& visible = VisibleRect();
    EXPECT_EQ(visible.left, 0);
    EXPECT_EQ(visible.right, 6800);
    // The 32 pixels above the viewport are 32 * 6800 / 600 = 363 units, and the 368 from its
    // origin down are 4171.
    EXPECT_EQ(visible.top, 3000 - 363);
    EXPECT_EQ(visible.bottom, 3000 + 4171);
    EXPECT_TRUE(Visible(400, 6400));
    EXPECT_FALSE(Visible(6801, 3400));
}

// The second paint stores the first window as the previous one. ZoomViewPrevious only copies it to
// the zoom window, so a third paint is needed to show it.
TEST_F(CentreDisplayTest, ZoomedPaintShowsTheZoomWindowAndPreviousGoesBack) {
    Grid(100, 100);
    const RECT area{0, 0, 680, 680};
    CentreDisplayArea(area, 0);
    ExpectPort(WindowPort(), 6800, 6800, 0, 0);
    ZoomViewDouble(POINT{3400, 3400}, 2);
    CentreDisplayArea(area, 1);
    ExpectPort(WindowPort(), 3400, 3400, 1700, 1700);
    ExpectPort(ViewportPort(), 680, 680, 0, 0);
    EXPECT_EQ(VisibleRect().left, 1700);
    EXPECT_EQ(VisibleRect().bottom, 5100);

    ZoomViewPrevious();  // the window before the zoom click
    CentreDisplayArea(area, 1);
    ExpectPort(WindowPort(), 6800, 6800, 0, 0);
}

// Centring would move the viewport up by half the map's 335 pixels; without a height the origin
// stays at 0.
TEST_F(CentreDisplayTest, AreaWithoutHeightIsNotCentred) {
    Grid(200, 100);
    CentreDisplayArea(RECT{0, 0, 600, 0}, 0);
    ExpectPort(ViewportPort(), 600, 0, 0, 0);
}

// The margins make the visible area wider than the data, so the limits are the data values
// themselves and can be compared exactly.
TEST_F(CentreDisplayTest, VisibleRangeOfAnUnzoomedMapIsTheData) {
    ScatterData.Reset();
    ScatterData.SetNext(1, 1, 1, nullptr, 0);
    ScatterData.SetNext(10, 10, 3, nullptr, 0);
    Zgrid.New(10, 10);
    SetGridXY(1, 1, 1, 1);
    Scale2dRectangle();
    CentreDisplayArea(RECT{0, 0, 800, 500}, 0);
    float xmin, xmax, ymin, ymax;
    GetZoomedUser(xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, 1);
    EXPECT_EQ(xmax, 10);
    EXPECT_EQ(ymin, 1);
    EXPECT_EQ(ymax, 10);
    ScatterData.Reset();
}

}  // namespace

namespace {

using SurfaceMappingTest = MappingTest;

// Reduces a recording to its sequence of calls, so that one comparison checks both their order and
// that nothing else was recorded.
std::vector<MetafileCall::Kind> Kinds(const MetafileRecording& recording) {
    std::vector<MetafileCall::Kind> kinds;
    for (const MetafileCall& call : recording.calls) kinds.push_back(call.kind);
    return kinds;
}

// The fill comes first, while the area's pixel coordinates still apply. In the isotropic mode GDI
// needs the window extent before the viewport extent, as it adjusts the viewport to the window's
// proportions.
TEST_F(SurfaceMappingTest, CentreDisplayFillsThenSetsTheIsotropicWindowAndViewport) {
    using K = MetafileCall::Kind;
    Grid(200, 100);
    HDC dc = CreateMetaFile(nullptr);
    RECT area{0, 0, 600, 400};
    CentreDisplay(dc, area, 0);
    HMETAFILE metafile = CloseMetaFile(dc);
    const MetafileRecording& recording = *MetafileCalls(metafile);
    EXPECT_EQ(Kinds(recording), (std::vector<K>{K::FillRect, K::SetMapMode, K::SetWindowExt, K::SetWindowOrg,
                                                K::SetViewportExt, K::SetViewportOrg}));
    EXPECT_EQ(recording.calls[1].a, MM_ISOTROPIC);
    EXPECT_EQ(recording.calls[2].a, 6800);
    EXPECT_EQ(recording.calls[2].b, 3800);
    EXPECT_EQ(recording.calls[3].b, 3000);
    EXPECT_EQ(recording.calls[5].b, 32);
    DeleteMetaFile(metafile);

    // The metafile of a copy gets the window only, and no state changes.
    const PORT window = WindowPort(), previous = PreviousWindowPort();
    dc = CreateMetaFile(nullptr);
    SetCurrentWin(dc);
    metafile = CloseMetaFile(dc);
    EXPECT_EQ(Kinds(*MetafileCalls(metafile)), (std::vector<K>{K::SetWindowExt, K::SetWindowOrg}));
    DeleteMetaFile(metafile);
    ExpectPort(WindowPort(), window.xExtent, window.yExtent, window.xOrigin, window.yOrigin);
    ExpectPort(PreviousWindowPort(), previous.xExtent, previous.yExtent, previous.xOrigin, previous.yOrigin);
}

}  // namespace
