// Contour points for the DXF file: each continuing point adds a LINE from the
// previous one at the level being traced.
#include "files/DXFOUT.h"
#include "files/DXFOUT_state.h"

namespace dxf {

OutputFile* Output = nullptr;
float DXFzAdjust = 0;
float DXFLevel = 0;
std::int16_t DXFWriteError = 0;
float LastDXFPoint[3] = {0, 0, 0};
std::string LevelLayer = "CONTOUR";

namespace {
// LastDXFPoint and the level as written, formatted once each.
Number lastX, lastY, lastZ, levelZ;
Number nextX, nextY;
}  // namespace

void SetLevel(float level) {
    DXFLevel = level;
    LevelLayer = "CONTOUR" + LevelLayerSuffix(OutputZ(level));
    levelZ.Set(OutputZ(level));
}

}  // namespace dxf

void OutputDXFContourLine(float x, float y, int draw) {
    using namespace dxf;
    if (DXFWriteError) return;
    SetX(nextX, x);
    SetY(nextY, y);
    if (draw == 1) {
        if (Output == nullptr) {
            DXFWriteError = 1;
            return;
        }
        AppendLine(Output->Buffer(), LevelLayer, lastX, lastY, lastZ, nextX, nextY, levelZ);
        if (!Output->Good()) DXFWriteError = 1;
    }
    LastDXFPoint[0] = x;
    LastDXFPoint[1] = y;
    LastDXFPoint[2] = DXFLevel;
    lastX = nextX;
    lastY = nextY;
    lastZ = levelZ;
}
