// Stand-ins for the 3d surface until its painter exists: the view stays
// white (CentreDisplay has filled it), and the view box keeps the 2d one.
#include "views/PAINTCON.h"

void Scale3dCube() { Scale2dRectangle(); }

void Paint3dSurface(HDC& dc, ContourOptionsType&) { PaintDC = dc; }
