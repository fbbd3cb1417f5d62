// Contour points for the DXF file.  The DXF writer is not there yet: the
// points are accepted and nothing is written.
#include "files/DXFOUT.h"

void OutputDXFContourLine(float, float, int) {}
