// Contour points for the DXF file: each continuing point adds a LINE from the
// previous one at the level being traced.
#include "files/DXFOUT.h"
#include "files/DXFOUT_state.h"

namespace dxf {

BufferedOutput* Output = nullptr;
float DXFzAdjust = 0;
float DXFLevel = 0;
short DXFWriteError = 0;
float LastDXFPoint[3] = {0, 0, 0};
std::string LevelLayer = "CONTOUR";

void SetLevel(float level) {
    DXFLevel = level;
    LevelLayer = "CONTOUR" + LevelLayerSuffix(OutputZ(level));
}

}  // namespace dxf

void OutputDXFContourLine(float x, float y, int draw) {
    using namespace dxf;
    if (DXFWriteError) return;
    if (draw == 1) {
        if (Output == nullptr) {
            DXFWriteError = 1;
            return;
        }
        AppendLine(Output->Buffer(), LevelLayer, LastDXFPoint[0], LastDXFPoint[1], OutputZ(LastDXFPoint[2]), x, y,
                   OutputZ(DXFLevel));
        if (!Output->Good()) DXFWriteError = 1;
    }
    LastDXFPoint[0] = x;
    LastDXFPoint[1] = y;
    LastDXFPoint[2] = DXFLevel;
}
