// The 3d surface painter: the rotated grid as a see-through or hidden-surface
// mesh, contours on the surface, data points, title and corner labels.
//
// It runs after Scale3dCube (and, for window and printer, CentreDisplay) and
// leaves the grid's view transform off.
#pragma once

#include "platform/gdi.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

// `levels` are traced on the surface when options.Contours3d asks for them.
void Paint3dSurface(HDC& dc, ContourOptionsType& options, const ContourLevels& levels);

// The visible projected node nearest the logical point (X, Y): its indices
// in ix, iy (-1 when none is visible) and the squared distance.  With neither
// grid style on it returns 1024000000 and leaves ix, iy as they were.
float NearestScreenNode(int X, int Y, long& ix, long& iy);
// The corners of the visible area labelled with their nearest projected nodes
// (the see-through mesh only; the painter calls it with the view transform off).
void LabelCorners3d(HDC& dc);
