// The 2d painter on a recording surface: grid runs, contours traced once and
// replayed, data points with marks, labels and joins, title, corner labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/gdi_device_recorder.h"
#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_pens.h"

namespace {

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);

struct Stroke {
    int x0, y0, x1, y1;
    COLORREF colour;
    bool dotted;
    bool operator==(const Stroke&) const = default;
};

struct Label {
    int x, y;
    std::string text;
    UINT align;
    bool operator==(const Label&) const = default;
};

// What a recording draws: its visible strokes with their pens, and its texts.
struct Drawing {
    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    std::vector<Stroke> Coloured(COLORREF colour) const {
        std::vector<Stroke> found;
        for (const Stroke& stroke : strokes)
            if (stroke.colour == colour) found.push_back(stroke);
        return found;
    }
};

Drawing Read(const MetafileRecording& recording) {
    Drawing drawing;
    int x = 0, y = 0;
    COLORREF colour = Black;
    bool dotted = false;
    UINT align = 0;
    for (const MetafileCall& call : recording.calls) {
        switch (call.kind) {
        case MetafileCall::Kind::SelectPen:
            colour = call.colour;
            dotted = call.a == PS_DOT;
            break;
        case MetafileCall::Kind::MoveTo: x = call.a, y = call.b; break;
        case MetafileCall::Kind::LineTo:
            if (call.a != x || call.b != y) drawing.strokes.push_back({x, y, call.a, call.b, colour, dotted});
            x = call.a, y = call.b;
            break;
        case MetafileCall::Kind::SetTextAlign: align = UINT(call.a); break;
        case MetafileCall::Kind::TextOut: drawing.labels.push_back({call.a, call.b, call.text, align}); break;
        default: break;
        }
    }
    return drawing;
}

class Paint2dTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CreatePens();
        saved = DrawingOptions;
        DrawingOptions = ContourOptionsType{};
        ScatterData.Reset();
        NOSData = 0;
        Zooming = 0;
        XpandSample(1);
        szTitle[0] = '\0';
        levels.NumberOfContours = 1;
        levels.ContourLines[0] = 1000;  // above every node: no contours unless a test wants them
        PaintContourReset();
    }
    void TearDown() override {
        DrawingOptions = saved;
        ScatterData.Reset();
        szTitle[0] = '\0';
        XpandSample(1);
        PaintContourReset();
        DestroyPens();
    }

    // An n x n grid with lines at 0 .. n-1 and every node at height 1.
    static void FlatGrid(int n) {
        Zgrid.New(n, n);
        for (int k = 0; k < n; ++k) {
            Zgrid.xset(k, float(k));
            Zgrid.yset(k, float(k));
        }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) Zgrid.zset(i, j, 1.0f);
    }

    // A window paint of a 680 x 680 client area, recorded.
    Drawing Paint() {
        HDC dc = CreateMetaFile(nullptr);
        Scale2dRectangle();
        RECT area{0, 0, 680, 680};
        CentreDisplay(dc, area, Zooming);
        Paint2dSurface(dc, DrawingOptions, levels);
        HMETAFILE metafile = CloseMetaFile(dc);
        Drawing drawing = Read(*MetafileCalls(metafile));
        DeleteMetaFile(metafile);
        return drawing;
    }

    ContourOptionsType saved;
    ContourLevels levels;  // the levels painted
};

// Logical x of grid line k on an n x n grid with lines 0 .. n-1.
int L(int n, int k) { return 400 + 6000 * k / (n - 1); }
int Ly(int n, int k) { return 6400 - 6000 * k / (n - 1); }

