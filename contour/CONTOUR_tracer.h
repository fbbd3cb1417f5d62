// ContourTracer: the contour tracer over a sink type (contour/CONTOUR.h says
// what it does and explains the notation).  Contour() is its entry.
#pragma once

#include "contour/SWITCHES.h"
#include "model/SURFGRID.h"

// The checks of the trace hold by construction; a failure ends the program.
[[noreturn]] void ContourAssertFailed(const char* expression, int line);

// The trace of one level over one grid into a sink of type Sink: everything
// it works with is its own.
template <class Sink>
class ContourTracer {
public:
    ContourTracer(const SurfaceGrid& grid, float level, Sink& sink)
        : grid(grid), level(level), sink(sink), NumberOfX(grid.xsize()), NumberOfY(grid.ysize()) {}
    ContourTracer(const ContourTracer&) = delete;
    ContourTracer& operator=(const ContourTracer&) = delete;

    // Every line of the level: the boundary first, then the closed ones.
    void TraceLevel();

private:
    static constexpr int LocateStepX[9] = {0, +1, +1, 0, 9, 0, -1, -1, 0};
    static constexpr int LocateStepY[9] = {-1, 0, 0, -1, 9, +1, 0, 0, +1};
    static constexpr int LocateRight = 5;  // H is the right-hand neighbour of L on a row

    // Position of node (x, y) relative to node (fromX, fromY).
    static int LocateOf(int x, int y, int fromX, int fromY) { return (x - fromX + 1) + 3 * (y - fromY + 1); }

    bool High(float z) const { return z > level; }

    // The level's crossing between a high point A and a low point B.
    void EmitCrossing(float xa, float ya, float za, float xb, float yb, float zb) {
        if (zb < 0) {  // B undefined: lift the pen
            PenDown = 0;
            return;
        }
        const float dx = float(double(xa) - xb);
        const float dy = float(double(ya) - yb);
        const float dz = float(double(za) - zb);
        double t = dz > 0 ? (double(za) - level) / dz : 0.0;
        if (t > 1) t = 1;
        sink.DoLineTo(float(xa - t * dx), float(ya - t * dy), PenDown);
        PenDown = 1;
    }

    // Follows one line from the pair (H, L) until it leaves the grid or closes.
    void Trace(int xHigh, int yHigh, int xLow, int yLow, float zHigh, float zLow);

    const SurfaceGrid& grid;
    const float level;
    Sink& sink;
    const int NumberOfX;
    const int NumberOfY;
    int XHigh = 0, YHigh = 0;  // node H of the current pair: above the level
    int XLow = 0, YLow = 0;    // node L of the current pair: at or below the level
    int PenDown = 0;           // 0 until the current polyline has its first point
    SwitchArray switches;      // the row crossings already followed
};

