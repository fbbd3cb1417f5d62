// The perspective projection towards the eye point, onto the depth-0 plane.
#include <cfloat>
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/ROTATE.h"

namespace {
EyePointType eye;

double HeldAsFloat(double value) { return std::fabs(value) <= FLT_MAX ? double(float(value)) : value; }
}  // namespace

const EyePointType& EyePoint() { return eye; }

void ProjectInitialize(double px, double py, double pz) {
    eye = EyePointType{HeldAsFloat(px), HeldAsFloat(py), HeldAsFloat(pz)};
}

void Project(float& a, float& b, float c) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return;
    const double dz = eye.pz - c;
    const double dx = double(a) - eye.px;
    const double perDepth = 1.0 / dz;  // one division for both coordinates
    const double aProjected = a + dx * c * perDepth;
    const double distSquared = dx * dx + dz * dz;
    if (!(distSquared > 0.0)) DoAssert("DistSquared > 0.0", "ROTATE", __LINE__);
    const double offset = aProjected - eye.px;
    const double distSquared2 = offset * offset + eye.pz * eye.pz;
    if (!(distSquared2 > 0.0)) DoAssert("DistSquared2 > 0.0", "ROTATE", __LINE__);
    // The ratio of the two distances D2 / D1 is pz / |dz| (the offsets from
    // the eye grow by that factor), so it needs no square roots.
    const double growth = std::fabs(eye.pz * perDepth) - 1.0;
    a = float(aProjected);
    b = float(b - (eye.py - b) * growth);
}

void SurfacePoint(float x, float y, float z, float& h, float& v) {
    float p = y, q = x, r = z;
    Rotate(p, q, r);
    h = q;
    v = p;
    if (Projection != 0) Project(h, v, r);
}
