// The 3d painter on a recording surface.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "model/survey_mode.h"
#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

namespace {

using Kind = MetafileCall::Kind;
constexpr float U = -99999.0f;  // an undefined node

// Zgrid with unit spacing from rows given top row first.
void SetZgrid(std::initializer_list<std::initializer_list<float>> rows) {
    const int ny = int(rows.size()), nx = int(rows.begin()->size());
    Zgrid.New(nx, ny);
    for (int i = 0; i < nx; ++i) Zgrid.xset(i, float(i));
    for (int j = 0; j < ny; ++j) Zgrid.yset(j, float(j));
    int j = ny - 1;
    for (const auto& row : rows) {
        int i = 0;
        for (float z : row) Zgrid.zset(i++, j, z);
        --j;
    }
}

class Paint3dTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CreatePens();
        Projection = 0;
        Turn = 0;
        Tilt = 90;  // the plan view: node (i, j) at ScaleX(i), ScaleY(j)
        DrawingOptions = ContourOptionsType{};
        std::strcpy(szTitle, "T");
    }
    void TearDown() override {
        DestroyPens();
        Turn = Tilt = 35;
        Projection = 5;
        PaintSurfaceRatio(60);
        RotateInitialize(Turn, Tilt, Aspect);
        RotateReset();
        PaintContourReset();
        DrawingOptions = ContourOptionsType{};
        szTitle[0] = '\0';
        Zgrid.zratio(0);
        ScatterData.Reset();
    }

    // One paint as the window does it, on a recording; the whole picture visible.
    std::vector<MetafileCall> Paint() {
        RotateInitialize(Turn, Tilt, Aspect);
        Scale3dCube();
        CentreDisplayArea(RECT{0, 0, 6800, 6800}, 0);
        VisibleRect() = RECT{0, 0, 6800, 6800};
        HDC dc = CreateMetaFile(nullptr);
        Paint3dSurface(dc, DrawingOptions, levels);
        HMETAFILE metafile = CloseMetaFile(dc);
        std::vector<MetafileCall> calls = MetafileCalls(metafile)->calls;
        DeleteMetaFile(metafile);
        return calls;
    }
    static std::vector<MetafileCall> Only(const std::vector<MetafileCall>& calls, std::initializer_list<Kind> kinds) {
        std::vector<MetafileCall> kept;
        for (const MetafileCall& call : calls)
            for (Kind kind : kinds)
                if (call.kind == kind) kept.push_back(call);
        return kept;
    }
    static std::vector<std::vector<POINT>> Polygons(const std::vector<MetafileCall>& calls) {
        std::vector<std::vector<POINT>> polygons;
        for (const MetafileCall& call : Only(calls, {Kind::Polygon})) polygons.push_back(call.points);
        return polygons;
    }

    ContourLevels levels;  // the levels painted on the surface
};

bool SameCalls(const std::vector<MetafileCall>& a, const std::vector<MetafileCall>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const MetafileCall &x = a[k], &y = b[k];
        if (x.kind != y.kind || x.a != y.a || x.b != y.b || x.c != y.c || x.d != y.d || x.colour != y.colour ||
            x.text != y.text || x.points != y.points)
            return false;
    }
    return true;
}

