// Large surveys zoomed in: the visible cells' contours traced again in finer
// logical units, drawn under a window in those units, where the coarse lines
// were; kept until the zoom, the grid or the levels change.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "model/survey_mode.h"
#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_pens.h"
#include "views/PAINTCON_zoomed_contours.h"

namespace {

class ZoomedContoursTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CreatePens();
        kept = DrawingOptions;
        DrawingOptions = ContourOptionsType{};
        DrawingOptions.HiddenGrid = 0;
        SurveyMode large;
        large.large = true;
        SetSurveyMode(large);
        Zooming = 0;
        // 601 x 601 lines one unit apart, smooth hills: a cell is 10 logical units.
        const int n = 601;
        Zgrid.New(n, n);
        for (int k = 0; k < n; ++k) {
            Zgrid.xset(k, float(k));
            Zgrid.yset(k, float(k));
        }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Zgrid.zset(i, j, float(100 + 40 * std::sin(i / 37.0) * std::cos(j / 53.0) + 0.05 * i));
        levels.NumberOfContours = 10;
        ContourLinesSet(levels);
        PaintContourReset();
        Scale2dRectangle();
        CentreDisplayArea(RECT{0, 0, 680, 680}, 0);  // the zoom starts from the whole picture
    }
    void TearDown() override {
        Zooming = 0;
        PaintContourReset();
        Zgrid.New(1, 1);
        SetSurveyMode(SurveyMode());
        DrawingOptions = kept;
        DestroyPens();
    }

    // A window paint of a 680 x 680 client area, recorded; with textHeight
    // set beforehand as the clipboard's recording sets it.
    std::vector<MetafileCall> Paint(int textHeight = 0) {
        HDC dc = CreateMetaFile(nullptr);
        if (textHeight > 0) SetTextHeight(dc, textHeight);
        Scale2dRectangle();
        RECT area{0, 0, 680, 680};
        CentreDisplay(dc, area, Zooming);
        Paint2dSurface(dc, DrawingOptions, levels);
        HMETAFILE metafile = CloseMetaFile(dc);
        std::vector<MetafileCall> calls = MetafileCalls(metafile)->calls;
        DeleteMetaFile(metafile);
        return calls;
    }

    void ZoomIn(int factor) {
        Zooming = 1;
        ZoomViewDouble(POINT{3100, 3700}, factor);
    }

    ContourOptionsType kept;
    ContourLevels levels;
};

// The calls' kinds and arguments (no recording here holds polygons).
std::vector<std::vector<int>> Arguments(const std::vector<MetafileCall>& calls) {
    std::vector<std::vector<int>> out;
    for (const MetafileCall& call : calls)
        out.push_back({int(call.kind), call.a, call.b, call.c, call.d, int(call.colour), int(call.text.size())});
    return out;
}

using Points = std::set<std::pair<int, int>>;

Points Entries(const SaveLineType& store) {
    Points points;
    for (long k = 0; k < store.Size(); ++k) points.insert({store.x(k), store.y(k)});
    return points;
}

// Whether some point of `coarse` lies within one unit of (x, y) on both axes.
bool Near(const Points& coarse, double x, double y) {
    for (int X = int(std::floor(x)) - 1; X <= int(std::floor(x)) + 1; ++X)
        for (int Y = int(std::floor(y)) - 1; Y <= int(std::floor(y)) + 1; ++Y)
            if (std::fabs(X - x) <= 1 && std::fabs(Y - y) <= 1 && coarse.count({X, Y})) return true;
    return false;
}

TEST_F(ZoomedContoursTest, ZoomedPaintDrawsTheVisibleCellsFinerWhereTheCoarseLinesWere) {
    Paint();
    const Points coarse = Entries(SavedLines2d);
    ZoomIn(16);
    const std::vector<MetafileCall> calls = Paint();
    const RECT visible = VisibleRect();
    const int factor = ZoomedContours.factor;
    ASSERT_EQ(factor, 16);
    ASSERT_GT(ZoomedContours.lines.Size(), 100);
    EXPECT_EQ(ZoomedContours.levels.size(), std::size_t(levels.NumberOfContours));

    // Both ways within one coarse unit, inside the visible area: the fine
    // points mapped back, and the coarse points.
    const Points fine = Entries(ZoomedContours.lines);
    Points fineInCoarse;
    long inside = 0, offGrid = 0;
    for (const auto& [fx, fy] : fine) {
        const double x = visible.left + fx / double(factor), y = visible.top + fy / double(factor);
        if (x < visible.left || x > visible.right || y < visible.top || y > visible.bottom) continue;
        ++inside;
        if (fx % factor != 0 || fy % factor != 0) ++offGrid;
        EXPECT_TRUE(Near(coarse, x, y)) << x << "," << y;
        fineInCoarse.insert({int(std::floor(x)), int(std::floor(y))});
    }
    EXPECT_GT(inside, 100);
    EXPECT_GT(offGrid, inside * 9 / 10);  // finer than one coarse unit
    for (const auto& [x, y] : coarse) {
        if (x > visible.left + 1 && x < visible.right - 1 && y > visible.top + 1 && y < visible.bottom - 1) {
            EXPECT_TRUE(Near(fineInCoarse, x, y)) << x << "," << y;
        }
    }

    // Drawn under the finer window, with the view's window put back after.
    std::vector<std::pair<int, int>> extents;
    for (const MetafileCall& call : calls)
        if (call.kind == MetafileCall::Kind::SetWindowExt) extents.push_back({call.a, call.b});
    ASSERT_GE(extents.size(), 3u);
    const PORT& window = WindowPort();
    EXPECT_EQ(extents[extents.size() - 2], std::make_pair(window.xExtent * factor, window.yExtent * factor));
    EXPECT_EQ(extents.back(), std::make_pair(int(window.xExtent), int(window.yExtent)));
}

