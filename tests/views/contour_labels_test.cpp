// The 2d map's contour labels: where the layout puts them along a line, and
// the painter breaking the highlighted lines under them at every paint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/gdi_metafile.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_label_layout.h"
#include "views/PAINTCON_pens.h"

namespace {

const RECT Everything{0, 0, 6800, 6800};
constexpr int Line = 150;   // text height of the layout tests
constexpr int Width = 400;  // their text width

std::vector<POINT> Straight(int x0, int y0, int x1, int y1, int pieces = 10) {
    std::vector<POINT> line;
    for (int k = 0; k <= pieces; ++k)
        line.push_back(POINT{std::int16_t(x0 + (x1 - x0) * k / pieces), std::int16_t(y0 + (y1 - y0) * k / pieces)});
    return line;
}

TEST(LabelLayout, StraightLinesTakeLabelsAlongThemReadingLeftToRight) {
    struct Case {
        int x0, y0, x1, y1;
        int escapement;  // as shown, y downwards: up the picture is counter-clockwise
    };
    const Case cases[] = {
        {1000, 3000, 5000, 3000, 0},   {5000, 3000, 1000, 3000, 0},     // either direction of travel
        {3000, 5000, 3000, 1000, 900}, {3000, 1000, 3000, 5000, 900},   // vertical: reads upwards
        {1500, 4500, 4500, 1500, 450}, {1500, 1500, 4500, 4500, -450},  // the diagonals
    };
    for (const Case& c : cases) {
        LabelLayout layout(Everything, Line);
        const std::vector<LabelPlacement> labels = layout.Place(Straight(c.x0, c.y0, c.x1, c.y1), Width);
        ASSERT_EQ(labels.size(), 1u) << c.x0 << "," << c.y0;  // shorter than two windows of 24 lines
        const LabelPlacement& label = labels[0];
        EXPECT_EQ(label.escapement, c.escapement);
        EXPECT_NEAR(label.centre.x, (c.x0 + c.x1) / 2, 1);  // the window's middle
        EXPECT_NEAR(label.centre.y, (c.y0 + c.y1) / 2, 1);
        EXPECT_NEAR(label.to - label.from, Width + 2 * 0.3 * Line, 1e-9);
        EXPECT_NEAR(std::hypot(label.end.x - label.start.x, label.end.y - label.start.y), label.to - label.from, 1.5);
    }
}

TEST(LabelLayout, LongLinesTakeOneLabelAWindowAndBentOrHiddenStretchesNone) {
    LabelLayout layout(Everything, 100);
    // 6000 units, 2.5 windows of 24 lines: three windows, a label in the middle of each.
    const std::vector<LabelPlacement> three = layout.Place(Straight(400, 1000, 6400, 1000, 60), 300);
    ASSERT_EQ(three.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(three[k].centre.x, 1400 + 2000 * k, 1);

    // A zigzag of 200-unit teeth, 100 high, is nowhere straight for a label.
    std::vector<POINT> zigzag;
    for (int k = 0; k <= 30; ++k)
        zigzag.push_back(POINT{std::int16_t(400 + 200 * k), std::int16_t(k % 2 ? 3000 : 3100)});
    EXPECT_TRUE(layout.Place(zigzag, 300).empty());

    // Outside the visible area, or too short for its label: none.
    LabelLayout corner(RECT{0, 0, 2000, 2000}, 100);
    EXPECT_TRUE(corner.Place(Straight(3000, 3000, 6000, 3000), 300).empty());
    EXPECT_TRUE(corner.Place(Straight(500, 500, 800, 500), 300).empty());
    EXPECT_EQ(corner.Place(Straight(200, 1000, 1800, 1000), 300).size(), 1u);
}

TEST(LabelLayout, LabelsNeverOverlapThoseOfLinesBefore) {
    LabelLayout layout(Everything, Line);
    const std::vector<LabelPlacement> first = layout.Place(Straight(1000, 3000, 5000, 3000), Width);
    ASSERT_EQ(first.size(), 1u);
    // A line just beside it moves its label along; one crossing it as well.
    const std::vector<LabelPlacement> beside = layout.Place(Straight(1000, 3100, 5000, 3100), Width);
    const std::vector<LabelPlacement> across = layout.Place(Straight(3000, 1500, 3000, 4500), Width);
    ASSERT_EQ(beside.size(), 1u);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_GT(std::abs(beside[0].centre.x - first[0].centre.x), Width);
    EXPECT_GT(std::abs(across[0].centre.y - first[0].centre.y), Line);
}

// What a labelled paint draws: the contour strokes, and the turned texts.
struct Turned {
    int x, y, escapement;
    std::string text;
    bool operator==(const Turned&) const = default;
};
struct Step {
    bool draw;  // LineTo, else MoveTo
    int x, y;
    bool operator==(const Step&) const = default;
};
struct Picture {
    std::vector<Step> strokes;
    std::vector<Turned> texts;
};

class ContourLabelsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        CreatePens();
        saved = DrawingOptions;
        DrawingOptions = ContourOptionsType{};
        DrawingOptions.HiddenGrid = 0;
        ScatterData.Reset();
        ScatterData.zAdjust(-100);  // the heights read were 100 above those held
        Zooming = 0;
        szTitle[0] = '\0';
        // A ramp rising to the right, 11 x 11 nodes 100 apart, z = x / 10.
        Zgrid.New(11, 11);
        for (int k = 0; k < 11; ++k) Zgrid.xset(k, 100.0f * k), Zgrid.yset(k, 100.0f * k);
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 11; ++j) Zgrid.zset(i, j, 10.0f * i);
        levels.NumberOfContours = 4;
        for (int k = 0; k < 4; ++k) levels.ContourLines[k] = 25.0f + 20 * k;
        levels.PenHighLite = 2;  // 45 and 85 highlighted
        PaintContourReset();
    }
    void TearDown() override {
        DrawingOptions = saved;
        ScatterData.Reset();
        PaintContourReset();
        Zooming = 0;
        DestroyPens();
    }

    Picture Paint(int side = 680) {
        HDC dc = CreateMetaFile(nullptr);
        Scale2dRectangle();
        RECT area{0, 0, std::int16_t(side), std::int16_t(side)};
        CentreDisplay(dc, area, Zooming);
        Paint2dSurface(dc, DrawingOptions, levels);
        HMETAFILE metafile = CloseMetaFile(dc);
        Picture picture;
        for (const MetafileCall& call : MetafileCalls(metafile)->calls) {
            if (call.kind == MetafileCall::Kind::MoveTo || call.kind == MetafileCall::Kind::LineTo)
                picture.strokes.push_back(Step{call.kind == MetafileCall::Kind::LineTo, call.a, call.b});
            if (call.kind == MetafileCall::Kind::RotatedTextOut)
                picture.texts.push_back(Turned{call.a, call.b, call.c, call.text});
        }
        DeleteMetaFile(metafile);
        return picture;
    }

    ContourOptionsType saved;
    ContourLevels levels;
};

