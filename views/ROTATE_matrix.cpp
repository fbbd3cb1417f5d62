// The rotation matrix and Rotate.
//
// The degree factor is the single-precision value nearest 0.017453 (not
// pi / 180), so a tilt of 0 is a hair short of a right angle; the sines,
// cosines and the nine entries are held as floats.
#include <cmath>

#include "views/ROTATE.h"

namespace {
RotationMatrixType matrix;
const float DegreeFactor = 0.017453f;
}  // namespace

const RotationMatrixType& RotationMatrix() { return matrix; }

void RotateInitialize(float turn, float tilt, float aspect) {
    if (turn < 0) turn = turn + 360;
    const double A = double(DegreeFactor) * turn;
    const double B = double(DegreeFactor) * (90.0 - tilt);
    const double C = double(DegreeFactor) * aspect;
    const float sA = float(std::sin(A)), cA = float(std::cos(A));
    const float sB = float(std::sin(B)), cB = float(std::cos(B));
    const float sC = float(std::sin(C)), cC = float(std::cos(C));
    matrix.m11 = float(double(cA) * cB);
    matrix.m12 = float(double(sA) * cB);
    matrix.m13 = sB;
    matrix.m21 = float(double(sA) * cC + double(cA) * sB * sC);
    matrix.m22 = float(double(cA) * cC - double(sA) * sB * sC);
    matrix.m23 = float(double(cB) * sC);
    matrix.m31 = float(double(sA) * sC - double(cA) * sB * cC);
    matrix.m32 = float(double(cA) * sC + double(sA) * sB * cC);
    matrix.m33 = float(double(cB) * cC);
}

void Rotate(float& p, float& q, float& r) {
    const double P = p, Q = q, R = r;
    p = float(P * matrix.m11 - Q * matrix.m12 + R * matrix.m13);
    q = float(P * matrix.m21 + Q * matrix.m22 - R * matrix.m23);
    r = float(P * matrix.m31 + Q * matrix.m32 + R * matrix.m33);
}