TEST_F(Paint2dTest, UndefinedCentreBreaksTheMiddleGridLines) {
    //   5 x 5, centre undefined:     3 x 3, centre undefined:
    //   o o o o o                    o o o
    //   o o o o o                    o x o
    //   o o x o o                    o o o
    //   o o o o o
    //   o o o o o
    FlatGrid(5);
    Zgrid.zset(2, 2, -99999.0f);
    const std::vector<Stroke> grid = Paint().Coloured(Blue);
    std::vector<Stroke> expected;
    for (int i = 0; i < 5; ++i) {
        if (i == 2) {
            expected.push_back({L(5, 2), Ly(5, 0), L(5, 2), Ly(5, 1), Blue, false});
            expected.push_back({L(5, 2), Ly(5, 3), L(5, 2), Ly(5, 4), Blue, false});
        } else {
            expected.push_back({L(5, i), Ly(5, 0), L(5, i), Ly(5, 4), Blue, false});
        }
    }
    for (int j = 0; j < 5; ++j) {
        if (j == 2) {
            expected.push_back({L(5, 0), Ly(5, 2), L(5, 1), Ly(5, 2), Blue, false});
            expected.push_back({L(5, 3), Ly(5, 2), L(5, 4), Ly(5, 2), Blue, false});
        } else {
            expected.push_back({L(5, 0), Ly(5, j), L(5, 4), Ly(5, j), Blue, false});
        }
    }
    EXPECT_EQ(grid, expected);

    FlatGrid(3);
    Zgrid.zset(1, 1, -99999.0f);
    const std::vector<Stroke> small = Paint().Coloured(Blue);
    EXPECT_EQ(small, (std::vector<Stroke>{{L(3, 0), Ly(3, 0), L(3, 0), Ly(3, 2), Blue, false},
                                          {L(3, 2), Ly(3, 0), L(3, 2), Ly(3, 2), Blue, false},
                                          {L(3, 0), Ly(3, 0), L(3, 2), Ly(3, 0), Blue, false},
                                          {L(3, 0), Ly(3, 2), L(3, 2), Ly(3, 2), Blue, false}}));
}

TEST_F(Paint2dTest, GridStylesAndBlackWhiteChooseThePens) {
    FlatGrid(3);
    DrawingOptions.HiddenGrid = 0;
    EXPECT_TRUE(Paint().strokes.empty());  // neither grid style: no grid
    DrawingOptions.TransparentGrid = 1;
    EXPECT_EQ(Paint().Coloured(Blue).size(), 6u);

    DrawingOptions.BlackWhite = 1;
    DrawingOptions.DataPoints = 1;
    for (int k = 0; k < 3; ++k) ScatterData.SetNext(float(k), float(k), 1, nullptr, 0);
    const Drawing drawing = Paint();
    EXPECT_TRUE(drawing.Coloured(Blue).empty());
    EXPECT_TRUE(drawing.Coloured(Red).empty());
    EXPECT_EQ(drawing.Coloured(Black).size(), 6u + 3 * 2);  // grid lines and three crosses
}

TEST_F(Paint2dTest, SampledPointsWithMarksAndJoins) {
    FlatGrid(10);
    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.DataPoints = 1;
    DrawingOptions.ConnectPoints = 1;
    for (int k = 0; k < 10; ++k) ScatterData.SetNext(float(k), float(k), 1, nullptr, 0);
    XpandSample(3);
    const std::vector<Stroke> red = Paint().Coloured(Red);
    std::vector<Stroke> expected;
    for (int k : {0, 3, 6, 9}) {
        const int X = L(10, k), Y = Ly(10, k);
        expected.push_back({X - 30, Y, X + 30, Y, Red, false});
        expected.push_back({X, Y - 30, X, Y + 30, Red, false});
        if (k > 0) expected.push_back({L(10, k - 3), Ly(10, k - 3), X, Y, Red, false});
    }
    EXPECT_EQ(red, expected);

    // Two points are not drawn at all, whatever the switches.
    ScatterData.Reset();
    ScatterData.SetNext(0, 0, 1, nullptr, 0);
    ScatterData.SetNext(1, 1, 1, nullptr, 0);
    EXPECT_TRUE(Paint().strokes.empty());
}

