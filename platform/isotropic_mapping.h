// The isotropic mapping mode: equal logical units on both axes.
//
// Logical (lx, ly) maps to device (vox + (lx - wox) * sx, voy + (ly - woy) * sy).
// With window extents (wx, wy) and viewport extents (vx, vy) both axes share
// one magnitude, the smaller of |vx / wx| and |vy / wy|; each axis keeps the
// sign of its own extent ratio; the origins stay as set.
#pragma once

#include "platform/types.h"

struct IsotropicMapping {
    int windowOriginX = 0, windowOriginY = 0;
    int windowExtentX = 1, windowExtentY = 1;
    int viewportOriginX = 0, viewportOriginY = 0;
    int viewportExtentX = 1, viewportExtentY = 1;

    // Device units per logical unit on each axis (0 when an extent is 0).
    double ScaleX() const;
    double ScaleY() const;
    POINT LogicalToDevice(POINT logical) const;
    POINT DeviceToLogical(POINT device) const;
};
