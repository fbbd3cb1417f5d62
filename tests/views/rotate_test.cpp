#include "views/ROTATE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"

namespace {

constexpr float U = -99999.0f;  // an undefined node

// Zgrid from rows given top row first, with the grid lines given.
void SetZgrid(std::initializer_list<float> xs, std::initializer_list<float> ys,
              std::initializer_list<std::initializer_list<float>> rows) {
    Zgrid.New(int(xs.size()), int(ys.size()));
    int i = 0;
    for (float x : xs) Zgrid.xset(i++, x);
    int j = 0;
    for (float y : ys) Zgrid.yset(j++, y);
    j = int(ys.size()) - 1;
    for (const auto& row : rows) {
        i = 0;
        for (float z : row) Zgrid.zset(i++, j, z);
        --j;
    }
}

class RotateTest : public HeadlessTest {
protected:
    void TearDown() override {
        Zgrid.zratio(0);
        Projection = 5;
        PaintSurfaceRatio(60);
        RotateInitialize(Turn, Tilt, Aspect);
        RotateReset();
    }
};

TEST_F(RotateTest, TiltNinetyIsThePlanView) {
    RotateInitialize(0, 90, 0);
    const RotationMatrixType& m = RotationMatrix();
    EXPECT_EQ(m.m11, 1.0f);
    EXPECT_EQ(m.m22, 1.0f);
    EXPECT_EQ(m.m33, 1.0f);
    for (float entry : {m.m12, m.m13, m.m21, m.m23, m.m31, m.m32}) EXPECT_EQ(entry, 0.0f);
    Projection = 0;
    float h = 0, v = 0;
    SurfacePoint(3.5f, -2.25f, 7, h, v);
    EXPECT_EQ(h, 3.5f);
    EXPECT_EQ(v, -2.25f);
}

// The degree factor is the float nearest 0.017453, so tilt 0 is a hair
// short of a right angle: cos is about 0.0000263, where pi / 180 would give 0.
TEST_F(RotateTest, TiltZeroLooksAlongTheGridsYAxis) {
    RotateInitialize(0, 0, 0);
    const RotationMatrixType& m = RotationMatrix();
    EXPECT_NEAR(m.m11, 2.63e-5, 0.02e-5);
    EXPECT_NEAR(m.m33, 2.63e-5, 0.02e-5);
    EXPECT_NEAR(m.m13, 1.0, 1e-6);
    EXPECT_NEAR(m.m31, -1.0, 1e-6);
    EXPECT_EQ(m.m22, 1.0f);
    float p = 2, q = 3, r = 5;  // grid y, grid x, height
    Rotate(p, q, r);
    EXPECT_NEAR(p, 5, 1e-3);   // vertical: the height
    EXPECT_EQ(q, 3.0f);        // horizontal: x
    EXPECT_NEAR(r, -2, 1e-3);  // depth: -y
}

TEST_F(RotateTest, NegativeTurnIsItsPositiveEquivalent) {
    for (float tilt : {0.0f, 35.0f, 90.0f}) {
        RotateInitialize(270, tilt, 0);
        const RotationMatrixType positive = RotationMatrix();
        RotateInitialize(-90, tilt, 0);
        const RotationMatrixType& negative = RotationMatrix();
        EXPECT_EQ(negative.m11, positive.m11);
        EXPECT_EQ(negative.m12, positive.m12);
        EXPECT_EQ(negative.m21, positive.m21);
        EXPECT_EQ(negative.m22, positive.m22);
        EXPECT_EQ(negative.m31, positive.m31);
        EXPECT_EQ(negative.m32, positive.m32);
    }
}

TEST_F(RotateTest, ProjectionScalesOffsetsFromTheEye) {
    ProjectInitialize(0, 0, 10);
    float a = 2, b = 3;
    Project(a, b, 5);  // halfway to the eye: both offsets doubled
    EXPECT_FLOAT_EQ(a, 4);
    EXPECT_FLOAT_EQ(b, 6);

    ProjectInitialize(1, 2, 10);
    a = 3, b = 2;
    Project(a, b, 0);  // on the depth-0 plane: unchanged
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_TRUE(platform->boxes.empty());
}

// x 10..20, y 0..5, heights 0..5 with z-ratio 2: the z scale is 2 * 10 / 5.
TEST_F(RotateTest, CubeBoundsTheRotatedGrid) {
    SetZgrid({10, 20}, {0, 5}, {{0, 5}, {1, 2}});
    PaintSurfaceRatio(200);
    RotateInitialize(0, 90, 0);
    Scale3dCube();
    EXPECT_EQ(Zgrid.x(0), 0);  // the view transform stays on
    EXPECT_EQ(Zgrid.zmax(), 20);
    EXPECT_EQ(ViewBox.xmin, 0);
    EXPECT_EQ(ViewBox.xmax, 10);
    EXPECT_EQ(ViewBox.ymin, 0);
    EXPECT_EQ(ViewBox.ymax, 5);
    EXPECT_EQ(ViewBox.zmax, 20);
    EXPECT_EQ(ViewBox.scale, 10);

    // Turned by 90 degrees the horizontal is y and the vertical is -x.
    Zgrid.zratio(0);
    RotateInitialize(90, 90, 0);
    Scale3dCube();
    EXPECT_NEAR(ViewBox.xmin, 0, 1e-3);
    EXPECT_NEAR(ViewBox.xmax, 5, 1e-3);
    EXPECT_NEAR(ViewBox.ymin, -10, 1e-3);
    EXPECT_NEAR(ViewBox.ymax, 0, 1e-3);
    EXPECT_NEAR(ViewBox.scale, 10, 1e-3);
}

TEST_F(RotateTest, ZeroRatioIsTrueScaleAboveTheLowestNode) {
    SetZgrid({0, 10}, {0, 10}, {{2, 5}, {3, 4}});
    PaintSurfaceRatio(0);
    RotateInitialize(0, 0, 0);
    Scale3dCube();
    EXPECT_EQ(Zgrid.zmin(), 0);
    EXPECT_EQ(Zgrid.zmax(), 3);
    EXPECT_NEAR(ViewBox.ymax, 3, 1e-3);  // seen from the side the vertical is the height
}

// All heights equal: the cube is flat, every height reads 0, and the box still
// has a picture to scale (the surface is a plane at its height).
TEST_F(RotateTest, FlatGridGivesAFlatCube) {
    SetZgrid({0, 4}, {0, 2}, {{7, 7}, {7, 7}});
    RotateInitialize(35, 35, 0);
    Scale3dCube();
    EXPECT_EQ(Zgrid.z(1, 1), 0);
    EXPECT_EQ(Zgrid.zmax(), 0);
    EXPECT_GT(ViewBox.scale, 0);
    EXPECT_GT(ViewBox.zrange, 0);
}

TEST_F(RotateTest, GridNodesAreCachedUntilReset) {
    SetZgrid({0, 1, 2}, {0, 1}, {{1, U, 3}, {0, 2, 1}});
    Projection = 0;
    RotateInitialize(35, 35, 0);
    RotateReset();
    Scale3dCube();
    RotateGrid();
    ASSERT_EQ(ScreenGrid.xsize(), 3);
    ASSERT_EQ(ScreenGrid.ysize(), 2);
    EXPECT_EQ(ScreenGrid.x(1, 1), 0);  // the undefined node
    EXPECT_EQ(ScreenGrid.y(1, 1), 0);
    float h = 0, v = 0;
    SurfacePoint(Zgrid.x(2), Zgrid.y(0), Zgrid.z(2, 0), h, v);
    EXPECT_EQ(ScreenGrid.x(2, 0), ScaleX(h));
    EXPECT_EQ(ScreenGrid.y(2, 0), ScaleY(v));
    const int cached = ScreenGrid.x(2, 0);

    // A new angle changes nothing until the reset.
    RotateInitialize(200, 35, 0);
    RotateGrid();
    EXPECT_EQ(ScreenGrid.x(2, 0), cached);
    RotateReset();
    RotateGrid();
    EXPECT_NE(ScreenGrid.x(2, 0), cached);
    EXPECT_TRUE(platform->boxes.empty());
}

// Parallel and distant views keep every node inside the picture's box; any
// angle the rotation dialog accepts works without a report.
TEST_F(RotateTest, ProjectedNodesStayInsideTheBoxAtAnyAngle) {
    SetZgrid({0, 1, 2}, {0, 1, 2}, {{0, 1, 2}, {1, 9, 1}, {2, 1, 0}});
    for (float turn : {-32768.0f, -45.0f, 0.0f, 135.0f, 32767.0f}) {
        for (float tilt : {0.0f, 90.0f, 180.0f, 65535.0f}) {
            for (float projection : {0.0f, 1.0f, 65535.0f}) {
                Projection = projection;
                RotateInitialize(turn, tilt, 0);
                RotateReset();
                Zgrid.zratio(0);
                Scale3dCube();
                const ViewBoxType& box = ViewBox;
                if (projection != 0)
                    ProjectInitialize(box.xrange / 2 + box.xmin, box.yrange / 2 + box.ymin,
                                      box.zrange - box.zmin +
                                          std::sqrt(box.xrange * box.xrange + box.yrange * box.yrange) * projection);
                RotateGrid();
                if (projection == 1) continue;  // a close eye magnifies the near side beyond the box
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j) {
                        EXPECT_GE(ScreenGrid.x(i, j), 399) << turn << " " << tilt << " " << projection;
                        EXPECT_LE(ScreenGrid.x(i, j), 6401);
                        EXPECT_GE(ScreenGrid.y(i, j), 399);
                        EXPECT_LE(ScreenGrid.y(i, j), 6401);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(RotateTest, ScreenGridKeepsPairsAtTheSameSizeAndRefusesOutsideIndices) {
    xyGridClass grid(3, 2);
    grid.set(2, 1, 100, 200);
    grid.New(3, 2);
    EXPECT_EQ(grid.x(2, 1), 100);
    EXPECT_EQ(grid.y(2, 1), 200);

    grid.set(3, 0, 1, 1);
    grid.set(0, -1, 1, 1);
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_NE(BoxTexts()[0].find("in file XYGRID: \"(i<nx) && (i>=0)\""), std::string::npos);
    EXPECT_NE(BoxTexts()[1].find("in file XYGRID: \"(j<ny) && (j>=0)\""), std::string::npos);

    grid.New(4, 5);
    EXPECT_EQ(grid.xsize(), 4);
    EXPECT_EQ(grid.ysize(), 5);
    grid.set(3, 4, 7, 8);
    EXPECT_EQ(grid.x(3, 4), 7);
}

}  // namespace