TEST_F(Paint2dTest, LabelsFollowTheirSwitches) {
    FlatGrid(2);
    Zgrid.xset(1, 2000);
    Zgrid.yset(1, 2000);
    ScatterData.SetNext(1234.5678f, 10, 5.25f, "Five", 0);
    struct Case {
        std::int16_t xy, z, comments;
        const char* label;
    };
    const Case cases[] = {{0, 0, 0, ""},     {1, 0, 0, "1234.568,10"}, {0, 1, 0, "5.25"},
                          {0, 0, 1, "Five"}, {0, 1, 1, "5.25,Five"},   {1, 1, 1, "1234.568,10,5.25,Five"}};
    for (const Case& c : cases) {
        DrawingOptions.LabelXY = c.xy;
        DrawingOptions.LabelZ = c.z;
        DrawingOptions.LabelComments = c.comments;
        EXPECT_STREQ(FormatDataPointText(0).get(), c.label);
    }
    // NOS data: the position as two packed whole numbers.
    NOSData = 1;
    DrawingOptions.LabelXY = 1;
    DrawingOptions.LabelZ = 0;
    DrawingOptions.LabelComments = 0;
    ScatterData.Reset();
    ScatterData.SetNext(-70.5f, 41.25f, 3, nullptr, 0);
    EXPECT_STREQ(FormatDataPointText(0).get(), "-70300000,41150000");
}

// The DXF writer appends labels to a text it reuses: what came before stays,
// and a point without a comment still gets the separator.
TEST_F(Paint2dTest, AppendedLabelsKeepWhatCameBefore) {
    FlatGrid(2);
    ScatterData.SetNext(1234.5678f, 10, 5.25f, nullptr, 0);
    ScatterData.SetNext(-3, 0.0004f, -0.5f, "two\r\nlines", 0);
    DrawingOptions.LabelXY = DrawingOptions.LabelZ = DrawingOptions.LabelComments = 1;
    std::string text = "before|";
    AppendDataPointText(text, 0);
    text += '|';
    AppendDataPointText(text, 1);
    EXPECT_EQ(text, "before|1234.568,10,5.25,|-3,0,-0.5,two\r\nlines");
    EXPECT_STREQ(FormatDataPointText(1).get(), "-3,0,-0.5,two\r\nlines");
}

TEST_F(Paint2dTest, PointLabelsBesideVisiblePointsAndTheTitle) {
    FlatGrid(3);
    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.DataPoints = 1;
    DrawingOptions.PointMarks = 0;
    DrawingOptions.LabelZ = 1;
    ScatterData.SetNext(0, 0, 1, nullptr, 0);
    ScatterData.SetNext(1, 1, 2, nullptr, 0);
    ScatterData.SetNext(2, 2, 3, nullptr, 0);
    ScatterData.SetNext(50, 50, 4, nullptr, 0);  // far outside the map: no label
    std::strcpy(szTitle, "Survey");
    const Drawing drawing = Paint();
    EXPECT_TRUE(drawing.strokes.empty());
    EXPECT_EQ(
        drawing.labels,
        (std::vector<Label>{{403, 6403, "1", 0}, {3403, 3403, "2", 0}, {6403, 403, "3", 0}, {400, 400, "Survey", 0}}));
}

TEST_F(Paint2dTest, CornerLabelsFaceTheMapCentre) {
    //   heights     (x right, y up)
    //   7 8 9
    //   4 5 6
    //   1 2 -
    FlatGrid(3);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) Zgrid.zset(i, j, float(1 + i + 3 * j));
    Zgrid.zset(2, 0, -99999.0f);
    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.CornerCoords = 1;
    ScatterData.SetNext(0.2f, 0.1f, 1, nullptr, 0);  // the data extremes lie inside the grid
    ScatterData.SetNext(1.9f, 1.8f, 1, nullptr, 0);
    const Drawing drawing = Paint();
    EXPECT_EQ(drawing.labels, (std::vector<Label>{{400, 400, "", 0},
                                                  {400, 6400, "(0,0,1)", TA_BOTTOM | TA_LEFT},
                                                  {400, 400, "(0,2,7)", TA_TOP | TA_LEFT},
                                                  {6400, 6400, "(2,0)", TA_BOTTOM | TA_RIGHT},
                                                  {6400, 400, "(2,2,9)", TA_TOP | TA_RIGHT}}));
    EXPECT_EQ(drawing.Coloured(Black).size(), 8u);  // a cross at each corner
}

