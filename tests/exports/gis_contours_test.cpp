// The GIS contours, read back with GDAL's tools: one feature per polyline the
// tracer draws (a recording sink gives the expected lines), the level in input
// z units, the highlight, map coordinates, the coordinate system, each format
// by its extension; a Shapefile's companions; refusals that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

#include "contour/contour_recorder.h"
#include "exports/gis_contours.h"
#include "files/grid_fixture.h"
#include "support/ogr_readback.h"

namespace {

class GisContoursTest : public GridFileFixture {
protected:
    void SetUp() override {
        GridFileFixture::SetUp();
        MakeScene();
    }

    //   y 40    0   0   0   0   0   0      grid lines 10 apart from 0, offsets
    //   y 30    0   8   8   0   U   0      512000.5 and 4100000.25, zAdjust 3:
    //   y 20    0   8  12   3   0   0      heights as read are 3 lower.  The
    //   y 10    4   6   3   0   0   0      levels 2, 5-, 10 (highlighted) and
    //   y  0    9   6   0   0   0   0      20 (no line) give four lines: two
    //          x 0  10  20  30  40  50     at 2, where the undefined node U
    //                                      lifts the pen, one at 5 from edge
    //                                      to edge, one closed at 10.
    void MakeScene() {
        static const float rows[5][6] = {
            {0, 0, 0, 0, 0, 0}, {0, 8, 8, 0, U, 0}, {0, 8, 12, 3, 0, 0}, {4, 6, 3, 0, 0, 0}, {9, 6, 0, 0, 0, 0},
        };
        MakeGrid(
            Lines(6, 10), Lines(5, 10), [](int i, int j) { return rows[4 - j][i]; }, 512000.5, 4100000.25, 3);
        levels.NumberOfContours = 4;
        levels.PenHighLite = 3;
        // The second level is 5 as a level stepped up in single precision
        // may hold it, one unit of the last place below: written as 2.
        const float values[] = {2, std::nextafter(5.0f, 0.0f), 10, 20};
        std::copy(std::begin(values), std::end(values), levels.ContourLines);
    }

    // The levels as written: as read (3 lower), to seven significant digits.
    static constexpr double writtenLevels[] = {-1, 2, 7, 17};

    // What the tracer draws for the levels: every polyline of two points or
    // more, with its level as read and its highlight, in the tracer's order.
    std::vector<OgrLine> TracedLines() const {
        std::vector<OgrLine> lines;
        for (int k = 0; k < levels.NumberOfContours; ++k)
            for (const Polyline& traced : TraceLevel(Zgrid, levels.ContourLines[k])) {
                if (traced.size() < 2) continue;
                OgrLine line{writtenLevels[k], levels.Highlighted(k) ? 1 : 0, {}};
                for (const TracedPoint& p : traced)
                    line.points.emplace_back(double(p.x) + xNormalization, double(p.y) + yNormalization);
                lines.push_back(line);
            }
        return lines;
    }

    // In level order, then by first point: a FlatGeobuf with its spatial index
    // keeps the features in an order of its own.
    static std::vector<OgrLine> ByStart(std::vector<OgrLine> lines) {
        std::sort(lines.begin(), lines.end(), [](const OgrLine& a, const OgrLine& b) {
            return std::tie(a.level, a.points.front()) < std::tie(b.level, b.points.front());
        });
        return lines;
    }

