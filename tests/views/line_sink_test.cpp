#include "views/PAINTCON_sink.h"

#include <gtest/gtest.h>

#include <vector>

#include "contour/contour_recorder.h"
#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

namespace {

struct Plotted {
    int x, y, pen;
    bool operator==(const Plotted&) const = default;
};

// What PlotTo drew on a recording: moves as pen 0, lines with the code of
// the pen selected for them (1 solid, 2 dotted).
std::vector<Plotted> PlottedOn(HMETAFILE metafile) {
    std::vector<Plotted> plotted;
    int pen = 0;
    for (const MetafileCall& call : MetafileCalls(metafile)->calls) {
        if (call.kind == MetafileCall::Kind::SelectPen) pen = call.a == PS_DOT ? 2 : 1;
        if (call.kind == MetafileCall::Kind::MoveTo) plotted.push_back({call.a, call.b, 0});
        if (call.kind == MetafileCall::Kind::LineTo) plotted.push_back({call.a, call.b, pen});
    }
    return plotted;
}

std::vector<Plotted> StoreEntries(const SaveLineType& store) {
    std::vector<Plotted> entries;
    for (long k = 0; k < store.Size(); ++k) entries.push_back({store.x(k), store.y(k), store.Pen(k)});
    return entries;
}

class LineSinkTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PaintContourReset();
        ViewBox.xmin = 0;
        ViewBox.ymin = 0;
        ViewBox.scale = 2;  // user 0..2 -> logical 400..6400
        CreatePens();
        dc = CreateMetaFile(nullptr);
    }
    void TearDown() override {
        DeleteMetaFile(CloseMetaFile(dc));
        DestroyPens();
        PaintContourReset();
    }
    // What has been plotted since the last call.
    std::vector<Plotted> Drawn() {
        HMETAFILE metafile = CloseMetaFile(dc);
        std::vector<Plotted> plotted = PlottedOn(metafile);
        DeleteMetaFile(metafile);
        dc = CreateMetaFile(nullptr);
        return plotted;
    }

    HDC dc = nullptr;  // a recording the sinks plot on
    // Two polylines: up the left side of the ridge, then down its right side.
    //   0 10  0
    //   0 10  0
    std::unique_ptr<SurfaceGrid> ridge = GridFromRows({{0, 10, 0}, {0, 10, 0}});
};

// What the tracer hands on, converted as the 2d map converts it.
std::vector<Plotted> Expected2d(SurfaceGrid& grid, float level, int pen) {
    std::vector<TracedPoint> calls;
    TraceLevel(grid, level, &calls);
    std::vector<Plotted> expected;
    for (const TracedPoint& p : calls) expected.push_back({ScaleX(p.x), ScaleY(p.y), p.draw ? pen : 0});
    return expected;
}

TEST_F(LineSinkTest, MapSinkRecordsAndPlotsEachPointWithItsPenCode) {
    const std::vector<Plotted> expected = Expected2d(*ridge, 4, 1);
    MapLineSink sink(dc, SavedLines2d);
    Contour(*ridge, 4, sink);
    const std::vector<Plotted> stored = StoreEntries(SavedLines2d);
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(Drawn(), expected);
    std::vector<int> pens;
    for (const Plotted& p : stored) pens.push_back(p.pen);
    EXPECT_EQ(pens, (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(expected.front().x, 400 + int(0.4f / 2 * 6000));
    EXPECT_EQ(expected.front().y, 6400);
    EXPECT_EQ(SavedLines3d.Size(), 0);

    // Replaying the store draws the same strokes.
    ReplaySavedLines(dc, SavedLines2d);
    EXPECT_EQ(Drawn(), expected);
}

// The pen is the sink's per-level state: set before a level, it holds for
// that level's drawn points, and the first point of each polyline stays 0.
TEST_F(LineSinkTest, PenSetForALevelCarriesItsCodeButMovesStayZero) {
    MapLineSink sink(dc, SavedLines2d);
    sink.SetPen(2);
    Contour(*ridge, 4, sink);
    sink.SetPen(1);
    Contour(*ridge, 6, sink);
    std::vector<int> pens;
    for (const Plotted& p : StoreEntries(SavedLines2d)) pens.push_back(p.pen);
    EXPECT_EQ(pens, (std::vector<int>{0, 2, 2, 2, 0, 2, 2, 2, 0, 1, 1, 1, 0, 1, 1, 1}));
    const std::vector<Plotted> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 16u);
    for (std::size_t k = 0; k < drawn.size(); ++k) EXPECT_EQ(drawn[k].pen, pens[k]) << k;
}

TEST_F(LineSinkTest, SurfaceSinkRecordsTheRotatedPointsInTheSurfaceStore) {
    Projection = 0;
    RotateInitialize(0, 90, 0);  // plan view: the rotation is the identity
    SurfaceLineSink sink(dc, SavedLines3d);
    Contour(*ridge, 4, sink);
    EXPECT_EQ(StoreEntries(SavedLines3d), Expected2d(*ridge, 4, 1));
    EXPECT_EQ(SavedLines2d.Size(), 0);

    // Seen from the side (tilt 0) the vertical is the level, the horizontal stays x.
    SavedLines3d.Reset();
    RotateInitialize(0, 0, 0);
    sink.SetLevel(1.5f);
    Contour(*ridge, 4, sink);
    ASSERT_EQ(SavedLines3d.Size(), 8);
    for (long k = 0; k < SavedLines3d.Size(); ++k) EXPECT_NEAR(SavedLines3d.y(k), ScaleY(1.5f), 1);
    EXPECT_EQ(SavedLines3d.x(0), ScaleX(0.4f));
    Projection = 5;
    RotateInitialize(Turn, Tilt, Aspect);
}

// Two sinks on two surfaces, one level traced into each in turn: each keeps
// its own pen, store and surface.
TEST_F(LineSinkTest, SinksKeepTheirStateApart) {
    HDC other = CreateMetaFile(nullptr);
    MapLineSink map(dc, SavedLines2d);
    SurfaceLineSink surface(other, SavedLines3d);
    Projection = 0;
    RotateInitialize(0, 90, 0);
    map.SetPen(2);
    Contour(*ridge, 4, surface);
    Contour(*ridge, 4, map);
    EXPECT_EQ(StoreEntries(SavedLines2d), Expected2d(*ridge, 4, 2));
    EXPECT_EQ(StoreEntries(SavedLines3d), Expected2d(*ridge, 4, 1));
    EXPECT_EQ(Drawn(), Expected2d(*ridge, 4, 2));
    HMETAFILE recorded = CloseMetaFile(other);
    EXPECT_EQ(PlottedOn(recorded), Expected2d(*ridge, 4, 1));
    DeleteMetaFile(recorded);
    Projection = 5;
    RotateInitialize(Turn, Tilt, Aspect);
}

}  // namespace
