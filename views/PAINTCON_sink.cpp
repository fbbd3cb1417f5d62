// The views' line sinks, and PlotTo, which draws a logical point with its pen code.
#include "views/PAINTCON_sink.h"

#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

void PlottingLineSink::RecordAndPlot(float h, float v, int draw) {
    // A move is stored as pen 0 whatever the level's pen, so a replay breaks the line at the same
    // points.
    const int pen = draw == 0 ? 0 : ContourPen;
    const int X = ScaleX(h);
    const int Y = ScaleY(v);
    store.SetNext(X, Y, static_cast<unsigned char>(pen));
    PlotTo(dc, X, Y, pen);
}

void SurfaceLineSink::DoLineTo(float x, float y, int draw) {
    float h = 0, v = 0;
    // CurrentLevel is the height of every traced point, so SetLevel comes before the trace.
    SurfacePoint(x, y, CurrentLevel, h, v);
    RecordAndPlot(h, v, draw);
}

// The chosen pen stays selected in dc on return; codes other than 0 to 2 draw nothing.
void PlotTo(HDC dc, int x, int y, int pen) {
    switch (pen) {
    case 0: MoveTo(dc, x, y); break;
    case 1:
        SelectObject(dc, SolidPen);
        LineTo(dc, x, y);
        break;
    case 2:
        SelectObject(dc, DottedPen);
        LineTo(dc, x, y);
        break;
    default: break;
    }
}

void ReplaySavedLines(HDC dc, const SaveLineType& store) {
    for (long k = 0; k < store.Size(); ++k) PlotTo(dc, store.x(k), store.y(k), store.Pen(k));
}
