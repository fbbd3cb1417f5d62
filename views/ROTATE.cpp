// The 3d view is not drawn yet; the rotation keeps only its angles and the
// "projection out of date" mark that the grid changes set.
#include "views/ROTATE.h"

namespace {
float rotateTurn = 35, rotateTilt = 35, rotateAspect = 0;
bool projectionValid = false;
}  // namespace

void RotateInitialize(float turn, float tilt, float aspect) {
    rotateTurn = turn;
    rotateTilt = tilt;
    rotateAspect = aspect;
    projectionValid = false;
}

void RotateReset() { projectionValid = false; }
