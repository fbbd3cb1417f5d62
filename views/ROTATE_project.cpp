// The perspective projection towards the eye point, onto the depth-0 plane.
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

namespace {
EyePointType eye;
}  // namespace

const EyePointType& EyePoint() { return eye; }

void ProjectInitialize(float px, float py, float pz) { eye = EyePointType{px, py, pz}; }

void Project(float& a, float& b, float c) {
    const double dz = double(eye.pz) - c;
    const double dx = double(a) - eye.px;
    const double aProjected = a + dx * c / dz;
    const double distSquared = dx * dx + dz * dz;
    if (!(distSquared > 0.0)) DoAssert("DistSquared > 0.0", "ROTATE", __LINE__);
    const double d1 = std::sqrt(distSquared);
    const double offset = aProjected - eye.px;
    const double distSquared2 = offset * offset + double(eye.pz) * eye.pz;
    if (!(distSquared2 > 0.0)) DoAssert("DistSquared2 > 0.0", "ROTATE", __LINE__);
    const double d2 = std::sqrt(distSquared2);
    a = float(aProjected);
    b = float(b - (double(eye.py) - b) * (d2 - d1) / d1);
}

void SurfacePoint(float x, float y, float z, float& h, float& v) {
    float p = y, q = x, r = z;
    Rotate(p, q, r);
    h = q;
    v = p;
    if (Projection != 0) Project(h, v, r);
}
