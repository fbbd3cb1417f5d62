// The four pens every view draws with, created at start-up (WM_CREATE) and
// deleted when the window goes (WM_DESTROY).
#pragma once

#include "platform/gdi.h"

extern HPEN SolidPen;   // black hairline: normal contour lines (pen code 1)
extern HPEN DottedPen;  // black dotted hairline: highlighted contour lines (pen code 2)
extern HPEN BluePen;    // width 1, blue: grid lines and meshes, unless BlackWhite
extern HPEN RedPen;     // width 1, red: data point crosses and their joins, unless BlackWhite

void CreatePens();
void DestroyPens();
