// 3d rotation and projection.
//
// A grid point (x, y, z), in the grid's transformed coordinates (view
// transform on, all minima 0), is rotated as Rotate(y, x, z): the results
// give the horizontal h = q', vertical v = p' and depth d = r'.  With a
// non-zero Projection, Project(h, v, d) then moves it towards the eye.  The
// logical point is (ScaleX(h), ScaleY(v)) in the 3d view box, which
// Scale3dCube fills with the bounds of the rotated cube around the grid.
#pragma once

#include <cstdint>

#include "views/XYGRID.h"

struct RotationMatrixType {
    float m11 = 1, m12 = 0, m13 = 0;
    float m21 = 0, m22 = 1, m23 = 0;
    float m31 = 0, m32 = 0, m33 = 1;
};

// Each coordinate is held as a float, or in double where it lies beyond the
// float range: the eye's distance grows with the picture's size times the
// distance factor, which for large grids exceeds the largest float.
struct EyePointType {
    double px = 0, py = 0, pz = 0;
};

// Sets up the rotation for the given angles (degrees): turn about the
// vertical axis, tilt above the grid, aspect the third angle.
void RotateInitialize(float turn, float tilt, float aspect);
// Rotates the point (p, q, r) in place.
void Rotate(float& p, float& q, float& r);
const RotationMatrixType& RotationMatrix();

// Stores the eye point of the perspective projection.
void ProjectInitialize(double px, double py, double pz);
// Projects the horizontal a and vertical b of a point at depth c, in place.
// A point beyond the float range is left as it is: it lies nowhere on the
// picture.
void Project(float& a, float& b, float c);
const EyePointType& EyePoint();

// The surface transform: grid point (x, y, z), transformed coordinates, to
// the horizontal h and vertical v of the rotated and, with a non-zero
// Projection, projected surface.
void SurfacePoint(float x, float y, float z, float& h, float& v);

// Switches on the grid's view transform and sets the 3d view box.
void Scale3dCube();

// The logical position of every grid node; rebuilt by RotateGrid after a RotateReset.
extern xyGridClass ScreenGrid;
// 1 while ScreenGrid matches the grid, angles, z-ratio and view box.
extern std::int16_t GridRotated;
// Marks the projected grid nodes as out of date.
void RotateReset();
// Fills ScreenGrid unless it is current.  Needs Scale3dCube first.
void RotateGrid();