// The lines run up the map (x constant), so each label reads upwards.
TEST_F(ContourLabelsTest, HighlightedLinesGetTheirLevelsAndBreakUnderThem) {
    const Picture plain = Paint();
    EXPECT_TRUE(plain.texts.empty());
    DrawingOptions.ContourLabels = 1;
    const Picture labelled = Paint();
    // Lines of 6000 units, text lines of 151: two windows each.
    ASSERT_EQ(labelled.texts.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const Turned& text = labelled.texts[std::size_t(k)];
        EXPECT_EQ(text.text, k < 2 ? "145" : "185");
        EXPECT_EQ(text.x, ScaleX(k < 2 ? 450 : 850));
        EXPECT_EQ(text.escapement, 900);
    }
    EXPECT_EQ(std::abs(labelled.texts[1].y - labelled.texts[0].y), 3000);

    // A highlighted line gains a move that skips the stretch under its label.
    long skipped = 0;
    for (std::size_t k = 1; k < labelled.strokes.size(); ++k)
        if (!labelled.strokes[k].draw && labelled.strokes[k - 1].draw &&
            labelled.strokes[k].x == labelled.strokes[k - 1].x) {
            ++skipped;
            const int gap = std::abs(labelled.strokes[k].y - labelled.strokes[k - 1].y);
            EXPECT_GT(gap, 3 * 1303 / 2048.0 * 13 * 6800 / 680);  // the text "145" in logical units
        }
    EXPECT_EQ(skipped, 4);

    // The replay from the saved store draws the same picture.
    const Picture again = Paint();
    EXPECT_EQ(again.texts, labelled.texts);
    EXPECT_EQ(again.strokes, labelled.strokes);
    // Turned off, the store replays the unbroken lines.
    DrawingOptions.ContourLabels = 0;
    EXPECT_EQ(Paint().strokes, plain.strokes);
}

// Laid out at every paint: a zoom keeps the labels inside what it shows, at
// the text's size there; the levels traced stay those of the store.
TEST_F(ContourLabelsTest, ZoomedPaintsLayTheLabelsOutAgainInsideTheView) {
    DrawingOptions.ContourLabels = 1;
    const Picture whole = Paint();
    const long stored = SavedLines2d.Size();
    Zooming = 1;
    ZoomViewDouble(POINT{std::int16_t(ScaleX(450)), 1500}, 2);
    ZoomViewDouble(POINT{std::int16_t(ScaleX(450)), 1500}, 2);
    const Picture zoomed = Paint();
    EXPECT_EQ(SavedLines2d.Size(), stored);
    ASSERT_FALSE(zoomed.texts.empty());
    for (const Turned& text : zoomed.texts) {
        EXPECT_EQ(text.text, "145");  // the only highlighted line in view
        EXPECT_TRUE(Visible(text.x, text.y));
    }
    EXPECT_NE(zoomed.texts, whole.texts);
}

}  // namespace
