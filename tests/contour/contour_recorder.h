// Test helpers: small grids written as rows, and a line sink that records
// what the tracer hands to it.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "contour/CONTOUR.h"
#include "model/SURFGRID.h"

constexpr float U = -99999.0f;  // an undefined node

struct TracedPoint {
    float x, y;
    int draw;
    bool operator==(const TracedPoint&) const = default;
};
using Polyline = std::vector<TracedPoint>;

// A grid with unit spacing from rows given top row first, as drawn.
inline std::unique_ptr<SurfaceGrid> GridFromRows(std::initializer_list<std::initializer_list<float>> rows) {
    const int ny = int(rows.size());
    const int nx = int(rows.begin()->size());
    auto grid = std::make_unique<SurfaceGrid>(nx, ny);
    int j = ny - 1;
    for (const auto& row : rows) {
        int i = 0;
        for (float z : row) grid->zset(i++, j, z);
        --j;
    }
    return grid;
}

// Keeps every DoLineTo call it receives.
class TraceRecorder final : public LineSink {
public:
    std::vector<TracedPoint> calls;

    void DoLineTo(float x, float y, int draw) override { calls.push_back({x, y, draw}); }

    // The calls cut into polylines at each draw = 0.
    std::vector<Polyline> Polylines() const {
        std::vector<Polyline> lines;
        for (const TracedPoint& p : calls) {
            if (p.draw == 0 || lines.empty()) lines.emplace_back();
            lines.back().push_back(p);
        }
        return lines;
    }
};

inline std::vector<Polyline> TraceLevel(const SurfaceGrid& grid, float level,
                                        std::vector<TracedPoint>* calls = nullptr) {
    TraceRecorder recorder;
    Contour(grid, level, recorder);
    if (calls) *calls = recorder.calls;
    return recorder.Polylines();
}