TEST_F(ZoomedContoursTest, FinerStoreIsKeptUntilTheZoomOrTheLevelsChange) {
    ZoomIn(8);
    Paint();
    const long traced = ZoomedContours.lines.Size();
    const int factor = ZoomedContours.factor;
    ASSERT_GT(traced, 0);
    Paint();
    EXPECT_EQ(ZoomedContours.lines.Size(), traced);  // replayed, not traced again
    ZoomIn(2);
    Paint();
    EXPECT_EQ(ZoomedContours.factor, factor * 2);
    ContourLinesSet(levels);  // the levels' reset empties it
    EXPECT_EQ(ZoomedContours.lines.Size(), 0);
    EXPECT_EQ(ZoomedContours.factor, 0);
}

// Not zoomed, or large surveys off: the picture is the coarse one, call for
// call, and no finer store is made.
TEST_F(ZoomedContoursTest, UnzoomedPaintIsUnchangedByAZoomBefore) {
    const std::vector<MetafileCall> before = Paint();
    EXPECT_EQ(ZoomedContours.factor, 0);
    ZoomIn(16);
    Paint();
    Zooming = 0;
    EXPECT_EQ(Arguments(Paint()), Arguments(before));
    SetSurveyMode(SurveyMode());
    Zgrid.New(100, 100);
    for (int k = 0; k < 100; ++k) Zgrid.xset(k, float(k)), Zgrid.yset(k, float(k));
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) Zgrid.zset(i, j, float(i + j));
    ContourLinesSet(levels);
    ZoomIn(16);
    Paint();
    EXPECT_EQ(ZoomedContours.factor, 0);
}

// The labels are laid out in the finer units, their text height scaled so
// that they keep their size.
TEST_F(ZoomedContoursTest, ZoomedLabelsKeepTheirSize) {
    DrawingOptions.ContourLabels = 1;
    ZoomIn(4);
    const std::vector<MetafileCall> calls = Paint(40);
    const int factor = ZoomedContours.factor;
    ASSERT_EQ(factor, 4);
    std::vector<int> heights;
    int height = 0, labels = 0;
    for (const MetafileCall& call : calls) {
        if (call.kind == MetafileCall::Kind::SetTextHeight) heights.push_back(height = call.a);
        if (call.kind == MetafileCall::Kind::RotatedTextOut) {
            ++labels;
            EXPECT_EQ(height, 40 * factor);
        }
    }
    EXPECT_GT(labels, 0);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.back(), 40);
}

}  // namespace

// The grid lines of a zoomed large survey are drawn in the same finer units
// as its contours, the visible cells' only: evenly spaced, so that they meet
// the contours at the nodes (in view units a cell of 10 units would be drawn
// 1/10 off at worst, and the grid pen's width of one unit would be a tenth of
// a cell).
TEST_F(ZoomedContoursTest, ZoomedGridLinesShareTheContoursFinerUnits) {
    DrawingOptions.HiddenGrid = 1;
    ZoomIn(16);
    const std::vector<MetafileCall> calls = Paint();
    const int factor = ZoomedContours.factor;
    ASSERT_EQ(factor, 16);
    // The blue pen's lines, each under the finer window.
    bool finer = false, blue = false;
    std::set<int> columns;
    long lines = 0;
    const PORT& window = WindowPort();
    for (const MetafileCall& call : calls) {
        if (call.kind == MetafileCall::Kind::SetWindowExt) finer = call.a == window.xExtent * factor;
        if (call.kind == MetafileCall::Kind::SelectPen) blue = call.colour == RGB(0, 0, 255);
        if (call.kind == MetafileCall::Kind::MoveTo && blue) columns.insert(call.a);
        if (call.kind == MetafileCall::Kind::LineTo && blue) {
            ++lines;
            EXPECT_TRUE(finer);
        }
    }
    ASSERT_GT(lines, 10);
    // Vertical lines start at the bottom row's x of each column: one cell
    // (10 view units) apart is 160 finer units, exactly.
    std::vector<int> xs(columns.begin(), columns.end());
    int even = 0;
    for (std::size_t k = 1; k < xs.size(); ++k) even += xs[k] - xs[k - 1] == 160 ? 1 : 0;
    EXPECT_GT(even, 10);
    EXPECT_LT(xs.size(), 80u);  // the visible cells', not the grid's 601
}