// With a title, the top left corner label starts one text line below it
// (the title hangs from the same corner): a line of the default font in the
// surface's own logical units, a screen's at 96 and a page's at 300 dots per
// inch.  The label's cross stays at its node.
TEST_F(Paint2dTest, TopLeftCornerLabelGoesBelowTheTitle) {
    FlatGrid(3);
    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.CornerCoords = 1;
    ScatterData.SetNext(0, 0, 1, nullptr, 0);
    ScatterData.SetNext(2, 2, 1, nullptr, 0);
    ScatterData.SetNext(1, 1, 1, nullptr, 0);
    std::strcpy(szTitle, "Survey");
    struct Case {
        int side, unitsPerInch, line;
    };
    for (const Case& c : {Case{680, 96, 151}, Case{2040, 300, 158}}) {
        RecordingDevice device(c.side, c.side, c.unitsPerInch);
        HDC dc = CreateDeviceContext(&device, false);
        Scale2dRectangle();
        RECT area{0, 0, std::int16_t(c.side), std::int16_t(c.side)};
        CentreDisplay(dc, area, 0);
        Paint2dSurface(dc, DrawingOptions, levels);
        DeleteDC(dc);
        std::vector<std::pair<std::string, DevicePoint>> texts;
        for (const auto& primitive : device.primitives)
            if (primitive.kind == RecordingDevice::Primitive::Kind::Text)
                texts.push_back({primitive.text, primitive.points[0]});
        ASSERT_EQ(texts.size(), 5u);
        const double scale = c.side / 6800.0;
        EXPECT_EQ(texts[0], (std::pair<std::string, DevicePoint>{"Survey", {400 * scale, 400 * scale}}));
        EXPECT_EQ(texts[2].first, "(0,2,1)");
        EXPECT_DOUBLE_EQ(texts[2].second.y, (400 + c.line) * scale) << c.side;
        EXPECT_DOUBLE_EQ(texts[4].second.y, 400 * scale);  // the top right label stays
    }
    // Without a title the label stays at its node.
    szTitle[0] = '\0';
    EXPECT_EQ(Paint().labels[2], (Label{400, 400, "(0,2,1)", TA_TOP | TA_LEFT}));
}

TEST_F(Paint2dTest, SecondPaintReplaysTheSameContourStrokes) {
    //   0 10  0
    //   0 10  0
    Zgrid.New(3, 2);
    for (int i = 0; i < 3; ++i) Zgrid.xset(i, float(i));
    Zgrid.yset(0, 0);
    Zgrid.yset(1, 1);
    for (int j = 0; j < 2; ++j) {
        Zgrid.zset(0, j, 0);
        Zgrid.zset(1, j, 10);
        Zgrid.zset(2, j, 0);
    }
    DrawingOptions.HiddenGrid = 0;
    levels.NumberOfContours = 2;
    levels.ContourLines[0] = 4;
    levels.ContourLines[1] = 6;
    levels.PenHighLite = 2;  // the second level dotted
    const Drawing traced = Paint();
    const long stored = SavedLines2d.Size();
    ASSERT_EQ(stored, 16);
    const Drawing replayed = Paint();
    EXPECT_EQ(SavedLines2d.Size(), stored);
    EXPECT_EQ(replayed.strokes, traced.strokes);
    int dotted = 0;
    for (const Stroke& stroke : traced.strokes) dotted += stroke.dotted;
    EXPECT_EQ(dotted, 6);  // the three segments of each of the level's two lines
}