// A 3 x 2 grid x 0..2, y 0..1 seen from above: scale 2, so node (i, j) is at
// (400 + 3000 i, 6400 - 3000 j).  Octant 0: the top row from the left.
TEST_F(Paint3dTest, HiddenMeshOfASmallGridWorkedByHand) {
    SetZgrid({{1, 2, 3}, {0, 1, 2}});
    RotateReset();
    const std::vector<MetafileCall> calls = Paint();
    const std::vector<MetafileCall> drawn =
        Only(calls, {Kind::SelectPen, Kind::Polygon, Kind::TextOut, Kind::MoveTo, Kind::LineTo});
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].kind, Kind::SelectPen);
    EXPECT_EQ(drawn[0].colour, RGB(0, 0, 255));
    EXPECT_EQ(drawn[1].points, (std::vector<POINT>{{3400, 3400}, {400, 3400}, {400, 6400}, {3400, 6400}}));
    EXPECT_EQ(drawn[2].points, (std::vector<POINT>{{6400, 3400}, {3400, 3400}, {3400, 6400}, {6400, 6400}}));
    EXPECT_EQ(drawn[3].kind, Kind::SelectPen);  // the pen in force before
    EXPECT_NE(drawn[3].colour, RGB(0, 0, 255));
    EXPECT_EQ(drawn[4].kind, Kind::TextOut);  // the title at the top left of the box
    EXPECT_EQ(drawn[4].a, 400);
    EXPECT_EQ(drawn[4].b, 3400);
    EXPECT_EQ(drawn[4].text, "T");
    EXPECT_EQ(drawn[5].kind, Kind::SelectPen);  // SolidPen
    EXPECT_EQ(drawn[5].a, PS_SOLID);
    EXPECT_EQ(drawn[5].colour, RGB(0, 0, 0));
    EXPECT_EQ(Zgrid.x(0), 0);  // the view transform is off again
    EXPECT_EQ(Zgrid.z(2, 1), 3);
}

// Turned by 90 degrees from above, x runs down the picture and y to the
// right: the horizontal is y, the vertical -x.
TEST_F(Paint3dTest, TurnedPlanViewPutsXDownThePicture) {
    SetZgrid({{1, 2, 3}, {0, 1, 2}});
    Turn = 90;
    RotateReset();
    const std::vector<std::vector<POINT>> polygons = Polygons(Paint());
    ASSERT_EQ(polygons.size(), 2u);
    // Box: horizontal 0..1, vertical -2..0, scale 2.  Node (i, j) at (400 + 3000 j, 400 + 3000 i).
    const POINT expected[4] = {{3400, 3400}, {3400, 400}, {400, 400}, {400, 3400}};  // cell (1, 1)
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(polygons[0][k].x, expected[k].x, 1);
        EXPECT_NEAR(polygons[0][k].y, expected[k].y, 1);
    }
}

TEST_F(Paint3dTest, NegativeTurnDrawsAsItsPositiveEquivalent) {
    SetZgrid({{1, 2, 3, 2}, {0, 1, 2, 1}, {0, 3, 1, 0}});
    Tilt = 35;
    Projection = 5;
    Turn = 270;
    RotateReset();
    const std::vector<MetafileCall> positive = Paint();
    Turn = -90;
    RotateReset();
    const std::vector<MetafileCall> negative = Paint();
    EXPECT_EQ(Polygons(negative), Polygons(positive));
    EXPECT_EQ(Polygons(negative).size(), 6u);
}

// Node (1, 1) undefined:
//   0 1 2 3
//   0 U 2 3
//   0 1 2 3
TEST_F(Paint3dTest, UndefinedNodeLeavesAHoleAndBreaksTheMeshLines) {
    SetZgrid({{0, 1, 2, 3}, {0, U, 2, 3}, {0, 1, 2, 3}});
    RotateReset();
    std::vector<std::vector<POINT>> polygons = Polygons(Paint());
    ASSERT_EQ(polygons.size(), 2u);  // only the cells (3, 2) and (3, 1) keep four defined corners
    auto node = [](int i, int j) { return POINT{std::int16_t(ScreenGrid.x(i, j)), std::int16_t(ScreenGrid.y(i, j))}; };
    EXPECT_EQ(polygons[0][0], node(3, 2));
    EXPECT_EQ(polygons[1][0], node(3, 1));

    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.TransparentGrid = 1;
    const std::vector<MetafileCall> lines = Only(Paint(), {Kind::MoveTo, Kind::LineTo});
    std::vector<std::pair<Kind, POINT>> got;
    for (const MetafileCall& call : lines)
        got.push_back({call.kind, POINT{std::int16_t(call.a), std::int16_t(call.b)}});
    std::vector<std::pair<Kind, POINT>> expected;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1) continue;
            const bool starts = j == 0 || (i == 1 && j == 2);
            expected.push_back({starts ? Kind::MoveTo : Kind::LineTo, node(i, j)});
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            if (i == 1 && j == 1) continue;
            const bool starts = i == 0 || (j == 1 && i == 2);
            expected.push_back({starts ? Kind::MoveTo : Kind::LineTo, node(i, j)});
        }
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].first, expected[k].first) << k;
        EXPECT_EQ(got[k].second, expected[k].second) << k;
    }
}

