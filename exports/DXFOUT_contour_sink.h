// The DXF file's line sink: the contour lines of one drawing.
#pragma once

#include "contour/CONTOUR.h"
#include "exports/DXFOUT_state.h"

namespace dxf {

// Each continuing point adds a LINE from the previous point at the level
// being traced, on the level's layer.  The entities go into the drawing's
// block, which the writer finishes.
class ContourSink final : public LineSink {
public:
    // zAdjust: the point store's, for the heights as written.
    ContourSink(Block& out, float zAdjust) : Output(out), DXFzAdjust(zAdjust) {}
    ContourSink(const ContourSink&) = delete;
    ContourSink& operator=(const ContourSink&) = delete;

    // The level traced from now, in internal z units: its layer and its z as
    // written, each formatted once.
    void SetLevel(float level);
    void DoLineTo(float x, float y, int draw) override;
    // Whether a write has failed; the sink writes nothing after that.
    bool Failed() const { return DXFWriteError; }

private:
    Block& Output;
    const float DXFzAdjust;
    bool DXFWriteError = false;
    Layer LevelLayer;                  // "CONTOUR" + the suffix of the level
    Number levelZ;                     // the level as written
    Number lastX, lastY, lastZ;        // the previous point as written
    Number nextX, nextY;               // the point being added
};

}  // namespace dxf