// A 125 x 125 grid of hills and hollows at 100 levels traces far more
// points than the 64,000 a fixed store once held: a zoomed repaint replays
// every one of them, and nothing is reported.
TEST_F(Paint2dTest, ZoomedRepaintOfALargeMapReplaysEveryTracedPoint) {
    const int n = SurfaceGrid::MaxXYdimension;
    Zgrid.New(n, n);
    for (int k = 0; k < n; ++k) {
        Zgrid.xset(k, 10.0f * float(k));
        Zgrid.yset(k, 10.0f * float(k));
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            Zgrid.zset(i, j, float(100 + 50 * std::sin(i * 0.31) * std::cos(j * 0.27) + 0.2 * i));
    DrawingOptions.HiddenGrid = 0;
    levels.NumberOfContours = 100;
    ContourLinesSet(levels);
    const Drawing traced = Paint();
    ASSERT_GT(SavedLines2d.Size(), 100000);
    Zooming = 1;
    ZoomViewDouble(POINT{3400, 3400}, 2);
    const Drawing zoomed = Paint();
    Zooming = 0;
    EXPECT_EQ(zoomed.strokes.size(), traced.strokes.size());
    EXPECT_TRUE(zoomed.strokes == traced.strokes);
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace

namespace {

// Degenerate grids, a zoom far into a corner and the longest texts: the
// paint finishes, every device point is a finite number, and the next
// ordinary paint is the same as before.
TEST_F(Paint2dTest, DegenerateGridsAndExtremeZoomsPaintSafely) {
    DrawingOptions.DataPoints = 1;
    DrawingOptions.LabelComments = 1;
    DrawingOptions.CornerCoords = 1;
    const std::string longComment(255, 'c');
    for (int k = 0; k < 5; ++k) ScatterData.SetNext(0, float(k), 1, longComment.c_str(), 0);
    std::memset(szTitle, 't', 254);
    szTitle[254] = '\0';

    auto paintOnDevice = [this](int width, int height) {
        RecordingDevice device(width, height);
        HDC dc = CreateDeviceContext(&device, false);
        Scale2dRectangle();
        RECT area{0, 0, std::int16_t(width), std::int16_t(height)};
        CentreDisplay(dc, area, Zooming);
        Paint2dSurface(dc, DrawingOptions, levels);
        DeleteDC(dc);
        for (const auto& primitive : device.primitives)
            for (const DevicePoint& point : primitive.points) {
                EXPECT_TRUE(std::isfinite(point.x));
                EXPECT_TRUE(std::isfinite(point.y));
            }
        return device.primitives.size();
    };

    // One grid line wide in x: the map is a line; a grid without extent at all.
    Zgrid.New(1, 5);
    Zgrid.xset(0, 0);
    for (int j = 0; j < 5; ++j) Zgrid.yset(j, float(j)), Zgrid.zset(0, j, 1);
    EXPECT_GT(paintOnDevice(600, 400), 0u);
    Zgrid.New(1, 1);
    Zgrid.xset(0, 5);
    Zgrid.yset(0, 5);
    Zgrid.zset(0, 0, 1);
    paintOnDevice(600, 400);

    // A zoom of the smallest window into a far corner, and back.
    FlatGrid(5);
    const std::size_t before = paintOnDevice(600, 400);
    Zooming = 1;
    for (int k = 0; k < 6; ++k) ZoomViewDouble(POINT{32000, 32000}, 2);
    paintOnDevice(600, 400);
    ZoomViewDouble(POINT{-32000, -32000}, -2);
    paintOnDevice(600, 400);
    paintOnDevice(600, 0);  // minimised
    Zooming = 0;
    EXPECT_EQ(paintOnDevice(600, 400), before);
}

}  // namespace