// A height of -0 is a height, as on the 2d map, even where the view
// transform takes it to -0 (a +0 stored before it is the lowest height).
TEST_F(Paint3dTest, NegativeZeroHeightIsPartOfTheMesh) {
    SetZgrid({{1, 2, 3}, {0, -0.0f, 2}, {1, 1, 1}});
    for (int ratio : {60, 0}) {
        PaintSurfaceRatio(ratio);
        RotateReset();
        EXPECT_EQ(Polygons(Paint()).size(), 4u) << ratio;
        EXPECT_NE(ScreenGrid.x(1, 1), 0) << ratio;
    }
}

TEST_F(Paint3dTest, CornerLabelsOnlyWithTheSeeThroughMesh) {
    SetZgrid({{10, 12.3f}, {11, 13}});
    Zgrid.xset(0, 100);
    Zgrid.xset(1, 200);
    Zgrid.yset(0, 250.5f);
    Zgrid.yset(1, 350.5f);
    DrawingOptions.CornerCoords = 1;
    RotateReset();
    EXPECT_EQ(Only(Paint(), {Kind::TextOut}).size(), 1u);  // the title only

    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.TransparentGrid = 1;
    const std::vector<MetafileCall> calls = Paint();
    const std::vector<MetafileCall> texts = Only(calls, {Kind::TextOut});
    ASSERT_EQ(texts.size(), 5u);
    // Bottom left, top left, bottom right, top right, aligned into the picture.
    EXPECT_EQ(texts[1].text, "(100,250.5,11)");
    EXPECT_EQ(texts[2].text, "(100,350.5,10)");
    EXPECT_EQ(texts[3].text, "(200,250.5,13)");
    EXPECT_EQ(texts[4].text, "(200,350.5,12.3)");
    std::vector<int> alignments;
    for (const MetafileCall& call : Only(calls, {Kind::SetTextAlign})) alignments.push_back(call.a);
    EXPECT_EQ(alignments, (std::vector<int>{8, 0, 10, 2, 0}));
    EXPECT_EQ(texts[1].a, ScreenGrid.x(0, 0));
    EXPECT_EQ(texts[1].b, ScreenGrid.y(0, 0));
}

TEST_F(Paint3dTest, ContoursAreTracedOnceThenReplayed) {
    SetZgrid({{0, 4, 0}, {0, 8, 0}, {0, 4, 0}});
    Tilt = 35;
    Projection = 5;
    DrawingOptions.Contours3d = 1;
    levels.NumberOfContours = 2;
    levels.ContourLines[0] = 2;
    levels.ContourLines[1] = 6;
    levels.PenHighLite = 2;  // the second level dotted
    RotateReset();
    PaintContourReset();
    const std::vector<MetafileCall> traced = Paint();
    ASSERT_GT(SavedLines3d.Size(), 0);
    const long stored = SavedLines3d.Size();
    const std::vector<MetafileCall> replayed = Paint();
    EXPECT_EQ(SavedLines3d.Size(), stored);
    EXPECT_TRUE(SameCalls(replayed, traced));
    bool dotted = false;
    for (const MetafileCall& call : Only(traced, {Kind::SelectPen})) dotted = dotted || call.a == PS_DOT;
    EXPECT_TRUE(dotted);
}

