#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "contour/SAVELINE.h"
#include "dxf_fixture.h"
#include "dxf_reader.h"
#include "exports/DXFOUT.h"
#include "platform/user.h"
#include "support/ogr_readback.h"

namespace {

using DxfOutputTest = DxfFixture;

// The whole file for a small scene, compared with tests/data/dxf_small_expected.dxf,
// written out by hand:
//
//   y 10   0 ------ 10        grid lines x 0 and 10, y 0 and 10; offsets
//          |   |    |         512340.5 and 6e6, zAdjust -12 (internal 0 is 12
//          |   |    |         as read); one level at internal 5 (17 as read,
//   y  0   0 ------ 10        layer CONTOUR1_7e_01), which crosses at x 5:
//          x 0      x 10      from (5, 0) to the centre (5, 5) twice, then (5, 10).
//
// Points (5, 5, 20 "A"), (0, 0, 12 "two" CR LF "lines"), (10, 10, 13.5 ""),
// all three label switches on; text height (10 - 0) x 0.02.
TEST_F(DxfOutputTest, SmallDrawingMatchesTheHandMadeFile) {
    MakeGrid(
        {0, 10}, {0, 10}, [](int i, int) { return i == 0 ? 0.0f : 10.0f; }, 512340.5, 6000000, -12);
    ScatterData.SetNext(5, 5, 20, "A", 0);
    ScatterData.SetNext(0, 0, 12, "two\r\nlines", 0);
    ScatterData.SetNext(10, 10, 13.5f, "", 0);
    ContourOptionsType options;
    options.DataPoints = options.LabelXY = options.LabelZ = options.LabelComments = 1;

    const std::string path = folder + "/drawing.dxf";
    platform->fileAnswers = {path};
    DrawingOptions = options;
    ASSERT_EQ(OutputDXFfile(window, options, PaintState2d, levels), 1);

    const std::string expected = ReadWholeFile(TestDataPath("dxf_small_expected.dxf"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadWholeFile(path), expected);

    // An independent reader sees the same drawing.
    const OgrDxf read = ReadDxfWithOgr(path);
    EXPECT_EQ(read.counts,
              (std::map<std::string, int>{
                  {"LINE GRID", 4}, {"POINT SCATDATA", 3}, {"TEXT SCATDATA", 3}, {"LINE CONTOUR1_7e_01", 3}}));
    EXPECT_EQ(read.lastText.at("SCATDATA"), "5.124e+05,6e+06,13.5,");
    EXPECT_EQ(platform->prompts.at(0).request.title, "Generate DXF output to file");
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

// What each combination of switches and view puts in the file, on the knoll.
TEST_F(DxfOutputTest, SwitchesAndViewDecideTheEntities) {
    struct Case {
        const char* name;
        ContourOptionsType options;
        unsigned view;
        int points;  // points kept in the store
        std::map<std::string, int> counts;
    };
    auto with = [](auto change) {
        ContourOptionsType o;
        change(o);
        return o;
    };
    const ContourOptionsType defaults;
    const Case cases[] = {
        {"default 2d: grid and contours, no points",
         defaults,
         PaintState2d,
         3,
         {{"LINE GRID", 12}, {"LINE CONTOUR5", 8}}},
        {"3d without contours", defaults, PaintState3d, 3, {{"LINE GRID", 12}}},
        {"3d with contours",
         with([](auto& o) { o.Contours3d = 1; }),
         PaintState3d,
         3,
         {{"LINE GRID", 12}, {"LINE CONTOUR5", 8}}},
        {"transparent grid",
         with([](auto& o) { o.HiddenGrid = 0, o.TransparentGrid = 1; }),
         PaintState3d,
         3,
         {{"LINE GRID", 12}}},
        {"no grid", with([](auto& o) { o.HiddenGrid = 0; }), PaintState2d, 3, {{"LINE CONTOUR5", 8}}},
        {"points without labels",
         with([](auto& o) { o.DataPoints = 1; }),
         PaintState3d,
         3,
         {{"LINE GRID", 12}, {"POINT SCATDATA", 3}}},
        {"points with z labels",
         with([](auto& o) { o.DataPoints = 1, o.LabelZ = 1; }),
         PaintState3d,
         3,
         {{"LINE GRID", 12}, {"POINT SCATDATA", 3}, {"TEXT SCATDATA", 3}}},
        {"two points, as after a grid file load",
         with([](auto& o) { o.DataPoints = 1, o.LabelZ = 1; }),
         PaintState3d,
         2,
         {{"LINE GRID", 12}}},
    };
    for (const Case& c : cases) {
        MakeKnoll();
        if (c.points == 2) {
            ScatterData.Reset();
            ScatterData.SetNext(0, 0, 0, "", 0);
            ScatterData.SetNext(1, 1, 0, "", 0);
        }
        const std::vector<DxfEntity> entities = DxfEntities(Write(c.options, c.view));
        EXPECT_EQ(DxfCounts(entities), c.counts) << c.name;
        for (const DxfEntity& e : entities)
            if (e.layer == "CONTOUR5") {
                EXPECT_EQ(e.Value(" 30"), "5e+00") << c.name;
            }
    }
    EXPECT_TRUE(platform->boxes.empty());
}

// The tracer's points reach the file through the file's own line sink, which
// neither draws nor records them.
TEST_F(DxfOutputTest, ContoursGoThroughTheSinkWithoutTouchingTheStores) {
    MakeKnoll();
    SavedLines2d.SetNext(1, 2, 0);
    Write(ContourOptionsType{});
    EXPECT_EQ(SavedLines2d.Size(), 1);
    EXPECT_EQ(SavedLines3d.Size(), 0);
    EXPECT_TRUE(platform->boxes.empty());
}

//   0 - 0 - 0
//   |       |      the centre undefined: both passes leave out the two
//   0   ?   0      segments that touch it, and no contour reaches it
//   |       |
//   0 - 0 - 0
TEST_F(DxfOutputTest, SegmentsAtUndefinedNodesAreLeftOut) {
    MakeGrid({0, 10, 20}, {0, 10, 20}, [](int i, int j) { return (i == 1 && j == 1) ? -99999.0f : 0.0f; });
    const std::vector<DxfEntity> entities = DxfEntities(Write(ContourOptionsType{}));
    EXPECT_EQ(DxfCounts(entities), (std::map<std::string, int>{{"LINE GRID", 8}}));
    for (const DxfEntity& e : entities) {
        const bool first = e.Value(" 10") == "1e+01" && e.Value(" 20") == "1e+01";
        const bool second = e.Value(" 11") == "1e+01" && e.Value(" 21") == "1e+01";
        EXPECT_FALSE(first || second);
    }
}

TEST_F(DxfOutputTest, LayerNamesFollowTheLevelInInputUnits) {
    const std::pair<float, const char*> suffixes[] = {
        {150, "1_5e_02"}, {3, "3"},           {0, "0"},        {-2.5f, "m2_5"},
        {0.05f, "5em02"}, {-0.05f, "m5em02"}, {12, "1_2e_01"}, {-99999, "m9_9999e_04"},
    };
    for (const auto& [level, suffix] : suffixes) EXPECT_EQ(LevelLayerSuffix(level), suffix) << level;

    // A level of internal 0 with zAdjust -12 is 12 as read.
    MakeKnoll(-12);
    levels.ContourLines[0] = 0;
    const std::vector<DxfEntity> entities = DxfEntities(Write(ContourOptionsType{}));
    int contours = 0;
    for (const DxfEntity& e : entities) {
        if (e.layer == "GRID") continue;
        ++contours;
        EXPECT_EQ(e.layer, "CONTOUR1_2e_01");
        EXPECT_EQ(e.Value(" 30"), "1.2e+01");
        EXPECT_EQ(e.Value(" 31"), "1.2e+01");
    }
    EXPECT_GT(contours, 0);
}

// A comment's line breaks, in any convention, become blanks: the label stays
// one value line and the groups after it keep their places.
TEST_F(DxfOutputTest, CommentLineBreaksBecomeBlanks) {
    MakeKnoll();
    ScatterData.SetComment(1, "one\ntwo\rthree\r\nfour\r\n");
    ContourOptionsType options;
    options.HiddenGrid = 0;
    options.DataPoints = options.LabelComments = 1;
    const std::vector<DxfEntity> entities = DxfEntities(Write(options, PaintState3d));
    ASSERT_EQ(DxfCounts(entities), (std::map<std::string, int>{{"POINT SCATDATA", 3}, {"TEXT SCATDATA", 3}}));
    EXPECT_EQ(entities[1].Value("  1"), "low");
    EXPECT_EQ(entities[3].Value("  1"), "one two three four ");
    EXPECT_EQ(entities[5].Value("  1"), "high");
}

// Text beyond ASCII that is UTF-8 becomes DXF's escapes, which a reader
// decodes back to the text; bytes of another encoding stay as they were, for
// the code page readers assume; ASCII is untouched.
TEST_F(DxfOutputTest, Utf8CommentsAreEscapedForReadersToDecode) {
    MakeKnoll();
    ScatterData.SetComment(0,
                           "Br\xc3\xbc"
                           "cke\r\nnord");
    ScatterData.SetComment(1,
                           "Stra\xdf"
                           "e");
    ScatterData.SetComment(2, "\xe2\x86\x91 \xf0\x9f\x8c\x8a");
    ContourOptionsType options;
    options.HiddenGrid = 0;
    options.DataPoints = options.LabelComments = 1;
    const std::vector<DxfEntity> entities = DxfEntities(Write(options, PaintState3d));
    ASSERT_EQ(entities.size(), 6u);
    EXPECT_EQ(entities[1].Value("  1"), "Br\\U+00FCcke nord");
    EXPECT_EQ(entities[3].Value("  1"),
              "Stra\xdf"
              "e");
    EXPECT_EQ(entities[5].Value("  1"), "\\U+2191 \\U+D83C\\U+DF0A");  // beyond U+FFFF: a UTF-16 pair

    // ezdxf decodes the escapes where it reads a file in recovery; a UTF-16
    // pair is joined as UTF-16 is.
    const std::string decoded =
        CommandOutput(std::string(TESSORAL_SYSTEM_PYTHON) +
                      " -c 'import sys; from ezdxf import recover; d, a = recover.readfile(sys.argv[1]); "
                      "texts = [e.dxf.text.encode(\"utf-16\", \"surrogatepass\").decode(\"utf-16\") "
                      "for e in d.modelspace() if e.dxftype() == \"TEXT\"]; print(\"|\".join(texts))' '" +
                      folder + "/out.dxf'");
    EXPECT_EQ(decoded,
              "Br\xc3\xbc"
              "cke nord|Stra\xc3\x9f"
              "e|\xe2\x86\x91 \xf0\x9f\x8c\x8a\n");
}

// 125 x 125 nodes of ripples: with the grid or the contours alone, either
// stage runs beyond the writer's buffer.
void MakeRipples() {
    GridFileFixture::MakeGrid(GridFileFixture::Lines(125, 1), GridFileFixture::Lines(125, 1),
                              [](int i, int j) { return float(50 + 20 * std::sin(i * 0.4) * std::cos(j * 0.3)); });
}

TEST_F(DxfOutputTest, FailuresAreReportedOnce) {
    MakeKnoll();
    platform->fileAnswers = {std::nullopt};
    EXPECT_EQ(OutputDXFfile(window, ContourOptionsType{}, PaintState2d, levels), 0);
    EXPECT_TRUE(platform->boxes.empty());

    platform->fileAnswers = {folder};
    EXPECT_EQ(OutputDXFfile(window, ContourOptionsType{}, PaintState2d, levels), 0);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Error - Cannot open output file. "});

    ContourOptionsType gridOnly;  // the grid, in the 3d view without contours
    ContourOptionsType contoursOnly;
    contoursOnly.HiddenGrid = 0;
    struct Case {
        const char* name;
        bool large;
        ContourOptionsType options;
        unsigned view;
    };
    const Case cases[] = {
        {"small file: the failure shows at the close", false, ContourOptionsType{}, PaintState2d},
        {"grid lines beyond the buffer", true, gridOnly, PaintState3d},
        {"contour lines beyond the buffer", true, contoursOnly, PaintState2d},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        if (c.large) {
            MakeRipples();
            levels.NumberOfContours = 100;
            ContourLinesSet(levels);
        }
        EXPECT_EQ(WriteDXFfile("/dev/full", c.options, c.view, levels), 0) << c.name;
        ASSERT_EQ(platform->boxes.size(), 1u) << c.name;
        EXPECT_EQ(platform->boxes[0].caption, "Write failure");
        EXPECT_EQ(platform->boxes[0].text, "Error writing DXF output to the file /dev/full. Output terminated. ");
        EXPECT_EQ(platform->boxes[0].style, MB_ICONHAND | MB_OK | MB_TASKMODAL);
        EXPECT_EQ(platform->cursor, CursorShape::Arrow) << c.name;
    }
}

}  // namespace
