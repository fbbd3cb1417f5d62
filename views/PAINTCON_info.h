// The lookup behind a right click: what lies under a logical point of the
// view just painted, kept for the point information dialog.
#pragma once

#include "views/PAINTCON_options.h"

// What lies under a right click, at logical (x, y) of the view just painted:
// the nearest drawn grid node or the nearest drawn data point, whichever is
// closer (a point only when strictly closer).  The 2d lookup measures in user
// units, the 3d lookup on the screen between the click and the projected
// positions.  Nothing drawn leaves both results at -1.
void xyInfo2d(int x, int y, ContourOptionsType& options);
void xyInfo3d(int x, int y, ContourOptionsType& options);
// Records a lookup's result (both lookups use it).
void SetxyInfo(long ix, long iy);
// The last lookup's result: grid node (ix, iy), data point ix when iy is -1,
// nothing when both are -1.
void GetxyInfo(long& ix, long& iy);