TEST_F(Paint3dTest, DataPointsArePlacedOnTheRotatedSurface) {
    SetZgrid({{0, 1}, {2, 3}});
    ScatterData.SetNext(0, 0, 2, nullptr, 0);
    ScatterData.SetNext(1, 1, 1, nullptr, 0);
    ScatterData.SetNext(1, 0, 3, nullptr, 0);
    DrawingOptions.DataPoints = 1;
    DrawingOptions.HiddenGrid = 0;
    const std::vector<MetafileCall> calls = Paint();
    const std::vector<MetafileCall> drawn = Only(calls, {Kind::SelectPen, Kind::MoveTo, Kind::LineTo});
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].colour, RGB(255, 0, 0));
    // Seen from above the first cross is centred on node (0, 0).
    EXPECT_EQ(drawn[2].kind, Kind::MoveTo);
    EXPECT_EQ(drawn[2].a, 400 - 30);
    EXPECT_EQ(drawn[2].b, 6400);
}

// Grids and settings a user can reach: nothing is reported and every drawn
// point of a parallel view lies inside the picture.
TEST_F(Paint3dTest, AnyAngleGridAndRatioDrawsWithoutAReport) {
    struct GridCase {
        std::initializer_list<std::initializer_list<float>> rows;
    };
    const GridCase grids[] = {
        {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {{{U, U, U}, {U, 4, U}, {U, U, U}}},  // all but one undefined
        {{{1, 5, 2, 8}}},                     // one line wide
        {{{1}, {5}, {2}}},
        {{{7, 7}, {7, 7}}},  // flat
    };
    DrawingOptions.Contours3d = 1;
    for (const GridCase& grid : grids) {
        SetZgrid(grid.rows);
        ContourLinesSet(levels);
        for (float turn : {-32768.0f, -45.0f, 0.0f, 200.0f, 32767.0f})
            for (float tilt : {0.0f, 90.0f, 135.0f, 65535.0f})
                for (float projection : {0.0f, 1.0f, 65535.0f})
                    for (int ratio : {0, 200})
                        for (int style = 0; style < 2; ++style) {
                            Turn = turn;
                            Tilt = tilt;
                            Projection = projection;
                            PaintSurfaceRatio(ratio);
                            DrawingOptions.HiddenGrid = std::int16_t(style);
                            DrawingOptions.TransparentGrid = std::int16_t(1 - style);
                            RotateReset();
                            PaintContourReset();
                            const std::vector<MetafileCall> calls = Paint();
                            if (projection != 0 && projection != 65535) continue;
                            for (const MetafileCall& call : calls) {
                                if (call.kind == Kind::MoveTo || call.kind == Kind::LineTo) {
                                    EXPECT_TRUE(call.a >= 399 && call.a <= 6401 && call.b >= 399 && call.b <= 6401)
                                        << call.a << "," << call.b << " turn " << turn << " tilt " << tilt;
                                }
                                for (const POINT& p : call.points) EXPECT_TRUE(p.x >= 399 && p.x <= 6401);
                            }
                        }
    }
    EXPECT_TRUE(platform->boxes.empty()) << BoxTexts().front();
}

TEST_F(Paint3dTest, HugeGridsAndPointsFarAboveTheGridDrawWithoutNonFiniteCoordinates) {
    // Grid lines 5e34 apart: at the largest distance factor the eye lies
    // beyond the largest float, yet the picture is the parallel one.
    SetZgrid({{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
    for (int k = 0; k < 3; ++k) {
        Zgrid.xset(k, float(k) * 5e34f);
        Zgrid.yset(k, float(k) * 5e34f);
    }
    DrawingOptions.TransparentGrid = 1;
    DrawingOptions.HiddenGrid = 0;
    Turn = Tilt = 35;
    Projection = 65535;
    RotateReset();
    const std::vector<MetafileCall> mesh = Only(Paint(), {Kind::MoveTo, Kind::LineTo});
    ASSERT_EQ(mesh.size(), 18u);
    for (const MetafileCall& call : mesh)
        EXPECT_TRUE(call.a >= 399 && call.a <= 6401 && call.b >= 399 && call.b <= 6401) << call.a << "," << call.b;

    // A data point far above the grid, on grid lines 1e38 apart: its height
    // on the surface is beyond the float range.
    SetZgrid({{0, 1}, {1, 0}});
    Zgrid.xset(1, 1e38f);
    Zgrid.yset(1, 1e38f);
    for (float z : {0.0f, 1.0f, 10.0f}) ScatterData.SetNext(5e37f, 5e37f, z, nullptr, 0);
    DrawingOptions.DataPoints = 1;
    for (float projection : {0.0f, 5.0f}) {
        Projection = projection;
        RotateReset();
        Paint();
    }
    EXPECT_TRUE(platform->boxes.empty()) << BoxTexts().front();
}

TEST_F(Paint3dTest, FlatGridIsDrawnAsAPlane) {
    SetZgrid({{7, 7, 7}, {7, 7, 7}, {7, 7, 7}});
    Tilt = 35;
    RotateReset();
    EXPECT_EQ(Polygons(Paint()).size(), 4u);
    EXPECT_EQ(Zgrid.z(1, 1), 7);
}

TEST_F(Paint3dTest, NearestScreenNodeNeedsAGridStyle) {
    SetZgrid({{0, 1}, {2, 3}});
    RotateReset();
    Paint();
    long ix = 5, iy = 5;
    EXPECT_EQ(NearestScreenNode(400, 6400, ix, iy), 0.0f);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
    EXPECT_EQ(NearestScreenNode(6400 - 3, 400 + 4, ix, iy), 25.0f);
    EXPECT_EQ(ix, 1);
    EXPECT_EQ(iy, 1);
    DrawingOptions.HiddenGrid = 0;
    ix = iy = 5;
    EXPECT_EQ(NearestScreenNode(400, 6400, ix, iy), 1024000000.0f);
    EXPECT_EQ(ix, 5);
}

}  // namespace

// Large surveys show about 125 lines a side of a larger grid: the hidden
// mesh as blocks of step x step cells whose outlines run through every node
// of their edges, the see-through mesh as every step'th line; a block with
// an undefined node keeps its hole.  The default mode draws every cell.
TEST_F(Paint3dTest, LargeGridsShowEveryStepthLineAndKeepTheirHoles) {
    SurveyMode large;
    large.large = true;
    SetSurveyMode(large);
    const int n = 251;  // step 3: 84 blocks a side, the last of 2 cells
    Zgrid.New(n, n);
    for (int k = 0; k < n; ++k) {
        Zgrid.xset(k, float(k));
        Zgrid.yset(k, float(k));
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) Zgrid.zset(i, j, float((i * 7 + j * 3) % 11));
    Zgrid.zset(100, 100, U);
    RotateReset();
    const std::vector<std::vector<POINT>> polygons = Polygons(Paint());
    // 84 x 84 blocks but the one holding node (100, 100), drawn as its 9
    // cells less the 4 around the hole.
    EXPECT_EQ(polygons.size(), std::size_t(84 * 84 - 1 + 5));
    std::size_t outlines = 0;
    for (const std::vector<POINT>& polygon : polygons) outlines += polygon.size() == 12 ? 1 : 0;
    EXPECT_EQ(outlines, std::size_t(83 * 83 - 1));  // full blocks: 3 nodes on each side

    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.TransparentGrid = 1;
    RotateReset();
    const std::vector<MetafileCall> mesh = Only(Paint(), {Kind::MoveTo});
    // 84 lines each way (0, 3, ... 249), none through the hole, which lies
    // between them.
    EXPECT_EQ(mesh.size(), std::size_t(84 * 2));
    SetSurveyMode(SurveyMode());
}
