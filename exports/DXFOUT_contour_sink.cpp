// Contour points for the DXF file.
#include "exports/DXFOUT_contour_sink.h"

#include "exports/DXFOUT.h"

namespace dxf {

void ContourSink::SetLevel(float level) {
    const float written = OutputZ(level, DXFzAdjust);
    LevelLayer.Set("CONTOUR" + LevelLayerSuffix(written));
    levelZ.Set(written);
}

void ContourSink::DoLineTo(float x, float y, int draw) {
    if (DXFWriteError) return;
    SetX(nextX, x);
    SetY(nextY, y);
    if (draw == 1 && !Output.End(PutLine(Output.Cursor(), LevelLayer, lastX, lastY, lastZ, nextX, nextY, levelZ)))
        DXFWriteError = true;
    lastX = nextX;
    lastY = nextY;
    // Taking z from the level here, on a move too, makes the first segment after a move start at
    // the current level and not at the previous one.
    lastZ = levelZ;
}

}  // namespace dxf
