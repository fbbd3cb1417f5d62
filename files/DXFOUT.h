// DXF output.
#pragma once

// One traced contour point for the DXF file, in grid coordinates: draw 0
// starts a new polyline at (x, y), 1 continues it.  Called by the line sink
// in its DXF mode.
void OutputDXFContourLine(float x, float y, int draw);