    std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    ContourLevels levels;
};

// Equal as the tracer's single-precision points: within a unit of the float's
// last place once the offset is taken back out.
void ExpectSameLines(const std::vector<OgrLine>& read, const std::vector<OgrLine>& traced, const std::string& name) {
    ASSERT_EQ(read.size(), traced.size()) << name;
    for (std::size_t f = 0; f < read.size(); ++f) {
        EXPECT_EQ(read[f].level, traced[f].level) << name << " feature " << f;
        EXPECT_EQ(read[f].highlight, traced[f].highlight) << name << " feature " << f;
        ASSERT_EQ(read[f].points.size(), traced[f].points.size()) << name << " feature " << f;
        for (std::size_t p = 0; p < read[f].points.size(); ++p) {
            const auto [x, y] = read[f].points[p];
            const auto [tx, ty] = traced[f].points[p];
            EXPECT_NEAR(x, tx, 1e-5) << name << " feature " << f << " point " << p;
            EXPECT_NEAR(y, ty, 1e-5) << name << " feature " << f << " point " << p;
        }
    }
}

TEST_F(GisContoursTest, EachFormatHoldsTheTracedLines) {
    const std::vector<OgrLine> traced = ByStart(TracedLines());
    ASSERT_EQ(traced.size(), 4u);
    const bool closed = std::any_of(traced.begin(), traced.end(), [](const OgrLine& line) {
        return line.points.size() > 3 && line.points.front() == line.points.back();
    });
    ASSERT_TRUE(closed);  // the line round the 12 ends at its first point

    struct Case {
        const char* name;
        const char* driver;  // as ogrinfo names it
        std::set<std::string> files;
    };
    const Case cases[] = {
        {"c.gpkg", "GPKG", {"c.gpkg"}},
        {"c.shp", "ESRI Shapefile", {"c.shp", "c.shx", "c.dbf", "c.prj"}},
        {"c.geojson", "GeoJSON", {"c.geojson"}},
        {"c.fgb", "FlatGeobuf", {"c.fgb"}},
        {"contours", "GPKG", {"contours"}},  // any other name is a GeoPackage
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        const std::string path = folder + "/" + c.name;
        ASSERT_EQ(WriteGisContours(path.c_str(), levels, "EPSG:32610"), 1) << c.name;
        EXPECT_EQ(FolderNames(), c.files) << c.name;
        ExpectSameLines(ByStart(ReadLinesWithOgr(path)), traced, c.name);
        const std::string info = CommandOutput("ogrinfo -so -al '" + path + "'");
        EXPECT_NE(info.find(std::string("using driver `") + c.driver + "'"), std::string::npos) << info;
        EXPECT_NE(info.find("UTM zone 10N"), std::string::npos) << c.name;
    }
    EXPECT_TRUE(platform->boxes.empty());
}

// The features come in the tracer's order, level after level, the last
// line included; the levels as read keep the digits they were given (-1, 2
// and 7 above a zAdjust of 3), the one just below 5 included.  No coordinate system given, none written.
TEST_F(GisContoursTest, GeoPackageKeepsTheTracersOrder) {
    levels.NumberOfContours = 3;  // the last level has a line
    const std::string path = folder + "/order.gpkg";
    ASSERT_EQ(WriteGisContours(path.c_str(), levels, ""), 1);
    const std::vector<OgrLine> read = ReadLinesWithOgr(path);
    ExpectSameLines(read, TracedLines(), "order.gpkg");
    std::set<double> written;
    for (const OgrLine& line : read) written.insert(line.level);
    EXPECT_EQ(written, (std::set<double>{-1, 2, 7}));
    EXPECT_EQ(CommandOutput("ogrinfo -so -al '" + path + "'").find("UTM"), std::string::npos);
}

// A Shapefile written over another: the companions it makes are replaced
// with it, and those the old one had beside it that the new one lacks (a
// coordinate system, a code page, spatial indexes) go.
TEST_F(GisContoursTest, ReplacedShapefileTakesItsStaleCompanionsAway) {
    for (const char* stale : {"c.prj", "c.cpg", "c.qix", "c.sbn", "c.sbx"})
        ASSERT_TRUE(WriteWholeFile(folder + "/" + stale, "old"));
    ASSERT_TRUE(WriteWholeFile(folder + "/other.prj", "kept"));
    const std::string path = folder + "/c.shp";
    ASSERT_EQ(WriteGisContours(path.c_str(), levels, ""), 1);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"c.shp", "c.shx", "c.dbf", "other.prj"}));
    EXPECT_EQ(ReadLinesWithOgr(path).size(), TracedLines().size());
}

TEST_F(GisContoursTest, RefusalsWriteNothing) {
    const std::string path = folder + "/c.gpkg";
    EXPECT_EQ(WriteGisContours(path.c_str(), levels, "EPSG:nonsense"), 0);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Write failure");
    EXPECT_EQ(BoxTexts()[0], "Error writing GIS contours to the file " + path +
                                 " (unknown coordinate system EPSG:nonsense). Output terminated. ");

    const std::string missing = folder + "/no/such/folder/c.shp";
    EXPECT_EQ(WriteGisContours(missing.c_str(), levels, ""), 0);
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], "Error - Cannot open output file. ");
    EXPECT_TRUE(FolderNames().empty());
}

}  // namespace
