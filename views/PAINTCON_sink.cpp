// The line sink: DoLineTo routes each traced point by LineMode; PlotTo draws
// a logical point with its pen code.
#include "views/PAINTCON_sink.h"

#include "base/UTILITYS.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

std::int16_t LineMode = 1;
float CurrentLevel = 0;
std::int16_t ContourPen = 1;
HDC PaintDC = nullptr;

namespace {
LineSinkHook sinkHook = nullptr;
void* sinkContext = nullptr;

// Logical point and pen code of the most recent conversion.
int lastX = 0, lastY = 0, lastPen = 0;

void RecordAndPlot(SaveLineType& store, float h, float v, int draw) {
    lastPen = draw == 0 ? 0 : ContourPen;
    lastX = ScaleX(h);
    lastY = ScaleY(v);
    store.SetNext(lastX, lastY, static_cast<unsigned char>(lastPen));
    PlotTo(lastX, lastY, lastPen);
}
}  // namespace

void DoLineTo(float x, float y, int draw) {
    if (sinkHook != nullptr) {
        sinkHook(sinkContext, x, y, draw);
        return;
    }
    switch (LineMode) {
    case 1: RecordAndPlot(SavedLines2d, x, y, draw); break;
    case 0: {
        float h = 0, v = 0;
        SurfacePoint(x, y, CurrentLevel, h, v);
        RecordAndPlot(SavedLines3d, h, v, draw);
        break;
    }
    case 2: OutputDXFContourLine(x, y, draw); break;
    default: DoAssert("FALSE", "PAINTCON", __LINE__); break;
    }
}

void PlotTo(int x, int y, int pen) {
    switch (pen) {
    case 0: MoveTo(PaintDC, x, y); break;
    case 1:
        SelectObject(PaintDC, SolidPen);
        LineTo(PaintDC, x, y);
        break;
    case 2:
        SelectObject(PaintDC, DottedPen);
        LineTo(PaintDC, x, y);
        break;
    default: break;
    }
}

void SetDXFoutputMode() { LineMode = 2; }

void SetLineSinkHook(LineSinkHook hook, void* context) {
    sinkHook = hook;
    sinkContext = context;
}
