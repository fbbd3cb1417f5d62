// The perspective projection towards the eye point, onto the depth-0 plane.
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/ROTATE.h"

namespace {
EyePointType eye;
}  // namespace

const EyePointType& EyePoint() { return eye; }

void ProjectInitialize(float px, float py, float pz) { eye = EyePointType{px, py, pz}; }

void Project(float& a, float& b, float c) {
    const double dz = double(eye.pz) - c;
    const double dx = double(a) - eye.px;
    const double perDepth = 1.0 / dz;  // one division for both coordinates
    const double aProjected = a + dx * c * perDepth;
    const double distSquared = dx * dx + dz * dz;
    if (!(distSquared > 0.0)) DoAssert("DistSquared > 0.0", "ROTATE", __LINE__);
    const double offset = aProjected - eye.px;
    const double distSquared2 = offset * offset + double(eye.pz) * eye.pz;
    if (!(distSquared2 > 0.0)) DoAssert("DistSquared2 > 0.0", "ROTATE", __LINE__);
    // The ratio of the two distances D2 / D1 is pz / |dz| (the offsets from
    // the eye grow by that factor), so it needs no square roots.
    const double growth = std::fabs(double(eye.pz) * perDepth) - 1.0;
    a = float(aProjected);
    b = float(b - (double(eye.py) - b) * growth);
}

void SurfacePoint(float x, float y, float z, float& h, float& v) {
    float p = y, q = x, r = z;
    Rotate(p, q, r);
    h = q;
    v = p;
    if (Projection != 0) Project(h, v, r);
}