template <class Sink>
void ContourTracer<Sink>::Trace(int xHigh, int yHigh, int xLow, int yLow, float zHigh, float zLow) {
    XHigh = xHigh;
    YHigh = yHigh;
    XLow = xLow;
    YLow = yLow;
    PenDown = 0;
    for (;;) {
        const float xH = grid.x(XHigh), yH = grid.y(YHigh);
        EmitCrossing(xH, yH, zHigh, grid.x(XLow), grid.y(YLow), zLow);

        const int Locate = LocateOf(XHigh, YHigh, XLow, YLow);
        if (!(Locate >= 0 && Locate < 9)) ContourAssertFailed("Locate >=0 && Locate <9", __LINE__);
        const int XNext = XLow + LocateStepX[Locate];
        const int YNext = YLow + LocateStepY[Locate];
        if (XNext < 0 || XNext >= NumberOfX || YNext < 0 || YNext >= NumberOfY) return;  // boundary
        if (Locate == LocateRight && switches.SwitchSet(XHigh, YHigh)) return;           // closed

        const int LocateNext = LocateOf(XHigh, YHigh, XNext, YNext);
        if (!((LocateNext >= 0) && (LocateNext < 9))) ContourAssertFailed("(Locate >= 0) && (Locate <9)", __LINE__);
        const int XMidNext = XNext + LocateStepX[LocateNext];
        const int YMidNext = YNext + LocateStepY[LocateNext];
        if (!((XMidNext >= 0) && (XMidNext < NumberOfX)))
            ContourAssertFailed("( XMidNext >= 0) && (XMidNext < NumberOfX)", __LINE__);
        if (!((YMidNext >= 0) && (YMidNext < NumberOfY)))
            ContourAssertFailed("( YMidNext >= 0) && (YMidNext < NumberOfY)", __LINE__);

        const float zNext = grid.z(XNext, YNext);
        const float zMidNext = grid.z(XMidNext, YMidNext);
        // The centre M, summed in double and rounded once where it is kept.
        const float XMid = float((double(xH) + grid.x(XNext)) * 0.5);
        const float YMid = float((double(yH) + grid.y(YNext)) * 0.5);
        const float ZMid = float((double(zHigh) + zLow + zNext + zMidNext) * 0.25);
        const bool nextHigh = High(zNext);
        const bool midNextHigh = High(zMidNext);

        // The exit edge becomes the next pair: (N, L), (Q, N) or (H, Q).
        if (!High(ZMid)) {
            EmitCrossing(xH, yH, zHigh, XMid, YMid, ZMid);
            if (midNextHigh) {
                EmitCrossing(grid.x(XMidNext), grid.y(YMidNext), zMidNext, XMid, YMid, ZMid);
                if (nextHigh) {
                    EmitCrossing(grid.x(XNext), grid.y(YNext), zNext, XMid, YMid, ZMid);
                    XHigh = XNext, YHigh = YNext, zHigh = zNext;
                } else {
                    XHigh = XMidNext, YHigh = YMidNext, zHigh = zMidNext;
                    XLow = XNext, YLow = YNext, zLow = zNext;
                }
            } else {
                XLow = XMidNext, YLow = YMidNext, zLow = zMidNext;
            }
        } else {
            EmitCrossing(XMid, YMid, ZMid, grid.x(XLow), grid.y(YLow), zLow);
            if (nextHigh) {
                XHigh = XNext, YHigh = YNext, zHigh = zNext;
            } else {
                EmitCrossing(XMid, YMid, ZMid, grid.x(XNext), grid.y(YNext), zNext);
                if (midNextHigh) {
                    XHigh = XMidNext, YHigh = YMidNext, zHigh = zMidNext;
                    XLow = XNext, YLow = YNext, zLow = zNext;
                } else {
                    EmitCrossing(XMid, YMid, ZMid, grid.x(XMidNext), grid.y(YMidNext), zMidNext);
                    XLow = XMidNext, YLow = YMidNext, zLow = zMidNext;
                }
            }
        }
    }
}

template <class Sink>
void ContourTracer<Sink>::TraceLevel() {
    const int nx = NumberOfX;
    const int ny = NumberOfY;
    switches.SwitchClear(nx, ny);

    // A pair starts a line when H is high and L, the node before H on the
    // walk, is low: the line enters the grid there.
    auto start = [&](int xHigh, int yHigh, int xLow, int yLow) {
        const float zHigh = grid.z(xHigh, yHigh);
        if (!High(zHigh)) return;
        const float zLow = grid.z(xLow, yLow);
        if (High(zLow)) return;
        Trace(xHigh, yHigh, xLow, yLow, zHigh, zLow);
    };
    for (int x = 1; x < nx; ++x) start(x, 0, x - 1, 0);                 // bottom, to the right
    for (int y = 1; y < ny; ++y) start(nx - 1, y, nx - 1, y - 1);       // right, upward
    for (int x = nx - 2; x >= 0; --x) start(x, ny - 1, x + 1, ny - 1);  // top, to the left
    for (int y = ny - 2; y >= 0; --y) start(0, y, 0, y + 1);            // left, downward

    // Closed lines: unswitched row crossings with the high node on the right.
    // The inner loop only looks for the next such crossing, so it keeps the
    // grid in registers; the trace is rare next to it.
    for (int y = 1; y < ny - 1; ++y) {
        bool lowBefore = !High(grid.z(0, y));
        int x = 1;
        for (;;) {
            float z = 0;
            for (; x < nx; ++x) {
                z = grid.z(x, y);
                const bool high = High(z);
                if (high & lowBefore) break;
                lowBefore = !high;
            }
            if (x >= nx) break;
            if (!switches.SwitchGet(x, y)) Trace(x, y, x - 1, y, z, grid.z(x - 1, y));
            lowBefore = false;
            ++x;
        }
    }
    switches.SwitchClear(0, 0);
}
